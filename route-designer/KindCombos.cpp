/*
 * Fills the catalogue window's five kind lists from the catalogue grid, where row 1 of a column
 * holds an entry's kind and row 2 its designation, and reads a chosen designation back through the
 * index that a selection handler remembered.
 */
#include "route-designer/KindCombos.h"
#include "route-designer/CatalogStore.h"
#include "route-designer/ElementKinds.h"
#include "route-designer/Unit2.h"

std::int32_t SourceIndex = -1;
std::int32_t FibreIndex = -1;
std::int32_t DetectorIndex = -1;
std::int32_t ConnectorIndex = -1;
std::int32_t AmplifierIndex = -1;

void FillKindCombos(TForm2* form) {
    ClearKindCombos(form);
    const auto lists = form->KindLists();
    // Column 0 holds the label "typ", which is no kind.
    for (std::int32_t col = 0; col <= CatalogLast(); ++col) {
        const std::string& kind = form->seznam1->Cell(col, 1);
        // An entry whose kind matches none of the listed kinds joins no list; matching entries are
        // added in column order.
        for (int k = 0; k < ElementKindCount; ++k)
            if (kind == ElementKinds[k]) lists[k]->AddItem(form->seznam1->Cell(col, 2));
    }
    for (TSpeedButton* button : form->KindRowButtons()) button->SetEnabled(true);
}

void ClearKindCombos(TForm2* form) {
    for (TComboBox* list : form->KindLists()) list->ClearItems();
}

bool ChosenDesignation(const TComboBox* list, std::int32_t rememberedIndex, std::string& designation) {
    // ItemIndex only shows that a choice exists; the item read is the one at the remembered index.
    if (list->ItemIndex() == -1) return false;
    // The remembered index comes from a choice in this list since its last rebuild.
    if (rememberedIndex < 0 || rememberedIndex >= std::int32_t(list->Items().size())) return false;
    designation = list->Items()[rememberedIndex];
    return true;
}
