#pragma once
// Everything that waits for the user goes through this seam: the real dialogs in
// vcl/qt, a scripted user in vcl/testing.
#include <optional>
#include <string>

class TForm;
class TOpenDialog;

enum class TBoxKind {
    Application,     // the application's message box (owned by the application)
    OwnerlessQuestion,  // the platform's box without an owner window
    SimpleMessage,   // ShowMessage: OK, no icon, the application title as caption
    Error,           // the error box of an unhandled exception
};

struct TBoxRequest {
    TBoxKind Kind = TBoxKind::Application;
    std::string Text;
    std::string Caption;  // empty: the platform's default caption
    unsigned Flags = 0;   // MB_* icon and buttons
};

class TInteraction {
public:
    virtual ~TInteraction() = default;
    // Returns the button pressed (IDOK, IDYES, IDNO, IDCANCEL).
    virtual int ShowBox(const TBoxRequest& box) = 0;
    // Returns the chosen file name, or nothing when cancelled.
    virtual std::optional<std::string> ChooseFile(const TOpenDialog& dialog, bool save) = 0;
    // Shows the form modally and returns when it has been closed.
    virtual void ShowModal(TForm& form) = 0;
    // A modal form asks to be closed (its ModalResult is set).
    virtual void EndModal(TForm& form) { (void)form; }
    // Shows the main form and runs until it is closed.
    virtual void RunMessageLoop(TForm& mainForm) = 0;
    // The main form asks to end the program.
    virtual void Quit() {}
    // Opens a file in the desktop's default viewer; false when that failed.
    virtual bool OpenDocument(const std::string& path) = 0;
};
