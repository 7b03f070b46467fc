/*
 * Exercises the VCL-style drawing layer: line drawing on a canvas, filling rectangles, writing
 * text, recording operations, and bitmap and picture size, copying and file handling. Most tests
 * draw onto a fresh TBitmap and compare the set of non-white pixels with an expected set. A fresh
 * bitmap reads as all white, so that set holds exactly what the drawing changed. Text output is
 * checked against a QPainter rendering of the same font with antialiasing off. The file tests
 * write into a QTemporaryDir and compare exception types and messages.
 */
#include "vcl/Exceptions.h"
#include "vcl/Graphics.h"
#include "vcl/GuiSupport.h"
#include "vcl/RasterFont.h"
#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <chrono>
#include <climits>
#include <fstream>
#include <set>
#include <utility>
#include <vector>

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Every pixel that is not white.
Pixels Inked(TBitmap& bmp)
{
    // Collects pixels in row order, but the set sorts them, so the order in which a line was drawn
    // never matters to a comparison.
    Pixels inked;
    for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < bmp.Width(); ++x)
            if (bmp.Canvas()->Pixel(x, y) != clWhite)
                inked.insert({x, y});
    return inked;
}

// The rectangle is half-open, so right and bottom are excluded, matching TextWidth and TextHeight
// used as the extent of a text cell.
std::set<TColor> ColoursIn(TBitmap& bmp, int left, int top, int right, int bottom)
{
    std::set<TColor> colours;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            colours.insert(bmp.Canvas()->Pixel(x, y));
    return colours;
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    // The stream is a temporary, so the file is flushed and closed before the statement ends and
    // before any later read.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file, whether text or binary, into one string; a file that cannot be opened
    // yields an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// One line from (X0, Y0) to (X1, Y1) on an 8 by 8 bitmap, with the pixels it must set.
struct LineCase {
    const char* Name;
    int X0, Y0, X1, Y1;
    Pixels Expected;  // start covered, end not
};

TEST(CanvasLine, CoversStartPixelButNotEndPixel)
{
    // The cases cover every octant, both directions of the same slope, and a zero-length line that
    // must set nothing.
    const LineCase cases[] = {
        {"HorizontalRight", 2, 5, 5, 5, {{2, 5}, {3, 5}, {4, 5}}},
        {"HorizontalLeft", 5, 5, 2, 5, {{5, 5}, {4, 5}, {3, 5}}},
        {"VerticalDown", 4, 1, 4, 4, {{4, 1}, {4, 2}, {4, 3}}},
        {"VerticalUp", 4, 4, 4, 1, {{4, 4}, {4, 3}, {4, 2}}},
        {"DiagonalDownRight", 1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
        {"DiagonalUpLeft", 4, 4, 1, 1, {{4, 4}, {3, 3}, {2, 2}}},
        {"DiagonalUpRight", 1, 6, 4, 3, {{1, 6}, {2, 5}, {3, 4}}},
        {"DiagonalDownLeft", 6, 0, 3, 3, {{6, 0}, {5, 1}, {4, 2}}},
        // y = x / 4 rounded to the nearest row, the half at x 2 going down.
        {"ShallowSlope", 0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        // The same line backwards keeps the same rows at the same columns.
        {"ShallowSlopeReversed", 4, 1, 0, 0, {{4, 1}, {3, 1}, {2, 1}, {1, 0}}},
        // x = y / 3 rounded: 1/3 -> 0, 2/3 -> 1.
        {"SteepSlope", 0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}}},
        {"ZeroLength", 3, 3, 3, 3, {}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TBitmap bmp(8, 8);
        bmp.Canvas()->MoveTo(c.X0, c.Y0);
        bmp.Canvas()->LineTo(c.X1, c.Y1);
        EXPECT_EQ(Inked(bmp), c.Expected);
        // The pen ends on the end point even though that pixel stays white, so the next LineTo
        // starts there and draws the shared pixel once.
        EXPECT_EQ(bmp.Canvas()->PenPos.X, c.X1);
        EXPECT_EQ(bmp.Canvas()->PenPos.Y, c.Y1);
    }
}

TEST(CanvasLine, DrawsInPenColour)
{
    TBitmap bmp(4, 1);
    bmp.Canvas()->Pen.Color = clSkyBlue;
    bmp.Canvas()->MoveTo(0, 0);
    bmp.Canvas()->LineTo(2, 0);
    EXPECT_EQ(bmp.Canvas()->Pixel(0, 0), clSkyBlue);
    // Reads the QImage directly rather than through Pixel, so the conversion from TColor to Qt's
    // RGB order is checked, not just a round trip.
    EXPECT_EQ(bmp.Image.pixel(1, 0), qRgb(166, 202, 240));
    // The end pixel of the line stays background.
    EXPECT_EQ(bmp.Canvas()->Pixel(2, 0), clWhite);
}

struct ClipCase {
    const char* Name;
    int X0, Y0, X1, Y1;
};

// A small bitmap must show exactly the window of the same line drawn whole on a large one.
TEST(CanvasLine, ClippedLineKeepsThePixelsOfTheWholeLine)
{
    const ClipCase cases[] = {
        {"ShallowAcross", -500, -7, 700, 40},
        {"SteepAcross", -13, -400, 50, 600},
        {"ReversedAcross", 700, 40, -500, -7},
        {"InsideToOutside", 10, 10, 613, -290},
        {"OutsideToInside", -300, 200, 20, 15},
        {"ThroughCorner", -60, -45, 100, 75},
        {"MissesTheBitmap", -100, 20, 20, -100},
        {"HorizontalOutside", -500, 12, 900, 12},
    };
    // Shift moves every case's coordinates into the 2000 by 2000 bitmap, for example -500 to 500
    // and 900 to 1900. The large copy is therefore drawn without clipping, and its window at
    // (Shift, Shift) is the reference.
    const int W = 40, H = 30, Shift = 1000;
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TBitmap small(W, H), whole(2000, 2000);
        small.Canvas()->MoveTo(c.X0, c.Y0);
        small.Canvas()->LineTo(c.X1, c.Y1);
        whole.Canvas()->MoveTo(c.X0 + Shift, c.Y0 + Shift);
        whole.Canvas()->LineTo(c.X1 + Shift, c.Y1 + Shift);
        Pixels expected;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (whole.Canvas()->Pixel(x + Shift, y + Shift) != clWhite)
                    expected.insert({x, y});
        EXPECT_EQ(Inked(small), expected);
    }
}

// One timer spans both the vertical line and the repeated diagonals, so clipping must skip the
// invisible length instead of stepping through it.
TEST(CanvasLine, FarCoordinatesCostOnlyTheVisiblePixels)
{
    TBitmap bmp(313, 273);
    TCanvas* canvas = bmp.Canvas();
    const auto start = std::chrono::steady_clock::now();
    canvas->MoveTo(30, 245);
    // Expected pixels are rows 0 to 245 of column 30; rows above the bitmap are clipped, and the
    // start at row 245 is inked.
    canvas->LineTo(30, -2000000000);
    Pixels expected;
    for (int y = 0; y <= 245; ++y)
        expected.insert({30, y});
    EXPECT_EQ(Inked(bmp), expected);

    // Walking these lines pixel by pixel would take minutes.
    TBitmap diagonals(50, 50);
    for (int i = 0; i < 10; ++i) {
        // From INT_MIN to INT_MAX the difference of the ends does not fit in an int, so the line
        // code must not compute it in int.
        diagonals.Canvas()->MoveTo(INT_MIN, INT_MIN);
        diagonals.Canvas()->LineTo(INT_MAX, INT_MAX);
        // The second line keeps x + y = 49 at both ends, since -2000000000 + 2000000049 = 49.
        diagonals.Canvas()->MoveTo(-2000000000, 2000000049);
        diagonals.Canvas()->LineTo(2000000049, -2000000000);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 1.0);
    // The first line runs through (0, 0) at 45 degrees, the second holds x + y = 49.
    expected.clear();
    for (int i = 0; i < 50; ++i) {
        expected.insert({i, i});
        expected.insert({i, 49 - i});
    }
    EXPECT_EQ(Inked(diagonals), expected);
}

struct FillCase {
    const char* Name;
    TRect R;
    TBrushStyle Style;
    int Left, Top, Right, Bottom;  // the filled area, empty when Left == Right
};

// Right and Bottom are exclusive, so Rect(2, 1, 5, 4) fills columns 2 to 4 and rows 1 to 3. Empty
// and inverted rectangles, or a clear brush, change nothing.
TEST(CanvasFillRect, FillsHalfOpenRectangleClippedToTheBitmap)
{
    const FillCase cases[] = {
        {"Inside", Rect(2, 1, 5, 4), bsSolid, 2, 1, 5, 4},
        {"OverLeftTopEdges", Rect(-3, -2, 2, 3), bsSolid, 0, 0, 2, 3},
        {"OverRightBottomEdges", Rect(7, 5, 50, 60), bsSolid, 7, 5, 10, 8},
        {"WholeIntRange", Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), bsSolid, 0, 0, 10, 8},
        {"Outside", Rect(11, 0, 20, 8), bsSolid, 0, 0, 0, 0},
        {"Empty", Rect(3, 3, 3, 6), bsSolid, 0, 0, 0, 0},
        {"Inverted", Rect(6, 6, 2, 2), bsSolid, 0, 0, 0, 0},
        {"ClearBrush", Rect(0, 0, 10, 8), bsClear, 0, 0, 0, 0},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TBitmap bmp(10, 8);
        bmp.Canvas()->Brush.Color = clRed;
        bmp.Canvas()->Brush.Style = c.Style;
        bmp.Canvas()->FillRect(c.R);
        Pixels expected;
        for (int y = c.Top; y < c.Bottom; ++y)
            for (int x = c.Left; x < c.Right; ++x)
                expected.insert({x, y});
        EXPECT_EQ(Inked(bmp), expected);
        // With nothing filled there is no corner to check, and Left, Top may not name a pixel of
        // the fill.
        if (!expected.empty()) {
            EXPECT_EQ(bmp.Canvas()->Pixel(c.Left, c.Top), clRed);
        }
    }
}

