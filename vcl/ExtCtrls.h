#pragma once
#include "vcl/Controls.h"

enum TShiftState : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8 };
using TMouseMoveEvent = std::function<void(TObject* Sender, unsigned Shift, int X, int Y)>;

// Shows its picture unscaled from the top left, or stretched over its area.
// An image without a picture gets a white bitmap of its own size when its canvas is first used.
class TImage : public TControl {
public:
    TImage(TComponent* owner, TControl* parent);
    TPicture& Picture() { return FPicture; }
    const TPicture& Picture() const { return FPicture; }
    TCanvas* Canvas();
    bool Stretch = false;
    TMouseMoveEvent OnMouseMove;
    void UserMouseMove(int x, int y, unsigned shift = 0);

private:
    TPicture FPicture;
};
