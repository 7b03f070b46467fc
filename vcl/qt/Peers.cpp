/*
 * Builds Qt peers for a form and every control on it, finds a form's window, shows it, and tears
 * all windows down. AttachPeers makes the form's QtFormPeer, owned by the main form's window when
 * it is a secondary form, then Build walks the control tree depth first. MakePeer picks a factory
 * by dynamic type, and each child goes into its parent peer's ChildArea. Changed is called on a
 * peer only after its children exist. The form's Peer field is the shared state: FormWindow reads
 * it, and AttachPeers returns early when a window is already there. DetachAllPeers detaches every
 * peer before deleting any window.
 */
#include "vcl/qt/Peers.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Grids.h"
#include "vcl/qt/ComCtrlPeers.h"
#include "vcl/qt/EditPeers.h"
#include "vcl/qt/FormPeer.h"
#include "vcl/qt/GridPeer.h"
#include "vcl/qt/ImagePeer.h"
#include "vcl/qt/QtConvert.h"
#include "vcl/qt/StdPeers.h"
#include <QPointer>
#include <QWidget>
#include <algorithm>

// A dynamic_cast that yields null when c is not a T, so each test in MakePeer either matches or
// falls through.
template <class T> static T* As(TControl* c) { return dynamic_cast<T*>(c); }

// One peer for the control, by its most derived class that has one.
static QtControlPeer* MakePeer(TControl* c, QWidget* parent) {
    if (auto* x = As<TButton>(c)) return MakeButtonPeer(x, parent);  // bit buttons too
    if (auto* x = As<TSpeedButton>(c)) return MakeSpeedButtonPeer(x, parent);
    if (auto* x = As<TLabel>(c)) return MakeLabelPeer(x, parent);
    if (auto* x = As<TPanel>(c)) return MakePanelPeer(x, parent);
    if (auto* x = As<TGroupBox>(c)) return MakeGroupBoxPeer(x, parent);
    if (auto* x = As<TRadioButton>(c)) return MakeRadioButtonPeer(x, parent);
    if (auto* x = As<TEdit>(c)) return MakeEditPeer(x, parent);
    if (auto* x = As<TMemo>(c)) return MakeMemoPeer(x, parent);
    if (auto* x = As<TComboBox>(c)) return MakeComboBoxPeer(x, parent);
    if (auto* x = As<TToolBar>(c)) return MakeToolBarPeer(x, parent);
    if (auto* x = As<TToolButton>(c)) return MakeToolButtonPeer(x, parent);
    if (auto* x = As<TPageControl>(c)) return MakePageControlPeer(x, parent);
    if (auto* x = As<TTabSheet>(c)) return MakeTabSheetPeer(x, parent);
    if (auto* x = As<TStatusBar>(c)) return MakeStatusBarPeer(x, parent);
    if (auto* x = As<TImage>(c)) return MakeImagePeer(x, parent);
    // The first test that matches wins, so a subclass of a tested class gets that class's peer
    // unless it is tested earlier. A control matching no test becomes a plain container.
    return MakeContainerPeer(c, parent);
}

// The children in the order they are shown: a page control's tabs in page order.
static std::vector<TControl*> ShownChildren(TControl* c) {
    std::vector<TControl*> children = c->Controls();
    if (auto* pages = As<TPageControl>(c)) {
        // Pages come first, in Pages() order, and the other children follow in Controls() order,
        // each child once. Example: Controls() [B, X, A] with Pages() [A, B] gives [A, B, X].
        std::vector<TControl*> ordered(pages->Pages().begin(), pages->Pages().end());
        for (TControl* child : children)
            if (std::find(ordered.begin(), ordered.end(), child) == ordered.end()) ordered.push_back(child);
        children = ordered;
    }
    return children;
}

// Makes c's peer under parent, then recurses with that peer's child area as the parent of each
// child.
static void Build(TControl* c, QWidget* parent) {
    // A string grid is a leaf: it gets its own peer and no peers for any children. The grid's Name
    // becomes the object name of what the factory returns.
    if (auto* grid = As<TStringGrid>(c)) {
        MakeGridPeer(grid, parent)->setObjectName(QtText(grid->Name));
        return;
    }
    QtControlPeer* peer = MakePeer(c, parent);
    for (TControl* child : ShownChildren(c)) Build(child, peer->ChildArea());
    // The children are there now, so a container can arrange them.
    peer->Changed();
}

// A form with no peer, or with a peer that is not a QtFormPeer, reads as having no window.
QWidget* FormWindow(const TForm& form) {
    auto* peer = dynamic_cast<QtFormPeer*>(form.Peer);
    return peer ? peer->Widget() : nullptr;
}

QWidget* AttachPeers(TForm& form) {
    // Attaching a second time builds nothing and returns the existing window.
    if (QWidget* w = FormWindow(form)) return w;
    // Secondary windows belong to the main window, so they stay above it.
    QWidget* owner = nullptr;
    // The main form itself, or any form while there is no main form, gets a null owner.
    if (Application && Application->MainForm() && Application->MainForm() != &form)
        owner = FormWindow(*Application->MainForm());
    auto* peer = new QtFormPeer(&form, owner);
    for (TControl* child : form.Controls()) Build(child, peer->ChildArea());
    peer->Changed();
    // Runs last, once every peer on the form exists.
    AlignChildren(&form);
    return peer->Widget();
}

QWidget* ShowFormWindow(TForm& form, bool modal) {
    AttachPeers(form);
    // The cast relies on AttachPeers having left a QtFormPeer in form.Peer.
    auto* peer = static_cast<QtFormPeer*>(form.Peer);
    peer->ShowWindow(modal);
    return peer->Widget();
}

// Detaches parents before their children. A control without a peer is passed over, but its
// children are still visited.
static void DetachTree(TControl* c) {
    if (QtControlPeer* peer = PeerOf(c)) peer->Detach();
    for (TControl* child : c->Controls()) DetachTree(child);
}

void DetachAllPeers() {
    if (!Application) return;
    // QPointer turns null when a window is destroyed along with one deleted earlier, and deleting
    // null does nothing.
    std::vector<QPointer<QWidget>> windows;
    for (TForm* form : Application->Forms())
        if (QWidget* w = FormWindow(*form)) windows.emplace_back(w);
    // Let go of every control first, so no dying widget reaches a control.
    for (TForm* form : Application->Forms()) DetachTree(form);
    for (QPointer<QWidget>& w : windows) delete w.data();
}
