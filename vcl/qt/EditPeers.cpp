#include "vcl/qt/EditPeers.h"
#include "vcl/qt/QtConvert.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <algorithm>

namespace {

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

protected:
    QLineEdit* Line() const { return static_cast<QLineEdit*>(Widget()); }
    TEdit& Edit() const { return *static_cast<TEdit*>(Control()); }
    void Sync() override {
        Line()->setReadOnly(Edit().ReadOnly);
        QString text = QtText(Edit().Text());
        if (Line()->text() == text) return;
        int caret = Line()->cursorPosition(), length = int(Line()->text().size());
        bool typing = InUserInput();
        Line()->setText(text);
        if (typing) Line()->setCursorPosition(KeptCaret(caret, length, int(text.size())));
    }
};

// The widget's text as the memo's lines: a line end at the very end starts no line.
std::vector<std::string> WidgetLines(const QString& text) {
    QStringList parts = text.split(QLatin1Char('\n'));
    if (!parts.isEmpty() && parts.back().isEmpty()) parts.removeLast();
    std::vector<std::string> lines;
    for (const QString& p : parts) lines.push_back(StdText(p));
    return lines;
}

class MemoPeer : public QtControlPeer {
public:
    MemoPeer(TMemo* memo, QWidget* parent) : QtControlPeer(memo, new QPlainTextEdit(parent)) {
        QObject::connect(Text(), &QPlainTextEdit::textChanged, this, [this] { Typed(); });
    }

protected:
    QPlainTextEdit* Text() const { return static_cast<QPlainTextEdit*>(Widget()); }
    TMemo& Memo() const { return *static_cast<TMemo*>(Control()); }

    void Typed() {
        if (!Control()) return;
        QString text = Text()->toPlainText();
        QString fitted = FitLength(text, Text()->textCursor().position(), Memo().MaxLength);
        std::string typed = StdText(fitted);
        // The class library ends lines with CR LF.
        std::string crlf;
        for (char ch : typed) {
            if (ch == '\n') crlf += '\r';
            crlf += ch;
        }
        if (fitted != text) ShowText(fitted, true);
        UserInput([&](TControl& c) { static_cast<TMemo&>(c).UserSetText(crlf); });
    }

    void ShowText(const QString& text, bool keepCaret) {
        QSignalBlocker block(Text());
        int caret = Text()->textCursor().position();
        int length = int(Text()->toPlainText().size());
        Text()->setPlainText(text);
        if (keepCaret) {
            QTextCursor cursor = Text()->textCursor();
            cursor.setPosition(KeptCaret(caret, length, int(text.size())));
            Text()->setTextCursor(cursor);
        }
    }

    void Sync() override {
        TMemo& m = Memo();
        Text()->setReadOnly(m.ReadOnly);
        bool horizontal = m.ScrollBars == ssHorizontal || m.ScrollBars == ssBoth;
        bool vertical = m.ScrollBars == ssVertical || m.ScrollBars == ssBoth;
        Text()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        Text()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // A horizontal scroll bar turns the wrapping off, as on the platform.
        auto wrap = m.WordWrap && !horizontal ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
        if (Text()->lineWrapMode() != wrap) Text()->setLineWrapMode(wrap);
        if (WidgetLines(Text()->toPlainText()) == m.Lines()) return;
        QStringList lines;
        for (const std::string& line : m.Lines()) lines << QtText(line);
        ShowText(lines.join(QLatin1Char('\n')), InUserInput());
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