// The text cell: only the brush and the font colour, nothing outside it touched.
TEST(CanvasText, WritesOnOpaqueBackgroundInTwoColours)
{
    TBitmap bmp(120, 40);
    TCanvas* canvas = bmp.Canvas();
    canvas->Brush.Color = clSkyBlue;
    // The whole bitmap is painted sky blue first, so any pixel the text touches outside its cell
    // shows up.
    canvas->FillRect(Rect(0, 0, 120, 40));
    // The text cell takes the brush colour; the font colour is left at its default, which the
    // check below expects to be black.
    canvas->Brush.Color = clWhite;
    const std::string text = "L[km] 125";
    const int w = canvas->TextWidth(text), h = canvas->TextHeight(text);
    EXPECT_EQ(h, 13);  // the classic line height of an 8-point face at 96 dpi
    ASSERT_GT(w, 20);
    canvas->TextOut(5, 4, text);

    // Only two colours inside the cell proves the glyphs are drawn without antialiasing.
    EXPECT_EQ(ColoursIn(bmp, 5, 4, 5 + w, 4 + h), (std::set<TColor>{clBlack, clWhite}));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x)
            if (x < 5 || x >= 5 + w || y < 4 || y >= 4 + h) {
                ASSERT_EQ(canvas->Pixel(x, y), clSkyBlue) << x << "," << y;
            }
    EXPECT_EQ(canvas->Pixel(5, 4), clWhite);  // the cell's corner is background
    EXPECT_EQ(canvas->PenPos.X, 5 + w);
    // TextOut moves the pen to the right end of the cell and keeps its top.
    EXPECT_EQ(canvas->PenPos.Y, 4);
}

