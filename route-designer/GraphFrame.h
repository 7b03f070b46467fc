#pragma once
// The frame the three graphs share: scales, axes, captions, end guides, kilometre
// ticks and value ticks, with the pixel arithmetic they all use. It touches the
// image only from Clear() on, so the scale steps can still fail and leave it as it was.
#include "route-designer/GraphTarget.h"
#include "vcl/Graphics.h"
#include <cstdint>
#include <string>

class TImage;

class TGraphFrame {
public:
    // Reads W and H; a zoom target keeps H as its ImageHeight.
    TGraphFrame(TImage& image, const TGraphTarget& target);

    // XScale = (W - OriginX) x WidthFraction / total, stored in the target's precision.
    void SetXScale(double totalLength);
    // YScale = H x HeightFraction / (max - min) and YOffset, both stored as doubles.
    void SetYScale(double max, double min);

    // Clears the image, draws both axes, "L[km]" and the value caption.
    void DrawAxes(const std::string& caption);

    // Curve points: x and y are the pen position without YOffset.
    void CurveMoveTo(double x, double y);
    void CurveLineTo(double x, double y);
    // From the curve end down or up to the x axis and across to the vertical axis.
    void DrawEndGuides(double xe, double ye);
    // Step 5, 10, 25, 50 or 100 km by the kilometre counter, "0" at ZeroLabelX.
    void DrawKilometreTicks(double kilometres);
    // A label at the value's height and its tick across the vertical axis.
    void DrawValueTick(long double v, const std::string& label);

    void SetPen(TColor c);
    TCanvas& Canvas();

    // The y of the value 0 and of the value v.
    long double AxisY() const { return static_cast<long double>(Hh) + YOffset; }
    long double ValueY(long double v) const { return Hh - v * YScale + YOffset; }

    const TGraphTarget& Target;
    std::int32_t W, H, Hh;
    long double XScale = 0;  // holds the stored float or double exactly
    double YScale = 0, YOffset = 0;
    TZoomState* State;  // null unless the target keeps its scales

private:
    TImage& Image;
};
