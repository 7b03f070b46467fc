#pragma once
// The zoomed attenuation graph "Graf útlumu" with the pointer's coordinates.
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

class TForm6 : public TForm {
public:
    explicit TForm6(TComponent* owner);

    TStatusBar* StatusBar1;  // the read-out
    TImage* utlum;

    void utlumMouseMove(TObject* Sender, unsigned Shift, int X, int Y);
};

extern TForm6* Form6;

// Draws the attenuation graph of the route grid as it stands, without the
// completeness test and without a result, and keeps the scales for the read-out.
void DrawAttenuationZoom(TForm6* form);
