/*
 * Qt peers for labels, buttons, speed buttons, panels, group boxes, radio buttons and plain
 * containers. Each peer makes its Qt widget under the given parent and hands it to QtControlPeer.
 * Sync copies the control's caption and state into the widget, writing a value only when it
 * differs. Clicks reach the control as a UserClick call passed through UserInput. Panel and group
 * box widgets paint their own captions from a Caption field that the peer sets, repainting only
 * when it changes. The factory functions at the end are the names this file exports.
 */
#include "vcl/qt/StdPeers.h"
#include "vcl/qt/Icons.h"
#include "vcl/qt/QtConvert.h"
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

class LabelPeer : public QtControlPeer {
public:
    LabelPeer(TLabel* label, QWidget* parent) : QtControlPeer(label, new QLabel(parent)) {
        // Plain text keeps a caption from being read as rich text.
        Text()->setTextFormat(Qt::PlainText);
        Text()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

protected:
    QLabel* Text() const { return static_cast<QLabel*>(Widget()); }
    const TLabel& Label() const { return *static_cast<TLabel*>(Control()); }
    // A transparent label leaves its background unpainted.
    bool PaintsColor() const override { return !Label().Transparent; }
    // An auto-sized label takes the size of its text, so geometry waits for the font.
    void ApplyGeometry() override {
        // The base geometry applies only to labels that are not auto-sized or that have an
        // alignment. An auto-sized, unaligned label is placed in Sync instead.
        if (!Label().AutoSize || Label().Align() != alNone) QtControlPeer::ApplyGeometry();
    }
    void Sync() override {
        QString text = QtMultiLineText(Label().Caption());
        if (Text()->text() != text) Text()->setText(text);
        if (Label().AutoSize && Label().Align() == alNone) {
            // The position comes from Left and Top, and the size from the text's size hint.
            // Example: Left 10 and Top 20 with a 60 by 15 hint gives the rectangle (10, 20, 60,
            // 15).
            QRect r(QPoint(Label().Left(), Label().Top()), Text()->sizeHint());
            if (Text()->geometry() != r) Text()->setGeometry(r);
        }
    }
};

class ButtonPeer : public QtControlPeer {
public:
    ButtonPeer(TButton* button, QWidget* parent) : QtControlPeer(button, new QPushButton(parent)) {
        // A focused button does not become the dialog's default, so Enter does not press whichever
        // button has the focus.
        Push()->setAutoDefault(false);
        QObject::connect(Push(), &QPushButton::clicked, this, [this] { UserInput([](TControl& c) { c.UserClick(); }); });
    }

protected:
    QPushButton* Push() const { return static_cast<QPushButton*>(Widget()); }
    void Sync() override {
        QString text = QtText(Control()->Caption());
        if (Push()->text() != text) Push()->setText(text);
        // Only bit buttons show a glyph.
        if (auto* bit = dynamic_cast<TBitBtn*>(Control())) ShowGlyph(Push(), bit->Glyph);
    }
};

class SpeedButtonPeer : public QtControlPeer {
public:
    SpeedButtonPeer(TSpeedButton* button, QWidget* parent) : QtControlPeer(button, new QToolButton(parent)) {
        Tool()->setIconSize(QSize(16, 16));
        Tool()->setFocusPolicy(Qt::NoFocus);  // speed buttons never take the focus
        QObject::connect(Tool(), &QToolButton::clicked, this, [this] { UserInput([](TControl& c) { c.UserClick(); }); });
    }

protected:
    QToolButton* Tool() const { return static_cast<QToolButton*>(Widget()); }
    void Sync() override {
        auto& b = *static_cast<TSpeedButton*>(Control());
        Tool()->setAutoRaise(b.Flat);
        ShowGlyph(Tool(), b.Glyph);
        QString text = QtText(b.Caption());
        if (Tool()->text() != text) Tool()->setText(text);
        // With no caption the button shows only its icon. With a caption but no icon it shows only
        // the text. With both, the text sits beside the icon.
        Qt::ToolButtonStyle style = text.isEmpty() ? Qt::ToolButtonIconOnly
                                    : Tool()->icon().isNull() ? Qt::ToolButtonTextOnly
                                                              : Qt::ToolButtonTextBesideIcon;
        Tool()->setToolButtonStyle(style);
    }
};

// A panel draws its bevel and its caption in the middle, as the class library's does.
class PanelWidget : public QFrame {
public:
    using QFrame::QFrame;
    // Set by PanelPeer::Sync; drawn centred inside the frame.
    QString Caption;

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        // With an empty caption only the frame is drawn.
        if (Caption.isEmpty()) return;
        QPainter painter(this);
        painter.drawText(contentsRect(), Qt::AlignCenter, Caption);
    }
};

