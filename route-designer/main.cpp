#include "vcl/qt/QtMain.h"

int WinMain();

int main(int argc, char** argv) { return QtMain(argc, argv, WinMain); }
