#pragma once
// The constants that place one graph on its image, one set per image. The drawing
// routines take them as they are, so the main window and the zoom windows share
// every routine and differ only here.
#include <cstdint>

enum class TScalePrecision { Float32, Double64 };

// The scales a zoom window keeps from its last drawing for its pointer read-out.
struct TZoomState {
    double XScale = 0;  // pixels per km
    double YScale = 0;  // pixels per dB or per ps, also when the axis counts ns
    double YOffset = 0;
    std::int32_t ImageHeight = 0;
    bool InNanoseconds = false;  // not written by the attenuation graph
};

struct TPointXY {
    int X, Y;
};

struct TTickSpan {
    int From, To;
};

struct TGraphTarget {
    int OriginX;                     // vertical axis, curve start
    double WidthFraction;            // share of W - OriginX that the total length fills
    TScalePrecision XScalePrecision; // width in which XScale is stored
    double HeightFraction;           // share of H that the value range fills
    int ZeroLabelX;                  // x of the "0" under the x axis
    TPointXY ValueCaptionPos;        // top-left corner of the value axis caption
    TTickSpan ValueTickX;            // where each value tick starts and ends
    bool StoresScaleState;
    TZoomState* State;               // where the scales go when StoresScaleState
};

// One set of scales per zoom window; written only by that window's drawing.
extern TZoomState AttenuationZoomState;
extern TZoomState DispersionZoomState;
extern TZoomState PmdZoomState;

// The main window's images: att 313 x 273, Image2 and Image3 305 x 273.
inline constexpr TGraphTarget AttenuationTarget{
    25, 0.85, TScalePrecision::Float32, 0.9, 26, {30, 3}, {23, 28}, false, nullptr};
inline constexpr TGraphTarget DispersionTarget{
    30, 0.85, TScalePrecision::Float32, 0.8, 31, {35, 3}, {28, 33}, false, nullptr};
inline constexpr TGraphTarget PmdTarget{
    30, 0.85, TScalePrecision::Float32, 0.8, 31, {35, 3}, {28, 33}, false, nullptr};

// The zoom windows' images (632 x 434).
inline constexpr TGraphTarget AttenuationZoomTarget{
    25, 0.9, TScalePrecision::Double64, 0.9, 31, {30, 3}, {23, 28}, true, &AttenuationZoomState};
inline constexpr TGraphTarget DispersionZoomTarget{
    30, 0.9, TScalePrecision::Double64, 0.775, 31, {35, 3}, {28, 33}, true, &DispersionZoomState};
inline constexpr TGraphTarget PmdZoomTarget{
    30, 0.9, TScalePrecision::Double64, 0.775, 31, {35, 3}, {28, 33}, true, &PmdZoomState};
