/*
 * Holds the route store and its grid counters, and writes elements into the main window's route
 * grid with field k in row k + 1. It also binds the shared store-grid and file routines to the
 * route.
 */
#include "route-designer/RouteStore.h"
#include "route-designer/Unit1.h"

TRecordStore<TRouteElement> Route;
std::int32_t RouteGridColumns = 0;
std::int32_t SelectedFibreColumn = 0;

const TRowLabels RouteRowLabels = {
    "typ", "označení", "vlnová délka [nm]", "útlum [dB]", "zisk [dB]", "rms spek. zdroje [nm]",
    "PMD [ps/(km^0,5)]", "CD [ps/(km.nm)]", "délka vlákna [km]", "citlivost [dB]", "poznámka",
};
const char* const RouteFileFilter = "Optická trasa (*.trasa)|*.trasa";
const char* const RouteFileExtension = "*.trasa";

void ShowRecordInColumn(const TRouteElement& element, TStringGrid* grid, int col) {
    for (int k = 0; k < TRouteElement::FieldCount; ++k) grid->SetCell(col, k + 1, element.Fields[k].Text());
}

void ShowRouteInGrid(TForm1* form) { ShowStoreInGrid(Route, form->seznam); }

void ShowLastRouteElement(TForm* caller) {
    (void)caller;
    if (Route.Empty()) return;
    // An element's index is its grid column, so the last element goes into column RouteLast() of
    // Form1's grid, whatever caller is passed.
    ShowRecordInColumn(*Route[RouteLast()], Form1->seznam, RouteLast());
}

namespace {
const char* const EmptyRouteText = "Seznam je prázdný";
}  // namespace

void RemoveLastRouteElement(TForm1* form) { RemoveLastRecord(Route, form->seznam, EmptyRouteText); }
void RemoveAllRouteElements(TForm1* form) { RemoveAllRecords(Route, form->seznam, EmptyRouteText); }

void LoadRouteFile(TForm1* form, const std::string& fileName) {
    if (!LoadStoreFromFile(Route, form->seznam, fileName)) return;
    // A single element sits in column 1, so the next one needs a column of its own.
    RouteGridColumns = RouteLast() == 1 ? 3 : form->seznam->ColCount();
    ShowRouteInGrid(form);
}

void SaveRouteFile(TForm1* form, const std::string& fileName) {
    (void)form;
    SaveRecordFile(fileName, Route);
}
