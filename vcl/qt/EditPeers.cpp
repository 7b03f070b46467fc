#include "vcl/qt/EditPeers.h"
#include "vcl/RasterFont.h"
#include "vcl/qt/QtConvert.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <algorithm>

namespace {

// A disabled edit shows the system's grey text on the button face, which reads well,
// instead of the style's pale grey on near white.
const QColor DisabledEditText(109, 109, 109);

// Input beyond the maximal length is refused as the platform's editor refuses it:
// what was just inserted before the caret is cut to fit.
QString FitLength(QString text, int cursor, int maxLength) {
    int excess = int(text.size()) - maxLength;
    if (maxLength <= 0 || excess <= 0) return text;
    int from = std::max(0, cursor - excess);
    text.remove(from, cursor - from);
    if (text.size() > maxLength) text.truncate(maxLength);
    return text;
}

// After the control rewrote the text (a filter), the caret keeps its distance
// from the end of the text, which is where the user was typing.
int KeptCaret(int oldCaret, int oldLength, int newLength) {
    return std::clamp(oldCaret + newLength - oldLength, 0, newLength);
}

class EditPeer : public QtControlPeer {
public:
    EditPeer(TEdit* edit, QWidget* parent) : QtControlPeer(edit, new QLineEdit(parent)) {
        QObject::connect(Line(), &QLineEdit::textEdited, this, [this](const QString& text) {
            const std::string typed = StdText(FitLength(text, Line()->cursorPosition(), Edit().MaxLength));
            UserInput([&](TControl& c) { static_cast<TEdit&>(c).UserSetText(typed); });
        });
    }

    // Entered by the program's focus, the edit selects its text as the tab key does.
    void TakeFocus() override {
        if (!Control()) return;
        QtControlPeer::TakeFocus();
        if (Edit().AutoSelect) Line()->selectAll();
    }

protected:
    QLineEdit* Line() const { return static_cast<QLineEdit*>(Widget()); }
    TEdit& Edit() const { return *static_cast<TEdit*>(Control()); }
    void Sync() override {
        Line()->setReadOnly(Edit().ReadOnly);
        ApplyDisabledColours();
        QString text = QtText(Edit().Text());
        if (Line()->text() == text) return;
        int caret = Line()->cursorPosition(), length = int(Line()->text().size());
        bool typing = InUserInput();
        Line()->setText(text);
        if (typing) Line()->setCursorPosition(KeptCaret(caret, length, int(text.size())));
    }

private:
    void ApplyDisabledColours() {
        QPalette palette = Line()->palette();
        const QColor back = QtColor(clBtnFace);
        if (palette.color(QPalette::Disabled, QPalette::Text) == DisabledEditText &&
            palette.color(QPalette::Disabled, QPalette::Base) == back)
            return;
        palette.setColor(QPalette::Disabled, QPalette::Text, DisabledEditText);
        palette.setColor(QPalette::Disabled, QPalette::Base, back);
        Line()->setPalette(palette);
    }
};

// Where the caret goes when the memo's lines are shown afresh: before the same
// characters as it was, line breaks not counted, since the word wrap moves them.
int CharsAfter(const QString& text, int caret) {
    int n = 0;
    for (int i = caret; i < text.size(); ++i)
        if (text[i] != QLatin1Char('\n')) ++n;
    return n;
}

int CaretBefore(const QString& text, int charsAfter) {
    int pos = int(text.size()), n = 0;
    while (pos > 0 && n < charsAfter)
        if (text[--pos] != QLatin1Char('\n')) ++n;
    return pos;
}

// The memo breaks its own lines; the widget shows exactly those, without wrapping
// again, in the font the memo measured them with, and hands every edit back as the
// whole shown text. The memo keeps its maximal length itself.
class MemoPeer : public QtControlPeer {
public:
    MemoPeer(TMemo* memo, QWidget* parent) : QtControlPeer(memo, new QPlainTextEdit(parent)) {
        Text()->setLineWrapMode(QPlainTextEdit::NoWrap);
        // The platform's memo: a 2-pixel sunken border, then one pixel before the text,
        // the room the memo leaves when it breaks its lines.
        Text()->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        Text()->document()->setDocumentMargin(1);
        QObject::connect(Text(), &QPlainTextEdit::textChanged, this, [this] {
            const std::string shown = StdText(Text()->toPlainText());
            UserInput([&](TControl& c) { static_cast<TMemo&>(c).UserEditShownText(shown); });
        });
    }

protected:
    QPlainTextEdit* Text() const { return static_cast<QPlainTextEdit*>(Widget()); }
    TMemo& Memo() const { return *static_cast<TMemo*>(Control()); }
    // Any other font would show lines longer or shorter than the ones the memo counts.
    QFont ShownFont() const override { return RasterFont(Memo().Font()); }

