#pragma once
#include "vcl/StdCtrls.h"

class TSpeedButton : public TControl {
public:
    using TControl::TControl;
    bool Flat = false;
    std::string Glyph;  // the icon's name; the peer chooses the picture
};

class TBitBtn : public TButton {
public:
    using TButton::TButton;
    std::string Glyph;
};
