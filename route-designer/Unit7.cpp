/*
 * Builds the chromatic-dispersion zoom window, shows the pointer's coordinates in its status bar
 * and redraws its graph from Form1's seznam. chromMouseMove reads DispersionZoomState with the
 * origin of DispersionZoomTarget, the target DrawDispersionZoom draws with.
 */
#include "route-designer/Unit7.h"

#include "route-designer/DispersionGraphs.h"
#include "route-designer/Unit1.h"
#include "route-designer/ZoomWindow.h"

TForm7* Form7 = nullptr;

TForm7::TForm7(TComponent* owner) : TForm(owner) {
    Name = "Form7";
    SetCaption("Graf chromatické disperze");
    BuildZoomWindow(*this, StatusBar1, chrom, "chrom");
    SetBounds(281, 190, Width(), Height());
    chrom->OnMouseMove = [this](TObject* s, unsigned shift, int x, int y) { chromMouseMove(s, shift, x, y); };
    SetVisible(false);  // shown modally when called
}

void TForm7::chromMouseMove(TObject* Sender, unsigned Shift, int X, int Y) {
    (void)Sender;
    (void)Shift;
    // While either scale is zero no text comes back, and the bar keeps its last text.
    if (auto text = ZoomReadoutText(DispersionZoomState, DispersionZoomTarget.OriginX, X, Y))
        StatusBar1->SetSimpleText(*text);
}

void DrawDispersionZoom(TForm7* form) {
    DrawDispersionGraph(*Form1->seznam, *form->chrom, DispersionZoomTarget, nullptr);
}
