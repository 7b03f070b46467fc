#pragma once
// Peers of tool bars, tool buttons, page controls, tab sheets and status bars.
#include "vcl/ComCtrls.h"
#include "vcl/qt/ControlPeer.h"

QtControlPeer* MakeToolBarPeer(TToolBar* bar, QWidget* parent);
QtControlPeer* MakeToolButtonPeer(TToolButton* button, QWidget* parent);
QtControlPeer* MakePageControlPeer(TPageControl* pages, QWidget* parent);
// The sheet becomes the next tab of its page control's peer.
QtControlPeer* MakeTabSheetPeer(TTabSheet* sheet, QWidget* parent);
QtControlPeer* MakeStatusBarPeer(TStatusBar* bar, QWidget* parent);
