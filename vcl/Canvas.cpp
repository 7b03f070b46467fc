/*
 * Draws lines, filled rectangles, text and single pixels straight into the pixels of the canvas's
 * target bitmap. Line, rectangle and text calls first pass a record of the call to the recorder,
 * if one is set. They then write into the RGB32 image that Surface hands out, clipped to its
 * bounds, and end by calling the change callback. Text width, height and drawing all take their
 * layout from TextStamp, so measuring and drawing use the same numbers.
 */
#include "vcl/Graphics.h"
#include "vcl/GuiSupport.h"
#include "vcl/RasterFont.h"
#include "vcl/TextStamp.h"
#include <QPainter>
#include <algorithm>
#include <climits>

namespace {

using Int = long long;
using Wide = __int128;

// Rounds toward negative infinity, where C++ division truncates toward zero: -3 / 2 gives -1, and
// the adjustment makes it -2.
Wide FloorDiv(Wide a, Wide b)  // b > 0
{
    Wide q = a / b;
    if (a % b != 0 && a < 0)
        --q;
    return q;
}

// First k in [lo, hi) for which the monotone predicate holds, or hi.
template <class Pred>
Int FirstTrue(Int lo, Int hi, Pred pred)
{
    // Needs a predicate that is false and then true over the range; lo + (hi - lo) / 2 keeps mid
    // from overflowing.
    while (lo < hi) {
        Int mid = lo + (hi - lo) / 2;
        if (pred(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

// Calls plot(x, y) for every pixel of the line from (x0, y0) to (x1, y1) that lies in
// width x height: the start pixel is covered, the end pixel is not. Pixel k along the
// major axis takes the minor coordinate nearest to the ideal line (halves round up), so
// a line and its reverse agree, and the visible part is found without walking the rest.
template <class Plot>
void RasteriseLine(Int x0, Int y0, Int x1, Int y1, Int width, Int height, Plot plot)
{
    const Int dx = x1 - x0, dy = y1 - y0;
    // Steps run along the longer axis (x on a tie), one pixel per step, so the minor coordinate
    // changes by at most one per step; for example (0,0) to (4,2) plots (0,0), (1,1), (2,1) and
    // (3,2).
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const Int a0 = xMajor ? x0 : y0, b0 = xMajor ? y0 : x0;
    const Int da = xMajor ? dx : dy, db = xMajor ? dy : dx;
    const Int aSize = xMajor ? width : height, bSize = xMajor ? height : width;
    const Int n = std::llabs(da);
    // A zero-length line, or an image with no pixels, draws nothing.
    if (n == 0 || aSize <= 0 || bSize <= 0)
        return;
    const Int sa = da > 0 ? 1 : -1;

    // Steps whose major coordinate is inside.
    Int lo = sa > 0 ? -a0 : a0 - aSize + 1;
    // Step k lies at a0 + sa·k, and requiring 0 <= that < aSize gives k in [-a0, aSize - a0) going
    // forward and [a0 - aSize + 1, a0 + 1) going backward; clamping to n below leaves out step n,
    // the end pixel.
    Int hi = sa > 0 ? aSize - a0 : a0 + 1;
    lo = std::max<Int>(lo, 0);
    hi = std::min<Int>(hi, n);
    if (lo >= hi)
        return;

    // Nearest minor coordinate for step k: floor((2k·db + n) / 2n) adds one half before flooring.
    // The arithmetic is 128-bit because 2k·db can exceed 64 bits near the int limits.
    auto minorAt = [&](Int k) { return b0 + Int(FloorDiv(Wide(2) * k * db + n, Wide(2) * n)); };
    // The minor coordinate moves one way only, so its visible steps form one interval.
    if (db >= 0) {
        lo = FirstTrue(lo, hi, [&](Int k) { return minorAt(k) >= 0; });
        hi = FirstTrue(lo, hi, [&](Int k) { return minorAt(k) >= bSize; });
    } else {
        lo = FirstTrue(lo, hi, [&](Int k) { return minorAt(k) < bSize; });
        hi = FirstTrue(lo, hi, [&](Int k) { return minorAt(k) < 0; });
    }
    if (lo >= hi)
        return;

    // q and r are the floor quotient and remainder of (2k·db + n) by 2n, carried forward from step
    // lo. Since |db| <= n, each step moves r by at most 2n, so one correction per step keeps 0 <=
    // r < 2n.
    const Int twoN = 2 * n, step = 2 * db;
    const Wide num = Wide(2) * lo * db + n;
    Int q = Int(FloorDiv(num, twoN));
    Int r = Int(num - Wide(q) * twoN);  // 0 <= r < 2n
    for (Int k = lo; k < hi; ++k) {
        // The searches above keep a and b inside the image, so the casts to int lose nothing.
        const Int a = a0 + sa * k, b = b0 + q;
        if (xMajor)
            plot(int(a), int(b));
        else
            plot(int(b), int(a));
        r += step;
        if (r >= twoN) {
            r -= twoN;
            ++q;
        } else if (r < 0) {
            r += twoN;
            --q;
        }
    }
}

TCanvasOp Op(TCanvasOp::Kind kind, int x, int y, int x2 = 0, int y2 = 0, TColor color = 0, std::string text = {})
{
    return TCanvasOp{kind, x, y, x2, y2, color, std::move(text)};
}

// Keeps the pen position inside int when x plus the text width passes INT_MAX.
int ClampToInt(Int v)
{
    return int(std::clamp<Int>(v, INT_MIN, INT_MAX));
}

} // namespace

// Returns nullptr when there is no target or the bitmap has no pixels. Any other format is
// converted in place, so callers may write QRgb values straight into the scan lines.
QImage* TCanvas::Surface() const
{
    if (!Target || Target->Image.isNull())
        return nullptr;
    QImage& img = Target->Image;
    if (img.format() != QImage::Format_RGB32)
        img = img.convertToFormat(QImage::Format_RGB32);
    return &img;
}

void TCanvas::Report(const TCanvasOp& op) const
{
    if (Recorder)
        Recorder(op);
}

void TCanvas::Changed() const
{
    if (OnChange)
        OnChange();
}

void TCanvas::MoveTo(int x, int y)
{
    Report(Op(TCanvasOp::MoveTo, x, y));
    PenPos = {x, y};
}

void TCanvas::SetPenColor(TColor c)
{
    Pen.Color = c;
    Report(Op(TCanvasOp::PenColor, 0, 0, 0, 0, c));
}

void TCanvas::LineTo(int x, int y)
{
    Report(Op(TCanvasOp::LineTo, x, y, 0, 0, Pen.Color));
    const TPoint from = PenPos;
    PenPos = {x, y};
    if (QImage* img = Surface()) {
        QRgb* bits = reinterpret_cast<QRgb*>(img->bits());
        const Int stride = img->bytesPerLine() / 4;
        const QRgb rgb = ColorToRgb(Pen.Color);
        RasteriseLine(from.X, from.Y, x, y, img->width(), img->height(),
                      [&](int px, int py) { bits[py * stride + px] = rgb; });
    }
    Changed();
}

// Takes long long bounds so TextOut can pass x + width beyond int; right and bottom are exclusive.
// It neither reports nor signals a change, which is left to its callers.
void TCanvas::FillClipped(Int left, Int top, Int right, Int bottom, TColor c)
{
    QImage* img = Surface();
    if (!img)
        return;
    left = std::max<Int>(left, 0);
    top = std::max<Int>(top, 0);
    right = std::min<Int>(right, img->width());
    bottom = std::min<Int>(bottom, img->height());
    if (left >= right || top >= bottom)
        return;
    const QRgb rgb = ColorToRgb(c);
    for (Int y = top; y < bottom; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img->scanLine(int(y)));
        std::fill(line + left, line + right, rgb);
    }
}

void TCanvas::FillRect(const TRect& r)
{
    Report(Op(TCanvasOp::FillRect, r.Left, r.Top, r.Right, r.Bottom, Brush.Color));
    // Other brush styles skip the fill but are still reported and still signal a change.
    if (Brush.Style == bsSolid)
        FillClipped(r.Left, r.Top, r.Right, r.Bottom, Brush.Color);
    Changed();
}

// Measured by the layout that TextOut writes, so the two never disagree.
int TCanvas::TextWidth(const std::string& text) const
{
    EnsureGuiApplication();
    return TextStamp(Font, text).Width;
}

int TCanvas::TextHeight(const std::string& text) const
{
    EnsureGuiApplication();
    return TextStamp(Font, text).Height;
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    Report(Op(TCanvasOp::TextOut, x, y, 0, 0, 0, text));
    EnsureGuiApplication();
    const TTextStamp& stamp = TextStamp(Font, text);
    const Int w = stamp.Width, h = stamp.Height;
    const Int right = Int(x) + w, bottom = Int(y) + h;
    // The pen moves to the right edge of the text cell even when none of the cell is visible.
    PenPos = {ClampToInt(right), y};

    QImage* img = Surface();
    if (img && right > 0 && bottom > 0 && x < img->width() && y < img->height()) {
        if (Brush.Style == bsSolid)
            FillClipped(x, y, right, bottom, Brush.Color);
        // The text cell is visible, so its coordinates are small here.
        const QRgb rgb = ColorToRgb(Font.Color);
        if (stamp.Plain) {
            // Only the stamp's rows and columns that land inside the image are drawn: with y = -3,
            // h = 10 and an image 20 high, rows 3 to 9 are drawn.
            const int top = int(std::max<Int>(0, -Int(y))), end = int(std::min<Int>(h, img->height() - Int(y)));
            const int left = int(std::max<Int>(0, -Int(x))), stop = int(std::min<Int>(w, img->width() - Int(x)));
            for (int row = top; row < end; ++row) {
                QRgb* line = reinterpret_cast<QRgb*>(img->scanLine(y + row)) + x;
                for (int col = left; col < stop; ++col)
                    if (stamp.Covers(col, row))
                        line[col] = rgb;
            }
        } else {
            // Otherwise Qt draws the text without antialiasing, clipped to the measured cell, with
            // its baseline Ascent pixels below y.
            QPainter painter(img);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            painter.setClipRect(QRect(x, y, int(w), int(h)));
            painter.setFont(RasterFont(Font));
            painter.setPen(QColor(rgb));
            painter.drawText(x, y + stamp.Ascent, QString::fromUtf8(text.data(), Int(text.size())));
        }
    }
    Changed();
}

TColor TCanvas::Pixel(int x, int y) const
{
    if (!Target || x < 0 || y < 0 || x >= Target->Width() || y >= Target->Height())
        return 0;
    return RgbToColor(Target->Image.pixel(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor c)
{
    QImage* img = Surface();
    // An out-of-range write is dropped without a change signal; pixel writes are not passed to the
    // recorder.
    if (!img || x < 0 || y < 0 || x >= img->width() || y >= img->height())
        return;
    reinterpret_cast<QRgb*>(img->scanLine(y))[x] = ColorToRgb(c);
    Changed();
}
