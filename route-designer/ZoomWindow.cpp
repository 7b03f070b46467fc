#include "route-designer/ZoomWindow.h"

#include "vcl/ComCtrls.h"
#include "vcl/Conversions.h"
#include "vcl/ExtCtrls.h"
#include "vcl/FloatMath.h"
#include "vcl/Forms.h"
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int ZoomClientWidth = 632, ZoomClientHeight = 453;
constexpr int StatusBarHeight = 19;

constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();

// Truncation toward zero that stops at the ends of the 64-bit range: an absurd route
// gives an absurd read-out, never an error box at every movement of the pointer.
std::int64_t SaturatingTrunc64(long double a)
{
    if (!(a > -0x1p63L))
        return Int64Min;
    if (!(a < 0x1p63L))
        return Int64Max;
    return static_cast<std::int64_t>(std::trunc(a));
}

} // namespace

void BuildZoomWindow(TForm& form, TStatusBar*& bar, TImage*& image, const std::string& imageName)
{
    form.BorderStyle = bsSingle;
    form.BorderIcons = biSystemMenu | biMinimize;
    form.SetClientSize(ZoomClientWidth, ZoomClientHeight);

    bar = new TStatusBar(&form, &form);
    bar->Name = "StatusBar1";
    bar->SimplePanel = true;
    bar->SetAlign(alBottom);
    bar->SetBounds(0, ZoomClientHeight - StatusBarHeight, ZoomClientWidth, StatusBarHeight);

    // No picture yet: the first drawing gives it a white bitmap of its own size.
    image = new TImage(&form, &form);
    image->Name = imageName;
    image->SetAlign(alClient);
    FitZoomImage(form, *bar, *image);
}

void FitZoomImage(TForm& form, const TStatusBar& bar, TImage& image)
{
    image.SetBounds(0, 0, form.ClientWidth(), form.ClientHeight() - bar.Height());
}

std::optional<std::string> ZoomReadoutText(const TZoomState& state, int originX, int x, int y)
{
    // A zero scale would only turn the pointer into an error box at every movement.
    if (state.XScale == 0 || state.YScale == 0)
        return std::nullopt;

    // The nearest kilometre; an exact half goes to the lower one (2.5 to 2, -2.5 to -3).
    const long double q = FDiv(static_cast<long double>(x - originX), state.XScale);
    std::int64_t n = SaturatingTrunc64(q);
    if (q - n >= 0.5L && n < Int64Max)
        n = n + 1;
    if (q - n <= -0.5L && n > Int64Min)
        n = n - 1;

    // Pixels above the middle line, then the value in hundredths, truncated.
    const std::int32_t d = state.ImageHeight - y - state.ImageHeight / 2;
    std::int64_t v = SaturatingTrunc64(FDiv((d + static_cast<long double>(state.YOffset)) * 100, state.YScale));
    if (state.InNanoseconds)
        v = v / 1000;
    return "Souřadnice  X:" + IntToStr(n) + ", Y:" + FloatToStr(StoreDouble(v * 0.01L));
}
