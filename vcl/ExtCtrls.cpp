/*
 * Connects an image control to its picture: a picture change marks the control changed, drawing on
 * its canvas only requests a repaint, and mouse moves reach OnMouseMove through RunUserEvent.
 */
#include "vcl/ExtCtrls.h"

TImage::TImage(TComponent* owner, TControl* parent) : TControl(owner, parent) {
    FPicture.OnChange = [this] { Changed(); };
}

TCanvas* TImage::Canvas() {
    if (FPicture.Empty()) {
        TBitmap blank(Width(), Height());
        FPicture.Assign(&blank);
    }
    TCanvas* canvas = FPicture.Bitmap()->Canvas();
    // Every drawing operation reports here, so it only asks for a repaint.
    if (!canvas->OnChange) canvas->OnChange = [this] { Invalidated(); };
    return canvas;
}

void TImage::UserMouseMove(int x, int y, unsigned shift) {
    if (!UserReachable() || !OnMouseMove) return;
    RunUserEvent([this, x, y, shift] { OnMouseMove(this, shift, x, y); });
}