TEST(CanvasText, DecodesUtf8)
{
    TBitmap plain(30, 20), accented(30, 20);
    plain.Canvas()->TextOut(0, 0, "U");
    // The accented letter is two bytes in UTF-8 and must be measured and drawn as one glyph.
    accented.Canvas()->TextOut(0, 0, "Ú");
    // Read as single bytes the accented letter would be two glyphs wide.
    EXPECT_EQ(accented.Canvas()->TextWidth("Ú"), plain.Canvas()->TextWidth("U"));
    EXPECT_NE(Inked(accented), Inked(plain));
}

TEST(CanvasText, ClippedAtTheEdgesAndFarAway)
{
    TBitmap bmp(20, 10);
    TCanvas* canvas = bmp.Canvas();
    canvas->Brush.Color = clInfoBk;
    canvas->Font.Color = clNavy;
    // The cell starts at (-4, -6) and is 13 rows high, so (0, 0) lies inside it and must hold the
    // brush colour.
    canvas->TextOut(-4, -6, "-40");
    EXPECT_EQ(canvas->Pixel(0, 0), clInfoBk);
    EXPECT_EQ(ColoursIn(bmp, 0, 0, 20, 10), (std::set<TColor>{clWhite, clInfoBk, clNavy}));

    TBitmap untouched(20, 10);
    // X near INT_MAX must not overflow when the width is added, and a Y far above must not wrap
    // onto the bitmap.
    untouched.Canvas()->TextOut(INT_MAX - 3, 2, "100");
    untouched.Canvas()->TextOut(2, -2000000000, "100");
    EXPECT_EQ(Inked(untouched), Pixels{});
    // PenPos reflects the last TextOut, whose cell was fully clipped yet still moved the pen.
    EXPECT_EQ(untouched.Canvas()->PenPos.X, 2 + untouched.Canvas()->TextWidth("100"));
}

