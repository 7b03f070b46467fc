/*
 * Answers the graphs' questions about the route grid by column: which columns are the ends and
 * which the middles, whether a column holds a given kind, the number in a cell, and the total
 * length of the middle fibres.
 */
#include "route-designer/GraphRoute.h"

#include "vcl/Conversions.h"
#include "vcl/FloatMath.h"
#include "vcl/Grids.h"

// The last grid column, so EndMiddle() stops just before it.
int TGraphRoute::DetectorColumn() const { return Grid.ColCount() - 1; }

bool TGraphRoute::Is(int col, const std::string& kind) const { return Grid.Cell(col, RowKind) == kind; }

long double TGraphRoute::Number(int col, int row) const { return StrToFloat(Grid.Cell(col, row)); }

double TGraphRoute::TotalFibreLength() const
{
    double total = 0;
    for (int col = FirstMiddle(); col < EndMiddle(); ++col)
        if (Is(col, KindFibre))
            total = StoreDouble(total + Number(col, RowFibreLength));
    return total;
}

bool RouteIsComplete(const TStringGrid& grid)
{
    // With a single element column 1 is both ends and cannot be both kinds.
    return grid.Cell(1, RowKind) == KindSource && grid.Cell(grid.ColCount() - 1, RowKind) == KindDetector;
}
