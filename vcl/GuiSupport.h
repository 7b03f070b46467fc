#pragma once
// Fonts and text rendering need a GUI application in Qt 6. A headless program
// (a test, a tool) gets one on the offscreen platform the first time it asks.
#include <QCoreApplication>
#include <QGuiApplication>

inline void EnsureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 3;
    static char arg0[] = "vcl", arg1[] = "-platform", arg2[] = "offscreen";
    static char* argv[] = {arg0, arg1, arg2, nullptr};
    // Never deleted: fonts and painters may live until the program ends.
    new QGuiApplication(argc, argv);
}