TEST(CanvasText, ClearBrushLeavesTheBackground)
{
    TBitmap bmp(40, 20);
    bmp.Canvas()->Brush.Color = clRed;
    bmp.Canvas()->Brush.Style = bsClear;
    bmp.Canvas()->TextOut(2, 2, "0");
    // With a clear brush, red never appears; only the white ground and the black glyphs remain.
    EXPECT_EQ(ColoursIn(bmp, 0, 0, 40, 20), (std::set<TColor>{clWhite, clBlack}));
}

// The canvas lays a text out once and then only sets its pixels. Whatever the font,
// the position and the clipping, the result is what a painter writes each time.
TEST(CanvasText, WritesWhatAPainterWritesAfresh)
{
    struct Case {
        const char* Name;
        const char* FontName;
        int Size;
        unsigned Style;
        const char* Text;
        int X, Y;
    };
    const Case cases[] = {
        {"Label", "MS Sans Serif", 8, 0, "-100000", 3, 4},
        {"Caption", "MS Sans Serif", 8, 0, "L[km]", 10, 20},
        {"Czech", "MS Sans Serif", 8, 0, "Úroveň ±0,5", 1, 1},
        {"ClippedLeftAndTop", "MS Sans Serif", 8, 0, "t[ns]", -5, -4},
        {"ClippedRightAndBottom", "MS Sans Serif", 8, 0, "Souřadnice", 40, 30},
        {"Bold", "DejaVu Sans", 20, fsBold, "QEN", 2, 0},
        {"ItalicUnderlined", "DejaVu Sans", 10, fsItalic | fsUnderline, "Vlákno", 4, 8},
        {"StruckOut", "Liberation Sans", 9, fsStrikeOut, "1 000 000 km", 0, 12},
    };
    // Called before any font is measured or drawn, which Qt needs a GUI application for.
    EnsureGuiApplication();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFont font;
        font.Name = c.FontName;
        font.Size = c.Size;
        font.Style = c.Style;
        font.Color = clMaroon;
        // Twice on one canvas: the first writing lays the text out, the second reuses it.
        for (int pass = 0; pass < 2; ++pass) {
            TBitmap bmp(60, 36);
            bmp.Canvas()->Font = font;
            bmp.Canvas()->Brush.Color = clSkyBlue;
            bmp.Canvas()->TextOut(c.X, c.Y, c.Text);

            // The reference is a white RGB32 image of the same size: the cell is filled with the
            // brush colour, then the text is drawn clipped to the cell.
            QImage expected(60, 36, QImage::Format_RGB32);
            expected.fill(ColorToRgb(clWhite));
            const QFont qfont = RasterFont(font);
            const QFontMetrics metrics(qfont);
            const QString s = QString::fromUtf8(c.Text);
            // The cell is the text's advance wide and one font line high, the same extent TextOut
            // is expected to cover.
            const QRect cell(c.X, c.Y, metrics.horizontalAdvance(s), metrics.height());
            QPainter painter(&expected);
            painter.fillRect(cell, QColor(ColorToRgb(clSkyBlue)));
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            painter.setClipRect(cell);
            painter.setFont(qfont);
            painter.setPen(QColor(ColorToRgb(clMaroon)));
            // drawText takes the baseline, so the ascent is added to the top of the cell.
            painter.drawText(c.X, c.Y + metrics.ascent(), s);
            painter.end();

            ASSERT_EQ(bmp.Image.size(), expected.size());
            int differing = 0, inked = 0;
            for (int y = 0; y < 36; ++y)
                for (int x = 0; x < 60; ++x) {
                    // Only RGB is compared; the top byte of an RGB32 pixel is ignored.
                    differing += (bmp.Image.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF);
                    inked += RgbToColor(bmp.Image.pixel(x, y)) == clMaroon;
                }
            EXPECT_EQ(differing, 0) << "pass " << pass;
            // At least one pixel in the font colour rules out a pass where both images show no
            // text at all.
            EXPECT_GT(inked, 0) << "pass " << pass;
        }
    }
}

