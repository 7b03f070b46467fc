#pragma once
// Forms and the application object.
#include "vcl/Controls.h"
#include "vcl/Exceptions.h"
#include "vcl/Interaction.h"
#include <memory>
#include <vector>

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
enum TPosition { poDesigned, poDefault, poScreenCenter, poDesktopCenter, poMainFormCenter };
constexpr int mrNone = 0, mrOk = 1, mrCancel = 2;

class TApplication;

class TForm : public TControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;
    int ClientWidth() const { return FClientWidth; }
    int ClientHeight() const { return FClientHeight; }
    void SetClientSize(int w, int h);
    TWindowState WindowState = wsNormal;
    TFormBorderStyle BorderStyle = bsSizeable;
    unsigned BorderIcons = biSystemMenu | biMinimize | biMaximize;
    TPosition Position = poDesigned;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnClose;

    // Shows the form modally until it is closed; returns its ModalResult.
    int ShowModal();
    // Ends a modal showing; on the main form ends the program.
    void Close();
    bool Modal() const { return FModal; }
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int r);
    // The user's close box.
    void UserClose();

    // Called by CreateForm after the global pointer is set: raises OnCreate. An
    // exception in OnCreate is shown by the application and the form stays created.
    virtual void DoCreate();

    // The control that takes the keyboard while the form has the focus. The form
    // keeps it while hidden and gives it the focus again when it is shown.
    TControl* ActiveControl() const { return FActiveControl; }
    // The control must lie on the form and be able to take the focus; nullptr leaves
    // the form without one.
    void SetActiveControl(TControl* control);
    // Makes the first control of the tab order that can take the focus the active
    // one. The tab order is the order in which the controls were made, a control
    // before the controls inside it.
    void SelectFirst();
    // Whether the form has the focus.
    bool Active() const;
    // Brings the form to the front with the focus on its active control.
    void SetFocus() override;

private:
    friend class TControl;  // a user's focus change only tells the form
    int FClientWidth = 0, FClientHeight = 0;
    bool FModal = false;
    int FModalResult = mrNone;
    TControl* FActiveControl = nullptr;
};

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    void Initialize() {}
    // The title; until set, the program file's name without folder and from its
    // first dot on, every character after the first in lower case.
    std::string Title() const;
    void SetTitle(const std::string& t) { FTitle = t; FTitleSet = true; }
    // The program file's full path.
    const std::string& ExeName() const { return FExeName; }
    void SetExeName(const std::string& path) { FExeName = path; }

    // Creates the form, stores it in ref, then runs its creation handler.
    template <class T> void CreateForm(T*& ref) {
        T* form = new T(this);
        ref = form;
        AddForm(form);
        form->DoCreate();
    }
    TForm* MainForm() const { return FMainForm; }
    const std::vector<TForm*>& Forms() const { return FForms; }
    // The form that has the focus: the main form once the program runs, a modal
    // form while it is shown, a form given the focus by SetFocus.
    TForm* ActiveForm() const { return FActiveForm; }
    void SetActiveForm(TForm* form) { FActiveForm = form; }

    void Run();
    bool Terminated() const { return FTerminated; }
    void Terminate();

    // The application's message box, owned by the application.
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags);
    // The error box: the message, with a full stop appended when its last
    // character comes after '.' in code order; the title as caption.
    void ShowException(const std::exception& e);
    // Runs a user-raised event; an exception ends it and is shown.
    void RunUserEvent(const std::function<void()>& handler);

    TInteraction* Interaction() const;
    void SetInteraction(TInteraction* i) { FInteraction = i; }

private:
    void AddForm(TForm* form);
    std::string FTitle;
    bool FTitleSet = false;
    std::string FExeName;
    TForm* FMainForm = nullptr;
    TForm* FActiveForm = nullptr;
    std::vector<TForm*> FForms;
    bool FTerminated = false;
    TInteraction* FInteraction = nullptr;
};

// The one application object of the program; tests make a fresh one per case.
extern TApplication* Application;

// Text of an exception as the error box shows it (the full-stop rule applied).
std::string ExceptionBoxText(const std::exception& e);
