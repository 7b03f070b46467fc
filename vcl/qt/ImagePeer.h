#pragma once
// The image on screen: its picture drawn from the control, the mouse reported in
// the image's pixels.
#include "vcl/ExtCtrls.h"
#include "vcl/qt/ControlPeer.h"

QtControlPeer* MakeImagePeer(TImage* image, QWidget* parent);