    void Sync() override {
        TMemo& m = Memo();
        Text()->setReadOnly(m.ReadOnly);
        bool horizontal = m.ScrollBars == ssHorizontal || m.ScrollBars == ssBoth;
        bool vertical = m.ScrollBars == ssVertical || m.ScrollBars == ssBoth;
        Text()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        Text()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        const QString shown = QtText(m.ShownText());
        if (Text()->toPlainText() == shown) return;
        QSignalBlocker block(Text());
        const QString old = Text()->toPlainText();
        const int after = CharsAfter(old, Text()->textCursor().position());
        Text()->setPlainText(shown);
        if (InUserInput()) {
            QTextCursor cursor = Text()->textCursor();
            cursor.setPosition(CaretBefore(shown, after));
            Text()->setTextCursor(cursor);
            // The editor keeps its caret in view when the keystroke's handling ends;
            // the view is settled after that.
            QMetaObject::invokeMethod(Text(), [this] { ShowFirstLineIfAllFit(); }, Qt::QueuedConnection);
        }
    }

private:
    // The caret may sit in the empty line after the memo's last line, below the view;
    // when the memo's own lines all fit, the view shows them from the first.
    void ShowFirstLineIfAllFit() {
        if (!Control()) return;
        QScrollBar* bar = Text()->verticalScrollBar();
        const int scrolled = bar->value();
        if (scrolled == 0) return;
        bar->setValue(0);
        const QTextBlock last = Text()->document()->findBlockByNumber(std::max(0, Memo().LineCount() - 1));
        if (Text()->cursorRect(QTextCursor(last)).bottom() >= Text()->viewport()->height()) bar->setValue(scrolled);
    }
};

class ComboBoxPeer : public QtControlPeer {
public:
    ComboBoxPeer(TComboBox* combo, QWidget* parent) : QtControlPeer(combo, new QComboBox(parent)) {
        Combo()->setEditable(false);
        QObject::connect(Combo(), &QComboBox::activated, this, [this](int index) {
            UserInput([index](TControl& c) { static_cast<TComboBox&>(c).UserChoose(index); });
        });
    }

protected:
    QComboBox* Combo() const { return static_cast<QComboBox*>(Widget()); }
    void Sync() override {
        auto& c = *static_cast<TComboBox*>(Control());
        QSignalBlocker block(Combo());
        QStringList items;
        for (const std::string& item : c.Items()) items << QtText(item);
        bool same = Combo()->count() == items.size();
        for (int i = 0; same && i < Combo()->count(); ++i) same = Combo()->itemText(i) == items[i];
        if (!same) {
            Combo()->clear();
            Combo()->addItems(items);
        }
        if (Combo()->currentIndex() != c.ItemIndex()) Combo()->setCurrentIndex(c.ItemIndex());
    }
};

}  // namespace

QtControlPeer* MakeEditPeer(TEdit* edit, QWidget* parent) { return new EditPeer(edit, parent); }
QtControlPeer* MakeMemoPeer(TMemo* memo, QWidget* parent) { return new MemoPeer(memo, parent); }
QtControlPeer* MakeComboBoxPeer(TComboBox* combo, QWidget* parent) { return new ComboBoxPeer(combo, parent); }
