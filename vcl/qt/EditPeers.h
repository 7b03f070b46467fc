#pragma once
// Peers of edits, memos and combo boxes.
#include "vcl/StdCtrls.h"
#include "vcl/qt/ControlPeer.h"

QtControlPeer* MakeEditPeer(TEdit* edit, QWidget* parent);
QtControlPeer* MakeMemoPeer(TMemo* memo, QWidget* parent);
QtControlPeer* MakeComboBoxPeer(TComboBox* combo, QWidget* parent);
