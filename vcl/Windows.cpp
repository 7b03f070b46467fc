/*
 * Passes the platform calls on to the application's interaction object and ignores the owner
 * window and show command; an opened document returns a value above 32, and a failure returns 2.
 */
#include "vcl/Windows.h"
#include "vcl/Forms.h"

int MessageBoxA(HWND owner, const std::string& text, const std::string& caption, unsigned flags) {
    (void)owner;
    return Application->Interaction()->ShowBox({TBoxKind::OwnerlessQuestion, text, caption, flags});
}

long ShellExecuteOpen(const std::string& path, int showCommand) {
    (void)showCommand;
    return Application->Interaction()->OpenDocument(path) ? 42 : 2;  // 2: file not found
}
