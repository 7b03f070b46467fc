/*
 * Routes the file dialog and the message box through the application's interaction object; a
 * cancelled choice leaves FileName unchanged.
 */
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/Windows.h"

bool TOpenDialog::Execute() {
    auto chosen = Application->Interaction()->ChooseFile(*this, IsSave());
    if (!chosen) return false;
    FileName = *chosen;
    return true;
}

void ShowMessage(const std::string& text) {
    Application->Interaction()->ShowBox({TBoxKind::SimpleMessage, text, Application->Title(), MB_OK});
}
