#include "route-designer/Unit6.h"

#include "route-designer/AttenuationGraph.h"
#include "route-designer/Unit1.h"
#include "route-designer/ZoomWindow.h"

TForm6* Form6 = nullptr;

TForm6::TForm6(TComponent* owner) : TForm(owner) {
    Name = "Form6";
    SetCaption("Graf útlumu");
    Position = poDefault;
    BuildZoomWindow(*this, StatusBar1, utlum, "utlum");
    utlum->OnMouseMove = [this](TObject* s, unsigned shift, int x, int y) { utlumMouseMove(s, shift, x, y); };
    SetVisible(false);  // shown modally when called
}

void TForm6::utlumMouseMove(TObject* Sender, unsigned Shift, int X, int Y) {
    (void)Sender;
    (void)Shift;
    if (auto text = ZoomReadoutText(AttenuationZoomState, AttenuationZoomTarget.OriginX, X, Y))
        StatusBar1->SetSimpleText(*text);
}

void DrawAttenuationZoom(TForm6* form) {
    // The image takes the client area above the status bar, whatever it was given,
    // so the drawing never reaches under the bar.
    FitZoomImage(*form, *form->StatusBar1, *form->utlum);
    DrawAttenuationGraph(*Form1->seznam, *form->utlum, AttenuationZoomTarget, nullptr);
}
