// Edits, buttons, labels, combo boxes, radio buttons and memos on screen: what the
// user does through Qt's own input reaches the control, and what the program sets
// shows in the widget.
#include "tests/qt/WidgetTestSupport.h"
#include "vcl/RasterFont.h"
#include "vcl/StdCtrls.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cctype>

namespace {

struct StdPeersTest : FormFixture {
    template <class T> T* Make(const char* name, int left, int top, int width, int height) {
        auto* c = new T(form, form);
        c->Name = name;
        c->SetBounds(left, top, width, height);
        return c;
    }
};

// A filter as the programs write them: the change handler keeps the digits only.
void KeepDigits(TEdit* edit) {
    std::string digits;
    for (char ch : edit->Text())
        if (std::isdigit(static_cast<unsigned char>(ch))) digits += ch;
    edit->SetText(digits);
}

TEST_F(StdPeersTest, TypedTextReachesTheEditAndAFilterShowsWithTheCaretInPlace) {
    auto* edit = Make<TEdit>("Edit1", 10, 10, 120, 21);
    std::vector<std::string> changes;
    edit->OnChange = [&](TObject*) {
        changes.push_back(edit->Text());
        KeepDigits(edit);
    };
    Show();
    auto* line = Find<QLineEdit>("Edit1");
    line->setFocus();

    QTest::keyClicks(line, "1a2");
    EXPECT_EQ(edit->Text(), "12");
    EXPECT_EQ(line->text(), "12");
    EXPECT_EQ(line->cursorPosition(), 2);

    // A dropped character in the middle leaves the caret where the user typed.
    line->setCursorPosition(1);
    QTest::keyClicks(line, "x5");
    EXPECT_EQ(edit->Text(), "152");
    EXPECT_EQ(line->text(), "152");
    EXPECT_EQ(line->cursorPosition(), 2);
    EXPECT_EQ(changes.front(), "1") << "each keystroke raises the change event";

    edit->SetText("987");
    EXPECT_EQ(line->text(), "987");
}

TEST_F(StdPeersTest, AnEditRefusesInputBeyondItsMaximalLength) {
    auto* edit = Make<TEdit>("Edit1", 10, 10, 120, 21);
    edit->MaxLength = 3;
    Show();
    auto* line = Find<QLineEdit>("Edit1");
    QTest::keyClicks(line, "12345");
    EXPECT_EQ(edit->Text(), "123");
    EXPECT_EQ(line->text(), "123");
}

// The component editor's unused fields: a "-" in a disabled edit stays legible.
TEST_F(StdPeersTest, ADisabledEditShowsItsTextInGreyOnTheButtonFace) {
    auto* edit = Make<TEdit>("Edit4", 10, 10, 120, 21);
    edit->SetText("-");
    edit->SetEnabled(false);
    Show();
    auto* line = Find<QLineEdit>("Edit4");
    ASSERT_FALSE(line->isEnabled());
    const QPalette palette = line->palette();
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Text), QColor(109, 109, 109));
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Base), QColor(240, 240, 240));
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Text), QColor(Qt::black)) << "enabled: the font's colour";

    const QImage shot = line->grab().toImage();
    int darkest = 255;
    for (int y = 3; y < shot.height() - 3; ++y)
        for (int x = 3; x < shot.width() - 3; ++x) darkest = std::min(darkest, qGray(shot.pixel(x, y)));
    EXPECT_LT(darkest, 150) << "the style's own disabled text is a pale 190";
    EXPECT_EQ(shot.pixelColor(shot.width() - 10, shot.height() / 2), QColor(240, 240, 240));
}

TEST_F(StdPeersTest, AClickReachesTheButtonOnlyWhileItIsEnabledAndVisible) {
    auto* button = Make<TButton>("Button1", 10, 40, 75, 25);
    button->SetCaption("Zpracuj vstupní hodnoty");
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    Show();
    auto* push = Find<QPushButton>("Button1");
    EXPECT_EQ(push->text(), QString::fromUtf8("Zpracuj vstupní hodnoty"));
    EXPECT_EQ(push->geometry(), QRect(10, 40, 75, 25));

    QTest::mouseClick(push, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);

    button->SetEnabled(false);
    EXPECT_FALSE(push->isEnabled());
    QTest::mouseClick(push, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);

    button->SetVisible(false);
    EXPECT_TRUE(push->isHidden());
}

