/*
 * Scans a range of grid columns, both ends included, comparing each column's designation cell with
 * the name.
 */
#include "route-designer/CatalogSearch.h"
#include "vcl/Grids.h"

std::vector<int> ColumnsWithDesignation(const TStringGrid* grid, const std::string& name, int first, int last) {
    std::vector<int> columns;
    for (int col = first; col <= last; ++col)
        if (grid->Cell(col, DesignationRow) == name) columns.push_back(col);
    return columns;
}

// Walks down from last, so the first hit is the highest matching column.
int LastColumnWithDesignation(const TStringGrid* grid, const std::string& name, int first, int last) {
    for (int col = last; col >= first; --col)
        if (grid->Cell(col, DesignationRow) == name) return col;
    return 0;
}