TEST(CanvasRecorder, SeesEveryOperationInOrder)
{
    TBitmap bmp(10, 10);
    TCanvas* canvas = bmp.Canvas();
    std::vector<TCanvasOp> ops;
    int changes = 0;
    canvas->Recorder = [&](const TCanvasOp& op) { ops.push_back(op); };
    canvas->OnChange = [&] { ++changes; };

    canvas->SetPenColor(clGreen);
    canvas->MoveTo(30, 245);
    canvas->LineTo(30, -2000000000);
    // Assigning Pen.Color directly records no PenColor operation; the new colour appears only in
    // the next LineTo's colour field.
    canvas->Pen.Color = clRed;  // seen only with the next line
    canvas->LineTo(1, 1);
    // An inverted rectangle is still recorded with its coordinates as given and the brush's
    // default white.
    canvas->FillRect(Rect(9, 8, 7, 6));
    // Text whose cell is partly off the bitmap is recorded with its unclipped position.
    canvas->TextOut(-3, 4, "0");

    const std::vector<TCanvasOp> expected = {
        {TCanvasOp::PenColor, 0, 0, 0, 0, clGreen, ""},
        {TCanvasOp::MoveTo, 30, 245, 0, 0, 0, ""},
        {TCanvasOp::LineTo, 30, -2000000000, 0, 0, clGreen, ""},
        {TCanvasOp::LineTo, 1, 1, 0, 0, clRed, ""},
        {TCanvasOp::FillRect, 9, 8, 7, 6, clWhite, ""},
        {TCanvasOp::TextOut, -3, 4, 0, 0, 0, "0"},
    };
    EXPECT_EQ(ops, expected);
    EXPECT_EQ(changes, 4);  // the line, the line, the fill and the text; not the pen nor the move
}

