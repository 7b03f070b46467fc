/*
 * Builds the PMD zoom window, shows the pointer's coordinates in its status bar and redraws its
 * graph from Form1's seznam. vidMouseMove reads PmdZoomState with the origin of PmdZoomTarget, the
 * target DrawPmdZoom draws with.
 */
#include "route-designer/Unit8.h"

#include "route-designer/DispersionGraphs.h"
#include "route-designer/Unit1.h"
#include "route-designer/ZoomWindow.h"

TForm8* Form8 = nullptr;

TForm8::TForm8(TComponent* owner) : TForm(owner) {
    Name = "Form8";
    SetCaption("Graf polarizačně vidové disperze");
    BuildZoomWindow(*this, StatusBar1, vid, "vid");
    SetBounds(342, 170, Width(), Height());
    vid->OnMouseMove = [this](TObject* s, unsigned shift, int x, int y) { vidMouseMove(s, shift, x, y); };
    SetVisible(false);  // shown modally when called
}

void TForm8::vidMouseMove(TObject* Sender, unsigned Shift, int X, int Y) {
    (void)Sender;
    (void)Shift;
    // While either scale is zero no text comes back, and the bar keeps its last text.
    if (auto text = ZoomReadoutText(PmdZoomState, PmdZoomTarget.OriginX, X, Y))
        StatusBar1->SetSimpleText(*text);
}

void DrawPmdZoom(TForm8* form) {
    DrawPmdGraph(*Form1->seznam, *form->vid, PmdZoomTarget, nullptr);
}
