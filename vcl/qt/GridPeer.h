#pragma once
// The string grid on screen, drawn from the control's cells.
class QWidget;
class TStringGrid;

// Makes the widget that shows the grid and attaches it as the grid's peer.
QWidget* MakeGridPeer(TStringGrid* grid, QWidget* parent);
