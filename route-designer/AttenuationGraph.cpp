#include "route-designer/AttenuationGraph.h"

#include "route-designer/DrawingLimits.h"
#include "route-designer/GraphFrame.h"
#include "route-designer/GraphRoute.h"
#include "vcl/Conversions.h"
#include "vcl/ExtCtrls.h"
#include "vcl/FloatMath.h"
#include <vector>

namespace {

// What one middle element does to the curve, converted in the range step.
struct TLevelStep {
    bool Fibre, Amplifier;
    long double Length;  // fibres only
    long double Change;  // gain of an amplifier, loss of anything else
};

} // namespace

void DrawAttenuationGraph(const TStringGrid& grid, TImage& image, const TGraphTarget& target, double* atEnd)
{
    const TGraphRoute route(grid);
    TGraphFrame frame(image, target);
    frame.SetXScale(route.TotalFibreLength());

    // Level walk: the start level never lowers min, and min never rises above 0.
    const long double start = route.Number(route.SourceColumn(), RowGain);
    double max = StoreDouble(start), min = 0, level = StoreDouble(start);
    TDrawingLimits limits;
    limits.AddSignalLevel(start);
    std::vector<TLevelStep> steps;
    for (int col = route.FirstMiddle(); col < route.EndMiddle(); ++col) {
        TLevelStep step{route.Is(col, KindFibre), route.Is(col, KindAmplifier), 0, 0};
        if (step.Amplifier) {
            step.Change = route.Number(col, RowGain);
            level = StoreDouble(level + step.Change);
        } else {
            step.Change = route.Number(col, RowAttenuation);
            level = StoreDouble(level - step.Change);
        }
        limits.AddSignalLevel(level);
        if (step.Fibre) {
            step.Length = route.Number(col, RowFibreLength);
            limits.AddFibreLength(step.Length);
        }
        if (level > max)
            max = level;
        if (level < min)
            min = level;
        steps.push_back(step);
    }
    const long double sens = route.Number(route.DetectorColumn(), RowSensitivity);
    if (sens < min)
        min = StoreDouble(sens);
    limits.AddSignalLevel(sens);
    // Every cell is read: what lies beyond the bounds is refused before the levels
    // are rounded to whole tens, which fails far beyond them.
    limits.Check();

    // Whole tens with one step of ten beyond: 7.5 gives 10, -2.5 gives -10.
    max = StoreDouble(static_cast<long double>(Trunc32(max * 0.1L)) * 10 + 10);
    min = StoreDouble(static_cast<long double>(Trunc32(min * 0.1L)) * 10 - 10);
    frame.SetYScale(max, min);

    frame.DrawAxes("A[dB]");
    TCanvas& canvas = frame.Canvas();
    double x = target.OriginX;
    double y = StoreDouble(frame.Hh - start * frame.YScale);
    double kilometres = 0;
    frame.CurveMoveTo(x, y);
    for (const TLevelStep& step : steps) {
        if (step.Fibre)
            x = StoreDouble(x + step.Length * frame.XScale);
        // The level rises as y falls.
        if (step.Amplifier)
            y = StoreDouble(y - step.Change * frame.YScale);
        else
            y = StoreDouble(y + step.Change * frame.YScale);
        frame.CurveLineTo(x, y);
        if (step.Fibre)
            kilometres = StoreDouble(kilometres + step.Length);
    }
    frame.DrawEndGuides(x, y);

    // From the curve end to the sensitivity level, then that level across the graph.
    const std::int32_t sensY = Trunc32(frame.ValueY(sens));
    frame.SetPen(clGreen);
    canvas.LineTo(Trunc32(x), sensY);
    frame.SetPen(clRed);
    canvas.MoveTo(frame.W, sensY);
    canvas.LineTo(target.OriginX, sensY);

    frame.DrawKilometreTicks(kilometres);
    if (atEnd)
        *atEnd = StoreDouble(FDiv(frame.Hh - static_cast<long double>(y), frame.YScale));
    DrawAttenuationValueTicks(frame, min, max);
}

void DrawAttenuationValueTicks(TGraphFrame& frame, double min, double max)
{
    // A counter as wide as 32 bits would wrap round past a top level near its end
    // and never leave the loop.
    for (std::int64_t v = Trunc32(min); v <= max; v += 10)
        frame.DrawValueTick(v, IntToStr(v));
}
