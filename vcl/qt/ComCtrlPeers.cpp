/*
 * Builds the Qt peers of tool bars, tool buttons, page controls, tab sheets and status bars; the
 * rest of the program reaches them only through the Make functions at the end. A tool bar places
 * its button widgets itself, and a button whose geometry changes asks its bar's peer to arrange
 * them again. A tab sheet adds its widget as the next tab of its parent page control's peer when
 * it is built, so that peer must exist first. Tab changes made by the program are wrapped in
 * QSignalBlocker, so only the user's choices reach the control.
 */
#include "vcl/qt/ComCtrlPeers.h"
#include "vcl/qt/Icons.h"
#include "vcl/qt/QtConvert.h"
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Used when a separator's own width is zero or less.
constexpr int DefaultSeparatorWidth = 8;

class ToolBarPeer : public QtControlPeer {
public:
    // A plain container with no Qt layout, because Arrange sets every child's geometry directly.
    ToolBarPeer(TToolBar* bar, QWidget* parent) : QtControlPeer(bar, new QWidget(parent)) {}

    // The buttons stand side by side in the order they were made; a separator is
    // as wide as its control says.
    void Arrange() {
        auto& bar = *static_cast<TToolBar*>(Control());
        int x = 0;
        // Centres the buttons vertically: with a bar 30 high and ButtonHeight 22, y is 4. It is
        // clamped to 0 when the buttons are taller than the bar.
        int y = std::max(0, (bar.Height() - bar.ButtonHeight) / 2);
        for (TControl* c : bar.Controls()) {
            auto* b = dynamic_cast<TToolButton*>(c);
            QWidget* w = WidgetOf(c);
            // Skips children that are not buttons, buttons with no widget yet, and hidden buttons,
            // so a hidden button takes up no room.
            if (!b || !w || !b->Visible()) continue;
            int width = b->Style == tbsSeparator ? (b->Width() > 0 ? b->Width() : DefaultSeparatorWidth) : bar.ButtonWidth;
            QRect r(x, y, width, bar.ButtonHeight);
            // Sets the geometry only when it differs, which avoids needless move and resize
            // events.
            if (w->geometry() != r) w->setGeometry(r);
            x += width;
        }
    }

protected:
    bool PaintsColor() const override { return true; }
    void Sync() override { Arrange(); }
};

// A separator: a groove in the middle of its width.
class SeparatorWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Draws two one-pixel lines at the middle, Mid then Light, to form the groove. With width 8,
    // the lines are at columns 3 and 4 and run from y 2 to height minus 3.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        int x = width() / 2;
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(x - 1, 2, x - 1, height() - 3);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(x, 2, x, height() - 3);
    }
};

QWidget* MakeToolButtonWidget(TToolButton* button, QWidget* parent) {
    // A separator gets a painted widget rather than a QToolButton, so the qobject_cast in
    // ToolButtonPeer fails and no click is connected to it.
    if (button->Style == tbsSeparator) return new SeparatorWidget(parent);
    auto* tool = new QToolButton(parent);
    tool->setAutoRaise(true);
    tool->setIconSize(QSize(16, 16));
    // Clicking a tool button leaves the focus with whichever control already has it.
    tool->setFocusPolicy(Qt::NoFocus);
    return tool;
}

