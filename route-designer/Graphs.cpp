#include "route-designer/Graphs.h"

#include "route-designer/AttenuationGraph.h"
#include "route-designer/DispersionGraphs.h"
#include "route-designer/GraphRoute.h"
#include "route-designer/Protocol.h"
#include "route-designer/Unit1.h"
#include "route-designer/Unit6.h"
#include "route-designer/Unit7.h"
#include "route-designer/Unit8.h"
#include "vcl/Forms.h"

void DrawGraphs(TForm1* form)
{
    if (!RouteIsComplete(*form->seznam))
        return;
    // Each graph stores its result as soon as it has it; an error in a later graph
    // leaves the earlier ones new and the later ones as they were.
    DrawAttenuationGraph(*form->seznam, *form->att, AttenuationTarget, &form->AttenuationAtEnd);
    DrawDispersionGraph(*form->seznam, *form->Image2, DispersionTarget, &form->DispersionAtEnd);
    DrawPmdGraph(*form->seznam, *form->Image3, PmdTarget, &form->PmdAtEnd);

    // The zoom windows' pictures are the protocol's graphs, so they are redrawn and
    // saved whether the windows are ever shown or not.
    DrawAttenuationZoom(Form6);
    DrawDispersionZoom(Form7);
    DrawPmdZoom(Form8);
    // The folder "Protokol" of the program's directory; it is not created here.
    const std::string folder = ProtocolFolder();
    Form6->utlum->Picture().SaveToFile(folder + "att.bmp");
    Form7->chrom->Picture().SaveToFile(folder + "cd.bmp");
    Form8->vid->Picture().SaveToFile(folder + "pmd.bmp");
}
