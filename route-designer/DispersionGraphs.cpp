#include "route-designer/DispersionGraphs.h"

#include "route-designer/DrawingLimits.h"
#include "route-designer/GraphFrame.h"
#include "route-designer/GraphRoute.h"
#include "route-designer/NiceStep.h"
#include "vcl/ExtCtrls.h"
#include "vcl/FloatMath.h"
#include <vector>

namespace {

// One middle fibre, converted in the range step.
struct TFibre {
    long double Length, Coefficient;
};

// The fibres' lengths against the bounds, once the range and the scales are known.
void CheckFibreLengths(const std::vector<TFibre>& fibres)
{
    TDrawingLimits limits;
    for (const TFibre& fibre : fibres)
        limits.AddFibreLength(fibre.Length);
    limits.Check();
}

// Frame step 3 of both graphs: the scales and, above 1000 ps, the ns axis.
bool SetValueScale(TGraphFrame& frame, double max, double min)
{
    frame.SetYScale(max, min);
    const bool inNanoseconds = max > 1000;
    if (frame.State)
        frame.State->InNanoseconds = inNanoseconds;
    return inNanoseconds;
}

const char* ValueCaption(bool inNanoseconds) { return inNanoseconds ? "t[ns]" : "t[ps]"; }

// The value ticks in the axis unit. A zoom window keeps pixels per ps afterwards.
void DrawValueTicks(TGraphFrame& frame, double max, double min, bool inNanoseconds)
{
    if (inNanoseconds) {
        max = StoreDouble(max * 0.001L);
        min = StoreDouble(min * 0.001L);
        frame.YScale = StoreDouble(frame.YScale * 1000.0L);
        if (frame.State)
            frame.State->YScale = frame.YScale;
    }
    DrawNiceValueTicks(frame, max, min);
    if (inNanoseconds && frame.State)
        frame.State->YScale = StoreDouble(frame.State->YScale * 0.001L);
}

} // namespace

void DrawDispersionGraph(const TStringGrid& grid, TImage& image, const TGraphTarget& target, double* atEnd)
{
    const TGraphRoute route(grid);
    TGraphFrame frame(image, target);
    frame.SetXScale(route.TotalFibreLength());

    // Running extremes after each middle column, so max >= 0 >= min.
    std::vector<TFibre> fibres;
    long double width = 0;  // spectral width of the source, read with the first fibre
    double max = 0, min = 0, cd = 0;
    for (int col = route.FirstMiddle(); col < route.EndMiddle(); ++col) {
        if (route.Is(col, KindFibre)) {
            const TFibre fibre{route.Number(col, RowFibreLength), route.Number(col, RowCd)};
            if (fibres.empty())
                width = route.Number(route.SourceColumn(), RowSpectralWidth);
            cd = StoreDouble(cd + fibre.Length * (fibre.Coefficient * width));
            fibres.push_back(fibre);
        }
        if (cd > max)
            max = cd;
        if (cd < min)
            min = cd;
    }
    const bool inNanoseconds = SetValueScale(frame, max, min);
    CheckFibreLengths(fibres);

    frame.DrawAxes(ValueCaption(inNanoseconds));
    double x = target.OriginX, y = frame.Hh, kilometres = 0;
    frame.CurveMoveTo(x, y);
    for (const TFibre& fibre : fibres) {
        x = StoreDouble(x + fibre.Length * frame.XScale);
        y = StoreDouble(y - fibre.Length * (fibre.Coefficient * width) * frame.YScale);
        frame.CurveLineTo(x, y);
        kilometres = StoreDouble(kilometres + fibre.Length);
    }
    frame.DrawEndGuides(x, y);
    frame.DrawKilometreTicks(kilometres);
    // In ns whatever the axis shows, with the pixels-per-ps scale.
    if (atEnd)
        *atEnd = StoreDouble(FDiv(frame.Hh - static_cast<long double>(y), frame.YScale) * 0.001L);
    DrawValueTicks(frame, max, min, inNanoseconds);
}

void DrawPmdGraph(const TStringGrid& grid, TImage& image, const TGraphTarget& target, double* atEnd)
{
    const TGraphRoute route(grid);
    TGraphFrame frame(image, target);
    frame.SetXScale(route.TotalFibreLength());

    // The sum of the fibres' PMD, not a running maximum; min stays 0.
    std::vector<TFibre> fibres;
    double max = 0;
    const double min = 0;
    for (int col = route.FirstMiddle(); col < route.EndMiddle(); ++col) {
        if (!route.Is(col, KindFibre))
            continue;
        const TFibre fibre{route.Number(col, RowFibreLength), route.Number(col, RowPmd)};
        const double root = StoreDouble(FSqrt(fibre.Length));
        max = StoreDouble(max + fibre.Coefficient * root);
        fibres.push_back(fibre);
    }
    const bool inNanoseconds = SetValueScale(frame, max, min);
    CheckFibreLengths(fibres);

    frame.DrawAxes(ValueCaption(inNanoseconds));
    TCanvas& canvas = frame.Canvas();
    double x = target.OriginX, y = frame.Hh, kilometres = 0;
    frame.CurveMoveTo(x, y);
    for (const TFibre& fibre : fibres) {
        // One step per started kilometre, the share growing with the root of the
        // kilometres travelled in this fibre, from the level the fibre starts at.
        double share = 0;
        for (std::int64_t j = 0; j < fibre.Length; ++j) {
            x = StoreDouble(x + frame.XScale);
            share = StoreDouble(FSqrt(static_cast<long double>(j + 1)) * fibre.Coefficient * frame.YScale);
            canvas.LineTo(Trunc32(x), Trunc32(static_cast<long double>(y) + frame.YOffset - share));
        }
        y = StoreDouble(y - share);
        kilometres = StoreDouble(kilometres + fibre.Length);
    }
    frame.DrawEndGuides(x, y);
    frame.DrawKilometreTicks(kilometres);
    if (atEnd)
        *atEnd = StoreDouble(FDiv(frame.Hh - static_cast<long double>(y), frame.YScale));
    DrawValueTicks(frame, max, min, inNanoseconds);
}
