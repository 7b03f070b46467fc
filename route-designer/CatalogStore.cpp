/*
 * Holds the catalogue store and its globals, packs the kind index into four stored bytes, and
 * passes the show, remove, load and save commands to the generic store helpers along with the
 * window's catalogue grid seznam1. ShowRecordInColumn writes the kind into row 1 and field k into
 * row k + 2.
 */
#include "route-designer/CatalogStore.h"
#include "route-designer/ElementKinds.h"
#include "route-designer/Unit2.h"

TRecordStore<TCatalogEntry> Catalog;
std::int32_t FibreCatalogColumn = 0;
std::int32_t EditedCatalogColumn = 0;

const TRowLabels CatalogRowLabels = {
    "typ", "označení", "vlnová délka [nm]", "útlum [dB]", "zisk [dB]", "rms spek. zdroje [nm]",
    "PMD [ps/(km^0,5)]", "CD [ps/(km.nm)]", "měrný útlum [dB/km]", "citlivost [dB]", "poznámka",
};
const char* const CatalogFileFilter = "Komponenty (*.komp)|*.komp";
const char* const CatalogFileExtension = "*.komp";
const char* const StandardCatalogFile = "Komponenty/stdkmp.komp";

// Assembles the bytes least significant first: bytes 4, 0, 0, 0 give 4, and 0, 1, 0, 0 give 256.
std::int32_t TCatalogEntry::KindIndex() const {
    std::uint32_t v = std::uint32_t(KindIndexBytes[0]) | (std::uint32_t(KindIndexBytes[1]) << 8) |
                      (std::uint32_t(KindIndexBytes[2]) << 16) | (std::uint32_t(KindIndexBytes[3]) << 24);
    return static_cast<std::int32_t>(v);
}

// Stores the lowest byte first, the inverse of KindIndex; index 256 becomes 0, 1, 0, 0.
void TCatalogEntry::SetKindIndex(std::int32_t index) {
    auto v = static_cast<std::uint32_t>(index);
    for (int i = 0; i < 4; ++i) KindIndexBytes[i] = static_cast<unsigned char>(v >> (8 * i));
}

void ShowRecordInColumn(const TCatalogEntry& entry, TStringGrid* grid, int col) {
    // An index outside the five kinds shows an empty kind row rather than failing.
    grid->SetCell(col, 1, KindText(entry.KindIndex()));
    for (int k = 0; k < TCatalogEntry::FieldCount; ++k) grid->SetCell(col, k + 2, entry.Fields[k].Text());
}

void ShowCatalogInGrid(TForm2* form) { ShowStoreInGrid(Catalog, form->seznam1); }

void ShowLastCatalogEntry(TForm* caller) {
    (void)caller;
    // An empty catalogue has CatalogLast 0, which names no entry, so nothing is shown.
    if (Catalog.Empty()) return;
    ShowRecordInColumn(*Catalog[CatalogLast()], Form2->seznam1, CatalogLast());
}

namespace {
const char* const EmptyCatalogText = "Databáze je prázdná";
}  // namespace

void RemoveLastCatalogEntry(TForm2* form) { RemoveLastRecord(Catalog, form->seznam1, EmptyCatalogText); }
void RemoveAllCatalogEntries(TForm2* form) { RemoveAllRecords(Catalog, form->seznam1, EmptyCatalogText); }

void LoadCatalogFile(TForm2* form, const std::string& fileName) {
    // When loading fails, the grid is not redrawn from the catalogue.
    if (!LoadStoreFromFile(Catalog, form->seznam1, fileName)) return;
    ShowCatalogInGrid(form);
}

void SaveCatalogFile(TForm2* form, const std::string& fileName) {
    (void)form;
    SaveRecordFile(fileName, Catalog);
}
