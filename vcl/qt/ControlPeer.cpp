/*
 * Holds the behaviour shared by every Qt peer. The constructor links the control to the peer and
 * makes the peer a QObject child of its widget, so deleting the widget deletes the peer, whose
 * destructor detaches it. Changed() is the one path from control to widget: geometry, visibility,
 * enabled state, tool tip, font, colour, and then the subclass's Sync. The user's input runs
 * through UserInput, which calls the control's entry point and then Changed(). AlignChildren lays
 * out aligned children edge by edge inside the parent's child area.
 */
#include "vcl/qt/ControlPeer.h"
#include "vcl/qt/QtConvert.h"
#include <QEvent>
#include <QPalette>
#include <QWidget>
#include <algorithm>

QtControlPeer::QtControlPeer(TControl* control, QWidget* widget)
    : QObject(widget), FControl(control), FWidget(widget) {
    FControl->Peer = this;
    FWidget->setObjectName(QtText(control->Name));
    // Lets eventFilter below see the widget's resize and focus-in events.
    FWidget->installEventFilter(this);
}

QtControlPeer::~QtControlPeer() { Detach(); }

void QtControlPeer::Detach() {
    // Clears the control's Peer only if it still points here, so a newer peer attached to the same
    // control is left alone.
    if (FControl && FControl->Peer == this) FControl->Peer = nullptr;
    FControl = nullptr;
}

void QtControlPeer::Destroyed() {
    Detach();
    FWidget->hide();
    // deleteLater defers the deletion to the event loop, so a call stack that is still inside this
    // widget's or this peer's handlers can finish first.
    FWidget->deleteLater();
}

QtControlPeer* PeerOf(const TControl* control) {
    return control ? dynamic_cast<QtControlPeer*>(control->Peer) : nullptr;
}

QWidget* WidgetOf(const TControl* control) {
    QtControlPeer* peer = PeerOf(control);
    return peer ? peer->Widget() : nullptr;
}

TColor ShownColor(const TControl* control) {
    while (control->ParentColor && control->Parent()) control = control->Parent();
    return control->Color();
}

// With no '|', find returns npos and the whole hint is kept; "a|b" gives "a".
std::string ShortHint(const std::string& hint) { return hint.substr(0, hint.find('|')); }

void QtControlPeer::Changed() {
    if (!FControl) return;
    // Sync runs last, after the common properties are applied. A detached peer returns above,
    // before any of these steps.
    ApplyGeometry();
    ApplyVisible();
    FWidget->setEnabled(FControl->Enabled());
    QString tip = FControl->ShowHint ? QtText(ShortHint(FControl->Hint())) : QString();
    // Compared first so an unchanged tip is not set again on every Changed().
    if (FWidget->toolTip() != tip) FWidget->setToolTip(tip);
    ApplyFont();
    ApplyColor();
    Sync();
}

void QtControlPeer::TakeFocus() {
    if (FControl) FWidget->setFocus(Qt::OtherFocusReason);
}

void QtControlPeer::ApplyGeometry() {
    // One aligned child's size shifts its siblings, so the parent lays out all of its aligned
    // children again.
    if (FControl->Align() != alNone && FControl->Parent()) {
        AlignChildren(FControl->Parent());
        return;
    }
    QRect r(FControl->Left(), FControl->Top(), FControl->Width(), FControl->Height());
    if (FWidget->geometry() != r) FWidget->setGeometry(r);
}

void QtControlPeer::ApplyVisible() {
    // The two are equal exactly when the widget's state disagrees with the control's, so
    // setVisible is called only then.
    if (FWidget->isHidden() == FControl->Visible()) FWidget->setVisible(FControl->Visible());
}

QFont QtControlPeer::ShownFont() const { return QtFont(FControl->Font()); }

void QtControlPeer::ApplyFont() {
    QFont font = ShownFont();
    if (FWidget->font() != font) FWidget->setFont(font);
    QColor text = QtColor(FControl->Font().Color);
    QPalette palette = FWidget->palette();
    bool changed = false;
    // The text colour goes into three roles for the active and inactive groups; the disabled group
    // is left to the style.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            if (palette.color(group, role) != text) {
                palette.setColor(group, role, text);
                changed = true;
            }
    if (changed) FWidget->setPalette(palette);
}

