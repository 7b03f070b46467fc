/*
 * Keeps ownership, parent links, bounds, visibility, focus and user input for components and
 * controls. An owner keeps a list of the components it deletes, and a parent keeps a list of the
 * controls it shows; each side unlinks itself when destroyed. SetBounds, SetVisible, SetEnabled
 * and SetCaption compare before storing and call Changed only on a real change. User entry points
 * check reachability before running handlers through RunUserEvent.
 */
#include "vcl/Controls.h"
#include "vcl/Forms.h"
#include <algorithm>

TComponent::TComponent(TComponent* owner) : FOwner(owner) {
    if (FOwner) FOwner->FComponents.push_back(this);
}

TComponent::~TComponent() {
    // Children first, newest first, so a child never outlives what it refers to.
    while (!FComponents.empty()) {
        TComponent* child = FComponents.back();
        FComponents.pop_back();
        // Clearing the child's owner first stops its destructor from searching and erasing in the
        // list being emptied here.
        child->FOwner = nullptr;
        delete child;
    }
    if (FOwner) {
        auto& list = FOwner->FComponents;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

TControl::TControl(TComponent* owner, TControl* parent) : TComponent(owner), FParent(parent) {
    if (FParent) {
        FParent->FControls.push_back(this);
        // The font is copied once at construction, so later changes to the parent's font do not
        // reach the child.
        FFont = FParent->FFont;
    }
}

TControl::~TControl() {
    // The peer hears of the deletion before any link is cut.
    if (Peer) Peer->Destroyed();
    // The form must not hand the focus to a control that is gone.
    if (TForm* form = ParentForm(); form && form->ActiveControl() == this) form->FActiveControl = nullptr;
    // Children are only unlinked here, not deleted.
    for (TControl* child : FControls) child->FParent = nullptr;
    if (FParent) {
        auto& list = FParent->FControls;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void TControl::SetBounds(int left, int top, int width, int height) {
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    Changed();
}

void TControl::SetVisible(bool v) {
    if (v == FVisible) return;
    FVisible = v;
    Changed();
}

void TControl::SetEnabled(bool e) {
    if (e == FEnabled) return;
    FEnabled = e;
    Changed();
}

bool TControl::UserReachable() const {
    for (const TControl* c = this; c; c = c->FParent)
        if (!c->FEnabled || !c->FVisible) return false;
    return true;
}

TForm* TControl::ParentForm() const {
    for (TControl* c = FParent; c; c = c->FParent)
        if (auto* form = dynamic_cast<TForm*>(c)) return form;
    return nullptr;
}

bool TControl::CanFocus() const {
    const TForm* form = ParentForm();
    if (!form) return false;
    // The walk stops at the form, so unlike UserReachable it never checks the form's own Enabled
    // or Visible.
    for (const TControl* c = this; c != form; c = c->FParent)
        if (!c->FEnabled || !c->FVisible) return false;
    return true;
}

void TControl::SetFocus() {
    if (TForm* form = ParentForm()) form->SetActiveControl(this);
}

bool TControl::Focused() const {
    const TForm* form = ParentForm();
    // Being the form's active control is not enough; the form must be active too.
    return form && form->Active() && form->ActiveControl() == this;
}

void TControl::UserEnter() {
    TForm* form = ParentForm();
    // The widget has the focus already: the form only learns which control that is.
    if (form && CanFocus()) form->FActiveControl = this;
}

void TControl::SetCaption(const std::string& c) {
    if (c == FCaption) return;
    FCaption = c;
    Changed();
}

void TControl::UserClick() {
    if (!UserReachable()) return;
    RunUserEvent([this] { Click(); });
}

void TControl::UserDblClick() {
    if (!UserReachable()) return;
    RunUserEvent([this] { if (OnDblClick) OnDblClick(this); });
}

void RunUserEvent(const std::function<void()>& handler) {
    // Without an application object, the handler runs directly.
    if (Application)
        Application->RunUserEvent(handler);
    else
        handler();
}
