#pragma once
// Colours, pens, brushes, fonts, canvases and bitmaps. The raster is our own:
// lines are pixel-exact and text is drawn without antialiasing.
#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// 0x00BBGGRR as the class library stores it.
using TColor = std::uint32_t;
constexpr TColor RGBColor(int r, int g, int b) { return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16); }
constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clWhite = RGBColor(255, 255, 255);
constexpr TColor clRed = RGBColor(255, 0, 0);
constexpr TColor clGreen = RGBColor(0, 128, 0);
constexpr TColor clBlue = RGBColor(0, 0, 255);
constexpr TColor clLime = RGBColor(0, 255, 0);
constexpr TColor clTeal = RGBColor(0, 128, 128);
constexpr TColor clNavy = RGBColor(0, 0, 128);
constexpr TColor clMaroon = RGBColor(128, 0, 0);
constexpr TColor clGray = RGBColor(128, 128, 128);
constexpr TColor clSilver = RGBColor(192, 192, 192);
constexpr TColor clSkyBlue = RGBColor(166, 202, 240);
constexpr TColor clInfoBk = RGBColor(255, 255, 225);
constexpr TColor clBtnFace = RGBColor(240, 240, 240);
constexpr TColor clWindow = clWhite;
constexpr TColor clWindowText = clBlack;
inline int GetRValue(TColor c) { return c & 0xFF; }
inline int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
inline int GetBValue(TColor c) { return (c >> 16) & 0xFF; }
// The raster stores 0xffRRGGBB; a colour is 0x00BBGGRR.
inline QRgb ColorToRgb(TColor c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline TColor RgbToColor(QRgb p) { return RGBColor(qRed(p), qGreen(p), qBlue(p)); }

struct TPoint { int X = 0, Y = 0; };
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};
inline TRect Rect(int l, int t, int r, int b) { return TRect{l, t, r, b}; }

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TFont {
    std::string Name = "MS Sans Serif";
    int Size = 8;  // points
    TColor Color = clWindowText;
    unsigned Style = 0;  // TFontStyle bits
    bool Bold() const { return Style & fsBold; }
};

struct TPen { TColor Color = clBlack; int Width = 1; };
enum TBrushStyle { bsSolid, bsClear };
struct TBrush { TColor Color = clWhite; TBrushStyle Style = bsSolid; };

// One drawing operation as a test sees it.
struct TCanvasOp {
    enum Kind { MoveTo, LineTo, FillRect, TextOut, PenColor } Op;
    int X = 0, Y = 0, X2 = 0, Y2 = 0;  // FillRect: the rectangle
    TColor Color = 0;                   // pen colour for LineTo/PenColor, brush for FillRect
    std::string Text;
    bool operator==(const TCanvasOp&) const = default;
};

class TBitmap;

// Draws on a bitmap. A line covers its start pixel and not its end pixel; text is
// written with the canvas's font on an opaque background of the brush colour.
class TCanvas {
public:
    explicit TCanvas(TBitmap* target) : Target(target) {}
    TPen Pen;
    TBrush Brush;
    TFont Font;
    TPoint PenPos;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void FillRect(const TRect& r);
    void TextOut(int x, int y, const std::string& text);  // text in UTF-8
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor c);
    // Setting the pen colour goes through here so a recording sees it.
    void SetPenColor(TColor c);

    // When set, every operation is also reported here (tests, the zoom windows' logs).
    std::function<void(const TCanvasOp&)> Recorder;
    // Called after every operation that changed pixels (the image peer repaints).
    std::function<void()> OnChange;

private:
    TBitmap* Target;
    // The target's raster in Format_RGB32, or nullptr when there is nothing to draw on.
    QImage* Surface() const;
    void Report(const TCanvasOp& op) const;
    void Changed() const;
    void FillClipped(long long left, long long top, long long right, long long bottom, TColor c);
};

class TBitmap {
public:
    TBitmap();
    TBitmap(int width, int height);  // white
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);
    ~TBitmap();

    int Width() const { return Image.width(); }
    int Height() const { return Image.height(); }
    // New pixels are white; existing pixels are kept where the sizes overlap.
    void SetSize(int width, int height);
    TCanvas* Canvas() { return CanvasPtr.get(); }

    // Windows bitmap; EFCreateError "Cannot create file %s" when it cannot be written.
    void SaveToFile(const std::string& path) const;
    // EFOpenError when the file cannot be opened, EInvalidGraphic when it is no bitmap.
    void LoadFromFile(const std::string& path);

    QImage Image;  // Format_RGB32

private:
    std::unique_ptr<TCanvas> CanvasPtr;
};

// The picture of an image control: empty, or a bitmap.
class TPicture {
public:
    TBitmap* Bitmap() { return Bmp.get(); }
    const TBitmap* Bitmap() const { return Bmp.get(); }
    bool Empty() const { return !Bmp; }
    void Assign(const TBitmap* bitmap);  // a copy; nullptr empties the picture
    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path) const;
    std::function<void()> OnChange;
    std::unique_ptr<TBitmap> Bmp;
};
