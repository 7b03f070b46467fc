#include "route-designer/Graphs.h"

#include "route-designer/AttenuationGraph.h"
#include "route-designer/DispersionGraphs.h"
#include "route-designer/GraphRoute.h"
#include "route-designer/Unit1.h"

void DrawGraphs(TForm1* form)
{
    if (!RouteIsComplete(*form->seznam))
        return;
    // Each graph stores its result as soon as it has it; an error in a later graph
    // leaves the earlier ones new and the later ones as they were.
    DrawAttenuationGraph(*form->seznam, *form->att, AttenuationTarget, &form->AttenuationAtEnd);
    DrawDispersionGraph(*form->seznam, *form->Image2, DispersionTarget, &form->DispersionAtEnd);
    DrawPmdGraph(*form->seznam, *form->Image3, PmdTarget, &form->PmdAtEnd);
}
