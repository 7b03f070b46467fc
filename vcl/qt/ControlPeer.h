#pragma once
// The base of the Qt peers. A peer shows one control in one widget and keeps no
// state of its own: every Changed() reads the control afresh, and the user's input
// goes to the control's User* entry points.
#include "vcl/Controls.h"
#include <QFont>
#include <QObject>
#include <functional>

class QWidget;

class QtControlPeer : public QObject, public TControlPeer {
public:
    // Attaches itself to the control; the widget owns the peer.
    QtControlPeer(TControl* control, QWidget* widget);
    ~QtControlPeer() override;

    // The control, or nullptr once detached.
    TControl* Control() const { return FControl; }
    QWidget* Widget() const { return FWidget; }
    // The widget that the control's children are placed in.
    virtual QWidget* ChildArea() const { return FWidget; }

    void Changed() override;
    void TakeFocus() override;
    // The control is going: let go of it, and let its widget go after it.
    void Destroyed() override;
    // Leaves the control alone from now on (its window is about to go).
    void Detach();

protected:
    // The peer's own part of re-reading the control.
    virtual void Sync() {}
    // Places the widget in its parent; an aligned control is placed by its parent.
    virtual void ApplyGeometry();
    virtual void ApplyVisible();
    // Whether the widget fills its background with the control's colour.
    virtual bool PaintsColor() const { return false; }
    // The font the widget shows the control's text in.
    virtual QFont ShownFont() const;
    // Runs the user's input while the control is attached, then re-reads it, so the
    // widget shows what the control kept (a refused or filtered input included).
    void UserInput(const std::function<void(TControl&)>& input);
    // Whether the control is handling the user's input from this widget right now.
    bool InUserInput() const { return FInputDepth > 0; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyFont();
    void ApplyColor();
    TControl* FControl;
    QWidget* FWidget;
    int FInputDepth = 0;
};

QtControlPeer* PeerOf(const TControl* control);
QWidget* WidgetOf(const TControl* control);
// The colour the control shows: its own, or its parent's when ParentColor is set.
TColor ShownColor(const TControl* control);
// Places the aligned children of the control in its child area as the class
// library does: top, bottom, left and right edges first, then the client.
void AlignChildren(const TControl* control);
// The hint as a tool tip shows it: the part before a '|'.
std::string ShortHint(const std::string& hint);