class ToolButtonPeer : public QtControlPeer {
public:
    ToolButtonPeer(TToolButton* button, QWidget* parent) : QtControlPeer(button, MakeToolButtonWidget(button, parent)) {
        if (auto* tool = qobject_cast<QToolButton*>(Widget()))
            QObject::connect(tool, &QToolButton::clicked, this, [this] { UserInput([](TControl& c) { c.UserClick(); }); });
    }

protected:
    void ApplyGeometry() override {
        // A button's own Left and Top are ignored; the bar decides where it goes. If the parent
        // has no tool bar peer, nothing is placed.
        if (auto* bar = dynamic_cast<ToolBarPeer*>(PeerOf(Control()->Parent()))) bar->Arrange();
    }
    void Sync() override {
        auto* tool = qobject_cast<QToolButton*>(Widget());
        if (!tool) return;
        auto& b = *static_cast<TToolButton*>(Control());
        auto* bar = dynamic_cast<TToolBar*>(b.Parent());
        std::string name;
        // With no image list, or an index outside it, the name stays empty.
        if (bar && bar->Images && b.ImageIndex >= 0 && b.ImageIndex < int(bar->Images->IconNames.size()))
            name = bar->Images->IconNames[b.ImageIndex];
        ShowGlyph(tool, name);
        QString text = QtText(b.Caption());
        if (tool->text() != text) tool->setText(text);
        // Text is shown only when there is no icon and the caption is not empty; otherwise the
        // button shows its icon alone.
        tool->setToolButtonStyle(tool->icon().isNull() && !text.isEmpty() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    }
};

// Tabs must not report changes while the widget is being taken apart.
class PageWidget : public QTabWidget {
public:
    using QTabWidget::QTabWidget;
    // Blocking in the derived destructor takes effect before QTabWidget's own destructor removes
    // the pages.
    ~PageWidget() override { blockSignals(true); }
};

class PageControlPeer : public QtControlPeer {
public:
    PageControlPeer(TPageControl* pages, QWidget* parent) : QtControlPeer(pages, new PageWidget(parent)) {
        // After UserSelectPage, UserInput re-reads the control, so Sync moves the tab back if the
        // control kept another page.
        QObject::connect(Tabs(), &QTabWidget::currentChanged, this, [this](int index) {
            UserInput([index](TControl& c) { static_cast<TPageControl&>(c).UserSelectPage(index); });
        });
    }
    QTabWidget* Tabs() const { return static_cast<QTabWidget*>(Widget()); }
    void AddSheet(QWidget* sheet, const QString& caption) {
        // Adding the first tab makes it current and emits currentChanged; the blocker keeps that
        // from reaching the control as a choice the user made.
        QSignalBlocker block(Tabs());
        Tabs()->addTab(sheet, caption);
    }

protected:
    void Sync() override {
        auto& pages = *static_cast<TPageControl*>(Control());
        QWidget* active = WidgetOf(pages.ActivePage());
        // When there is no active page, or it has no widget, the current tab is left unchanged.
        if (active && Tabs()->currentWidget() != active) {
            QSignalBlocker block(Tabs());
            Tabs()->setCurrentWidget(active);
        }
    }
};

class TabSheetPeer : public QtControlPeer {
public:
    // Tabs appear in the order their sheets were built. If the parent has no page control peer,
    // the sheet stays an untabbed child widget.
    TabSheetPeer(TTabSheet* sheet, QWidget* parent) : QtControlPeer(sheet, new QWidget(parent)) {
        if (auto* pages = dynamic_cast<PageControlPeer*>(PeerOf(sheet->Parent())))
            pages->AddSheet(Widget(), QtText(sheet->Caption()));
    }

protected:
    bool PaintsColor() const override { return true; }
    void ApplyGeometry() override {}  // the tabs place their pages
    // The tab widget shows and hides its pages itself, so the control's Visible is not applied
    // here.
    void ApplyVisible() override {}
    void Sync() override {
        auto* pages = dynamic_cast<PageControlPeer*>(PeerOf(Control()->Parent()));
        if (!pages) return;
        int index = pages->Tabs()->indexOf(Widget());
        QString caption = QtText(Control()->Caption());
        // The index is negative when the sheet was never added as a tab; no caption is written
        // then.
        if (index >= 0 && pages->Tabs()->tabText(index) != caption) pages->Tabs()->setTabText(index, caption);
    }
};

class StatusBarPeer : public QtControlPeer {
public:
    StatusBarPeer(TStatusBar* bar, QWidget* parent) : QtControlPeer(bar, new QStatusBar(parent)) {
        Bar()->setSizeGripEnabled(false);
        Text = new QLabel(Bar());
        Text->setTextFormat(Qt::PlainText);
        // Stretch 1 lets the label take the whole width of the bar.
        Bar()->addWidget(Text, 1);
    }

protected:
    QStatusBar* Bar() const { return static_cast<QStatusBar*>(Widget()); }
    void Sync() override {
        auto& bar = *static_cast<TStatusBar*>(Control());
        // Text shows only when SimplePanel is set; otherwise the label is emptied.
        QString text = bar.SimplePanel ? QtText(bar.SimpleText()) : QString();
        if (Text->text() != text) Text->setText(text);
    }

private:
    QLabel* Text;  // part of the widget, not of the state
};

}  // namespace

// Each peer becomes a child QObject of its new widget, and the widget is parented to the given
// parent.
QtControlPeer* MakeToolBarPeer(TToolBar* bar, QWidget* parent) { return new ToolBarPeer(bar, parent); }
QtControlPeer* MakeToolButtonPeer(TToolButton* button, QWidget* parent) { return new ToolButtonPeer(button, parent); }
QtControlPeer* MakePageControlPeer(TPageControl* pages, QWidget* parent) { return new PageControlPeer(pages, parent); }
QtControlPeer* MakeTabSheetPeer(TTabSheet* sheet, QWidget* parent) { return new TabSheetPeer(sheet, parent); }
QtControlPeer* MakeStatusBarPeer(TStatusBar* bar, QWidget* parent) { return new StatusBarPeer(bar, parent); }
