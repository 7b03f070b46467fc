#pragma once
// The route: its elements in a store, the route grid "seznam" of the main window
// that shows them, and the route file "*.trasa".
#include "route-designer/CountedText.h"
#include "route-designer/RecordStore.h"
#include "route-designer/StoreGrid.h"
#include <cstdint>
#include <string>

class TForm;
class TForm1;
class TStringGrid;

// Field k of a route element is shown in route grid row k + 1.
enum TRouteField {
    rfKind, rfDesignation, rfWavelength, rfAttenuation, rfGain, rfSpectralWidth,
    rfPmdCoefficient, rfCdCoefficient, rfFibreLength, rfSensitivity, rfNote,
};

// One route element as the route file holds it: eleven counted texts, 2816 bytes.
struct TRouteElement {
    static constexpr int FieldCount = 11;
    TCountedText Fields[FieldCount];
};
static_assert(sizeof(TRouteElement) == 2816);

// The route, element 1 first; RouteEnd is the element count + 1, RouteLast the
// index of the last element (0 for an empty route).
extern TRecordStore<TRouteElement> Route;
inline std::int32_t RouteEnd() { return Route.End(); }
inline std::int32_t RouteLast() { return Route.Last(); }

// 2 exactly while the route grid's column 1 waits for the first element; any other
// value tells an append to grow the grid first.
extern std::int32_t RouteGridColumns;
// The route grid column whose fibre length the fibre-length dialog changes.
extern std::int32_t SelectedFibreColumn;

// Row labels of the route grid, rows 1 to 11.
extern const TRowLabels RouteRowLabels;
extern const char* const RouteFileFilter;     // "Optická trasa (*.trasa)|*.trasa"
extern const char* const RouteFileExtension;  // "*.trasa"

void ShowRecordInColumn(const TRouteElement& element, TStringGrid* grid, int col);

// Writes every element into the form's route grid.
void ShowRouteInGrid(TForm1* form);
// Writes the last element into Form1's route grid; the caller is not used.
void ShowLastRouteElement(TForm* caller);
// Removes the last element and blanks its column; warns "Seznam je prázdný" on an
// empty route. The caller lowers the column count.
void RemoveLastRouteElement(TForm1* form);
// Removes every element from the last to the first and leaves two grid columns.
void RemoveAllRouteElements(TForm1* form);
// Replaces the route by the file's elements; the grid comes with two columns.
void LoadRouteFile(TForm1* form, const std::string& fileName);
// Writes the route to the file after the notice "Uloženo".
void SaveRouteFile(TForm1* form, const std::string& fileName);
