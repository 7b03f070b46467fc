#pragma once
// The zoomed chromatic-dispersion graph "Graf chromatické disperze" with the
// pointer's coordinates.
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

class TForm7 : public TForm {
public:
    explicit TForm7(TComponent* owner);

    TStatusBar* StatusBar1;  // the read-out
    TImage* chrom;

    void chromMouseMove(TObject* Sender, unsigned Shift, int X, int Y);
};

extern TForm7* Form7;

// Draws the chromatic-dispersion graph of the route grid as it stands, without the
// completeness test and without a result, and keeps the scales for the read-out.
void DrawDispersionZoom(TForm7* form);
