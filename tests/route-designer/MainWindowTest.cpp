// The main window's route buttons, the about box and the completeness test of the drawing.
#include "LurixFixture.h"
#include "route-designer/RouteStore.h"
#include "route-designer/Unit1.h"
#include <optional>
#include <vector>

namespace {

// The scripted user must match these texts exactly for its answer to be used.
const std::string NewRouteQuestion = "Opravdu chcete vymazat celou optickou trasu ?";
const std::string OpenRouteQuestion =
    "Tímto vymažete stávající optickou trasu a načtete novou ze souboru, opravdu chcete pokračovat ?";
const std::string RouteFilter = "Optická trasa (*.trasa)|*.trasa";

// Texts of a second route file, unlike those of the route already shown.
std::array<std::string, 11> NewTexts(int i) {
    // The "new " prefix lets the column checks tell the second file's texts from those of the
    // route already shown.
    auto texts = RouteTexts(i);
    for (auto& t : texts) t = "new " + t;
    return texts;
}

class MainWindowTest : public LurixTest {
protected:
    void SetUp() override { Start(); }
    // A route of count fixture elements, opened through the button.
    void HaveRoute(int count) {
        // A count of 0 writes and opens nothing, so the grid keeps the single empty column left by
        // Start.
        if (count > 0) {
            Env.WriteFile("start.trasa", RouteFile(count));
            OpenRoute("start.trasa");
        }
        // Opening records a dialog and possibly boxes; dropping them leaves only what the test's
        // own click produces.
        User.Boxes.clear();
        User.FileDialogs.clear();
    }
    void WriteNewRoute(const std::string& name, int count) {
        std::string file;
        for (int i = 1; i <= count; ++i) file += RouteRecord(NewTexts(i));
        Env.WriteFile(name, file);
    }
    std::vector<TImage*> Images() const { return {Form1->att, Form1->Image2, Form1->Image3}; }
    // A black mark on each graph, so a clearing shows.
    void MarkGraphs() {
        // A black pixel at (5, 5) on each graph makes GraphsWhite false unless the click repaints
        // the graphs.
        for (TImage* image : Images()) image->Canvas()->SetPixel(5, 5, clBlack);
    }
    bool GraphsWhite() const {
        for (TImage* image : Images()) {
            const TBitmap* bmp = image->Picture().Bitmap();
            // A missing bitmap, or one whose size differs from the image, counts as not cleared.
            if (!bmp || bmp->Width() != image->Width() || bmp->Height() != image->Height()) return false;
            for (int y = 0; y < bmp->Height(); ++y)
                for (int x = 0; x < bmp->Width(); ++x)
                    if (bmp->Image.pixel(x, y) != qRgb(255, 255, 255)) return false;
        }
        return true;
    }
    std::vector<TControl*> ZoomButtons() const {
        return {Form1->SpeedButton2, Form1->SpeedButton3, Form1->SpeedButton4};
    }
    void EnableDrawingButtons() {
        // They are enabled beforehand so that a test can show the click disabling them, or leaving
        // them enabled.
        for (TControl* c : ZoomButtons()) c->SetEnabled(true);
        Form1->ToolButton7->SetEnabled(true);
    }
    // A question box has no owner, the caption "Dotaz", a question icon and Yes/No buttons.
    // Notices below are application boxes with OK only.
    static void ExpectQuestion(const TShownBox& box, const std::string& text) {
        EXPECT_EQ(box.Kind, TBoxKind::OwnerlessQuestion);
        EXPECT_EQ(box.Text, text);
        EXPECT_EQ(box.Caption, "Dotaz");
        EXPECT_EQ(box.Icon(), unsigned(MB_ICONQUESTION));
        EXPECT_EQ(box.Buttons(), unsigned(MB_YESNO));
    }
    static void ExpectNotice(const TShownBox& box, const std::string& text, const std::string& caption,
                             unsigned icon) {
        EXPECT_EQ(box.Kind, TBoxKind::Application);
        EXPECT_EQ(box.Text, text);
        EXPECT_EQ(box.Caption, caption);
        EXPECT_EQ(box.Icon(), icon);
        EXPECT_EQ(box.Buttons(), unsigned(MB_OK));
    }
    void ExpectRouteDialog(bool save) const {
        ASSERT_EQ(User.FileDialogs.size(), 1u);
        EXPECT_EQ(User.FileDialogs[0].Save, save);
        EXPECT_EQ(User.FileDialogs[0].Filter, RouteFilter);
        EXPECT_EQ(User.FileDialogs[0].DefaultExt, "*.trasa");
    }
};

struct NewRouteCase {
    const char* Name;
    int Elements;
    // Answer is the reply the scripted user gives to the new-route question.
    int Answer;
    bool WarnsEmpty;  // the last removal finds nothing to remove
    // Last is RouteLast after the click, and ColCount is the grid's column count, which is the
    // labels column plus at least one element column.
    int Last, ColCount;
    // Cleared means the columns are blanked, the graphs are white and RouteGridColumns is back to
    // 2.
    bool Cleared;
};

// PrintTo lets the test framework show a case by its name instead of its bytes.
void PrintTo(const NewRouteCase& c, std::ostream* os) { *os << c.Name; }

class NewRouteTest : public MainWindowTest, public ::testing::WithParamInterface<NewRouteCase> {};

TEST_P(NewRouteTest, AsksAndEmptiesTheRouteOnlyOnYes) {
    const NewRouteCase& c = GetParam();
    HaveRoute(c.Elements);
    MarkGraphs();
    EnableDrawingButtons();
    // Setting RouteGridColumns to 7 shows whether the click resets it; the test expects 2 after a
    // clearing and 7 otherwise.
    RouteGridColumns = 7;
    User.ExpectBox(NewRouteQuestion, c.Answer);
    // With no elements, a Yes goes on to a removal that finds nothing, and the warning shows as a
    // second box.
    if (c.WarnsEmpty) User.ExpectBox("Seznam je prázdný");
    Form1->ToolButton1->UserClick();

    ASSERT_EQ(User.Boxes.size(), c.WarnsEmpty ? 2u : 1u);
    ExpectQuestion(User.Boxes[0], NewRouteQuestion);
    if (c.WarnsEmpty) {
        ExpectNotice(User.Boxes[1], "Seznam je prázdný", "", MB_ICONWARNING);
    }
    // Disabled before the question, whatever the answer.
    for (TControl* b : ZoomButtons()) EXPECT_FALSE(b->Enabled()) << b->Name;
    EXPECT_FALSE(Form1->ToolButton7->Enabled());
    EXPECT_EQ(RouteLast(), c.Last);
    EXPECT_EQ(Form1->seznam->ColCount(), c.ColCount);
    EXPECT_EQ(RouteGridColumns, c.Cleared ? 2 : 7);
    EXPECT_EQ(GraphsWhite(), c.Cleared);
    // Only columns that held fixture elements are compared. After No, they must still hold the
    // fixture texts RouteTexts(col).
    for (int col = 1; col <= c.Elements; ++col)
        EXPECT_EQ(ColumnTexts(Form1->seznam, col), c.Cleared ? BlankTexts : RouteTexts(col))
            << "column " << col;
    EXPECT_EQ(Form1->seznam->Cell(1, 0), "1.");
}

// In ThreeElementsNo, the three elements stay, so Last is 3 and ColCount is 4. Every Yes case ends
// with Last 0 and ColCount 2.
const NewRouteCase NewRouteCases[] = {
    {"EmptyRouteYes", 0, IDYES, true, 0, 2, true},
    {"OneElementYes", 1, IDYES, false, 0, 2, true},
    {"ThreeElementsYes", 3, IDYES, false, 0, 2, true},
    {"ThreeElementsNo", 3, IDNO, false, 3, 4, false},
};
INSTANTIATE_TEST_SUITE_P(Answers, NewRouteTest, ::testing::ValuesIn(NewRouteCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct OpenRouteCase {
    const char* Name;
    int Elements;
    std::optional<int> Answer;  // the question's answer, when it is asked
    bool Dialog;
    // When the dialog is not cancelled, FileElements is the number of records in new.trasa.
    int FileElements;           // -1: the dialog is cancelled
    int Last, ColCount, RouteGridColumns;
    bool Cleared;               // graphs white and "Protokol" disabled
};

void PrintTo(const OpenRouteCase& c, std::ostream* os) { *os << c.Name; }

class OpenRouteTest : public MainWindowTest, public ::testing::WithParamInterface<OpenRouteCase> {};

TEST_P(OpenRouteTest, AsksOnlyOverMoreThanOneElement) {
    const OpenRouteCase& c = GetParam();
    HaveRoute(c.Elements);
    MarkGraphs();
    EnableDrawingButtons();
    // The max with 0 makes a cancelled case still write a file, an empty one, which is never
    // chosen.
    WriteNewRoute("new.trasa", std::max(c.FileElements, 0));
    if (c.Answer) User.ExpectBox(OpenRouteQuestion, *c.Answer);
    // Answering the file dialog with nullopt cancels it.
    if (c.Dialog) User.ExpectFile(c.FileElements >= 0 ? std::optional(PathOf("new.trasa")) : std::nullopt);
    Form1->ToolButton2->UserClick();

    ASSERT_EQ(User.Boxes.size(), c.Answer ? 1u : 0u);
    if (c.Answer) {
        ExpectQuestion(User.Boxes[0], OpenRouteQuestion);
    }
    if (c.Dialog) {
        ExpectRouteDialog(false);
    } else {
        EXPECT_TRUE(User.FileDialogs.empty());
    }
    EXPECT_EQ(RouteLast(), c.Last);
    EXPECT_EQ(Form1->seznam->ColCount(), c.ColCount);
    EXPECT_EQ(RouteGridColumns, c.RouteGridColumns);
    // After a file is chosen, the columns show the new texts. After a cancel or No, they show what
    // was there before.
    for (int col = 1; col <= c.Last; ++col)
        EXPECT_EQ(ColumnTexts(Form1->seznam, col), c.FileElements >= 0 ? NewTexts(col) : RouteTexts(col))
            << "column " << col;
    // With nothing left, column 1 must also be blank.
    if (c.Last == 0) {
        EXPECT_EQ(ColumnTexts(Form1->seznam, 1), BlankTexts);
    }
    EXPECT_EQ(GraphsWhite(), c.Cleared);
    EXPECT_EQ(Form1->ToolButton7->Enabled(), !c.Cleared);
    // Unlike the new-route button, opening leaves the zoom buttons enabled in every case.
    for (TControl* b : ZoomButtons()) EXPECT_TRUE(b->Enabled()) << b->Name;
}

// The question is asked only for five elements, and only Yes clears the graphs. In
// OneElementReplacedUnasked, one element is replaced by a three-element file with no question:
// Last is 3, ColCount is 4 and RouteGridColumns is 4. In FiveElementsNo, no dialog is shown and
// the route stays.
const OpenRouteCase OpenRouteCases[] = {
    {"EmptyRouteFile", 0, std::nullopt, true, 2, 2, 3, 3, false},
    {"EmptyRouteCancel", 0, std::nullopt, true, -1, 0, 2, 2, false},
    {"OneElementReplacedUnasked", 1, std::nullopt, true, 3, 3, 4, 4, false},
    {"OneElementCancel", 1, std::nullopt, true, -1, 1, 2, 3, false},
    {"FiveElementsNo", 5, IDNO, false, -1, 5, 6, 6, false},
    {"FiveElementsYesCancel", 5, IDYES, true, -1, 0, 2, 2, true},
    {"FiveElementsYesFile", 5, IDYES, true, 3, 3, 4, 4, true},
};
INSTANTIATE_TEST_SUITE_P(Answers, OpenRouteTest, ::testing::ValuesIn(OpenRouteCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MainWindowTest, SaveOnAnEmptyRouteSaysSoAndShowsNoDialog) {
    User.ExpectBox("Seznam je prázdný");
    Form1->ToolButton3->UserClick();
    ASSERT_EQ(User.Boxes.size(), 1u);
    ExpectNotice(User.Boxes[0], "Seznam je prázdný", "", MB_ICONINFORMATION);
    EXPECT_TRUE(User.FileDialogs.empty());
}

TEST_F(MainWindowTest, SaveWritesTheRouteToTheChosenFile) {
    HaveRoute(3);
    // ExpectFile returns the user so that the box answer can be chained.
    User.ExpectFile(PathOf("saved.trasa")).ExpectBox("Uloženo");
    Form1->ToolButton3->UserClick();
    ExpectRouteDialog(true);
    ASSERT_EQ(User.Boxes.size(), 1u);
    ExpectNotice(User.Boxes[0], "Uloženo", "Informace", MB_ICONINFORMATION);
    // Comparing bytes with RouteFile(3) shows that saving writes the same layout that the fixture
    // builds and that opening reads.
    EXPECT_TRUE(Env.ReadFile("saved.trasa") == RouteFile(3));
}

TEST_F(MainWindowTest, SaveCancelledWritesNothing) {
    HaveRoute(2);
    User.ExpectFile(std::nullopt);
    Form1->ToolButton3->UserClick();
    EXPECT_TRUE(User.Boxes.empty());
    EXPECT_FALSE(Env.Exists("saved.trasa"));
}

TEST_F(MainWindowTest, SaveIntoAMissingFolderShowsTheCreateErrorAndNoSuccess) {
    HaveRoute(2);
    std::string path = PathOf("missing/saved.trasa");
    // The error text carries the chosen path.
    User.ExpectFile(path).ExpectBox("Cannot create file " + path + ".");
    Form1->ToolButton3->UserClick();
    ASSERT_EQ(User.Boxes.size(), 1u);
    EXPECT_EQ(User.Boxes[0].Kind, TBoxKind::Error);
    EXPECT_EQ(User.Boxes[0].Caption, "Lurix");
    // The save does not create the missing folder.
    EXPECT_FALSE(Env.Exists("missing"));
    // A failed save leaves the route as it was.
    EXPECT_EQ(RouteLast(), 2);
}

TEST_F(MainWindowTest, AboutShowsSixLines) {
    const std::string text =
        "Tento program vytvořil\r\nVemil Strovak\r\n2007\r\nEmail: strovak@fibrelab.example\r\n"
        "Doporučené rozlišení:\r\n1024x768";
    // The six lines are joined by CR LF, with no line end after the last one.
    User.ExpectBox(text);
    Form1->ToolButton10->UserClick();
    ASSERT_EQ(User.Boxes.size(), 1u);
    ExpectNotice(User.Boxes[0], text, "O programu", MB_ICONINFORMATION);
}

TEST_F(MainWindowTest, DrawingRefusesARouteThatDoesNotRunFromSourceToDetector) {
    struct Row { const char* name; std::vector<std::string> kinds; };
    const Row rows[] = {
        {"empty route", {}},
        {"a source alone", {"Zdroj"}},
        {"a detector alone", {"Detektor"}},
        {"source to connector", {"Zdroj", VlaknoCp1250, "Konektor"}},
        {"fibre to detector", {VlaknoCp1250, "Detektor"}},
        {"detector to source", {"Detektor", "Zdroj"}},
        {"kinds in another letter case", {"zdroj", "detektor"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::string file;
        for (const std::string& kind : r.kinds) {
            auto texts = RouteTexts(1);
            // Only the kind field changes; the other ten texts are fixture texts.
            texts[rfKind] = kind;
            file += RouteRecord(texts);
        }
        Env.WriteFile("route.trasa", file);
        // Each row starts from two columns because OpenRoute needs that. The empty-route row opens
        // no file.
        Form1->seznam->SetColCount(2);
        if (!r.kinds.empty()) OpenRoute("route.trasa");
        // Boxes left from the open are dropped so that only the drawing's own box is counted.
        User.Boxes.clear();
        User.ExpectBox("Trasa není úplná");
        Form1->ToolButton11->UserClick();
        ASSERT_EQ(User.Boxes.size(), 1u);
        ExpectNotice(User.Boxes[0], "Trasa není úplná", "", MB_ICONWARNING);
        // A refused drawing leaves the zoom and "Protokol" buttons disabled.
        for (TControl* b : ZoomButtons()) EXPECT_FALSE(b->Enabled()) << b->Name;
        EXPECT_FALSE(Form1->ToolButton7->Enabled());
    }
}

}  // namespace
