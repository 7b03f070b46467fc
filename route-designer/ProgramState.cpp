/*
 * Puts every global the windows share back to its start value, so the state of one test cannot
 * carry into the next.
 */
#include "route-designer/ProgramState.h"
#include "route-designer/CatalogStore.h"
#include "route-designer/GraphTarget.h"
#include "route-designer/KindCombos.h"
#include "route-designer/RouteStore.h"
#include "route-designer/Unit1.h"
#include "route-designer/Unit2.h"
#include "route-designer/Unit3.h"
#include "route-designer/Unit4.h"
#include "route-designer/Unit5.h"
#include "route-designer/Unit6.h"
#include "route-designer/Unit7.h"
#include "route-designer/Unit8.h"

void ResetProgramState() {
    Route.Clear();
    Catalog.Clear();
    RouteGridColumns = 0;
    SelectedFibreColumn = 0;
    FibreCatalogColumn = 0;
    EditedCatalogColumn = 0;
    AttenuationZoomState = TZoomState{};
    DispersionZoomState = TZoomState{};
    PmdZoomState = TZoomState{};
    // The start value is -1, not 0, because 0 would name the first item of each list.
    SourceIndex = FibreIndex = DetectorIndex = ConnectorIndex = AmplifierIndex = -1;
    // The pointers are only cleared; the windows they pointed to are not deleted here.
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
    Form7 = nullptr;
    Form8 = nullptr;
}
