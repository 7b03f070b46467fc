// Appending catalogue components to the route, the fibre-length dialog in both of its
// modes, and the double click on the route grid that changes a fibre's length.
#include "CatalogueFixture.h"
#include "route-designer/RouteStore.h"
#include "route-designer/Unit1.h"
#include "route-designer/Unit2.h"
#include "route-designer/Unit4.h"
#include "vcl/Cp1250.h"

namespace {

using Items = std::vector<std::string>;
using TColumn = std::array<std::string, 11>;

// The exact text of the warning box that refuses a length. The append's OK shows it for an empty,
// zero or lone-comma length. The change's Změn shows it for a zero or lone-comma length. The box
// is checked with an empty caption and a warning icon.
const std::string LengthRefused = "Zadejte délku vlákna znovu";
// The caption that error boxes carry when a number cannot be converted or divided; refusal boxes
// have an empty caption instead.
const std::string ErrorCaption = "Lurix";

// These are shared catalogue components. Smf's 0,21 dB/km over 2,5 km gives the loss 0,52 of the
// SingleProductRoundsDown case, which is the loss StartWithRoute gives the route's fibre.
const auto Laser = Source("LD");
const auto Smf = Fibre("SMF", "0,21");
const auto Pd = Detector("PD");
const auto Fc = Connector("FC");
const auto Edfa = Amplifier("EDFA");

// The route column of a fibre with its loss and length.
TColumn FibreColumn(const TCatalogueComponent& fibre, const std::string& loss, const std::string& length) {
    // Indices count the route rows from row 1, so index 3 is row 4, the loss, and index 8 is row
    // 9, the fibre length. These are the cells that ChangeFibreLength selects and that
    // ALossRoundedAwayStaysZeroThroughLaterChanges reads.
    TColumn column = AppendedColumn(fibre);
    column[3] = loss;
    column[8] = length;
    return column;
}

// Builds a route file's bytes. Each column's eleven texts are converted from UTF-8 to Cp1250 and
// written as one RouteRecord, appended in column order, so Route0[0] loads as route column 1.
std::string RouteFileOf(const std::vector<TColumn>& columns) {
    std::string file;
    for (const TColumn& column : columns) {
        std::array<std::string, 11> bytes;
        for (int k = 0; k < 11; ++k) bytes[k] = Utf8ToCp1250(column[k]);
        file += RouteRecord(bytes);
    }
    return file;
}

class RouteAppendTest : public CatalogueTest {
protected:
    // Inside the catalogue window: the fibre's "Přidej", with one action for each
    // fibre-length dialog that it opens.
    void AddFibre(const std::string& name, const std::vector<std::function<void()>>& dialogs) {
        // The expectations must be registered before the click, because each modal Form4 runs
        // inside UserClick. One entry of dialogs is used for each opening, in order.
        for (const auto& action : dialogs) User.ExpectModal("Form4", [action](TForm&) { action(); });
        // ComboBox2 and SpeedButton2 are the fibre row of the catalogue window.
        Choose(Form2->ComboBox2, name);
        Form2->SpeedButton2->UserClick();
    }
    static void TypeLengthAndOk(const std::string& length) {
        Form4->Edit1->UserSetText(length);
        Form4->Button1->UserClick();
    }
    // A dialog that is still modal with no modal result was neither confirmed nor closed. The
    // tests use this to tell a refusal, which stays open, from an accepted length.
    static bool DialogOpen() { return Form4->Modal() && Form4->ModalResult() == mrNone; }
    // Add mode enables only OK (Button1). A double click on the length cell opens the change mode,
    // which enables only Button2 instead.
    static void ExpectAddMode() {
        EXPECT_TRUE(Form4->Button1->Enabled());
        EXPECT_FALSE(Form4->Button2->Enabled());
    }
    // Reads grid columns 1 to RouteLast and skips column 0, which holds the row labels. An empty
    // route still shows ColCount 2 with a blank column 1, which is not read.
    static std::vector<TColumn> RouteColumns() {
        std::vector<TColumn> columns;
        for (int col = 1; col <= RouteLast(); ++col) columns.push_back(ColumnTexts(Form1->seznam, col));
        return columns;
    }