TEST(Bitmap, SizeCopyAndPixels)
{
    // A default bitmap is 0 by 0, and drawing on it must do nothing.
    TBitmap empty;
    EXPECT_EQ(empty.Width(), 0);
    EXPECT_EQ(empty.Height(), 0);
    empty.Canvas()->MoveTo(0, 0);
    empty.Canvas()->LineTo(5, 5);  // nothing to draw on, and no harm

    TBitmap bmp(4, 3);
    EXPECT_EQ(bmp.Image.format(), QImage::Format_RGB32);
    bmp.Canvas()->SetPixel(3, 2, clMaroon);
    bmp.Canvas()->SetPixel(4, 2, clRed);   // outside: ignored
    bmp.Canvas()->SetPixel(-1, 0, clRed);
    EXPECT_EQ(bmp.Canvas()->Pixel(3, 2), clMaroon);
    // Reading outside the bitmap yields 0 instead of failing.
    EXPECT_EQ(bmp.Canvas()->Pixel(4, 2), 0u);
    EXPECT_EQ(Inked(bmp), (Pixels{{3, 2}}));

    // Widening keeps the existing pixels in place.
    bmp.SetSize(6, 3);
    EXPECT_EQ(Inked(bmp), (Pixels{{3, 2}}));
    // Narrowing to 3 columns drops column 3, where the only inked pixel was.
    bmp.SetSize(3, 5);
    EXPECT_EQ(bmp.Width(), 3);
    EXPECT_EQ(bmp.Height(), 5);
    EXPECT_EQ(Inked(bmp), Pixels{});
    bmp.Canvas()->SetPixel(2, 4, clTeal);

    // The copy owns its own pixels: drawing on it leaves bmp unchanged.
    TBitmap copy(bmp);
    copy.Canvas()->SetPixel(0, 0, clBlue);
    EXPECT_EQ(Inked(copy), (Pixels{{0, 0}, {2, 4}}));
    EXPECT_EQ(Inked(bmp), (Pixels{{2, 4}}));

    TBitmap assigned(1, 1);
    assigned.Canvas()->Pen.Color = clRed;
    // Assignment takes bmp's size and pixels, 3 by 5 with (2, 4) inked, but the target keeps its
    // own canvas and pen.
    assigned = bmp;
    assigned.Canvas()->MoveTo(0, 1);
    assigned.Canvas()->LineTo(2, 1);
    EXPECT_EQ(Inked(assigned), (Pixels{{0, 1}, {1, 1}, {2, 4}}));
    EXPECT_EQ(assigned.Canvas()->Pixel(0, 1), clRed);  // its own canvas kept its pen
    EXPECT_EQ(Inked(bmp), (Pixels{{2, 4}}));
}

TEST(Bitmap, SavedFileLoadsBackWithTheSamePixels)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("att.bmp").toStdString();
    TBitmap bmp(7, 5);  // an odd width pads every row of the file
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            bmp.Canvas()->SetPixel(x, y, RGBColor(x * 36, y * 60, (x * 7 + y * 13) % 256));
    bmp.SaveToFile(path);
    // Every BMP file starts with the two bytes "BM".
    EXPECT_EQ(ReadFile(path).substr(0, 2), "BM");

    TBitmap loaded;
    loaded.LoadFromFile(path);
    ASSERT_EQ(loaded.Width(), 7);
    ASSERT_EQ(loaded.Height(), 5);
    // Whatever format is read from disk, the loaded image ends up as RGB32 like a bitmap made in
    // memory.
    EXPECT_EQ(loaded.Image.format(), QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(loaded.Canvas()->Pixel(x, y), bmp.Canvas()->Pixel(x, y)) << x << "," << y;
}

struct LoadErrorCase {
    const char* Name;
    std::string Content;  // empty: no file at all
    bool Folder;
    std::string Expected;  // %s stands for the path
};

