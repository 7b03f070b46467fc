#pragma once
// The grid side that the route and the catalogue share: column i shows record i in
// rows 1 to 11, column 0 holds the row labels, row 0 the headers "1." to "100.".
// Each record type brings its own ShowRecordInColumn(record, grid, column).
#include "route-designer/RecordFile.h"
#include "vcl/Grids.h"
#include <array>
#include <string>

constexpr int StoreGridFieldRows = 11;
using TRowLabels = std::array<std::string, StoreGridFieldRows>;

// Twelve rows, two columns, one fixed row and column, cells of 110 x 19 pixels.
void SetUpStoreGrid(TStringGrid* grid);
// "1." to "100." into row 0; the grid keeps them for the columns it does not show yet.
void WriteColumnHeaders(TStringGrid* grid);
void WriteRowLabels(TStringGrid* grid, const TRowLabels& labels);
// Empties rows 1 to 11 of the column; its header stays.
void BlankColumn(TStringGrid* grid, int col);

// Writes every record into its column; nothing else is written or cleared.
template <class TRecord>
void ShowStoreInGrid(const TRecordStore<TRecord>& store, TStringGrid* grid) {
    for (std::int32_t i = 1; i <= store.Last(); ++i) ShowRecordInColumn(*store[i], grid, i);
}

// Removes the last record and blanks its column; on an empty store warns with
// emptyText and blanks column 1. The column count is the caller's.
template <class TRecord>
void RemoveLastRecord(TRecordStore<TRecord>& store, TStringGrid* grid, const std::string& emptyText) {
    if (store.Empty())
        Application->MessageBox(emptyText, "", MB_OK | MB_ICONWARNING);
    else
        store.RemoveLast();
    ShowStoreInGrid(store, grid);
    BlankColumn(grid, store.End());
}

// Removes every record from the last to the first, lowering the grid to two columns;
// an empty store only warns with emptyText.
template <class TRecord>
void RemoveAllRecords(TRecordStore<TRecord>& store, TStringGrid* grid, const std::string& emptyText) {
    while (grid->ColCount() > 2) {
        RemoveLastRecord(store, grid, emptyText);
        grid->SetColCount(grid->ColCount() - 1);
    }
    // Takes the record of column 1, or warns that the store was empty already.
    RemoveLastRecord(store, grid, emptyText);
}

// Replaces the store by the file's records and grows the grid, handed over with two
// columns, by one column for each record after the first. False, after the warning
// "nelze otevrit", when the file cannot be opened; store and grid are then untouched.
template <class TRecord>
bool LoadStoreFromFile(TRecordStore<TRecord>& store, TStringGrid* grid, const std::string& path) {
    if (!ReadRecordFile(path, store)) {
        Application->MessageBox("nelze otevrit", "", MB_OK | MB_ICONWARNING);
        return false;
    }
    if (store.Last() > 1) grid->SetColCount(grid->ColCount() + store.Last() - 1);
    return true;
}
