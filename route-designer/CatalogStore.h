#pragma once
// The component catalogue: its entries in a store, the catalogue grid "seznam1" of
// the catalogue window that shows them, and the catalogue file "*.komp".
#include "route-designer/CountedText.h"
#include "route-designer/RecordStore.h"
#include "route-designer/StoreGrid.h"
#include <cstdint>
#include <string>

class TForm;
class TForm2;
class TStringGrid;

// Field k of a catalogue entry is shown in catalogue grid row k + 2; row 1 shows the kind.
enum TCatalogField {
    cfDesignation, cfWavelength, cfAttenuation, cfGain, cfSpectralWidth, cfPmdCoefficient,
    cfCdCoefficient, cfSpecificAttenuation, cfSensitivity, cfNote,
};

// One component as the catalogue file holds it: ten counted texts and the kind
// index as a little-endian 32-bit integer, 2564 bytes.
struct TCatalogEntry {
    static constexpr int FieldCount = 10;
    TCountedText Fields[FieldCount];
    unsigned char KindIndexBytes[4];

    std::int32_t KindIndex() const;
    void SetKindIndex(std::int32_t index);
};
static_assert(sizeof(TCatalogEntry) == 2564);

// The catalogue, entry 1 first; CatalogEnd is the entry count + 1, CatalogLast the
// index of the last entry (0 for an empty catalogue).
extern TRecordStore<TCatalogEntry> Catalog;
inline std::int32_t CatalogEnd() { return Catalog.End(); }
inline std::int32_t CatalogLast() { return Catalog.Last(); }

// The catalogue column whose fibre the fibre-length dialog appends.
extern std::int32_t FibreCatalogColumn;
// The catalogue column that the component editor changes.
extern std::int32_t EditedCatalogColumn;

// Row labels of the catalogue grid, rows 1 to 11.
extern const TRowLabels CatalogRowLabels;
extern const char* const CatalogFileFilter;     // "Komponenty (*.komp)|*.komp"
extern const char* const CatalogFileExtension;  // "*.komp"
// The standard catalogue, below the current directory.
extern const char* const StandardCatalogFile;   // "Komponenty/stdkmp.komp"

void ShowRecordInColumn(const TCatalogEntry& entry, TStringGrid* grid, int col);

// Writes every entry into the window's catalogue grid.
void ShowCatalogInGrid(TForm2* form);
// Writes the last entry into Form2's catalogue grid; the caller is not used.
void ShowLastCatalogEntry(TForm* caller);
// Removes the last entry and blanks its column; warns "Databáze je prázdná" on an
// empty catalogue. The caller lowers the column count.
void RemoveLastCatalogEntry(TForm2* form);
// Removes every entry from the last to the first and leaves two grid columns.
void RemoveAllCatalogEntries(TForm2* form);
// Replaces the catalogue by the file's entries; the grid comes with two columns.
void LoadCatalogFile(TForm2* form, const std::string& fileName);
// Writes the catalogue to the file after the notice "Uloženo".
void SaveCatalogFile(TForm2* form, const std::string& fileName);
