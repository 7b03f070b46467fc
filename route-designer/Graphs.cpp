#include "route-designer/Graphs.h"

void DrawGraphs(TForm1* form) { (void)form; }
