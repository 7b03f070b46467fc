#pragma once
// Building the route from the catalogue: the append step, route elements made from
// grid columns, the fibres that ask for their length, and the cell that a double
// click on the route grid changes.
#include "route-designer/RouteStore.h"
#include <memory>
#include <string>

class TStringGrid;

// The route grid rows of the kind and of the fibre length.
constexpr int KindRow = rfKind + 1;
constexpr int FibreLengthRow = rfFibreLength + 1;

// Puts the element at the end of the route, in a route grid column of its own.
void AppendRouteElement(std::unique_ptr<TRouteElement> element);
// An element whose field k is row k + 1 of the column (the route grid's layout).
std::unique_ptr<TRouteElement> RouteElementFromColumn(const TStringGrid* grid, int col);
// An element made from a catalogue column: its kind and texts, no length ("-"). The
// catalogue's specific attenuation stays behind.
std::unique_ptr<TRouteElement> RouteElementFromCatalogue(const TStringGrid* catalogue, int col);

// Appends a copy of every catalogue column that bears the designation, whatever its
// kind, in catalogue order.
void AppendCatalogComponents(const std::string& designation);
// Shows the fibre-length dialog once for every catalogue column that bears the
// designation, with FibreCatalogColumn at that column; the dialog appends.
void AskFibreLengths(const std::string& designation);

// The column of the fibre whose length cell is the route grid's whole selection;
// 0 for any other selection.
int SelectedFibreLengthColumn(const TStringGrid* route);