void QtControlPeer::ApplyColor() {
    if (!PaintsColor()) return;
    QColor back = QtColor(ShownColor(FControl));
    QPalette palette = FWidget->palette();
    // This also runs when the colour already matches but auto-fill is off.
    if (palette.color(QPalette::Window) != back || !FWidget->autoFillBackground()) {
        palette.setColor(QPalette::Window, back);
        FWidget->setPalette(palette);
        FWidget->setAutoFillBackground(true);
    }
}

void QtControlPeer::UserInput(const std::function<void(TControl&)>& input) {
    if (!FControl) return;
    // Counts nesting rather than setting a flag, so InUserInput stays true through re-entrant
    // input. The destructor decrements the count even if the input throws.
    struct Depth {
        int& d;
        explicit Depth(int& depth) : d(depth) { ++d; }
        ~Depth() { --d; }
    } depth(FInputDepth);
    input(*FControl);
    // Runs even when the input changed nothing, so the widget always shows the control's state; if
    // the input detached the control, Changed() returns at once.
    Changed();
}

bool QtControlPeer::eventFilter(QObject* watched, QEvent* event) {
    // A resized child area lays out its aligned children again.
    if (FControl && watched == ChildArea() && event->type() == QEvent::Resize) AlignChildren(FControl);
    // Whoever moved the focus here, the form learns which control has it.
    if (FControl && watched == FWidget && event->type() == QEvent::FocusIn) FControl->UserEnter();
    return QObject::eventFilter(watched, event);
}

void AlignChildren(const TControl* control) {
    QtControlPeer* peer = PeerOf(control);
    if (!peer) return;
    // The area starts as the child area's whole rect, and each edge pass below trims it.
    QRect area = peer->ChildArea()->rect();
    auto aligned = [&](TAlign a) {
        std::vector<TControl*> list;
        for (TControl* c : control->Controls())
            if (c->Align() == a && c->Visible() && WidgetOf(c)) list.push_back(c);
        return list;
    };
    auto place = [](TControl* c, const QRect& r) {
        QWidget* w = WidgetOf(c);
        if (w->geometry() != r) w->setGeometry(r);
    };
    // Edges in the order of their controls' places, the nearest to the edge first.
    auto tops = aligned(alTop);
    // stable_sort keeps the children's order when their Top values are equal.
    std::stable_sort(tops.begin(), tops.end(), [](TControl* a, TControl* b) { return a->Top() < b->Top(); });
    for (TControl* c : tops) {
        place(c, QRect(area.left(), area.top(), area.width(), c->Height()));
        area.setTop(area.top() + c->Height());
    }
    auto bottoms = aligned(alBottom);
    std::stable_sort(bottoms.begin(), bottoms.end(),
                     [](TControl* a, TControl* b) { return a->Top() + a->Height() > b->Top() + b->Height(); });
    for (TControl* c : bottoms) {
        // With the area's bottom at 299 and a control 20 high, the control's top is 280 and the
        // area's bottom becomes 279.
        place(c, QRect(area.left(), area.bottom() + 1 - c->Height(), area.width(), c->Height()));
        area.setBottom(area.bottom() - c->Height());
    }
    auto lefts = aligned(alLeft);
    std::stable_sort(lefts.begin(), lefts.end(), [](TControl* a, TControl* b) { return a->Left() < b->Left(); });
    for (TControl* c : lefts) {
        place(c, QRect(area.left(), area.top(), c->Width(), area.height()));
        area.setLeft(area.left() + c->Width());
    }
    auto rights = aligned(alRight);
    std::stable_sort(rights.begin(), rights.end(),
                     [](TControl* a, TControl* b) { return a->Left() + a->Width() > b->Left() + b->Width(); });
    for (TControl* c : rights) {
        place(c, QRect(area.right() + 1 - c->Width(), area.top(), c->Width(), area.height()));
        area.setRight(area.right() - c->Width());
    }
    // Every client control gets the same remaining rect, so two client controls overlap.
    for (TControl* c : aligned(alClient)) place(c, area);
}
