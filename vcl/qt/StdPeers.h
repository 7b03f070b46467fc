#pragma once
// Peers of labels, buttons, panels, group boxes and radio buttons.
#include "vcl/Buttons.h"
#include "vcl/StdCtrls.h"
#include "vcl/qt/ControlPeer.h"

QtControlPeer* MakeLabelPeer(TLabel* label, QWidget* parent);
// Buttons and bit buttons (a bit button shows its glyph beside the caption).
QtControlPeer* MakeButtonPeer(TButton* button, QWidget* parent);
QtControlPeer* MakeSpeedButtonPeer(TSpeedButton* button, QWidget* parent);
QtControlPeer* MakePanelPeer(TPanel* panel, QWidget* parent);
QtControlPeer* MakeGroupBoxPeer(TGroupBox* box, QWidget* parent);
QtControlPeer* MakeRadioButtonPeer(TRadioButton* radio, QWidget* parent);
// A control of a class that has no peer of its own: an empty area holding its children.
QtControlPeer* MakeContainerPeer(TControl* control, QWidget* parent);
