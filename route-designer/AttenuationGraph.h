#pragma once
// The signal level along the route, in dB, with the detector's sensitivity.
#include "route-designer/GraphTarget.h"

class TGraphFrame;
class TStringGrid;
class TImage;

// Draws the attenuation graph of the route grid on the image. The level at the curve
// end in dB goes to atEnd, unless that is null (the zoom windows keep no result).
// Every cell it needs is converted before the image is cleared, so a conversion
// error or a zero total length leaves the image untouched.
void DrawAttenuationGraph(const TStringGrid& grid, TImage& image, const TGraphTarget& target, double* atEnd);

// The value ticks every 10 dB from min up to max, labelled in whole dB.
void DrawAttenuationValueTicks(TGraphFrame& frame, double min, double max);
