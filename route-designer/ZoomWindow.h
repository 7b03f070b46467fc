#pragma once
// What the three zoom windows share: their layout, with the image above the status
// bar, and the read-out of the pointer's coordinates in that bar.
#include "route-designer/GraphTarget.h"
#include <optional>
#include <string>

class TForm;
class TImage;
class TStatusBar;

// A window of fixed size with only the system menu and the minimise box, a status
// bar in simple-text mode at the bottom and the graph image filling the rest.
void BuildZoomWindow(TForm& form, TStatusBar*& bar, TImage*& image, const std::string& imageName);

// Puts the image back into the client area above the status bar, as its alignment does.
void FitZoomImage(TForm& form, const TStatusBar& bar, TImage& image);

// The status bar text for the pointer at x, y of the image: the kilometre nearest to
// the pointer and the value under it in hundredths of the axis unit. Nothing while
// the window has not been drawn, as its scales are still 0.
std::optional<std::string> ZoomReadoutText(const TZoomState& state, int originX, int x, int y);