TEST_F(StdPeersTest, ALabelShowsItsCzechCaptionInItsFont) {
    auto* label = Make<TLabel>("Result", 10, 80, 50, 13);
    label->SetCaption("Příliš žluťoučký kůň");
    label->SetFontColor(clRed);
    label->SetFontStyle(fsBold | fsUnderline);
    label->SetFontSize(12);
    Show();
    auto* text = Find<QLabel>("Result");
    EXPECT_EQ(text->text(), QString::fromUtf8("Příliš žluťoučký kůň"));
    EXPECT_TRUE(text->font().bold());
    EXPECT_TRUE(text->font().underline());
    EXPECT_EQ(text->font().pointSize(), 12);
    EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Auto-sized: as wide as its text, wherever the form put it.
    EXPECT_EQ(text->pos(), QPoint(10, 80));
    EXPECT_EQ(text->width(), text->sizeHint().width());

    label->SetCaption("0");
    EXPECT_EQ(text->text(), "0");
    // The verdict's LF CR ends one line and leaves no CR to be drawn.
    label->SetCaption("na 369 km,\n\rnebo");
    EXPECT_EQ(text->text(), QString::fromUtf8("na 369 km,\nnebo"));
    label->Hide();
    EXPECT_TRUE(text->isHidden());
}

TEST_F(StdPeersTest, TheUsersChoiceRaisesTheSelectionEventAndTheProgramsDoesNot) {
    auto* combo = Make<TComboBox>("ComboBox2", 10, 10, 145, 21);
    int selections = 0;
    combo->OnSelect = [&](TObject*) { ++selections; };
    Show();
    auto* box = Find<QComboBox>("ComboBox2");
    EXPECT_FALSE(box->isEditable());

    combo->SetItems({"55Mbps ", "155Mbps", "622Mbps"});
    combo->SetItemIndex(0);
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0), "55Mbps ") << "the trailing blank is part of the item";
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(selections, 0);

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(selections, 1);

    combo->ClearItems();
    EXPECT_EQ(box->count(), 0);
    EXPECT_EQ(box->currentIndex(), -1);
}

TEST_F(StdPeersTest, ClickingARadioButtonSelectsItAndClearsItsSiblings) {
    auto* group = Make<TGroupBox>("GroupBox2", 10, 10, 200, 100);
    group->SetCaption("Vstupní vektor Sin ");
    auto radio = [&](const char* name, int top) {
        auto* r = new TRadioButton(form, group);
        r->Name = name;
        r->SetBounds(10, top, 20, 17);
        return r;
    };
    TRadioButton* first = radio("Sin1", 20);
    TRadioButton* second = radio("Sin2", 45);
    first->SetChecked(true);
    int clicks = 0;
    second->OnClick = [&](TObject*) { ++clicks; };
    Show();
    auto* firstWidget = Find<QRadioButton>("Sin1");
    auto* secondWidget = Find<QRadioButton>("Sin2");
    EXPECT_EQ(secondWidget->mapTo(window, QPoint(0, 0)), QPoint(20, 55)) << "placed inside the group box";
    EXPECT_TRUE(firstWidget->isChecked());

    QTest::mouseClick(secondWidget, Qt::LeftButton);
    EXPECT_TRUE(second->Checked());
    EXPECT_FALSE(first->Checked());
    EXPECT_TRUE(secondWidget->isChecked());
    EXPECT_FALSE(firstWidget->isChecked());
    EXPECT_EQ(clicks, 1);

    // A click on the selected button changes nothing, and the widget stays checked.
    QTest::mouseClick(secondWidget, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(secondWidget->isChecked());
}

// The lines on screen, one per line of the widget.
std::vector<std::string> ShownLines(QPlainTextEdit* text) {
    std::vector<std::string> lines;
    for (const QString& line : text->toPlainText().split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
    return lines;
}

TEST_F(StdPeersTest, AMemoShowsTheLinesItBrokeAndTakesTheUsersTyping) {
    auto* memo = Make<TMemo>("Memo1", 10, 10, 100, 120);
    Show();
    auto* text = Find<QPlainTextEdit>("Memo1");
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::NoWrap) << "the memo wraps, not the widget";

    memo->AddLine("první");
    memo->AddLine("druhý");
    EXPECT_EQ(text->toPlainText(), QString::fromUtf8("první\ndruhý\n"));

    // Too long for 100 pixels: the memo breaks it, the widget shows its lines.
    memo->SetText("Trasa pro laboratorní úlohu z optických vláken");
    ASSERT_GT(memo->LineCount(), 1);
    EXPECT_EQ(ShownLines(text), memo->Lines());
    // Drawn in the font the memo measured them with, inside a 2-pixel border: each
    // line fits the room the memo broke it for, and the widget has that room.
    EXPECT_EQ(text->font(), RasterFont(memo->Font()));
    EXPECT_EQ(text->frameWidth(), 2);
    const int room = text->viewport()->width() - 2 * int(text->document()->documentMargin());
    EXPECT_EQ(room, memo->WrapWidth());
    for (const std::string& line : memo->Lines())
        EXPECT_LE(text->fontMetrics().horizontalAdvance(QString::fromStdString(line)), room) << line;

    // Typing at the end goes on the last line, however the words wrap.
    text->setFocus();
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, " a kabelu");
    EXPECT_EQ(memo->WindowText(), "Trasa pro laboratorní úlohu z optických vláken a kabelu");
    EXPECT_EQ(ShownLines(text), memo->Lines());
    EXPECT_EQ(text->textCursor().position(), text->toPlainText().size());
}