TEST(Bitmap, LoadErrorsCarryTheLibraryTexts)
{
    QTemporaryDir dir;
    std::string bmpBytes;
    {
        const std::string good = dir.filePath("good.bmp").toStdString();
        // A real 3 by 3 BMP supplies the bytes for the truncated case, which keeps only the first
        // 20.
        TBitmap(3, 3).SaveToFile(good);
        bmpBytes = ReadFile(good);
    }
    const LoadErrorCase cases[] = {
        {"Missing", "", false, "Cannot open file \"%s\". No such file or directory"},
        {"Folder", "", true, "Cannot open file \"%s\". Is a directory"},
        {"Text", "1,5\n2,25\n", false, "Bitmap image is not valid"},
        {"Truncated", bmpBytes.substr(0, 20), false, "Bitmap image is not valid"},
    };
    for (const LoadErrorCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case uses a path named after itself; Missing creates nothing there.
        const std::string path = dir.filePath(c.Name).toStdString();
        if (c.Folder)
            QDir().mkpath(QString::fromStdString(path));
        else if (!c.Content.empty())
            WriteFile(path, c.Content);
        std::string expected = c.Expected;
        if (auto at = expected.find("%s"); at != std::string::npos)
            expected.replace(at, 2, path);

        TBitmap bmp(2, 2);
        // The red pixel marks the old contents, so the check after the catch shows a failed load
        // left the bitmap untouched.
        bmp.Canvas()->SetPixel(1, 1, clRed);
        try {
            bmp.LoadFromFile(path);
            ADD_FAILURE() << "loaded";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, expected);
            // Exactly the "Cannot open" messages come as EFOpenError; invalid contents throw
            // another Exception type.
            EXPECT_EQ(c.Expected.rfind("Cannot open", 0) == 0, dynamic_cast<const EFOpenError*>(&e) != nullptr);
        }
        EXPECT_EQ(Inked(bmp), (Pixels{{1, 1}}));  // the bitmap stays as it was
    }
}

TEST(Bitmap, SaveIntoMissingFolderFails)
{
    QTemporaryDir dir;
    // The folder Protokol is never created, so the file cannot be created.
    const std::string path = dir.filePath("Protokol/att.bmp").toStdString();
    try {
        TBitmap(3, 3).SaveToFile(path);
        ADD_FAILURE() << "saved";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message, "Cannot create file " + path);
    }
    // Saving a 0 by 0 bitmap is refused with EInvalidGraphic, not written as an empty file.
    EXPECT_THROW(TBitmap().SaveToFile(dir.filePath("empty.bmp").toStdString()), EInvalidGraphic);
}

TEST(Picture, AssignLoadAndSave)
{
    QTemporaryDir dir;
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&] { ++changes; };
    EXPECT_TRUE(picture.Empty());
    // An empty picture has nothing to save and throws.
    EXPECT_THROW(picture.SaveToFile(dir.filePath("none.bmp").toStdString()), EInvalidGraphic);

    TBitmap source(3, 2);
    source.Canvas()->SetPixel(0, 0, clGreen);
    picture.Assign(&source);
    source.Canvas()->SetPixel(1, 0, clGreen);  // the picture holds a copy
    ASSERT_FALSE(picture.Empty());
    EXPECT_EQ(Inked(*picture.Bitmap()), (Pixels{{0, 0}}));

    TCanvas* canvas = picture.Bitmap()->Canvas();
    picture.Assign(&source);
    // Assigning again refills the existing bitmap, so a canvas pointer taken earlier still draws
    // on the picture.
    EXPECT_EQ(picture.Bitmap()->Canvas(), canvas);  // a canvas taken before stays usable
    EXPECT_EQ(Inked(*picture.Bitmap()), (Pixels{{0, 0}, {1, 0}}));

    const std::string path = dir.filePath("g1.bmp").toStdString();
    picture.SaveToFile(path);
    TPicture loaded;
    loaded.LoadFromFile(path);
    ASSERT_FALSE(loaded.Empty());
    EXPECT_EQ(Inked(*loaded.Bitmap()), (Pixels{{0, 0}, {1, 0}}));

    // A failed load throws EFOpenError, keeps the picture's pixels and raises no OnChange.
    EXPECT_THROW(picture.LoadFromFile(dir.filePath("missing.bmp").toStdString()), EFOpenError);
    EXPECT_EQ(Inked(*picture.Bitmap()), (Pixels{{0, 0}, {1, 0}}));
    picture.Assign(nullptr);
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(changes, 3);  // two assignments and the emptying; not the failed load
}
