/*
 * Implements forms and the application object, which keeps the forms, the main form (the first one
 * added), the active form and the interaction object that every modal loop and box goes through.
 * ShowModal restores the previous active form when the showing ends, and RunUserEvent shows
 * exceptions from user events in the error box.
 */
#include "vcl/Forms.h"
#include "vcl/Windows.h"
#include <cctype>
#include <filesystem>
#include <unistd.h>

TApplication* Application = nullptr;

TForm::TForm(TComponent* owner) : TControl(owner, nullptr) {}

// Clears the application's active form when it is this one, so ActiveForm is not left pointing at
// a destroyed form.
TForm::~TForm() {
    if (Application && Application->ActiveForm() == this) Application->SetActiveForm(nullptr);
}

void TForm::SetClientSize(int w, int h) {
    FClientWidth = w;
    FClientHeight = h;
    SetBounds(Left(), Top(), w, h);
    Changed();
}

void TForm::DoCreate() {
    // An exception in the creation handler is shown and the creation goes on, so the
    // window still opens; an exception from building the form itself reaches the caller.
    if (OnCreate) RunUserEvent([this] { OnCreate(this); });
}

int TForm::ShowModal() {
    FModal = true;
    FModalResult = mrNone;
    // The window that had the focus before gets it back when this one closes.
    struct Reset {
        TForm* f;
        TForm* previous;
        ~Reset() {
            f->FModal = false;
            Application->SetActiveForm(previous);
            f->Changed();
            if (previous && previous->Peer && previous->Visible()) previous->Peer->TakeFocus();
        }
    } reset{this, Application->ActiveForm()};
    SetVisible(true);
    if (OnShow) OnShow(this);
    Application->SetActiveForm(this);
    // A modal form always shows with a control that takes the keyboard.
    if (!FActiveControl || !FActiveControl->CanFocus()) SelectFirst();
    // Returns when the interaction's modal loop ends; SetModalResult ends it for any result other
    // than mrNone.
    Application->Interaction()->ShowModal(*this);
    SetVisible(false);
    if (FModalResult == mrNone) FModalResult = mrCancel;
    return FModalResult;
}

void TForm::SetModalResult(int r) {
    FModalResult = r;
    if (FModal && r != mrNone) Application->Interaction()->EndModal(*this);
}

void TForm::Close() {
    // OnClose runs first in every case; then a modal form ends its showing, the main form ends the
    // program and any other form is only hidden.
    if (OnClose) OnClose(this);
    if (FModal) {
        SetModalResult(mrCancel);
    } else if (Application && Application->MainForm() == this) {
        Application->Terminate();
    } else {
        SetVisible(false);
    }
}

void TForm::UserClose() {
    RunUserEvent([this] { Close(); });
}

static EInvalidOperation CannotFocus() {
    return EInvalidOperation("Cannot focus a disabled or invisible window");
}

void TForm::SetActiveControl(TControl* control) {
    if (control == FActiveControl) return;
    if (control && (control->ParentForm() != this || !control->CanFocus()))
        throw CannotFocus();
    FActiveControl = control;
    // On a form without the focus the control is only remembered, not focused.
    if (control && control->Peer && Active()) control->Peer->TakeFocus();
}

// Depth first: a control that is not a tab stop still has its children searched.
static TControl* FirstTabStop(const TControl* parent) {
    for (TControl* c : parent->Controls()) {
        if (c->TabStop && c->CanFocus()) return c;
        if (TControl* inner = FirstTabStop(c)) return inner;
    }
    return nullptr;
}

void TForm::SelectFirst() {
    if (TControl* first = FirstTabStop(this)) SetActiveControl(first);
}

bool TForm::Active() const { return Application && Application->ActiveForm() == this; }

void TForm::SetFocus() {
    if (!Visible() || !Enabled()) throw CannotFocus();
    Application->SetActiveForm(this);
    // The window may have lost the focus to another one; the peer brings it back.
    if (Peer) Peer->TakeFocus();
}

static std::string RealExeName() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

TApplication::TApplication() : TComponent(nullptr), FExeName(RealExeName()) {}

TApplication::~TApplication() {
    if (Application == this) Application = nullptr;
}

// Example: a program file /opt/app/TRASA.Bin.exe gives the name TRASA.Bin.exe, cut at the first
// dot to TRASA, then Trasa.
std::string TApplication::Title() const {
    if (FTitleSet) return FTitle;
    std::string name = std::filesystem::path(FExeName).filename().string();
    auto dot = name.find('.');
    if (dot != std::string::npos) name.erase(dot);
    for (std::size_t i = 1; i < name.size(); ++i)
        name[i] = char(std::tolower(static_cast<unsigned char>(name[i])));
    return name;
}

void TApplication::AddForm(TForm* form) {
    FForms.push_back(form);
    if (!FMainForm) FMainForm = form;
}

void TApplication::Run() {
    // Does nothing when no form was created or Terminate already ran, for example from an OnCreate
    // handler.
    if (!FMainForm || FTerminated) return;
    if (!FActiveForm) FActiveForm = FMainForm;
    Interaction()->RunMessageLoop(*FMainForm);
}

void TApplication::Terminate() {
    if (FTerminated) return;
    FTerminated = true;
    if (FInteraction) FInteraction->Quit();
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    return Interaction()->ShowBox({TBoxKind::Application, text, caption, flags});
}

std::string ExceptionBoxText(const std::exception& e) {
    std::string text = e.what();
    // Example: a text ending in n gets a full stop; one ending in '.', ')' or a blank is left as
    // it is.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

void TApplication::ShowException(const std::exception& e) {
    Interaction()->ShowBox({TBoxKind::Error, ExceptionBoxText(e), Title(), MB_OK | MB_ICONERROR});
}

void TApplication::RunUserEvent(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const Exception& e) {
        ShowException(e);
    } catch (const std::exception& e) {
        // Anything else is shown with the library's exception kind and its own text.
        ShowException(Exception(e.what()));
    }
}

TInteraction* TApplication::Interaction() const {
    if (!FInteraction) throw Exception("No user interaction has been set up");
    return FInteraction;
}
