/*
 * Builds test catalogues and predicts how the program will show them. Each factory gives its
 * component a kind index from 0 to 4 and ten texts, holding "-" in the fields its kind does not
 * use and ending in a note that repeats the name. CatalogueFile encodes the texts to code page
 * 1250 and joins one record per component in the given order, while CatalogueColumn and
 * AppendedColumn give the grid columns expected for them. CatalogueTest writes the standard
 * catalogue before starting the program, then reaches each window by queueing the expected modal
 * form before clicking the button that opens it.
 */
#include "CatalogueFixture.h"
#include "route-designer/ElementKinds.h"
#include "route-designer/Unit1.h"
#include "route-designer/Unit2.h"
#include "route-designer/WinMain.h"
#include "vcl/Cp1250.h"
#include <algorithm>

TCatalogueComponent Source(const std::string& name, const std::string& wavelength) {
    return {0, {name, wavelength, "-", "3", "2", "-", "-", "-", "-", "laser " + name}};
}

TCatalogueComponent Fibre(const std::string& name, const std::string& specificAttenuation) {
    return {1, {name, "1550", "-", "-", "-", "0,1", "17", specificAttenuation, "-", "fibre " + name}};
}

TCatalogueComponent Detector(const std::string& name) {
    return {2, {name, "1550", "-", "-", "-", "-", "-", "-", "-30", "photodiode " + name}};
}

TCatalogueComponent Connector(const std::string& name, const std::string& loss) {
    return {3, {name, "-", loss, "-", "-", "-", "-", "-", "-", "connector " + name}};
}

TCatalogueComponent Amplifier(const std::string& name) {
    return {4, {name, "1550", "-", "20", "-", "-", "-", "-", "-", "amplifier " + name}};
}

// An empty list gives an empty file, which the program loads as an empty catalogue.
std::string CatalogueFile(const std::vector<TCatalogueComponent>& components) {
    std::string file;
    for (const TCatalogueComponent& c : components) {
        std::array<std::string, 10> bytes;
        for (int k = 0; k < 10; ++k) bytes[k] = Utf8ToCp1250(c.Texts[k]);
        file += CatalogRecord(bytes, c.Kind);
    }
    return file;
}

std::array<std::string, 11> CatalogueColumn(const TCatalogueComponent& c) {
    std::array<std::string, 11> rows;
    // Row 0 of the column is the kind's text; the ten texts fill rows 1 to 10.
    rows[0] = KindText(c.Kind);
    std::copy(c.Texts.begin(), c.Texts.end(), rows.begin() + 1);
    return rows;
}

std::array<std::string, 11> AppendedColumn(const TCatalogueComponent& c) {
    // The catalogue's specific attenuation (row 9) makes way for the length.
    auto rows = CatalogueColumn(c);
    rows[8] = "-";
    return rows;
}

// The file must exist before WinMain, which loads the standard catalogue at start. The ASSERTs
// return only from this helper, so a failed start does not stop the calling test.
void CatalogueTest::StartWith(const std::vector<TCatalogueComponent>& catalogue) {
    Env.WriteFile("Komponenty/stdkmp.komp", CatalogueFile(catalogue));
    ASSERT_EQ(WinMain(), 0);
    ASSERT_NE(Form2, nullptr);
    ASSERT_TRUE(User.Boxes.empty());
}

void CatalogueTest::InCatalogueWindow(const std::function<void()>& action) {
    // The modal expectation is queued before the click because the click shows Form2 and runs the
    // action inside that showing. The action is captured by value, so the callback holds its own
    // copy.
    User.ExpectModal("Form2", [action](TForm&) { action(); });
    Form1->ToolButton5->UserClick();
}

void CatalogueTest::InEditorToAdd(const std::function<void()>& action) {
    User.ExpectModal("Form3", [action](TForm&) { action(); });
    Form2->ToolButton4->UserClick();
}

// The first occurrence is chosen, so for namesakes such as the two "F1" fibres the earlier item
// wins.
void CatalogueTest::Choose(TComboBox* list, const std::string& item) {
    const auto& items = list->Items();
    auto at = std::find(items.begin(), items.end(), item);
    ASSERT_NE(at, items.end()) << item << " is not in " << list->Name;
    list->UserChoose(int(at - items.begin()));
}

void CatalogueTest::ExpectLastBox(TBoxKind kind, const std::string& text, const std::string& caption,
                                  unsigned flags) const {
    ASSERT_FALSE(User.Boxes.empty());
    const TShownBox& box = User.Boxes.back();
    EXPECT_EQ(box.Kind, kind);
    EXPECT_EQ(box.Text, text);
    EXPECT_EQ(box.Caption, caption);
    EXPECT_EQ(box.Flags, flags);
}
