// The start-up: eight windows in order, what each creation leaves, and exceptions.
#include "LurixFixture.h"
#include "route-designer/CatalogStore.h"
#include "route-designer/RouteStore.h"
#include "route-designer/Unit1.h"
#include "route-designer/Unit2.h"
#include "route-designer/Unit3.h"
#include "route-designer/Unit4.h"
#include "route-designer/Unit5.h"
#include "route-designer/Unit6.h"
#include "route-designer/Unit7.h"
#include "route-designer/Unit8.h"
#include "route-designer/WinMain.h"
#include <filesystem>
#include <sys/stat.h>

namespace {

// The route rows differ from the catalogue rows only in row 9: fibre length here, dB/km there.
const TRowLabels RouteLabels = {
    "typ", "označení", "vlnová délka [nm]", "útlum [dB]", "zisk [dB]", "rms spek. zdroje [nm]",
    "PMD [ps/(km^0,5)]", "CD [ps/(km.nm)]", "délka vlákna [km]", "citlivost [dB]", "poznámka",
};
const TRowLabels CatalogLabels = {
    "typ", "označení", "vlnová délka [nm]", "útlum [dB]", "zisk [dB]", "rms spek. zdroje [nm]",
    "PMD [ps/(km^0,5)]", "CD [ps/(km.nm)]", "měrný útlum [dB/km]", "citlivost [dB]", "poznámka",
};

// The route and catalogue grids share one layout: 12 rows (one header row and 11 labelled rows),
// one fixed column and row, and no editing. Header texts run "1." to "100." whatever ColCount is,
// and column 101 has none.
void ExpectStoreGrid(const TStringGrid* grid, const TRowLabels& labels, int colCount) {
    EXPECT_EQ(grid->RowCount(), 12);
    EXPECT_EQ(grid->ColCount(), colCount);
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->DefaultColWidth, 110);
    EXPECT_EQ(grid->DefaultRowHeight, 19);
    EXPECT_EQ(grid->Options & goEditing, 0u);
    EXPECT_EQ(grid->Cell(0, 0), "");
    for (int row = 1; row <= 11; ++row) EXPECT_EQ(grid->Cell(0, row), labels[row - 1]) << "row " << row;
    EXPECT_EQ(grid->Cell(1, 0), "1.");
    EXPECT_EQ(grid->Cell(57, 0), "57.");
    EXPECT_EQ(grid->Cell(100, 0), "100.");
    EXPECT_EQ(grid->Cell(101, 0), "");
}

using StartUpTest = LurixTest;