class PanelPeer : public QtControlPeer {
public:
    PanelPeer(TPanel* panel, QWidget* parent) : QtControlPeer(panel, new PanelWidget(parent)) {}

protected:
    bool PaintsColor() const override { return true; }
    void Sync() override {
        auto* w = static_cast<PanelWidget*>(Widget());
        auto& p = *static_cast<TPanel*>(Control());
        // No outer bevel means no frame; raised and every other bevel value map to a raised or a
        // sunken panel.
        int shape = p.BevelOuter == bvNone    ? int(QFrame::NoFrame)
                    : p.BevelOuter == bvRaised ? QFrame::Panel | QFrame::Raised
                                               : QFrame::Panel | QFrame::Sunken;
        if (w->frameStyle() != shape) w->setFrameStyle(shape);
        QString caption = QtText(p.Caption());
        if (w->Caption != caption) {
            w->Caption = caption;
            // A changed caption needs a repaint, because the text is drawn only in paintEvent.
            w->update();
        }
    }
};

// A group box as the class library draws it: an etched frame whose top line runs
// through the middle of the caption, so the controls placed just below the caption
// stay inside the frame.
class GroupBoxWidget : public QWidget {
public:
    using QWidget::QWidget;
    QString Caption;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFontMetrics metrics(font());
        // The frame's top edge moves down to the caption's middle. Example: a font height of 16
        // puts it at y 7.
        const QRect frame = rect().adjusted(0, metrics.height() / 2 - 1, 0, 0);
        p.setPen(palette().color(QPalette::Mid));
        // A mid-colour rectangle with a light one offset by a pixel gives the etched line.
        p.drawRect(frame.adjusted(0, 0, -2, -2));
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(frame.adjusted(1, 1, -1, -1));
        if (Caption.isEmpty()) return;
        const QRect text(8, 0, metrics.horizontalAdvance(Caption), metrics.height());
        // Filling the caption's area with the window colour hides the frame line behind the text,
        // which starts 8 pixels from the left.
        p.fillRect(text, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Caption);
    }
};

class GroupBoxPeer : public QtControlPeer {
public:
    GroupBoxPeer(TGroupBox* box, QWidget* parent) : QtControlPeer(box, new GroupBoxWidget(parent)) {}

protected:
    bool PaintsColor() const override { return true; }
    void Sync() override {
        auto* w = static_cast<GroupBoxWidget*>(Widget());
        QString caption = QtText(Control()->Caption());
        if (w->Caption != caption) {
            w->Caption = caption;
            w->update();
        }
    }
};

// The control keeps the radio group exclusive; the widget never changes its own check.
class RadioWidget : public QRadioButton {
public:
    // Without auto-exclusivity Qt does not uncheck the sibling radio buttons itself.
    explicit RadioWidget(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

protected:
    // Left empty, so a click emits clicked without toggling the check; Sync later sets the check
    // from the control.
    void nextCheckState() override {}
};

class RadioButtonPeer : public QtControlPeer {
public:
    RadioButtonPeer(TRadioButton* radio, QWidget* parent) : QtControlPeer(radio, new RadioWidget(parent)) {
        QObject::connect(Radio(), &QRadioButton::clicked, this, [this] { UserInput([](TControl& c) { c.UserClick(); }); });
    }

protected:
    QRadioButton* Radio() const { return static_cast<QRadioButton*>(Widget()); }
    void Sync() override {
        auto& r = *static_cast<TRadioButton*>(Control());
        // The check always follows the control's Checked value.
        if (Radio()->isChecked() != r.Checked()) Radio()->setChecked(r.Checked());
        QString text = QtText(r.Caption());
        if (Radio()->text() != text) Radio()->setText(text);
    }
};

class ContainerPeer : public QtControlPeer {
public:
    // A bare QWidget that draws nothing of its own and only holds children.
    ContainerPeer(TControl* control, QWidget* parent) : QtControlPeer(control, new QWidget(parent)) {}
};

}  // namespace

QtControlPeer* MakeLabelPeer(TLabel* label, QWidget* parent) { return new LabelPeer(label, parent); }
QtControlPeer* MakeButtonPeer(TButton* button, QWidget* parent) { return new ButtonPeer(button, parent); }
QtControlPeer* MakeSpeedButtonPeer(TSpeedButton* button, QWidget* parent) { return new SpeedButtonPeer(button, parent); }
QtControlPeer* MakePanelPeer(TPanel* panel, QWidget* parent) { return new PanelPeer(panel, parent); }
QtControlPeer* MakeGroupBoxPeer(TGroupBox* box, QWidget* parent) { return new GroupBoxPeer(box, parent); }
QtControlPeer* MakeRadioButtonPeer(TRadioButton* radio, QWidget* parent) { return new RadioButtonPeer(radio, parent); }
QtControlPeer* MakeContainerPeer(TControl* control, QWidget* parent) { return new ContainerPeer(control, parent); }
