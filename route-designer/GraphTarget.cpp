#include "route-designer/GraphTarget.h"

// Zero until the first drawing of each window.
TZoomState AttenuationZoomState;
TZoomState DispersionZoomState;
TZoomState PmdZoomState;