TEST_F(StartUpTest, WithoutStandardCatalogueCreatesEightWindowsAndRunsTheLoop) {
    // No catalogue file exists, so start-up shows one warning box with this text and still goes
    // on.
    User.ExpectBox("nelze otevrit");
    EXPECT_EQ(WinMain(), 0);

    ASSERT_EQ(User.Boxes.size(), 1u);
    EXPECT_EQ(User.Boxes[0].Kind, TBoxKind::Application);
    EXPECT_EQ(User.Boxes[0].Caption, "");
    EXPECT_EQ(User.Boxes[0].Flags, unsigned(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(User.MessageLoops, 1);
    EXPECT_EQ(Application->Title(), "Lurix");

    // The expected order of creation, which also gives each window its name Form1 to Form8.
    const std::pair<TForm*, const char*> windows[] = {
        {Form1, "Lurix"}, {Form2, "Seznam komponent"}, {Form3, "Přidej/Uprav komponentu"},
        {Form4, "Zadej délku vlákna"}, {Form5, "Student"}, {Form6, "Graf útlumu"},
        {Form7, "Graf chromatické disperze"}, {Form8, "Graf polarizačně vidové disperze"},
    };
    ASSERT_EQ(Application->Forms().size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(windows[i].second);
        EXPECT_EQ(Application->Forms()[i], windows[i].first);
        EXPECT_EQ(Application->Forms()[i]->Name, "Form" + std::to_string(i + 1));
        EXPECT_EQ(Application->Forms()[i]->Caption(), windows[i].second);
        // Only the main window is shown; the others wait to be called.
        EXPECT_EQ(Application->Forms()[i]->Visible(), i == 0);
    }
    EXPECT_EQ(Application->MainForm(), Form1);
    EXPECT_EQ(Form1->WindowState, wsMaximized);

    // The route grid starts with 2 columns, column 1 blank and no route element.
    ExpectStoreGrid(Form1->seznam, RouteLabels, 2);
    EXPECT_EQ(ColumnTexts(Form1->seznam, 1), BlankTexts);
    // With no route, these route-dependent buttons start disabled.
    for (TControl* c : std::initializer_list<TControl*>{Form1->SpeedButton2, Form1->SpeedButton3,
                                                        Form1->SpeedButton4, Form1->ToolButton7})
        EXPECT_FALSE(c->Enabled()) << c->Name;
    EXPECT_EQ(RouteLast(), 0);
    EXPECT_EQ(RouteGridColumns, 2);

    ExpectStoreGrid(Form2->seznam1, CatalogLabels, 2);
    EXPECT_EQ(ColumnTexts(Form2->seznam1, 1), BlankTexts);
    EXPECT_EQ(CatalogLast(), 0);
    // The component editor's kind list has five kinds, and the first is selected.
    EXPECT_EQ(Form3->ComboBox1->Items(),
              (std::vector<std::string>{"Zdroj", "Vlákno", "Detektor", "Konektor", "Zesilovač"}));
    EXPECT_EQ(Form3->ComboBox1->ItemIndex(), 0);
}

TEST_F(StartUpTest, StandardCatalogueArrivesAfterTheCatalogueWindowIsEmptied) {
    // A catalogue of three columns loads with no box, giving CatalogLast 3 and ColCount 4.
    Env.WriteFile("Komponenty/stdkmp.komp", CatalogFile(3));
    EXPECT_EQ(WinMain(), 0);
    EXPECT_TRUE(User.Boxes.empty());
    EXPECT_EQ(CatalogLast(), 3);
    ExpectStoreGrid(Form2->seznam1, CatalogLabels, 4);
    EXPECT_EQ(Form2->seznam1->Cell(3, 1), "Konektor");  // kind 3 mod 5
    EXPECT_EQ(Form2->seznam1->Cell(3, 2), "c3f0");
    EXPECT_EQ(Form2->seznam1->Cell(3, 11), "c3f9");
    EXPECT_EQ(User.MessageLoops, 1);
}

// A pipe in the catalogue's place would block the start-up at its opening.
TEST_F(StartUpTest, AStandardCatalogueThatIsAPipeCountsAsMissing) {
    // The directory must exist before the named pipe can take the catalogue file's place.
    std::filesystem::create_directories(PathOf("Komponenty"));
    // A FIFO with owner read and write; opening it for reading would wait for a writer.
    ASSERT_EQ(mkfifo(PathOf("Komponenty/stdkmp.komp").c_str(), 0600), 0);
    User.ExpectBox("nelze otevrit");
    EXPECT_EQ(WinMain(), 0);
    EXPECT_EQ(User.Boxes.size(), 1u);
    EXPECT_EQ(CatalogLast(), 0);
    EXPECT_EQ(User.MessageLoops, 1);
}

// Raise throws from inside the missing-catalogue box. ErrorText is the second box's text.
// WindowsCreated and MessageLoops are what Application holds after WinMain returns.
struct CreationFault {
    const char* Name;
    void (*Raise)();
    std::string ErrorText;
    std::size_t WindowsCreated;
    int MessageLoops;
};

void PrintTo(const CreationFault& c, std::ostream* os) { *os << c.Name; }

class CreationFaultTest : public LurixTest, public ::testing::WithParamInterface<CreationFault> {};

// The fault strikes while the component editor's creation reports the missing catalogue.
TEST_P(CreationFaultTest, IsShownAndTheEntryReturnsZero) {
    const CreationFault& c = GetParam();
    // The hook runs while a box is showing and throws only for the missing-catalogue box, so the
    // exception leaves the creation that showed it.
    User.WhileBoxOpen = [&](const TBoxRequest& box) {
        if (box.Text == "nelze otevrit") c.Raise();
    };
    // The two boxes are expected in this order: the warning, then the exception's error box.
    User.ExpectBox("nelze otevrit").ExpectBox(c.ErrorText);
    EXPECT_EQ(WinMain(), 0);
    ASSERT_EQ(User.Boxes.size(), 2u);
    EXPECT_EQ(User.Boxes[1].Kind, TBoxKind::Error);
    EXPECT_EQ(User.Boxes[1].Caption, "Lurix");
    EXPECT_EQ(User.Boxes[1].Flags, unsigned(MB_OK | MB_ICONERROR));
    EXPECT_EQ(Application->Forms().size(), c.WindowsCreated);
    EXPECT_EQ(User.MessageLoops, c.MessageLoops);
}

const CreationFault CreationFaults[] = {
    // The class library shows an exception of a creation handler and goes on.
    {"LibraryExceptionInACreationHandler", [] { throw EInOutError("Disk full"); }, "Disk full.", 8, 1},
    // Anything else ends the start-up: shown without a text, no message loop.
    {"ForeignExceptionEndsTheStartUp", [] { throw 42; }, "", 3, 0},
};
// Each fault's Name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Faults, CreationFaultTest, ::testing::ValuesIn(CreationFaults),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