    // A route of a source, a fibre, a connector and a detector, opened from a file;
    // the fibre in column 2 has the given loss and length.
    void StartWithRoute(const std::string& loss, const std::string& length) {
        // An empty catalogue means the route can come only from the file.
        StartWith({});
        // The fibre sits in route column 2, as index 1. Route0 stays as the expected grid for
        // tests that must find the route unchanged.
        Route0 = {AppendedColumn(Laser), FibreColumn(Smf, loss, length), AppendedColumn(Fc), AppendedColumn(Pd)};
        Env.WriteFile("route.trasa", RouteFileOf(Route0));
        OpenRoute("route.trasa");
        // A failed load stops the test here, before any double click on a column that isn't there.
        ASSERT_EQ(RouteLast(), 4);
    }
    // A double click on the fibre's length cell, then the action in the dialog.
    void ChangeFibreLength(const std::function<void()>& action) {
        User.ExpectModal("Form4", [action](TForm&) { action(); });
        // Cell (2, 9) is the fibre's column and the length row. DoubleClickTest shows which other
        // selections open nothing.
        Form1->seznam->UserSelectCell(2, 9);
        Form1->seznam->UserDblClick();
    }
    static void TypeLengthAndChange(const std::string& length) {
        Form4->Edit1->UserSetText(length);
        // Button2 is the change button, enabled only when the dialog is opened from the route
        // grid.
        Form4->Button2->UserClick();
    }

