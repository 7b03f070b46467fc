// The conclusion memo: its lines as it shows them at its width, the five-line rule,
// and the user's edits in a peer that shows those lines.
#include "LurixFixture.h"
#include "route-designer/Unit1.h"
#include "vcl/GuiSupport.h"
#include "vcl/RasterFont.h"
#include <QFontMetrics>
#include <functional>

namespace {

// Words without hyphens or slashes, so the only break opportunities are the blanks.
const std::string Paragraph =
    "Naměřené hodnoty odpovídají výpočtu a trasa vyhovuje požadavkům na přenos signálu s rezervou "
    "tří decibelů, disperze zůstává v mezích normy pro zvolenou přenosovou rychlost a útlum konektorů "
    "je zanedbatelný vůči útlumu vlákna, takže zesilovač by bylo možné vynechat bez ztráty kvality "
    "spojení na celé délce trasy mezi zdrojem a detektorem v laboratoři.";

std::string Repeat(const std::string& s, int n) {
    std::string all;
    for (int i = 0; i < n; ++i) all += s;
    return all;
}

class MemoWrapTest : public LurixTest {
protected:
    void SetUp() override {
        Start();
        EnsureGuiApplication();
    }
    TMemo* Memo() const { return Form1->Memo1; }
    // Pixels of a text in the memo's font, measured apart from the memo's layout.
    int Pixels(const std::string& text) const {
        return QFontMetrics(RasterFont(Memo()->Font())).horizontalAdvance(QString::fromStdString(text));
    }
    static std::string FirstWord(const std::string& line) { return line.substr(0, line.find(' ')); }
    static std::string WithoutTrailingBlanks(std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
};

TEST_F(MemoWrapTest, TheConclusionWrapsInsideItsFrameAtWordsAsLateAsTheyFit) {
    // 667 pixels less a frame of 2 and a margin of 1 on each side.
    EXPECT_EQ(Memo()->WrapWidth(), 661);
    Memo()->UserSetText(Paragraph.substr(0, 300));
    const std::vector<std::string> lines = Memo()->Lines();
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        joined += lines[i];
        EXPECT_LE(Pixels(WithoutTrailingBlanks(lines[i])), 661);
        if (i + 1 < lines.size()) {
            // The blank stays at the end of the line, and the next word would not fit.
            EXPECT_EQ(lines[i].back(), ' ');
            EXPECT_GT(Pixels(lines[i] + FirstWord(lines[i + 1])), 661);
        }
    }
    // The wrap adds no characters: the text is the lines put together.
    EXPECT_EQ(joined, Paragraph.substr(0, 300));
    EXPECT_EQ(Memo()->WindowText(), Paragraph.substr(0, 300));
}

TEST_F(MemoWrapTest, AWordLongerThanTheLineIsBrokenInsideIt) {
    Memo()->UserSetText(std::string(200, 'W'));
    const std::vector<std::string> lines = Memo()->Lines();
    ASSERT_GE(lines.size(), 3u);
    std::size_t letters = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        letters += lines[i].size();
        EXPECT_LE(Pixels(lines[i]), 661);
        if (i + 1 < lines.size()) {
            EXPECT_GT(Pixels(lines[i] + "W"), 661);
        }
    }
    EXPECT_EQ(letters, 200u);
}

TEST_F(MemoWrapTest, LineEndsTypedStayLineEndsAndTheShownTextMarksEveryLine) {
    Memo()->UserSetText("první\r\n\r\n" + Paragraph.substr(0, 200) + "\r\n");
    const std::vector<std::string>& lines = Memo()->Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "první");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2] + lines[3], Paragraph.substr(0, 200));
    // A peer shows the empty line after the final line end too, where the caret waits.
    EXPECT_EQ(Memo()->ShownText(), "první\n\n" + lines[2] + "\n" + lines[3] + "\n");
    // Text is the lines each with CR LF, the wrap's breaks included.
    EXPECT_EQ(Memo()->Text(), "první\r\n\r\n" + lines[2] + "\r\n" + lines[3] + "\r\n");
}

struct FiveLineCase {
    const char* Name;
    std::string Typed;
    std::vector<std::string> Lines;  // what stays
    std::string Text;                // the memo's own text afterwards
};

void PrintTo(const FiveLineCase& c, std::ostream* os) { *os << c.Name; }

class FiveLineRuleTest : public MemoWrapTest, public ::testing::WithParamInterface<FiveLineCase> {};

TEST_P(FiveLineRuleTest, NoMoreThanFiveLinesStay) {
    const FiveLineCase& c = GetParam();
    Memo()->UserSetText(c.Typed);
    EXPECT_EQ(Memo()->Lines(), c.Lines);
    EXPECT_EQ(Memo()->WindowText(), c.Text);
}

const std::vector<std::string> OneToFive{"1", "2", "3", "4", "5"};

