#pragma once
// Route grids, images and canvas recordings for the graph tests.
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/Grids.h"
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// Builds a route grid column by column, each element with "-" where its kind has no value.
class RouteBuilder {
public:
    RouteBuilder() : Grid(std::make_unique<TStringGrid>(nullptr, nullptr)) { Grid->SetRowCount(12); }

    RouteBuilder& Source(const std::string& level, const std::string& width = "1")
    {
        return Element("Zdroj", {{4, "-"}, {5, level}, {6, width}, {7, "-"}, {8, "-"}, {9, "-"}, {10, "-"}});
    }
    RouteBuilder& Fibre(const std::string& length, const std::string& attenuation = "0",
                        const std::string& pmd = "0,1", const std::string& cd = "17")
    {
        return Element("Vlákno", {{4, attenuation}, {5, "-"}, {6, "-"}, {7, pmd}, {8, cd}, {9, length}, {10, "-"}});
    }
    RouteBuilder& Connector(const std::string& attenuation)
    {
        return Element("Konektor", {{4, attenuation}, {5, "-"}, {6, "-"}, {7, "-"}, {8, "-"}, {9, "-"}, {10, "-"}});
    }
    RouteBuilder& Amplifier(const std::string& gain)
    {
        return Element("Zesilovač", {{4, "-"}, {5, gain}, {6, "-"}, {7, "-"}, {8, "-"}, {9, "-"}, {10, "-"}});
    }
    RouteBuilder& Detector(const std::string& sensitivity = "-30")
    {
        return Element("Detektor", {{4, "-"}, {5, "-"}, {6, "-"}, {7, "-"}, {8, "-"}, {9, "-"}, {10, sensitivity}});
    }
    // Overwrites one cell of the column added last.
    RouteBuilder& Set(int row, const std::string& text)
    {
        Grid->SetCell(Columns, row, text);
        return *this;
    }
    TStringGrid& GridRef() { return *Grid; }
    // Writes the route into another grid, as the route file would have.
    void CopyTo(TStringGrid& grid) const
    {
        grid.SetColCount(Columns + 1);
        for (int col = 1; col <= Columns; ++col)
            for (int row = 1; row <= 11; ++row)
                grid.SetCell(col, row, Grid->Cell(col, row));
    }

private:
    RouteBuilder& Element(const std::string& kind, std::vector<std::pair<int, std::string>> cells)
    {
        ++Columns;
        Grid->SetColCount(Columns + 1);
        Grid->SetCell(Columns, 1, kind);
        for (auto& [row, text] : cells)
            Grid->SetCell(Columns, row, text);
        return *this;
    }
    std::unique_ptr<TStringGrid> Grid;
    int Columns = 0;
};

// The sample route: level 3, 20 km losing 5 dB, a 0.5 dB connector, a 10 dB
// amplifier, sensitivity -30.
inline RouteBuilder SampleRoute()
{
    RouteBuilder r;
    r.Source("3").Fibre("20", "5").Connector("0,5").Amplifier("10").Detector("-30");
    return r;
}

// The sample route with PMD 0.5 and CD 17 under a spectral width of 2 nm on its
// fibre, so that every graph has a range.
inline RouteBuilder DrawnRoute()
{
    RouteBuilder r;
    r.Source("3", "2").Fibre("20", "5", "0,5", "17").Connector("0,5").Amplifier("10").Detector("-30");
    return r;
}

// An image with its canvas recorded from the first operation on.
class RecordedImage {
public:
    RecordedImage(int width, int height) : Image(std::make_unique<TImage>(nullptr, nullptr))
    {
        Image->SetBounds(0, 0, width, height);
        Image->Canvas()->Recorder = [this](const TCanvasOp& op) { Ops.push_back(op); };
    }
    TImage& operator*() { return *Image; }
    TCanvas& Canvas() { return *Image->Canvas(); }
    TColor Pixel(int x, int y) { return Canvas().Pixel(x, y); }
    std::set<TColor> Colours()
    {
        std::set<TColor> colours;
        for (int y = 0; y < Image->Height(); ++y)
            for (int x = 0; x < Image->Width(); ++x)
                colours.insert(Pixel(x, y));
        return colours;
    }
    std::unique_ptr<TImage> Image;
    std::vector<TCanvasOp> Ops;
};

inline TCanvasOp Fill(int w, int h) { return {TCanvasOp::FillRect, 0, 0, w, h, clWhite, {}}; }
inline TCanvasOp Pen(TColor c) { return {TCanvasOp::PenColor, 0, 0, 0, 0, c, {}}; }
inline TCanvasOp Move(int x, int y) { return {TCanvasOp::MoveTo, x, y, 0, 0, 0, {}}; }
inline TCanvasOp Line(int x, int y, TColor c = clBlack) { return {TCanvasOp::LineTo, x, y, 0, 0, c, {}}; }
inline TCanvasOp Text(int x, int y, const std::string& s) { return {TCanvasOp::TextOut, x, y, 0, 0, 0, s}; }

inline void PrintTo(const TCanvasOp& op, std::ostream* os)
{
    switch (op.Op) {
    case TCanvasOp::MoveTo: *os << "MoveTo(" << op.X << ", " << op.Y << ")"; break;
    case TCanvasOp::LineTo: *os << "LineTo(" << op.X << ", " << op.Y << ") colour " << std::hex << op.Color << std::dec; break;
    case TCanvasOp::FillRect: *os << "FillRect(" << op.X << ", " << op.Y << ", " << op.X2 << ", " << op.Y2 << ")"; break;
    case TCanvasOp::TextOut: *os << "TextOut(" << op.X << ", " << op.Y << ", \"" << op.Text << "\")"; break;
    case TCanvasOp::PenColor: *os << "Pen " << std::hex << op.Color << std::dec; break;
    }
}

// The texts written, in order.
inline std::vector<TCanvasOp> TextsOf(const std::vector<TCanvasOp>& ops)
{
    std::vector<TCanvasOp> texts;
    for (const TCanvasOp& op : ops)
        if (op.Op == TCanvasOp::TextOut)
            texts.push_back(op);
    return texts;
}

inline std::vector<std::string> LabelsAt(const std::vector<TCanvasOp>& ops, int x)
{
    std::vector<std::string> labels;
    for (const TCanvasOp& op : ops)
        if (op.Op == TCanvasOp::TextOut && op.X == x)
            labels.push_back(op.Text);
    return labels;
}

// The curve: from the MoveTo after the value caption up to the pen change of the guides.
inline std::vector<TCanvasOp> CurveOf(const std::vector<TCanvasOp>& ops)
{
    std::vector<TCanvasOp> curve;
    std::size_t i = 0;
    int texts = 0;
    while (i < ops.size() && texts < 2)
        texts += ops[i++].Op == TCanvasOp::TextOut;
    for (; i < ops.size() && ops[i].Op != TCanvasOp::PenColor; ++i)
        curve.push_back(ops[i]);
    return curve;
}

// The y of every value tick: the LineTo that ends at the given x.
inline std::vector<int> TickYsEndingAt(const std::vector<TCanvasOp>& ops, int x)
{
    std::vector<int> ys;
    for (const TCanvasOp& op : ops)
        if (op.Op == TCanvasOp::LineTo && op.X == x)
            ys.push_back(op.Y);
    return ys;
}
