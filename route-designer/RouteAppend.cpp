/*
 * Turns catalogue columns into route elements and appends them to the route and to the main
 * window's grid. Fibres are appended through the length dialog instead. RouteGridColumns, which
 * the windows that empty or shrink the route also set, decides whether an append first adds a grid
 * column.
 */
#include "route-designer/RouteAppend.h"
#include "route-designer/CatalogSearch.h"
#include "route-designer/CatalogStore.h"
#include "route-designer/ElementKinds.h"
#include "route-designer/Unit1.h"
#include "route-designer/Unit2.h"
#include "route-designer/Unit4.h"

void AppendRouteElement(std::unique_ptr<TRouteElement> element) {
    // While the route is empty its element goes into the waiting column 1.
    if (RouteGridColumns != 2) Form1->seznam->SetColCount(Form1->seznam->ColCount() + 1);
    Route.Append(std::move(element));
    ShowLastRouteElement(Form1);
    ++RouteGridColumns;
}

std::unique_ptr<TRouteElement> RouteElementFromColumn(const TStringGrid* grid, int col) {
    auto element = std::make_unique<TRouteElement>();
    for (int k = 0; k < TRouteElement::FieldCount; ++k) element->Fields[k].SetText(grid->Cell(col, k + 1));
    return element;
}

std::unique_ptr<TRouteElement> RouteElementFromCatalogue(const TStringGrid* catalogue, int col) {
    // Catalogue row k + 1 matches route field k but for the length, where the
    // catalogue holds the specific attenuation.
    auto element = RouteElementFromColumn(catalogue, col);
    element->Fields[rfFibreLength].SetText("-");
    return element;
}

void AppendCatalogComponents(const std::string& designation) {
    const TStringGrid* catalogue = Form2->seznam1;
    for (int col : ColumnsWithDesignation(catalogue, designation, 1, CatalogLast()))
        AppendRouteElement(RouteElementFromCatalogue(catalogue, col));
}

void AskFibreLengths(const std::string& designation) {
    // FibreCatalogColumn is the loop variable itself, so the dialog sees each matching column in
    // turn; after the loop it holds CatalogLast() + 1.
    for (FibreCatalogColumn = 1; FibreCatalogColumn <= CatalogLast(); ++FibreCatalogColumn)
        if (Form2->seznam1->Cell(FibreCatalogColumn, DesignationRow) == designation) Form4->ShowToAdd();
}

int SelectedFibreLengthColumn(const TStringGrid* route) {
    const std::string& fibre = ElementKinds[1];  // "Vlákno"
    const TGridRect s = route->Selection();
    // The length sits in row 9 (field 8 plus one), so a selection of exactly the cell at column 3,
    // row 9 returns 3 when column 3 is a fibre.
    for (int col = 1; col < route->ColCount(); ++col)
        if (route->Cell(col, KindRow) == fibre && s.Left == col && s.Right == col &&
            s.Top == FibreLengthRow && s.Bottom == FibreLengthRow)
            return col;
    return 0;
}
