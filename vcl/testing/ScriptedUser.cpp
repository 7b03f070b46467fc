/*
 * Answers the interaction seam in tests from a script. ScriptedUser registers itself with
 * Application. Each box, file dialog or modal form request is matched against the front of a queue
 * of steps built by ExpectBox, ExpectFile and ExpectModal. A match pops the step and returns its
 * answer; a mismatch records a gtest failure and returns a default. Every request is also logged
 * for later checks, and steps still queued at destruction fail the test. TestEnvironment gives
 * each test a fresh temporary directory, Application and ScriptedUser, then restores the old
 * directory and removes the temporary one.
 */
#include "vcl/testing/ScriptedUser.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

// Values outside the four listed kinds fall through to a generic name.
static const char* BoxKindName(TBoxKind k) {
    switch (k) {
    case TBoxKind::Application: return "application box";
    case TBoxKind::OwnerlessQuestion: return "question box";
    case TBoxKind::SimpleMessage: return "message dialog";
    case TBoxKind::Error: return "error box";
    }
    return "box";
}

const char* ScriptedUser::KindName(Step::Kind k) {
    switch (k) {
    case Step::Box: return "a box";
    case Step::File: return "a file dialog";
    case Step::Modal: return "a modal form";
    }
    return "?";
}

// Registers only if Application already exists; TestEnvironment makes it first for this reason.
ScriptedUser::ScriptedUser() {
    if (Application) Application->SetInteraction(this);
}

ScriptedUser::~ScriptedUser() {
    for (const Step& s : Script)
        ADD_FAILURE() << "The script expected " << KindName(s.K) << " that never came: \"" << s.Text << "\"";
    if (Application) Application->SetInteraction(nullptr);
}

// Returns the user so expectations can be chained in the order they must occur.
ScriptedUser& ScriptedUser::ExpectBox(const std::string& text, int answer) {
    Script.push_back({Step::Box, text, answer, std::nullopt, nullptr});
    return *this;
}

ScriptedUser& ScriptedUser::ExpectFile(std::optional<std::string> fileName) {
    // A null file name scripts a cancel. "(cancel)" only labels the step in failure messages.
    Script.push_back({Step::File, fileName.value_or("(cancel)"), IDOK, std::move(fileName), nullptr});
    return *this;
}

ScriptedUser& ScriptedUser::ExpectModal(const std::string& formName, std::function<void(TForm&)> action) {
    Script.push_back({Step::Modal, formName, IDOK, std::nullopt, std::move(action)});
    return *this;
}

int ScriptedUser::ShowBox(const TBoxRequest& box) {
    Boxes.push_back({box.Kind, box.Text, box.Caption, box.Flags});
    // A box matches only when the front step is a box with exactly the same text. On a mismatch no
    // step is popped.
    if (Script.empty() || Script.front().K != Step::Box || Script.front().Text != box.Text) {
        ADD_FAILURE() << "Unexpected " << BoxKindName(box.Kind) << ": \"" << box.Text << "\""
                      << (Script.empty() ? std::string(" (script is empty)")
                                         : " (expected " + std::string(KindName(Script.front().K)) + ": \"" +
                                               Script.front().Text + "\")");
        // An unexpected question is answered No, so nothing destructive follows.
        return (box.Flags & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
    }
    int answer = Script.front().Answer;
    Script.pop_front();
    return answer;
}

std::optional<std::string> ScriptedUser::ChooseFile(const TOpenDialog& dialog, bool save) {
    FileDialogs.push_back({save, dialog.Filter, dialog.DefaultExt});
    // File dialogs match by kind alone; the filter and title are not compared.
    if (Script.empty() || Script.front().K != Step::File) {
        ADD_FAILURE() << "Unexpected " << (save ? "save" : "open") << " dialog (filter \"" << dialog.Filter << "\")";
        return std::nullopt;
    }
    auto name = Script.front().FileName;
    Script.pop_front();
    return name;
}

void ScriptedUser::ShowModal(TForm& form) {
    ModalForms.push_back(form.Name);
    if (Script.empty() || Script.front().K != Step::Modal || Script.front().Text != form.Name) {
        ADD_FAILURE() << "Unexpected modal form \"" << form.Name << "\" (" << form.Caption() << ")";
        return;
    }
    // The step is popped before the action runs, so requests made inside the action meet the
    // following steps.
    auto action = std::move(Script.front().Action);
    Script.pop_front();
    if (action) action(form);
    // The action may have closed the form; otherwise its close box ends the showing.
    if (form.ModalResult() == mrNone) form.UserClose();
}

void ScriptedUser::RunMessageLoop(TForm& mainForm) {
    (void)mainForm;
    // Only counts calls; no loop runs, so the call returns at once.
    ++MessageLoops;
}

bool ScriptedUser::OpenDocument(const std::string& path) {
    OpenedDocuments.push_back(path);
    return OpenDocumentSucceeds;
}

TestEnvironment::TestEnvironment() {
    FOldDir = fs::current_path().string();
    // mkdtemp replaces the trailing XXXXXX with unique characters and creates the directory.
    std::string pattern = (fs::temp_directory_path() / "fibrelab-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
    FDir = pattern;
    // The program's relative paths then land in the temporary directory.
    fs::current_path(FDir);
    // Any earlier Application is replaced, so the ScriptedUser made next registers with the new
    // one.
    delete Application;
    Application = new TApplication();
    FUser = std::make_unique<ScriptedUser>();
}

TestEnvironment::~TestEnvironment() {
    // Forms first (they may show nothing more), then the user, who checks the script.
    delete Application;
    Application = nullptr;
    FUser.reset();
    // The error_code overloads keep the destructor from throwing when restoring or removing fails.
    std::error_code ec;
    fs::current_path(FOldDir, ec);
    fs::remove_all(FDir, ec);
}

void TestEnvironment::WriteFile(const std::string& relativePath, const std::string& bytes) const {
    fs::path p = fs::path(FDir) / relativePath;
    // Missing directories along the path are created first.
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string TestEnvironment::ReadFile(const std::string& relativePath) const {
    // A file that cannot be opened gives an empty string.
    std::ifstream in(fs::path(FDir) / relativePath, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool TestEnvironment::Exists(const std::string& relativePath) const {
    return fs::exists(fs::path(FDir) / relativePath);
}
