#pragma once
// The few platform calls the programs make.
#include <string>

constexpr unsigned MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4;
constexpr unsigned MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30,
                   MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_ICONMASK = 0xF0, MB_TYPEMASK = 0xF;
constexpr int IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7;
constexpr int SW_SHOWMAXIMIZED = 3, SW_SHOWNORMAL = 1;

using HWND = void*;

// The platform's message box; with no owner window the program's windows stay usable.
int MessageBoxA(HWND owner, const std::string& text, const std::string& caption, unsigned flags);

// Opens a document with the "open" verb in its associated viewer. Returns a value
// above 32 on success, as the platform does.
long ShellExecuteOpen(const std::string& path, int showCommand);
