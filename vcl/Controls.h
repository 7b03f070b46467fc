#pragma once
// The base of every control. A control holds all of its state; a peer only shows
// it and reports the user's input back through the control's User* entry points.
#include "vcl/Graphics.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TControl;
class TForm;

// Base of the peers: every method does nothing, so a backend implements only what it needs.
class TControlPeer {
public:
    virtual ~TControlPeer() = default;
    // Some state of the control changed; the peer reads what it shows afresh.
    virtual void Changed() {}
    // Only what the control shows inside itself changed (a cell's text, a picture's
    // pixels): a repaint will do.
    virtual void Invalidate() { Changed(); }
    // The control is being deleted; the peer must not touch it any more.
    virtual void Destroyed() {}
    // The program gave the control the focus: the widget takes the keyboard focus.
    virtual void TakeFocus() {}
};

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner = nullptr);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    std::string Name;
    TComponent* Owner() const { return FOwner; }
    const std::vector<TComponent*>& Components() const { return FComponents; }

private:
    TComponent* FOwner;
    std::vector<TComponent*> FComponents;  // owned, deleted with the owner
};

class TControl : public TComponent {
public:
    // The owner deletes the control; the parent shows it.
    TControl(TComponent* owner, TControl* parent);
    ~TControl() override;

    TControl* Parent() const { return FParent; }
    const std::vector<TControl*>& Controls() const { return FControls; }

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetBounds(int left, int top, int width, int height);
    void SetWidth(int w) { SetBounds(FLeft, FTop, w, FHeight); }
    void SetHeight(int h) { SetBounds(FLeft, FTop, FWidth, h); }
    TRect ClientRect() const { return TRect{0, 0, FWidth, FHeight}; }
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign a) { FAlign = a; Changed(); }

    bool Visible() const { return FVisible; }
    void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool e);
    // Whether the user can reach the control: it and all its parents enabled and visible.
    bool UserReachable() const;

    // The form the control lies on, or nullptr.
    TForm* ParentForm() const;
    // Whether the tab key stops at the control; the controls that take typing or
    // clicks from the keyboard set it.
    bool TabStop = false;
    // Whether the control may take the focus: it and its parents up to its form are
    // enabled and visible; the form itself may still be hidden.
    bool CanFocus() const;
    // Makes the control its form's active control (see TForm::SetActiveControl).
    virtual void SetFocus();
    // Whether the control is the active control of the form that has the focus.
    bool Focused() const;
    // The user moved the focus to the control (a click, the tab key).
    void UserEnter();

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& c);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& h) { FHint = h; Changed(); }
    bool ShowHint = true;

    TColor Color() const { return FColor; }
    void SetColor(TColor c) { FColor = c; Changed(); }
    bool ParentColor = false;
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& f) { FFont = f; Changed(); }
    void SetFontStyle(unsigned style) { FFont.Style = style; Changed(); }
    void SetFontColor(TColor c) { FFont.Color = c; Changed(); }
    void SetFontSize(int points) { FFont.Size = points; Changed(); }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    // The user's click: ignored when the control cannot be reached; runs the event
    // inside the application's handler.
    virtual void UserClick();
    virtual void UserDblClick();

    // The peer that shows the control, if any (not owned by the control).
    TControlPeer* Peer = nullptr;
    // Tells the peer that something changed.
    void Changed() const { if (Peer) Peer->Changed(); }
    // Tells the peer that only the control's content needs painting again.
    void Invalidated() const { if (Peer) Peer->Invalidate(); }

protected:
    virtual void Click() { if (OnClick) OnClick(this); }

private:
    TControl* FParent;
    std::vector<TControl*> FControls;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TAlign FAlign = alNone;
    bool FVisible = true, FEnabled = true;
    std::string FCaption, FHint;
    TColor FColor = clBtnFace;
    TFont FFont;
};

// Runs a user-raised event inside the application's handler (declared in Forms.h).
void RunUserEvent(const std::function<void()>& handler);