INSTANTIATE_TEST_SUITE_P(
    Typed, FiveLineRuleTest,
    ::testing::Values(
        FiveLineCase{"FiveLinesStay", "1\r\n2\r\n3\r\n4\r\n5", OneToFive, "1\r\n2\r\n3\r\n4\r\n5"},
        // The empty line after the fifth line end is not counted; the caret waits there.
        FiveLineCase{"LineEndAfterTheFifth", "1\r\n2\r\n3\r\n4\r\n5\r\n", OneToFive, "1\r\n2\r\n3\r\n4\r\n5\r\n"},
        // Five lines, not six: the sixth goes at once, its line end stays with the fifth.
        FiveLineCase{"TextOnTheSixthLine", "1\r\n2\r\n3\r\n4\r\n5\r\nf", OneToFive, "1\r\n2\r\n3\r\n4\r\n5\r\n"},
        // Each deletion raises the change again, until five are left.
        FiveLineCase{"PasteOfEightLines", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n", OneToFive,
                     "1\r\n2\r\n3\r\n4\r\n5\r\n"},
        FiveLineCase{"EmptyLinesCount", "\r\n\r\n\r\n\r\n5\r\n6", {"", "", "", "", "5"}, "\r\n\r\n\r\n\r\n5\r\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FiveLineRuleTest, AParagraphLongerThanFiveShownLinesIsCutAtTheFifth) {
    const std::string typed = Repeat(Paragraph + " ", 2);
    Memo()->UserSetText(typed);
    const std::vector<std::string> lines = Memo()->Lines();
    ASSERT_EQ(lines.size(), 5u);
    std::string kept;
    for (const std::string& line : lines) kept += line;
    // What is left is the beginning of what was typed, as far as five lines show it.
    EXPECT_EQ(Memo()->WindowText(), kept);
    EXPECT_EQ(typed.substr(0, kept.size()), kept);
}

TEST_F(MemoWrapTest, TheUserCannotTypeBeyondFiveHundredFiftyCharacters) {
    // Narrow letters: 550 of them take fewer than five lines.
    Memo()->UserSetText(std::string(600, 'i'));
    EXPECT_EQ(Memo()->WindowText(), std::string(550, 'i'));
    EXPECT_LE(Memo()->LineCount(), 5);
    // Czech letters count as one character each, a line end as two.
    Memo()->UserSetText(std::string(546, 'i') + "řřř\r\nx");
    EXPECT_EQ(Memo()->WindowText(), std::string(546, 'i') + "řřř");
    Memo()->UserSetText(std::string(547, 'i') + "ř\r\n");
    EXPECT_EQ(Memo()->WindowText(), std::string(547, 'i') + "ř\r\n");
}

std::string Joined(const std::vector<std::string>& lines, const std::string& between) {
    std::string all;
    for (std::size_t i = 0; i < lines.size(); ++i) all += (i ? between : "") + lines[i];
    return all;
}

// The user's edits as a peer reports them: its whole shown text after each edit.
struct ShownEditCase {
    const char* Name;
    // Both from the lines shown before the edit, a single typed paragraph.
    std::function<std::string(std::vector<std::string> lines)> Shown;
    std::function<std::string(std::vector<std::string> lines)> Text;
};

void PrintTo(const ShownEditCase& c, std::ostream* os) { *os << c.Name; }

class ShownEditTest : public MemoWrapTest, public ::testing::WithParamInterface<ShownEditCase> {};

TEST_P(ShownEditTest, EditsOfTheShownLinesChangeTheTextAsTyped) {
    Memo()->UserSetText(Paragraph.substr(0, 250));
    const std::vector<std::string> lines = Memo()->Lines();
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(Memo()->ShownText(), Joined(lines, "\n"));
    Memo()->UserEditShownText(GetParam().Shown(lines));
    EXPECT_EQ(Memo()->WindowText(), GetParam().Text(lines));
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ShownEditTest,
    ::testing::Values(
        // The breaks of the wrap are no characters of the text.
        ShownEditCase{"TypedAtTheStartOfTheSecondLine",
                      [](auto l) { return l[0] + "\nX" + l[1] + "\n" + l[2]; },
                      [](auto l) { return l[0] + "X" + l[1] + l[2]; }},
        ShownEditCase{"ReturnTypedInsideALine",
                      [](auto l) { return l[0] + "\n" + l[1].insert(3, "\n") + "\n" + l[2]; },
                      [](auto l) { return l[0] + l[1].insert(3, "\r\n") + l[2]; }},
        ShownEditCase{"ReturnTypedAtTheEnd", [](auto l) { return Joined(l, "\n") + "\n"; },
                      [](auto l) { return Joined(l, "") + "\r\n"; }},
        ShownEditCase{"SecondLineCut", [](auto l) { return l[0] + "\n" + l[2]; },
                      [](auto l) { return l[0] + l[2]; }},
        // Backspace at the start of a wrapped line takes the blank before the break.
        ShownEditCase{"BreakOfTheWrapTakenAway", [](auto l) { return l[0] + l[1] + "\n" + l[2]; },
                      [](auto l) { return l[0].substr(0, l[0].size() - 1) + l[1] + l[2]; }},
        // A paste comes with the platform's line ends.
        ShownEditCase{"PasteWithCrLf", [](auto l) { return Joined(l, "\n") + "\r\nA\r\nB"; },
                      [](auto l) { return Joined(l, "") + "\r\nA\r\nB"; }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MemoWrapTest, TakingAwayATypedLineEndJoinsTheLines) {
    Memo()->UserSetText("první\r\ndruhý");
    EXPECT_EQ(Memo()->ShownText(), "první\ndruhý");
    Memo()->UserEditShownText("prvnídruhý");
    EXPECT_EQ(Memo()->WindowText(), "prvnídruhý");
}

}  // namespace
