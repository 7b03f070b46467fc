/*
 * Holds one graph's image size, scales and vertical offset, and draws the shared parts: the
 * cleared background with its axes, the curve shifted by the offset, the end guides and the ticks.
 * Callers set both scales before drawing, since every drawing step reads XScale, YScale and
 * YOffset. When the target stores scale state, each scale is also copied there.
 */
#include "route-designer/GraphFrame.h"

#include "vcl/Conversions.h"
#include "vcl/ExtCtrls.h"
#include "vcl/FloatMath.h"

TGraphFrame::TGraphFrame(TImage& image, const TGraphTarget& target)
    : Target(target),
      W(image.Width()),
      H(image.Height()),
      Hh(H / 2),
      State(target.StoresScaleState ? target.State : nullptr),
      Image(image)
{
    if (State)
        State->ImageHeight = H;
}

void TGraphFrame::SetXScale(double totalLength)
{
    // Drawing width right of the origin times the width fraction, per kilometre: width 600, origin
    // 40, fraction 0.9 and 100 km give 5.04 pixels per km.
    const long double scale = FDiv((W - Target.OriginX) * static_cast<long double>(Target.WidthFraction), totalLength);
    if (Target.XScalePrecision == TScalePrecision::Float32)
        XScale = StoreFloat(scale);
    else
        XScale = StoreDouble(scale);
    if (State)
        State->XScale = static_cast<double>(XScale);
}

void TGraphFrame::SetYScale(double max, double min)
{
    // Height fraction of the image per unit of the value range: 400 pixels, fraction 0.8, max 10
    // and min -10 give 16 pixels per unit.
    YScale = StoreDouble(FDiv(H * static_cast<long double>(Target.HeightFraction),
                              static_cast<long double>(max) - min));
    // Centres the value range on the middle line: with max 30, min -10 and YScale 8, YOffset is
    // 80, so value 10 lands at Hh.
    YOffset = StoreDouble((static_cast<long double>(max) + min) * YScale * 0.5L);
    if (State) {
        State->YScale = YScale;
        State->YOffset = YOffset;
    }
}

TCanvas& TGraphFrame::Canvas() { return *Image.Canvas(); }

void TGraphFrame::SetPen(TColor c) { Canvas().SetPenColor(c); }

void TGraphFrame::DrawAxes(const std::string& caption)
{
    TCanvas& canvas = Canvas();
    // Clearing comes first, so anything drawn before DrawAxes is wiped.
    canvas.FillRect(Image.ClientRect());
    SetPen(clBlack);
    canvas.MoveTo(Target.OriginX, 0);
    canvas.LineTo(Target.OriginX, H);
    const std::int32_t axis = Trunc32(AxisY());
    canvas.MoveTo(0, axis);
    canvas.LineTo(W, axis);
    // Above the axis when it lies below the middle line, else below it.
    canvas.TextOut(W - 30, YOffset > 0 ? Trunc32(AxisY() - 15) : Trunc32(AxisY() + 15), "L[km]");
    canvas.TextOut(Target.ValueCaptionPos.X, Target.ValueCaptionPos.Y, caption);
}

void TGraphFrame::CurveMoveTo(double x, double y)
{
    Canvas().MoveTo(Trunc32(x), Trunc32(static_cast<long double>(y) + YOffset));
}

void TGraphFrame::CurveLineTo(double x, double y)
{
    Canvas().LineTo(Trunc32(x), Trunc32(static_cast<long double>(y) + YOffset));
}

void TGraphFrame::DrawEndGuides(double xe, double ye)
{
    TCanvas& canvas = Canvas();
    SetPen(clSkyBlue);
    // The pen still sits at the curve end, so the first line drops from there to the axis; the
    // final MoveTo leaves the pen at the end point for callers to continue from.
    const std::int32_t endX = Trunc32(xe), endY = Trunc32(static_cast<long double>(ye) + YOffset);
    canvas.LineTo(endX, Trunc32(AxisY()));
    canvas.MoveTo(endX, endY);
    canvas.LineTo(Target.OriginX, endY);
    canvas.MoveTo(endX, endY);
}

void TGraphFrame::DrawKilometreTicks(double kilometres)
{
    TCanvas& canvas = Canvas();
    SetPen(clBlack);
    // Tested in this order, each strictly: 20 km keeps 5, 20.5 km gives 10.
    std::int32_t step = 5;
    if (kilometres > 20)
        step = 10;
    if (kilometres > 100)
        step = 25;
    if (kilometres > 250)
        step = 50;
    if (kilometres > 500)
        step = 100;
    const std::int32_t labelY = Trunc32(AxisY() + 1);
    canvas.TextOut(Target.ZeroLabelX, labelY, "0");
    const std::int32_t tickTop = Trunc32(AxisY() - 2), tickBottom = Trunc32(AxisY() + 3);
    // The last tick is the first multiple of the step that reaches the total. A wide
    // counter keeps an absurd total from wrapping around.
    for (std::int64_t n = step; n < static_cast<long double>(kilometres) + step; n += step) {
        // With 47 km and step 10, n runs from 10 to 50; each label starts 5 pixels left of its
        // tick.
        canvas.TextOut(Trunc32(Target.OriginX - 5 + n * XScale), labelY, IntToStr(n));
        const std::int32_t x = Trunc32(Target.OriginX + n * XScale);
        canvas.MoveTo(x, tickTop);
        canvas.LineTo(x, tickBottom);
    }
}

void TGraphFrame::DrawValueTick(long double v, const std::string& label)
{
    TCanvas& canvas = Canvas();
    // The label is drawn 6 pixels above the tick line, at the image's left edge.
    canvas.TextOut(0, Trunc32(ValueY(v) - 6), label);
    const std::int32_t y = Trunc32(ValueY(v));
    canvas.MoveTo(Target.ValueTickX.From, y);
    canvas.LineTo(Target.ValueTickX.To, y);
}
