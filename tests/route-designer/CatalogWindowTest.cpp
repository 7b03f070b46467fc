// The catalogue window: its pick lists, the catalogue's tool bar, the removal of the
// route's last element, the search and the close button.
#include "CatalogueFixture.h"
#include "route-designer/CatalogStore.h"
#include "route-designer/KindCombos.h"
#include "route-designer/RouteStore.h"
#include "route-designer/Unit1.h"
#include "route-designer/Unit2.h"
#include <optional>

namespace {

using Items = std::vector<std::string>;

// Exact text of the yes/no question that the new-catalogue and open-catalogue buttons ask;
// ExpectQuestion compares it character for character, and scripted answers are given under the
// same text, so any change in wording must be made here as well.
const std::string DeleteQuestion = "Opravdu mám smazat databazi komponent ?";
// Both the open and the save dialogs must carry this filter.
const std::string CatalogueFilter = "Komponenty (*.komp)|*.komp";
// Flags of the warnings for an empty catalogue, an empty route or an unreadable file; Information
// below serves the save notice and the search result.
const unsigned Warning = MB_OK | MB_ICONWARNING;
const unsigned Information = MB_OK | MB_ICONINFORMATION;

// Three components of three kinds, and a file of three others.
const std::vector<TCatalogueComponent> Old = {Source("S1"), Fibre("F1", "0,2"), Detector("D1")};
// Kinds other than Old's, so that after an open the source, connector and amplifier lists are
// filled and the fibre and detector lists come out empty.
const std::vector<TCatalogueComponent> New = {Source("N1"), Connector("N2"), Amplifier("N3")};

// The first n entries; n must lie in 0..all.size(), which is why callers pass std::max(c.Entries -
// 1, 0); n == 0 gives an empty catalogue.
std::vector<TCatalogueComponent> First(const std::vector<TCatalogueComponent>& all, int n) {
    return {all.begin(), all.begin() + n};
}

// Reads Form2's five kind lists and its catalogue grid back, so that each test can compare them
// with the catalogue it started from.
class CatalogWindowTest : public CatalogueTest {
protected:
    // The items of the five kind lists, in KindLists order, so that index k holds kind k; ListsOf
    // builds the expected value in the same order.
    static std::array<Items, 5> ListItems() {
        std::array<Items, 5> items;
        for (int k = 0; k < 5; ++k) items[k] = Form2->KindLists()[k]->Items();
        return items;
    }
    // The names of the components in the lists of their kinds.
    static std::array<Items, 5> ListsOf(const std::vector<TCatalogueComponent>& catalogue) {
        // Names are appended in catalogue order, so namesakes keep both their items; kind indices
        // outside 0..4 are skipped.
        std::array<Items, 5> items;
        for (const TCatalogueComponent& c : catalogue)
            if (c.Kind >= 0 && c.Kind < 5) items[c.Kind].push_back(c.Texts[0]);
        return items;
    }
    // ItemIndex -1 means nothing is chosen; the failure message names the offending list.
    static void ExpectNothingChosen() {
        for (TComboBox* list : Form2->KindLists()) EXPECT_EQ(list->ItemIndex(), -1) << list->Name;
    }
    // The grid shows exactly these entries, and blanks up to column `blankTo`.
    static void ExpectCatalogue(const std::vector<TCatalogueComponent>& catalogue, int blankTo) {
        EXPECT_EQ(CatalogLast(), int(catalogue.size()));
        EXPECT_EQ(Form2->seznam1->ColCount(), std::max(2, int(catalogue.size()) + 1));
        for (std::size_t i = 0; i < catalogue.size(); ++i)
            EXPECT_EQ(ColumnTexts(Form2->seznam1, int(i) + 1), CatalogueColumn(catalogue[i])) << "column " << i + 1;
        for (int col = int(catalogue.size()) + 1; col <= blankTo; ++col)
            EXPECT_EQ(ColumnTexts(Form2->seznam1, col), BlankTexts) << "column " << col;
    }
    // Checks that box `at` is the ownerless yes/no question with the caption "Dotaz". The ASSERT
    // only returns from this helper, so the calling test carries on after a missing box.
    void ExpectQuestion(std::size_t at) const {
        ASSERT_GT(User.Boxes.size(), at);
        EXPECT_EQ(User.Boxes[at].Kind, TBoxKind::OwnerlessQuestion);
        EXPECT_EQ(User.Boxes[at].Text, DeleteQuestion);
        EXPECT_EQ(User.Boxes[at].Caption, "Dotaz");
        EXPECT_EQ(User.Boxes[at].Flags, unsigned(MB_YESNO | MB_ICONQUESTION));
    }
};

struct FillCase {
    const char* Name;
    std::vector<TCatalogueComponent> Catalogue;
    std::array<Items, 5> Lists;
};

// Lets gtest print a failing parameter by its name rather than as raw bytes; the other PrintTo
// overloads below do the same.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.Name; }

class FillKindCombosTest : public CatalogWindowTest, public ::testing::WithParamInterface<FillCase> {};

// The ten kind-row buttons start disabled and are enabled once the window has filled its lists,
// even for an empty catalogue; the search button SpeedButton11 is enabled along with them.
TEST_P(FillKindCombosTest, KomponentyListsEachKindInCatalogueOrderAndEnablesTheTenButtons) {
    StartWith(GetParam().Catalogue);
    for (TSpeedButton* b : Form2->KindRowButtons()) EXPECT_FALSE(b->Enabled()) << b->Name << " before the filling";
    // Proves that the scripted modal action actually ran; without it, a window that never opened
    // would skip every expectation inside and still pass.
    bool shown = false;
    InCatalogueWindow([&] {
        shown = true;
        EXPECT_EQ(ListItems(), GetParam().Lists);
        ExpectNothingChosen();
        for (TSpeedButton* b : Form2->KindRowButtons()) EXPECT_TRUE(b->Enabled()) << b->Name;
        EXPECT_TRUE(Form2->SpeedButton11->Enabled());
    });
    EXPECT_TRUE(shown);
    // Exactly one modal showing, that of the catalogue window.
    EXPECT_EQ(User.ModalForms, Items{"Form2"});
}

// EveryKind interleaves the kinds and repeats the fibre name "F1", whose two entries both appear
// in the fibre list. EmptyCatalogue's {} expects five empty lists.
const FillCase FillCases[] = {
    {"EveryKind",
     {Source("S1"), Fibre("F1", "0,2"), Source("S2"), Detector("D1"), Connector("K1"), Amplifier("A1"),
      Fibre("F1", "0,3"),
      // Kind indices outside the list name no kind and are listed nowhere.
      {7, Source("X7").Texts}, {-1, Source("X-1").Texts}},
     {Items{"S1", "S2"}, Items{"F1", "F1"}, Items{"D1"}, Items{"K1"}, Items{"A1"}}},
    {"FibresOnly", {Fibre("F1", "0,2"), Fibre("F2", "0,2")}, {Items{}, Items{"F1", "F2"}, Items{}, Items{}, Items{}}},
    {"EmptyCatalogue", {}, {}},
};
// The lambda turns each case's Name into the test name; the other instantiations do the same.
INSTANTIATE_TEST_SUITE_P(Catalogues, FillKindCombosTest, ::testing::ValuesIn(FillCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct NewCatalogueCase {
    const char* Name;
    int Entries;
    int Answer;
    bool WarnsEmpty;  // the final removal finds the catalogue empty
};

void PrintTo(const NewCatalogueCase& c, std::ostream* os) { *os << c.Name; }

class NewCatalogueTest : public CatalogWindowTest, public ::testing::WithParamInterface<NewCatalogueCase> {};

// ToolButton1 starts a new catalogue. Answering yes empties the catalogue and all five lists,
// while answering no leaves everything as it was.
TEST_P(NewCatalogueTest, AsksThenEmptiesCatalogueAndLists) {
    const NewCatalogueCase& c = GetParam();
    const auto start = First(Old, c.Entries);
    StartWith(start);
    InCatalogueWindow([&] {
        // Old starts with S1, so any non-empty start can choose it; the chosen index is what
        // SourceIndex and ItemIndex are checked against later.
        if (c.Entries > 0) Choose(Form2->ComboBox1, "S1");
        // Answers are queued before the click because the boxes appear while the click is being
        // handled, the question first and then the warning.
        User.ExpectBox(DeleteQuestion, c.Answer);
        if (c.WarnsEmpty) User.ExpectBox("Databáze je prázdná");
        Form2->ToolButton1->UserClick();

        ASSERT_EQ(User.Boxes.size(), c.WarnsEmpty ? 2u : 1u);
        ExpectQuestion(0);
        if (c.WarnsEmpty) {
            ExpectLastBox(TBoxKind::Application, "Databáze je prázdná", "", Warning);
        }
        // With yes, the expected grid is empty but the blank check still runs up to the old entry
        // count, so every emptied column must be blank.
        bool yes = c.Answer == IDYES;
        ExpectCatalogue(yes ? std::vector<TCatalogueComponent>{} : start, c.Entries);
        EXPECT_EQ(ListItems(), (yes ? std::array<Items, 5>{} : ListsOf(start)));
        if (!yes && c.Entries > 0) {
            EXPECT_EQ(Form2->ComboBox1->ItemIndex(), 0);
        }
        // The buttons and the remembered choices stay.
        for (TSpeedButton* b : Form2->KindRowButtons()) EXPECT_TRUE(b->Enabled()) << b->Name;
        // The remembered source choice survives even a yes: it stays 0 after S1 was chosen, and -1
        // when nothing was ever chosen.
        EXPECT_EQ(SourceIndex, c.Entries > 0 ? 0 : -1);
    });
}

// Only the empty catalogue answered with yes ends in the warning that the catalogue is empty;
// emptying one or three entries warns of nothing.
const NewCatalogueCase NewCatalogueCases[] = {
    {"EmptyYes", 0, IDYES, true},
    {"OneEntryYes", 1, IDYES, false},
    {"ThreeEntriesYes", 3, IDYES, false},
    {"ThreeEntriesNo", 3, IDNO, false},
};
INSTANTIATE_TEST_SUITE_P(Answers, NewCatalogueTest, ::testing::ValuesIn(NewCatalogueCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Cancelled means the dialog returns no path; MissingFile returns a path that was never written,
// which brings up the "nelze otevrit" warning.
enum TFileChoice { Cancelled, NewFile, MissingFile };

struct OpenCatalogueCase {
    const char* Name;
    int Entries;
    std::optional<int> Answer;  // the question's answer, when it is asked
    std::optional<TFileChoice> File;  // the dialog's outcome, when it is shown
    std::vector<TCatalogueComponent> Result;
};

void PrintTo(const OpenCatalogueCase& c, std::ostream* os) { *os << c.Name; }

class OpenCatalogueTest : public CatalogWindowTest, public ::testing::WithParamInterface<OpenCatalogueCase> {};

// ToolButton2 opens a catalogue file. The question is asked only when the catalogue has two or
// more entries. Whatever the outcome, the lists are rebuilt from the resulting catalogue and
// nothing is left chosen.
TEST_P(OpenCatalogueTest, AsksOnlyOverTwoOrMoreEntriesAndRebuildsTheLists) {
    const OpenCatalogueCase& c = GetParam();
    StartWith(First(Old, c.Entries));
    // The file to be opened is written before the program shows the window, so that the NewFile
    // cases can read it.
    Env.WriteFile("new.komp", CatalogueFile(New));
    InCatalogueWindow([&] {
        Choose(Form2->ComboBox1, "S1");
        if (c.Answer) User.ExpectBox(DeleteQuestion, *c.Answer);
        // Comparing an empty optional with an enumerator is false, so cases without a dialog queue
        // no file answer.
        if (c.File == Cancelled) User.ExpectFile(std::nullopt);
        if (c.File == NewFile) User.ExpectFile(PathOf("new.komp"));
        if (c.File == MissingFile) User.ExpectFile(PathOf("missing.komp")).ExpectBox("nelze otevrit");
        Form2->ToolButton2->UserClick();

        if (c.Answer) {
            ExpectQuestion(0);
        }
        if (c.File == MissingFile) {
            ExpectLastBox(TBoxKind::Application, "nelze otevrit", "", Warning);
        }
        // The ASSERT guards the index 0 reads just below.
        ASSERT_EQ(User.FileDialogs.size(), c.File ? 1u : 0u);
        if (c.File) {
            EXPECT_FALSE(User.FileDialogs[0].Save);
            EXPECT_EQ(User.FileDialogs[0].Filter, CatalogueFilter);
            EXPECT_EQ(User.FileDialogs[0].DefaultExt, "*.komp");
        }
        ExpectCatalogue(c.Result, c.Entries);
        EXPECT_EQ(ListItems(), ListsOf(c.Result));
        ExpectNothingChosen();
    });
}

// TwoEntriesYesCancelLeavesNone shows that the yes empties the catalogue before the dialog opens,
// so a cancel afterwards leaves nothing. For a single entry the dialog follows at once, and a
// cancel or an unreadable file keeps that entry.
const OpenCatalogueCase OpenCatalogueCases[] = {
    {"OneEntryReplacedUnasked", 1, std::nullopt, NewFile, New},
    {"OneEntryCancelKeepsIt", 1, std::nullopt, Cancelled, First(Old, 1)},
    {"OneEntryUnreadableFileKeepsIt", 1, std::nullopt, MissingFile, First(Old, 1)},
    {"TwoEntriesNoKeepsThem", 2, IDNO, std::nullopt, First(Old, 2)},
    {"TwoEntriesYesCancelLeavesNone", 2, IDYES, Cancelled, {}},
    {"TwoEntriesYesFile", 2, IDYES, NewFile, New},
};
INSTANTIATE_TEST_SUITE_P(Answers, OpenCatalogueTest, ::testing::ValuesIn(OpenCatalogueCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ToolButton3 saves the catalogue; with no entries it shows only the information box and opens no
// file dialog.
TEST_F(CatalogWindowTest, SavingAnEmptyCatalogueSaysSoWithoutADialog) {
    StartWith({});
    InCatalogueWindow([&] {
        User.ExpectBox("Seznam je prázdný");
        Form2->ToolButton3->UserClick();
        ExpectLastBox(TBoxKind::Application, "Seznam je prázdný", "", Information);
        EXPECT_TRUE(User.FileDialogs.empty());
    });
}

// The file is read back only after the window has closed. Its bytes must equal the ones StartWith
// wrote, so saving keeps the order and the code-page encoding.
TEST_F(CatalogWindowTest, SavingWritesEveryEntryAfterTheNotice) {
    StartWith(Old);
    InCatalogueWindow([&] {
        User.ExpectFile(PathOf("out.komp")).ExpectBox("Uloženo");
        Form2->ToolButton3->UserClick();
        ExpectLastBox(TBoxKind::Application, "Uloženo", "Informace", Information);
        ASSERT_EQ(User.FileDialogs.size(), 1u);
        EXPECT_TRUE(User.FileDialogs[0].Save);
        EXPECT_EQ(User.FileDialogs[0].Filter, CatalogueFilter);
    });
    EXPECT_EQ(Env.ReadFile("out.komp"), CatalogueFile(Old));
}

struct RemoveComponentCase {
    const char* Name;
    int Entries;
    bool Warns;
};

void PrintTo(const RemoveComponentCase& c, std::ostream* os) { *os << c.Name; }

class RemoveComponentTest : public CatalogWindowTest, public ::testing::WithParamInterface<RemoveComponentCase> {};

// ToolButton5 drops the last entry and its column. ColCount never goes below two, and an empty
// catalogue only warns.
TEST_P(RemoveComponentTest, RemovesTheLastEntryAndItsColumnButKeepsTwoColumns) {
    const RemoveComponentCase& c = GetParam();
    StartWith(First(Old, c.Entries));
    InCatalogueWindow([&] {
        if (c.Warns) User.ExpectBox("Databáze je prázdná");
        Form2->ToolButton5->UserClick();
        if (c.Warns) {
            ExpectLastBox(TBoxKind::Application, "Databáze je prázdná", "", Warning);
        }
        EXPECT_EQ(User.Boxes.size(), c.Warns ? 1u : 0u);
        // std::max keeps the count at 0 for the empty case, where First would otherwise get -1.
        const auto left = First(Old, std::max(c.Entries - 1, 0));
        // blankTo is at least 1, so the blank column 1 of an emptied catalogue is checked as well.
        ExpectCatalogue(left, std::max(c.Entries, 1));
        EXPECT_EQ(ListItems(), ListsOf(left));
        // The header in row 0 of the last column checked keeps its number: with 3 entries, column
        // 3 still reads "3." after the removal, and with 0 entries column 1 reads "1.".
        EXPECT_EQ(Form2->seznam1->Cell(std::max(c.Entries, 1), 0), std::to_string(std::max(c.Entries, 1)) + ".");
    });
}

const RemoveComponentCase RemoveComponentCases[] = {
    {"ThreeEntries", 3, false},
    {"OneEntry", 1, false},
    {"EmptyCatalogue", 0, true},
};
INSTANTIATE_TEST_SUITE_P(Catalogues, RemoveComponentTest, ::testing::ValuesIn(RemoveComponentCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ToolButton9 removes the route's last element. After the first removal the grid shrinks to 2
// columns while RouteGridColumns stays 3; after the second both are 2; a third, on the empty
// route, warns and changes neither. The appends that follow must then fill columns 1 and 2, ending
// with 3 columns.
TEST_F(CatalogWindowTest, RemovingTheRoutesLastElementsLetsTheNextAppendStartInColumnOne) {
    Env.WriteFile("two.trasa", RouteFile(2));
    StartWith(Old);
    OpenRoute("two.trasa");
    ASSERT_EQ(Form1->seznam->ColCount(), 3);
    InCatalogueWindow([&] {
        Form2->ToolButton9->UserClick();
        EXPECT_EQ(RouteLast(), 1);
        EXPECT_EQ(Form1->seznam->ColCount(), 2);
        EXPECT_EQ(ColumnTexts(Form1->seznam, 2), BlankTexts);
        EXPECT_EQ(RouteGridColumns, 3);

        Form2->ToolButton9->UserClick();
        EXPECT_EQ(RouteLast(), 0);
        EXPECT_EQ(Form1->seznam->ColCount(), 2);
        EXPECT_EQ(ColumnTexts(Form1->seznam, 1), BlankTexts);
        EXPECT_EQ(RouteGridColumns, 2);
        EXPECT_TRUE(User.Boxes.empty());

        User.ExpectBox("Seznam je prázdný");
        Form2->ToolButton9->UserClick();
        ExpectLastBox(TBoxKind::Application, "Seznam je prázdný", "", Warning);
        EXPECT_EQ(Form1->seznam->ColCount(), 2);
        EXPECT_EQ(RouteGridColumns, 2);

        // SpeedButton1 appends the chosen source and SpeedButton3 the chosen detector, each from
        // its own list.
        Choose(Form2->ComboBox1, "S1");
        Form2->SpeedButton1->UserClick();
        Choose(Form2->ComboBox3, "D1");
        Form2->SpeedButton3->UserClick();
    });
    EXPECT_EQ(Form1->seznam->ColCount(), 3);
    // AppendedColumn differs from CatalogueColumn in row 9, so these columns are route elements
    // rather than catalogue copies.
    EXPECT_EQ(ColumnTexts(Form1->seznam, 1), AppendedColumn(Old[0]));
    EXPECT_EQ(ColumnTexts(Form1->seznam, 2), AppendedColumn(Old[2]));
}

struct SearchCase {
    const char* Name;
    bool EmptyCatalogue;
    std::string Text;
    int FoundColumn;  // 0: not found
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.Name; }

class SearchTest : public CatalogWindowTest, public ::testing::WithParamInterface<SearchCase> {};

// SpeedButton11 searches the catalogue for Edit1's text and selects rows 1 to 11 of the match's
// column; with no match it leaves the selection unchanged.
TEST_P(SearchTest, MarksTheRightmostEntryWithExactlyThatName) {
    const SearchCase& c = GetParam();
    if (c.EmptyCatalogue) {
        StartWith({});
    } else {
        // "Ax" stands in columns 3 and 7, so a search that takes the rightmost match must report
        // 7.
        StartWith({Source("S1"), Fibre("F1", "0,2"), Source("Ax"), Detector("D1"), Connector("K1"),
                   Amplifier("E1"), Source("Ax")});
    }
    InCatalogueWindow([&] {
        // A known selection beforehand shows that a failed search leaves it untouched.
        Form2->seznam1->UserSelectCell(1, 3);
        Form2->Edit1->UserSetText(c.Text);
        const std::string text =
            c.FoundColumn ? "Hledáná komponeta byla nalezena a označena" : "Hledáná komponeta nebyla nalezena";
        User.ExpectBox(text);
        Form2->SpeedButton11->UserClick();
        ExpectLastBox(TBoxKind::Application, text, "Výsledky hledání", Information);
        // TGridRect is left, top, right, bottom: a found entry selects rows 1 to 11 of its column.
        const TGridRect marked{c.FoundColumn, 1, c.FoundColumn, 11}, before{1, 3, 1, 3};
        EXPECT_EQ(Form2->seznam1->Selection(), c.FoundColumn ? marked : before);
    });
}

// The match is exact: letter case and a trailing blank both count, a row label is not an entry,
// and an empty text finds nothing, not even the blank column of an empty catalogue.
const SearchCase SearchCases[] = {
    {"TwoNamesakesGiveTheLater", false, "Ax", 7},
    {"OtherLetterCase", false, "ax", 0},
    {"TrailingBlank", false, "Ax ", 0},
    {"RowLabelIsNoEntry", false, "označení", 0},
    {"EmptyTextMatchesNoName", false, "", 0},
    // The blank column of an empty catalogue holds no component.
    {"EmptyTextInAnEmptyCatalogue", true, "", 0},
};
INSTANTIATE_TEST_SUITE_P(Texts, SearchTest, ::testing::ValuesIn(SearchCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The first showing remembers S3 (SourceIndex 2). The second showing rebuilds the list with
// nothing chosen, and until a new choice is made SpeedButton1 appends nothing (RouteLast stays 0).
// After choosing S1 the append puts S1 into the route.
TEST_F(CatalogWindowTest, ARememberedChoiceWaitsForANewChoiceAfterTheListsAreRebuilt) {
    StartWith({Source("S1"), Source("S2"), Source("S3")});
    InCatalogueWindow([&] { Choose(Form2->ComboBox1, "S3"); });
    EXPECT_EQ(SourceIndex, 2);
    InCatalogueWindow([&] {
        EXPECT_EQ(Form2->ComboBox1->ItemIndex(), -1);
        EXPECT_EQ(SourceIndex, 2);
        Form2->SpeedButton1->UserClick();
        EXPECT_EQ(RouteLast(), 0);
        Choose(Form2->ComboBox1, "S1");
        Form2->SpeedButton1->UserClick();
    });
    EXPECT_EQ(RouteLast(), 1);
    EXPECT_EQ(Form1->seznam->Cell(1, 2), "S1");
}

// BitBtn1 ends the modal showing. The same form is shown again with Edit1's text kept, and both
// showings are recorded.
TEST_F(CatalogWindowTest, CloseEndsTheShowingAndTheWindowKeepsItsState) {
    StartWith(Old);
    InCatalogueWindow([&] {
        Form2->Edit1->UserSetText("D1");
        Form2->BitBtn1->UserClick();
        EXPECT_FALSE(Form2->Modal() && Form2->ModalResult() == mrNone) << "still shown";
    });
    InCatalogueWindow([&] { EXPECT_EQ(Form2->Edit1->Text(), "D1"); });
    EXPECT_EQ(User.ModalForms, (Items{"Form2", "Form2"}));
}

}  // namespace
