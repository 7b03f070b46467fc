#pragma once
// The route designer started on a standard catalogue of chosen components, and the
// user's ways into the catalogue window, the component editor and the fibre-length
// dialog.
#include "LurixFixture.h"
#include <array>
#include <functional>
#include <string>
#include <vector>

class TComboBox;

// One catalogue component as the grid shows it: the kind index and ten texts.
struct TCatalogueComponent {
    std::int32_t Kind;
    std::array<std::string, 10> Texts;  // designation, wavelength, ..., note
};

// Components with texts of their kind; the fields that do not apply hold "-".
TCatalogueComponent Source(const std::string& name, const std::string& wavelength = "1550");
TCatalogueComponent Fibre(const std::string& name, const std::string& specificAttenuation);
TCatalogueComponent Detector(const std::string& name);
TCatalogueComponent Connector(const std::string& name, const std::string& loss = "0,5");
TCatalogueComponent Amplifier(const std::string& name);

// The catalogue file of the components (texts in code page 1250).
std::string CatalogueFile(const std::vector<TCatalogueComponent>& components);
// Rows 1 to 11 of the component's catalogue grid column.
std::array<std::string, 11> CatalogueColumn(const TCatalogueComponent& c);
// Rows 1 to 11 of the route grid column of an element appended from the component.
std::array<std::string, 11> AppendedColumn(const TCatalogueComponent& c);

class CatalogueTest : public LurixTest {
protected:
    // Starts the program with these components as the standard catalogue.
    void StartWith(const std::vector<TCatalogueComponent>& catalogue);
    // "Komponenty", then the action while the catalogue window is shown.
    void InCatalogueWindow(const std::function<void()>& action);
    // Inside the catalogue window: "přidej komponentu", then the action in the editor.
    void InEditorToAdd(const std::function<void()>& action);
    // The user chooses the item with this text (its first occurrence).
    static void Choose(TComboBox* list, const std::string& item);

    // The last box shown must be this one.
    void ExpectLastBox(TBoxKind kind, const std::string& text, const std::string& caption, unsigned flags) const;
};
