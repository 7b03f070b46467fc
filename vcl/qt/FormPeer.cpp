/*
 * Shows a TForm in a top-level window. FormWindow catches the close box and passes it to the
 * form's UserClose, and a QPointer covers a peer that is already gone. Sync turns the border style
 * and icons into window flags and sets the title and client size. ShowWindow re-reads the form,
 * places the window on its first showing, applies modality and window state, then focuses the
 * active control. TakeFocus and FocusActiveControl move the focus to the form's active control,
 * either always or only when it is elsewhere.
 */
#include "vcl/qt/FormPeer.h"
#include "vcl/qt/QtConvert.h"
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {
// The close box asks the form; the form decides whether and how its window goes.
class FormWindow : public QWidget {
public:
    // Qt::Window makes it a top-level window even though it has a parent.
    explicit FormWindow(QWidget* parent) : QWidget(parent, Qt::Window) {}
    // Becomes null when the peer is deleted, so a close request after that does nothing.
    QPointer<QtFormPeer> Peer;

protected:
    void closeEvent(QCloseEvent* event) override {
        // The window stays open unless the form hides it, which reaches ApplyVisible through
        // Changed().
        event->ignore();
        if (Peer && Peer->Control()) static_cast<TForm*>(Peer->Control())->UserClose();
    }
};
}

QtFormPeer::QtFormPeer(TForm* form, QWidget* parent) : QtControlPeer(form, new FormWindow(parent)) {
    static_cast<FormWindow*>(Widget())->Peer = this;
    // Closing never deletes the widget; Destroyed() handles its deletion.
    Widget()->setAttribute(Qt::WA_DeleteOnClose, false);
}

bool QtFormPeer::FixedSize() const {
    TFormBorderStyle b = Form().BorderStyle;
    // Any other border style can be resized.
    return b == bsSingle || b == bsDialog || b == bsToolWindow || b == bsNone;
}

Qt::WindowFlags QtFormPeer::Flags() const {
    const TForm& f = Form();
    // A borderless form gets no buttons, whatever its BorderIcons say.
    if (f.BorderStyle == bsNone) return Qt::Window | Qt::FramelessWindowHint;
    // CustomizeWindowHint limits the title bar to the buttons added below.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (f.BorderIcons & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // Dialog and tool borders have only the close box.
    bool dialog = f.BorderStyle == bsDialog || f.BorderStyle == bsToolWindow || f.BorderStyle == bsSizeToolWin;
    if (!dialog && (f.BorderIcons & biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
    // Maximising requires a resizable border that is neither a dialog nor a tool window.
    if (!dialog && !FixedSize() && (f.BorderIcons & biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
    if (f.BorderStyle == bsToolWindow || f.BorderStyle == bsSizeToolWin) flags |= Qt::Tool;
    return flags;
}

void QtFormPeer::Sync() {
    QWidget* w = Widget();
    const TForm& f = Form();
    QString title = QtText(f.Caption());
    if (w->windowTitle() != title) w->setWindowTitle(title);
    Qt::WindowFlags flags = Flags();
    if (w->windowFlags() != flags) {
        bool shown = w->isVisible();
        w->setWindowFlags(flags);
        // setWindowFlags hides the widget, so a window that was shown is shown again.
        if (shown) w->show();
    }
    // A client dimension of zero or less falls back to the form's Width or Height.
    QSize client(f.ClientWidth() > 0 ? f.ClientWidth() : f.Width(), f.ClientHeight() > 0 ? f.ClientHeight() : f.Height());
    if (FixedSize()) {
        if (w->minimumSize() != client || w->maximumSize() != client) w->setFixedSize(client);
    } else if (!(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && w->size() != client) {
        w->resize(client);
    }
}

void QtFormPeer::ApplyVisible() {
    // Only hides the window; showing goes through ShowWindow so that placement and modality are
    // applied.
    if (!Form().Visible() && Widget()->isVisible()) Widget()->hide();
}

void QtFormPeer::Place() {
    QWidget* w = Widget();
    const TForm& f = Form();
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    // A fixed rect is used when no screen is known.
    QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    switch (f.Position) {
    case poDesigned:
        w->move(f.Left(), f.Top());
        break;
    case poScreenCenter:
    case poDesktopCenter:
        w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
        break;
    case poMainFormCenter: {
        QWidget* main = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        // Centres on the main window only while it is visible, and otherwise on the screen area.
        QRect over = main && main->isVisible() ? main->frameGeometry() : area;
        w->move(over.center() - QPoint(w->width() / 2, w->height() / 2));
        break;
    }
    case poDefault:
        break;  // the window manager places it
    }
}

void QtFormPeer::ShowWindow(bool modal) {
    QWidget* w = Widget();
    // Re-reads the form first, so the size is current before Place centres the window by it.
    Changed();
    w->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    // Placed only when not already visible, so showing the window again keeps where it was moved.
    if (!w->isVisible()) Place();
    switch (Form().WindowState) {
    case wsMaximized: w->showMaximized(); break;
    case wsMinimized: w->showMinimized(); break;
    case wsNormal: w->showNormal(); break;
    }
    w->raise();
    w->activateWindow();
    // Every showing puts the focus where the form says, as a fresh entry.
    FocusActiveControl(true);
}

void QtFormPeer::TakeFocus() {
    // Does nothing when detached or hidden.
    if (!Control() || !Widget()->isVisible()) return;
    Widget()->raise();
    Widget()->activateWindow();
    FocusActiveControl(false);
}

void QtFormPeer::FocusActiveControl(bool always) {
    TControl* c = Form().ActiveControl();
    if (!c || !c->Peer) return;
    // A grid is its own peer; every other control has a widget of its peer.
    QWidget* w = PeerOf(c) ? PeerOf(c)->Widget() : dynamic_cast<QWidget*>(c->Peer);
    QWidget* focus = Widget()->focusWidget();
    // True when the focus is on the widget or on one of its descendants.
    bool hasIt = w && focus && (focus == w || w->isAncestorOf(focus));
    if (always || !hasIt) c->Peer->TakeFocus();
}
