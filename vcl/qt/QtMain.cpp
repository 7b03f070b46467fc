#include "vcl/qt/QtMain.h"

// Placeholder until the Qt peers land.
int QtMain(int, char**, int (*winMain)()) { return winMain(); }
