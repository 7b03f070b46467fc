/*
 * Prepares and labels the grids of the route and the catalogue alike: row 0 and column 0 are
 * fixed, column i holds record i, and rows 1 to 11 hold its fields.
 */
#include "route-designer/StoreGrid.h"
#include "vcl/Conversions.h"

void SetUpStoreGrid(TStringGrid* grid) {
    grid->SetRowCount(StoreGridFieldRows + 1);
    grid->SetColCount(2);
    grid->SetFixedCols(1);
    grid->SetFixedRows(1);
    grid->DefaultColWidth = 110;
    grid->DefaultRowHeight = 19;
    grid->Options = DefaultGridOptions;
}

void WriteColumnHeaders(TStringGrid* grid) {
    for (int i = 1; i <= 100; ++i) grid->SetCell(i, 0, IntToStr(i) + ".");
}

void WriteRowLabels(TStringGrid* grid, const TRowLabels& labels) {
    // labels[0] goes into row 1, since row 0 holds the headers.
    for (int row = 1; row <= StoreGridFieldRows; ++row) grid->SetCell(0, row, labels[row - 1]);
}

void BlankColumn(TStringGrid* grid, int col) {
    for (int row = 1; row <= StoreGridFieldRows; ++row) grid->SetCell(col, row, "");
}
