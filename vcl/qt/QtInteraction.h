#pragma once
// The interaction seam on real Qt dialogs and windows.
#include "vcl/Interaction.h"
#include <QString>
#include <map>

class QEventLoop;

class QtInteraction : public TInteraction {
public:
    int ShowBox(const TBoxRequest& box) override;
    std::optional<std::string> ChooseFile(const TOpenDialog& dialog, bool save) override;
    // Runs the form's window with an event loop of its own until the form ends it.
    void ShowModal(TForm& form) override;
    void EndModal(TForm& form) override;
    void RunMessageLoop(TForm& mainForm) override;
    void Quit() override;
    bool OpenDocument(const std::string& path) override;

private:
    std::map<TForm*, QEventLoop*> ModalLoops;  // the forms shown modally now
};

// "Description|*.ext|..." as Qt's name filters, "Description (*.ext);;...".
QString QtFileFilter(const std::string& filter);
// "*.trasa", ".trasa" or "trasa" as Qt's default suffix "trasa".
QString QtDefaultSuffix(const std::string& defaultExt);