// The main window's conclusion, with its rule: at most five lines.
TMemo* MakeConclusion(StdPeersTest& test, int width, int height) {
    auto* memo = test.Make<TMemo>("Memo1", 10, 10, width, height);
    memo->MaxLength = 550;
    memo->OnChange = [memo](TObject*) {
        if (memo->LineCount() > 5) memo->DeleteLine(5);
    };
    return memo;
}

// Five lines, each ended, and a sixth begun.
void TypeSixLines(QPlainTextEdit* text) {
    text->setFocus();
    for (const char* line : {"a", "b", "c", "d", "e"}) {
        QTest::keyClicks(text, line);
        QTest::keyClick(text, Qt::Key_Return);
    }
    QTest::keyClicks(text, "f");
}

TEST_F(StdPeersTest, TheConclusionKeepsFiveLinesAndItsMaximalLength) {
    auto* memo = MakeConclusion(*this, 300, 120);
    Show();
    auto* text = Find<QPlainTextEdit>("Memo1");
    TypeSixLines(text);
    EXPECT_EQ(memo->Lines(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(text->toPlainText(), "a\nb\nc\nd\ne\n");

    memo->MaxLength = 12;
    memo->SetText("");
    QTest::keyClicks(text, "abcdefghijklmnop");
    EXPECT_EQ(memo->WindowText(), "abcdefghijkl");
    EXPECT_EQ(text->toPlainText(), "abcdefghijkl");
}

struct ConclusionViewCase {
    const char* Name;
    int Height;
    bool FirstLineShown;
};

void PrintTo(const ConclusionViewCase& c, std::ostream* os) { *os << c.Name; }

struct ConclusionViewTest : StdPeersTest, ::testing::WithParamInterface<ConclusionViewCase> {};

// The caret stays in the empty line after the fifth, below the view. When the five
// lines fit, the view shows them from the first; otherwise it keeps to the caret.
TEST_P(ConclusionViewTest, AfterTheCutTheViewShowsTheFirstLineWhenAllLinesFit) {
    const ConclusionViewCase& c = GetParam();
    TMemo* memo = MakeConclusion(*this, 667, c.Height);
    Show();
    auto* text = Find<QPlainTextEdit>("Memo1");
    TypeSixLines(text);
    QApplication::processEvents();
    ASSERT_EQ(memo->Lines(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    const int topLine = text->cursorForPosition(QPoint(2, 2)).blockNumber();
    EXPECT_EQ(topLine == 0, c.FirstLineShown) << "line " << topLine + 1 << " at the top";
    EXPECT_EQ(text->textCursor().position(), text->toPlainText().size()) << "the caret stays at the end";
}

INSTANTIATE_TEST_SUITE_P(Heights, ConclusionViewTest,
                         ::testing::Values(ConclusionViewCase{"FiveLinesFitAsInTheMainWindow", 78, true},
                                           ConclusionViewCase{"ThreeLinesFit", 50, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(StdPeersTest, AReadOnlyListWithAVerticalScrollBar) {
    auto* memo = Make<TMemo>("hod_soub", 10, 10, 120, 60);
    memo->ReadOnly = true;
    memo->ScrollBars = ssVertical;
    memo->SetText("0,273\r\n0,281\r\n");
    Show();
    auto* text = Find<QPlainTextEdit>("hod_soub");
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text->toPlainText(), "0,273\n0,281\n") << "the empty line after the last line end";
    QTest::keyClicks(text, "9");
    EXPECT_EQ(memo->LineCount(), 2);
}

}  // namespace
