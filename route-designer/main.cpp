/*
 * Starts the route designer through the Qt start-up, which runs WinMain.
 */
#include "route-designer/WinMain.h"
#include "vcl/qt/QtMain.h"

int main(int argc, char** argv) { return QtMain(argc, argv, WinMain); }