    // Filled by StartWithRoute; it stays empty in tests that build the route by appending.
    std::vector<TColumn> Route0;
};

TEST_F(RouteAppendTest, EachAppendedElementGetsAColumnOfItsOwnFromColumnOne) {
    StartWith({Laser, Smf, Pd, Fc, Edfa});
    InCatalogueWindow([&] {
        Choose(Form2->ComboBox1, "LD");
        Form2->SpeedButton1->UserClick();
        // The first element fills the blank column 1 instead of adding one, so ColCount stays at
        // its start-up value of 2. RouteGridColumns is checked on its own and reads 3 here.
        EXPECT_EQ(Form1->seznam->ColCount(), 2);
        EXPECT_EQ(RouteGridColumns, 3);
        Choose(Form2->ComboBox4, "FC");
        Form2->SpeedButton4->UserClick();
        // From the second element on, each append adds one column: 3 here, and 5 after the fourth.
        EXPECT_EQ(Form1->seznam->ColCount(), 3);
        Choose(Form2->ComboBox5, "EDFA");
        Form2->SpeedButton5->UserClick();
        // The route follows the order of the clicks (LD, FC, EDFA, PD), not the catalogue order.
        // Smf is never appended.
        Choose(Form2->ComboBox3, "PD");
        Form2->SpeedButton3->UserClick();
    });
    // No box and only the catalogue window were shown, because non-fibre elements open no length
    // dialog.
    EXPECT_TRUE(User.Boxes.empty());
    EXPECT_EQ(User.ModalForms, Items{"Form2"});
    EXPECT_EQ(Form1->seznam->ColCount(), 5);
    EXPECT_EQ(RouteColumns(),
              (std::vector<TColumn>{AppendedColumn(Laser), AppendedColumn(Fc), AppendedColumn(Edfa),
                                    AppendedColumn(Pd)}));
    // Route is indexed from 1 like the grid columns. A non-fibre element stores "-" as its fibre
    // length, the same text that fails to convert in the connector test further down.
    EXPECT_EQ(Route[4]->Fields[rfKind].Text(), "Detektor");
    EXPECT_EQ(Route[4]->Fields[rfFibreLength].Text(), "-");
}

TEST_F(RouteAppendTest, OneClickAppendsEveryColumnBearingTheNameInCatalogueOrder) {
    // Three catalogue columns are named "S": two sources and a connector. The source's Přidej
    // appends all three, so the scan matches the name alone and not the kind, and the detector
    // between them is passed over.
    const auto first = Source("S", "1310"), connector = Connector("S"), second = Source("S", "1550");
    StartWith({first, connector, Pd, second});
    InCatalogueWindow([&] {
        Choose(Form2->ComboBox1, "S");
        Form2->SpeedButton1->UserClick();
    });
    // Three appended elements give ColCount 4.
    EXPECT_EQ(Form1->seznam->ColCount(), 4);
    EXPECT_EQ(RouteColumns(),
              (std::vector<TColumn>{AppendedColumn(first), AppendedColumn(connector), AppendedColumn(second)}));
}

// One append case. Typed goes into Form4->Edit1. Loss and Length are the texts expected in route
// rows 4 and 9; Length is the typed text after the input filter, not a reformatted number.
struct LossCase {
    const char* Name;
    std::string Specific;  // the catalogue's dB/km
    std::string Typed;
    std::string Loss;
    std::string Length;
};

// Lets googletest print the case name in failure messages instead of the struct's bytes.
void PrintTo(const LossCase& c, std::ostream* os) { *os << c.Name; }

class FibreLossTest : public RouteAppendTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(FibreLossTest, OkAppendsTheFibreWithTheLengthAsTypedAndItsLoss) {
    const LossCase& c = GetParam();
    // The catalogue holds only this fibre, so the append opens exactly one dialog.
    const auto fibre = Fibre("F", c.Specific);
    StartWith({fibre});
    InCatalogueWindow([&] {
        AddFibre("F", {[&] {
                     ExpectAddMode();
                     TypeLengthAndOk(c.Typed);
                     // An accepted length closes the dialog before the append goes on.
                     EXPECT_FALSE(DialogOpen());
                 }});
    });
    EXPECT_TRUE(User.Boxes.empty());
    EXPECT_EQ(RouteColumns(), std::vector<TColumn>{FibreColumn(fibre, c.Loss, c.Length)});
}

// The losses come from single-precision products rounded to 0,01.
const LossCase LossCases[] = {
    // 0,21 is 0,2099999934 as a single; the product 0,5249999836 rounds to the single
    // 0,5249999762. In double precision the loss would be 0,53.
    {"SingleProductRoundsDown", "0,21", "2,5", "0,52", "2,5"},
    // 0,23 is 0,2300000042 as a single; the product 0,3450000063 rounds to the single
    // 0,3449999988. In double precision the loss would be 0,35.
    {"SingleProductRoundsDownAgain", "0,23", "1,5", "0,34", "1,5"},
    // 0,2 is 0,2000000030 as a single; the product 2,0000000298 rounds to the single 2.
    {"WholeKilometres", "0,2", "10", "2", "10"},
    // 0,2099999934 times 5 is the single 1,0499999523: 104,99999 hundredths, rounded up.
    {"FiveKilometres", "0,21", "5", "1,05", "5"},
    {"LeadingZeroKeptAsTyped", "0,2", "012", "2,4", "012"},
    {"TrailingCommaKeptAsTyped", "0,2", "5,", "1", "5,"},
    {"NoSpecificLoss", "0", "3", "0", "3"},
    // The filter leaves 15 of the typed text.
    {"FilteredWhileTyped", "0,2", "1.5 km", "3", "15"},
};
// Each case's Name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Lengths, FibreLossTest, ::testing::ValuesIn(LossCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Typed is a text the input filter lets through unchanged, so the refusal comes from the OK click
// and not from the filter.
struct RefusedLengthCase {
    const char* Name;
    std::string Typed;
};

void PrintTo(const RefusedLengthCase& c, std::ostream* os) { *os << c.Name; }

class RefusedLengthTest : public RouteAppendTest, public ::testing::WithParamInterface<RefusedLengthCase> {};

TEST_P(RefusedLengthTest, OkRefusesAnEmptyOrZeroLengthAndStaysOpen) {
    StartWith({Fibre("F", "0,2")});
    InCatalogueWindow([&] {
        AddFibre("F", {[&] {
                     // The box opens inside the OK click, so it must be expected before the click.
                     User.ExpectBox(LengthRefused);
                     TypeLengthAndOk(GetParam().Typed);
                     ExpectLastBox(TBoxKind::Application, LengthRefused, "", MB_OK | MB_ICONWARNING);
                     EXPECT_TRUE(DialogOpen());
                 }});
    });
    // A refused length appends nothing. The grid keeps its two start-up columns and the route
    // stays empty.
    EXPECT_EQ(RouteLast(), 0);
    EXPECT_EQ(Form1->seznam->ColCount(), 2);
}

// Zero written with decimals and a comma with no digits are refused the same as an empty text.
const RefusedLengthCase RefusedLengthCases[] = {
    {"Empty", ""},
    {"Zero", "0"},
    {"ZeroWithDecimals", "0,0"},
    {"LoneComma", ","},
};
INSTANTIATE_TEST_SUITE_P(Lengths, RefusedLengthTest, ::testing::ValuesIn(RefusedLengthCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RouteAppendTest, FibreNamesakesAskOnceEachAndTheDialogKeepsTheLastLength) {
    // Two fibres are named F, with 0,2 and 0,3 dB/km. One click opens the dialog once for each,
    // giving the losses 0,2 × 2 = 0,4 and 0,3 × 2 = 0,6.
    const auto first = Fibre("F", "0,2"), second = Fibre("F", "0,3");
    StartWith({first, second});
    InCatalogueWindow([&] {
        AddFibre("F", {[&] { TypeLengthAndOk("2"); },
                       [&] {
                           // The second dialog still shows the length typed in the first, so OK
                           // without typing appends the second fibre with length 2 as well.
                           EXPECT_EQ(Form4->Edit1->Text(), "2");
                           Form4->Button1->UserClick();
                       }});
    });
    // The first fibre was appended before the second dialog opened, so the route holds both in
    // catalogue order.
    EXPECT_EQ(RouteColumns(), (std::vector<TColumn>{FibreColumn(first, "0,4", "2"), FibreColumn(second, "0,6", "2")}));
}

TEST_F(RouteAppendTest, AConnectorBearingTheFibresNameFailsOnItsSpecificLossAndTheScanGoesOn) {
    const auto first = Fibre("F", "0,2"), last = Fibre("F", "0,3");
    // The connector named F lies between the two fibres, so the scan opens a length dialog for it
    // too.
    StartWith({first, Connector("F"), last});
    // The library's conversion message for the text "-", which the connector's column holds where
    // a fibre has its dB/km.
    const std::string error = "'-' is not a valid floating point value.";
    InCatalogueWindow([&] {
        // The box comes while the dialog of the connector's column is open.
        User.ExpectModal("Form4", [&](TForm&) { TypeLengthAndOk("2"); });
        // The connector's dialog refuses the OK with the error box and stays open. The user then
        // closes it, so the connector is never appended.
        User.ExpectModal("Form4", [&](TForm&) {
            Form4->Button1->UserClick();
            ExpectLastBox(TBoxKind::Error, error, ErrorCaption, MB_OK | MB_ICONERROR);
            EXPECT_TRUE(DialogOpen());
            // Then closed by its close box.
        });
        User.ExpectBox(error);
        // The scan goes on to the last fibre, and its dialog still shows "2" from the first.
        User.ExpectModal("Form4", [&](TForm&) { Form4->Button1->UserClick(); });
        Choose(Form2->ComboBox2, "F");
        Form2->SpeedButton2->UserClick();
    });
    // The connector is missing, and the last fibre has 0,3 × 2 = 0,6.
    EXPECT_EQ(RouteColumns(), (std::vector<TColumn>{FibreColumn(first, "0,4", "2"), FibreColumn(last, "0,6", "2")}));
}

// Held is Edit1's text after the filter has processed Typed.
struct LengthFilterCase {
    const char* Name;
    std::string Typed;
    std::string Held;
};

void PrintTo(const LengthFilterCase& c, std::ostream* os) { *os << c.Name; }

class LengthFilterTest : public RouteAppendTest, public ::testing::WithParamInterface<LengthFilterCase> {};

// The action types and returns without a button, so the dialog ends by its close box.
TEST_P(LengthFilterTest, KeepsDigitsAndTheFirstCommaOnly) {
    StartWith({Fibre("F", "0,2")});
    InCatalogueWindow([&] {
        AddFibre("F", {[&] {
                     Form4->Edit1->UserSetText(GetParam().Typed);
                     EXPECT_EQ(Form4->Edit1->Text(), GetParam().Held);
                 }});
    });
    EXPECT_TRUE(User.Boxes.empty());
    EXPECT_EQ(RouteLast(), 0) << "the close box appends nothing";
}

// CutTo31Characters types 41 characters and keeps 20 digits, the comma and 10 digits, 31 in all.
// "1,2,5" loses its second comma, giving "1,25".
const LengthFilterCase LengthFilterCases[] = {
    {"DecimalPoint", "12.5", "125"},
    {"LaterCommas", "1,2,5", "1,25"},
    {"MinusSign", "-3", "3"},
    {"Letters", "ab", ""},
    {"CutTo31Characters", "12345678901234567890,12345678901234567890", "12345678901234567890,1234567890"},
};
INSTANTIATE_TEST_SUITE_P(Texts, LengthFilterTest, ::testing::ValuesIn(LengthFilterCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Typed is the new length. Loss is the loss expected in row 4 afterwards.
struct ChangeCase {
    const char* Name;
    std::string Typed;
    std::string Loss;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.Name; }

class ChangeLengthTest : public RouteAppendTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeLengthTest, ZmenScalesTheGridsLossToTheNewLength) {
    const ChangeCase& c = GetParam();
    // The route's fibre has 0,52 dB over 2,5 km, the values ChangeCases works from.
    StartWithRoute("0,52", "2,5");
    ChangeFibreLength([&] {
        // Change mode is the reverse of add mode: OK is disabled and Změn is enabled.
        EXPECT_FALSE(Form4->Button1->Enabled());
        EXPECT_TRUE(Form4->Button2->Enabled());
        TypeLengthAndChange(c.Typed);
        EXPECT_FALSE(DialogOpen());
    });
    EXPECT_TRUE(User.Boxes.empty());
    auto expected = Route0;
    // Only the fibre's column changes: its loss, and its length kept as typed, so "05" stays "05".
    expected[1] = FibreColumn(Smf, c.Loss, c.Typed);
    EXPECT_EQ(RouteColumns(), expected);
    // The store behind the grid gets the same loss text as the grid cell.
    EXPECT_EQ(Route[2]->Fields[rfAttenuation].Text(), c.Loss);
    // A change leaves the column count as the loaded route had it.
    EXPECT_EQ(Form1->seznam->ColCount(), 5);
    EXPECT_EQ(RouteGridColumns, 5);
}

// The loss per km comes back from the rounded loss in the grid: 0,52 / 2,5 = 0,208.
const ChangeCase ChangeCases[] = {
    // 0,208 × 5 = 1,04, where a fresh fibre of 5 km gets 1,05 (FiveKilometres above).
    {"DoubleTheLength", "5", "1,04"},
    {"LengthAsTyped", "05", "1,04"},
    // 0,208 × 0,01 = 0,00208.
    {"TinyLengthRoundsTheLossAway", "0,01", "0"},
};
INSTANTIATE_TEST_SUITE_P(Lengths, ChangeLengthTest, ::testing::ValuesIn(ChangeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// 0,52 / 2,5 = 0,208 dB/km gives 0,00208 for 0,01 km, shown as 0. The next change divides 0 by
// 0,01, so 2,5 km now gets 0 instead of 0,52.
TEST_F(RouteAppendTest, ALossRoundedAwayStaysZeroThroughLaterChanges) {
    StartWithRoute("0,52", "2,5");
    ChangeFibreLength([&] { TypeLengthAndChange("0,01"); });
    ChangeFibreLength([&] { TypeLengthAndChange("2,5"); });
    // Row 4 is the loss and row 9 the length of the fibre in column 2.
    EXPECT_EQ(Form1->seznam->Cell(2, 4), "0");
    EXPECT_EQ(Form1->seznam->Cell(2, 9), "2,5");
}

// Kind is Error for a failed conversion or division and Application for a refused length. Text is
// the exact box text.
struct ChangeFailureCase {
    const char* Name;
    std::string Loss, Length;  // of the fibre in the route
    std::string Typed;
    TBoxKind Kind;
    std::string Text;
};

void PrintTo(const ChangeFailureCase& c, std::ostream* os) { *os << c.Name; }

class ChangeFailureTest : public RouteAppendTest, public ::testing::WithParamInterface<ChangeFailureCase> {};

TEST_P(ChangeFailureTest, ZmenThatCannotComputeChangesNothingAndStaysOpen) {
    const ChangeFailureCase& c = GetParam();
    StartWithRoute(c.Loss, c.Length);
    ChangeFibreLength([&] {
        User.ExpectBox(c.Text);
        TypeLengthAndChange(c.Typed);
        // Error boxes carry ErrorCaption and the error icon. Refusals have an empty caption and
        // the warning icon, as on append.
        if (c.Kind == TBoxKind::Error) {
            ExpectLastBox(c.Kind, c.Text, ErrorCaption, MB_OK | MB_ICONERROR);
        } else {
            ExpectLastBox(c.Kind, c.Text, "", MB_OK | MB_ICONWARNING);
        }
        EXPECT_TRUE(DialogOpen());
    });
    // Neither the loss nor the length cell was written, so the loaded route is unchanged.
    EXPECT_EQ(RouteColumns(), Route0);
}

// An empty new length fails here as a conversion error, unlike the append, which refuses it with
// LengthRefused. A zero old length fails in the division: 0,5 / 0 is division by zero and 0 / 0 an
// invalid operation.
const ChangeFailureCase ChangeFailureCases[] = {
    {"EmptyNewLength", "0,52", "2,5", "", TBoxKind::Error, "'' is not a valid floating point value."},
    {"OldLengthZero", "0,5", "0", "3", TBoxKind::Error, "Floating point division by zero."},
    {"OldLossAndLengthZero", "0", "0", "3", TBoxKind::Error, "Invalid floating point operation."},
    {"OldLengthNotANumber", "0,5", "-", "3", TBoxKind::Error, "'-' is not a valid floating point value."},
    // A fibre of length 0 would keep no loss per km for any later change.
    {"NewLengthZeroRefused", "0,52", "2,5", "0", TBoxKind::Application, LengthRefused},
    {"NewLengthLoneCommaRefused", "0,52", "2,5", ",", TBoxKind::Application, LengthRefused},
};
INSTANTIATE_TEST_SUITE_P(Failures, ChangeFailureTest, ::testing::ValuesIn(ChangeFailureCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Select sets the grid's selection before the double click. Opens says whether Form4 should
// appear.
struct DoubleClickCase {
    const char* Name;
    std::function<void(TStringGrid*)> Select;
    bool Opens;
};

void PrintTo(const DoubleClickCase& c, std::ostream* os) { *os << c.Name; }

class DoubleClickTest : public RouteAppendTest, public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClickTest, OpensTheChangeOnlyForASelectedFibreLengthCell) {
    const DoubleClickCase& c = GetParam();
    StartWithRoute("0,52", "2,5");
    GetParam().Select(Form1->seznam);
    // The dialog is expected only when it should open. An unexpected opening then shows up in the
    // ModalForms check.
    if (c.Opens) {
        User.ExpectModal("Form4", [](TForm&) {
            EXPECT_FALSE(Form4->Button1->Enabled());
            EXPECT_TRUE(Form4->Button2->Enabled());
        });
    }
    // The expected dialog closes without a button, so no change is made.
    Form1->seznam->UserDblClick();
    EXPECT_EQ(User.ModalForms, c.Opens ? Items{"Form4"} : Items{});
    // SelectedFibreColumn is 2 only after the dialog was opened for the fibre, and 0 otherwise.
    EXPECT_EQ(SelectedFibreColumn, c.Opens ? 2 : 0);
    EXPECT_EQ(RouteColumns(), Route0);
}

// Only a single selected cell in row 9 of a fibre's column opens the dialog. Row 9 of the
// connector in column 3 and a two-cell range both open nothing.
const DoubleClickCase DoubleClickCases[] = {
    {"FibreLengthCell", [](TStringGrid* g) { g->UserSelectCell(2, 9); }, true},
    {"FibreDesignationCell", [](TStringGrid* g) { g->UserSelectCell(2, 2); }, false},
    {"ConnectorLengthRow", [](TStringGrid* g) { g->UserSelectCell(3, 9); }, false},
    {"TwoCells", [](TStringGrid* g) { g->UserSelectRange(2, 8, 2, 9); }, false},
    // A click on a header selects nothing, so the length cell stays selected.
    {"HeaderAfterTheLengthCell", [](TStringGrid* g) { g->UserSelectCell(2, 9); g->UserSelectCell(2, 0); }, true},
};
INSTANTIATE_TEST_SUITE_P(Selections, DoubleClickTest, ::testing::ValuesIn(DoubleClickCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
