#pragma once
// The protocol of the exercise: one HTML page in the folder "Protokol" beside the
// program, opened in the desktop's viewer. The folder is never created here.
#include <string>

class TForm1;

// "Protokol/" in the program's directory: the page and the graph pictures go there.
std::string ProtocolFolder();
// "Protokol/Protokol.html" in the program's directory.
std::string ProtocolPath();

// Writes the page from the main window's student labels, route grid, results of the
// last drawing and conclusion, replacing any earlier page, then has it opened.
// EFCreateError, and no viewer, when the page cannot be written whole.
void WriteProtocol(TForm1* form);
