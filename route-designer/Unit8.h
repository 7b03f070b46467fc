#pragma once
// The zoomed PMD graph "Graf polarizačně vidové disperze" with the pointer's
// coordinates.
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

class TForm8 : public TForm {
public:
    explicit TForm8(TComponent* owner);

    TStatusBar* StatusBar1;  // the read-out
    TImage* vid;

    void vidMouseMove(TObject* Sender, unsigned Shift, int X, int Y);
};

extern TForm8* Form8;

// Draws the PMD graph of the route grid as it stands, without the completeness test
// and without a result, and keeps the scales for the read-out.
void DrawPmdZoom(TForm8* form);
