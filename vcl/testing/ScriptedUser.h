#pragma once
// A scripted user for tests: records every box, answers from a script, chooses
// files and runs the test's own code inside modal forms. Anything the script did
// not expect fails the test with its text.
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/Windows.h"
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TShownBox {
    TBoxKind Kind;
    std::string Text, Caption;
    unsigned Flags;
    unsigned Icon() const { return Flags & MB_ICONMASK; }
    unsigned Buttons() const { return Flags & MB_TYPEMASK; }
};

struct TShownDialog {
    bool Save;
    std::string Filter, DefaultExt;
};

class ScriptedUser : public TInteraction {
public:
    // Installs itself as the interaction of the current Application.
    ScriptedUser();
    // Fails the test for every step of the script that was not used.
    ~ScriptedUser() override;

    // The next box must show this text; it is answered with the button given.
    ScriptedUser& ExpectBox(const std::string& text, int answer = IDOK);
    // The next file dialog returns this name, or is cancelled with std::nullopt.
    ScriptedUser& ExpectFile(std::optional<std::string> fileName);
    // The next modal form must be this one (by Name); the action runs while it is shown.
    // When the action leaves the form open, it is closed as by its close box.
    ScriptedUser& ExpectModal(const std::string& formName, std::function<void(TForm&)> action);

    std::vector<TShownBox> Boxes;           // every box shown, in order
    std::vector<TShownDialog> FileDialogs;  // every file dialog shown
    std::vector<std::string> ModalForms;    // names of the forms shown modally
    std::vector<std::string> OpenedDocuments;
    bool OpenDocumentSucceeds = true;
    int MessageLoops = 0;

    int ShowBox(const TBoxRequest& box) override;
    std::optional<std::string> ChooseFile(const TOpenDialog& dialog, bool save) override;
    void ShowModal(TForm& form) override;
    void RunMessageLoop(TForm& mainForm) override;
    bool OpenDocument(const std::string& path) override;

private:
    struct Step {
        enum Kind { Box, File, Modal } K;
        std::string Text;
        int Answer = IDOK;
        std::optional<std::string> FileName;
        std::function<void(TForm&)> Action;
    };
    static const char* KindName(Step::Kind k);
    std::deque<Step> Script;
};

// A fresh application with a scripted user, in a temporary working directory that
// is removed afterwards. Tests create one per case.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();
    ScriptedUser& User() { return *FUser; }
    const std::string& Dir() const { return FDir; }
    // Writes a file below the working directory (folders created as needed).
    void WriteFile(const std::string& relativePath, const std::string& bytes) const;
    std::string ReadFile(const std::string& relativePath) const;
    bool Exists(const std::string& relativePath) const;

private:
    std::string FDir, FOldDir;
    std::unique_ptr<ScriptedUser> FUser;
};
