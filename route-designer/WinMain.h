#pragma once
// The route designer's entry: creates its eight windows and runs the message loop.
// The caller has made the application object. Returns 0.
int WinMain();
