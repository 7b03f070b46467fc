#pragma once
// Starts a program on the Qt peers: makes the application object, puts the real
// dialogs behind the interaction seam and runs the program's own entry.
int QtMain(int argc, char** argv, int (*winMain)());
