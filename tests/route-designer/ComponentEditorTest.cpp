// The component editor: adding entries, the name check, the number filter, the kind
// table, and changing an entry from the catalogue window's change buttons.
#include "CatalogueFixture.h"
#include "route-designer/CatalogStore.h"
#include "route-designer/Unit2.h"
#include "route-designer/Unit3.h"
#include <algorithm>

namespace {

using Items = std::vector<std::string>;

// Warning shown both for an empty name and for a name already taken; it is compared exactly.
const std::string NameRefused =
    "V seznamu komponent již existuje komponenta se stejným označením nebo jste nezadali žádné označení";

// Adds helpers for the component editor, Form3, and a route into it through a catalogue window
// change button.
class ComponentEditorTest : public CatalogueTest {
protected:
    // Inside the catalogue window: the user chooses the name in the list and presses
    // the row's change button, then the action runs in the editor.
    void InEditorToChange(TComboBox* list, const std::string& name, TSpeedButton* button,
                          const std::function<void()>& action) {
        // The list choice is made before the modal expectation is queued, and the expectation
        // before the click, because the click opens Form3 at once.
        Choose(list, name);
        User.ExpectModal("Form3", [action](TForm&) { action(); });
        button->UserClick();
    }
    // The numeric edits Edit2..Edit9 as "+" (enabled, empty) and "-" (disabled, "-"),
    // or "?" for any other state.
    static std::string NumberFields() {
        // Each character stands for one edit in NumberEdits order, Edit2 to Edit9; a source's row,
        // for example, reads "+-++----".
        std::string pattern;
        for (TEdit* e : Form3->NumberEdits()) {
            if (e->Enabled() && e->Text().empty())
                pattern += '+';
            else if (!e->Enabled() && e->Text() == "-")
                pattern += '-';
            else
                pattern += '?';
        }
        return pattern;
    }
    // Only the enabled state, for change mode, where the fields hold the loaded texts rather than
    // blanks or "-".
    static std::string EnabledFields() {
        std::string pattern;
        for (TEdit* e : Form3->NumberEdits()) pattern += e->Enabled() ? '+' : '-';
        return pattern;
    }
    // FieldEdits runs Edit1 to Edit10 in the same order as TCatalogueComponent::Texts, so the
    // result can be compared with a component's texts directly.
    static std::array<std::string, 10> FieldTexts() {
        std::array<std::string, 10> texts;
        for (int k = 0; k < 10; ++k) texts[k] = Form3->FieldEdits()[k]->Text();
        return texts;
    }
    // Open means still shown modally with no modal result set.
    static bool EditorOpen() { return Form3->Modal() && Form3->ModalResult() == mrNone; }
};

// Button1 adds and Button3 changes, so in add mode only Button1 is enabled. The editor stays open
// after each add: it keeps the kind and the numbers, clears the name and the note, and the
// catalogue window rebuilds its lists with nothing chosen.
TEST_F(ComponentEditorTest, PridejOnAFreshEditorAddsASourceAndKeepsTheDialogOpen) {
    StartWith({});
    InCatalogueWindow([&] {
        InEditorToAdd([&] {
            EXPECT_TRUE(Form3->Button1->Enabled());
            EXPECT_FALSE(Form3->Button3->Enabled());
            EXPECT_TRUE(Form3->ComboBox1->Enabled());
            EXPECT_EQ(Form3->ComboBox1->ItemIndex(), 0);
            EXPECT_EQ(NumberFields(), "+-++----") << "the creation applies the row of \"Zdroj\"";

            Form3->Edit1->UserSetText("L1");
            Form3->Edit2->UserSetText("1310");
            Form3->Edit4->UserSetText("3");
            Form3->Edit5->UserSetText("2");
            Form3->Edit10->UserSetText("DFB");
            Form3->Button1->UserClick();

            EXPECT_TRUE(User.Boxes.empty());
            EXPECT_TRUE(EditorOpen());
            // The blank column 1 of the empty catalogue takes the first entry.
            EXPECT_EQ(Form2->seznam1->ColCount(), 2);
            const std::array<std::string, 11> first = {"Zdroj", "L1", "1310", "-", "3", "2",
                                                       "-",     "-",  "-",    "-", "DFB"};
            EXPECT_EQ(ColumnTexts(Form2->seznam1, 1), first);
            // Ready for the next component of the kind: only the name and the note go.
            EXPECT_EQ(FieldTexts(), (std::array<std::string, 10>{"", "1310", "-", "3", "2", "-", "-", "-", "-", ""}));
            EXPECT_EQ(Form3->ComboBox1->ItemIndex(), 0);
            EXPECT_EQ(Form2->ComboBox1->Items(), Items{"L1"});
            EXPECT_EQ(Form2->ComboBox1->ItemIndex(), -1);

            Form3->Edit1->UserSetText("L2");
            Form3->Button1->UserClick();
            EXPECT_EQ(Form2->seznam1->ColCount(), 3);
            EXPECT_EQ(Form2->seznam1->Cell(2, 2), "L2");
            // The note was cleared after the first add, so the second entry is stored with an
            // empty note.
            EXPECT_EQ(Form2->seznam1->Cell(2, 11), "");
            EXPECT_EQ(Form2->ComboBox1->Items(), (Items{"L1", "L2"}));
        });
    });
    // Catalog[1] is the first entry, matching grid column 1.
    ASSERT_EQ(CatalogLast(), 2);
    EXPECT_EQ(Catalog[1]->KindIndex(), 0);
    EXPECT_EQ(Catalog[1]->Fields[cfWavelength].Text(), "1310");
    EXPECT_EQ(User.ModalForms, (Items{"Form2", "Form3"}));
}

struct NameCase {
    const char* Name;
    std::string Designation;
    bool Refused;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.Name; }

class NameCheckTest : public ComponentEditorTest, public ::testing::WithParamInterface<NameCase> {};

// A name is refused when it is empty or equal to any entry's name, whatever its kind, as the
// connector "FC" shows. A refusal keeps the editor open with the typed texts, and letter case or a
// trailing blank makes the name new.
TEST_P(NameCheckTest, RefusesAnEmptyNameAndTheExactNameOfAnyEntry) {
    const NameCase& c = GetParam();
    StartWith({Fibre("SMF-28", "0,2"), Connector("FC")});
    InCatalogueWindow([&] {
        InEditorToAdd([&] {
            Form3->Edit1->UserSetText(c.Designation);
            Form3->Edit10->UserSetText("note");
            if (c.Refused) User.ExpectBox(NameRefused);
            Form3->Button1->UserClick();
            EXPECT_TRUE(EditorOpen());
            if (c.Refused) {
                ExpectLastBox(TBoxKind::Application, NameRefused, "", MB_OK | MB_ICONWARNING);
                EXPECT_EQ(Form3->Edit1->Text(), c.Designation);
                EXPECT_EQ(Form3->Edit10->Text(), "note");
            }
        });
    });
    // A refused add leaves the two starting entries; an accepted one lands in column 3.
    EXPECT_EQ(CatalogLast(), c.Refused ? 2 : 3);
    if (!c.Refused) {
        EXPECT_EQ(Form2->seznam1->Cell(3, 2), c.Designation);
    }
}

const NameCase NameCases[] = {
    {"EmptyName", "", true},
    {"NameOfAFibre", "SMF-28", true},
    {"NameOfAConnector", "FC", true},
    {"OtherLetterCase", "smf-28", false},
    {"TrailingBlank", "SMF-28 ", false},
};
INSTANTIATE_TEST_SUITE_P(Names, NameCheckTest, ::testing::ValuesIn(NameCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A field keeps at most 255 bytes, so "x" * 255 + "abc" is stored as 255 x's. The later "x" * 255
// + "zzz" differs in full but shares those 255 bytes, and the name check refuses it; the catalogue
// keeps its single entry.
TEST_F(ComponentEditorTest, ANameLongerThanAFieldIsStoredCutAndCannotSlipPastItsNamesake) {
    const std::string stored(255, 'x');
    StartWith({});
    InCatalogueWindow([&] {
        InEditorToAdd([&] {
            Form3->Edit1->UserSetText(stored + "abc");
            Form3->Button1->UserClick();
            EXPECT_EQ(Form2->seznam1->Cell(1, 2), stored);
            // Its first 255 bytes, which are all a field keeps, belong to that entry.
            Form3->Edit1->UserSetText(stored + "zzz");
            User.ExpectBox(NameRefused);
            Form3->Button1->UserClick();
        });
    });
    EXPECT_EQ(CatalogLast(), 1);
}

struct FilterCase {
    const char* Name;
    std::string Typed;
    std::string Held;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.Name; }

class NumberFilterTest : public ComponentEditorTest, public ::testing::WithParamInterface<FilterCase> {};

// Edit2 keeps digits and commas, and minus signs only before the first comma. Anything else is
// dropped, and the filtered text is cut to 31 characters. For example, "1,-5" becomes "1,5", and
// the 36 filtered characters of the last case are cut to their first 31.
TEST_P(NumberFilterTest, KeepsDigitsEveryCommaAndMinusSignsBeforeTheFirstComma) {
    StartWith({});
    InCatalogueWindow([&] {
        InEditorToAdd([&] {
            Form3->Edit2->UserSetText(GetParam().Typed);
            EXPECT_EQ(Form3->Edit2->Text(), GetParam().Held);
        });
    });
    EXPECT_TRUE(User.Boxes.empty());
}

const FilterCase FilterCases[] = {
    {"DecimalPoint", "1.5", "15"},
    {"MinusBeforeComma", "-1,5", "-1,5"},
    {"MinusAfterComma", "1,-5", "1,5"},
    {"EveryComma", "1,2,3", "1,2,3"},
    {"TwoMinusSigns", "--5", "--5"},
    {"TrailingMinus", "5-", "5-"},
    {"LoneMinus", "-", "-"},
    {"Unit", "12 km", "12"},
    {"LettersOnly", "abc", ""},
    {"Diacritics", "č1ř2", "12"},
    {"CutTo31Characters", "1234567890,1234567890,1234567890,123", "1234567890,1234567890,123456789"},
};
INSTANTIATE_TEST_SUITE_P(Texts, NumberFilterTest, ::testing::ValuesIn(FilterCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// No single kind enables all eight edits, so each kind is chosen in turn and every enabled edit is
// tried. "a1.5-,-" must come out as "15-,": the letter and the point go, and the minus after the
// comma goes. char('2' + i) records the edit's number, e.g. i == 7 gives '9', and the sorted set
// must cover 2 to 9.
TEST_F(ComponentEditorTest, EveryNumericEditFiltersWhatTheUserTypes) {
    StartWith({});
    std::string filtered;  // Edit2..Edit9 that filtered, as digits
    InCatalogueWindow([&] {
        InEditorToAdd([&] {
            // Between them the kinds enable every numeric edit.
            for (int kind = 0; kind < 5; ++kind) {
                Form3->ComboBox1->UserChoose(kind);
                const auto edits = Form3->NumberEdits();
                for (int i = 0; i < 8; ++i) {
                    if (!edits[i]->Enabled()) continue;
                    edits[i]->UserSetText("a1.5-,-");
                    EXPECT_EQ(edits[i]->Text(), "15-,") << edits[i]->Name;
                    if (filtered.find(char('2' + i)) == std::string::npos) filtered += char('2' + i);
                }
            }
        });
    });
    std::sort(filtered.begin(), filtered.end());
    EXPECT_EQ(filtered, "23456789");
}

struct KindRowCase {
    const char* Name;
    int Kind;
    std::string Fields;  // Edit2..Edit9: "+" enabled and emptied, "-" disabled with "-"
};

void PrintTo(const KindRowCase& c, std::ostream* os) { *os << c.Name; }

class KindTableTest : public ComponentEditorTest, public ::testing::WithParamInterface<KindRowCase> {};

// Switching kinds empties the edits the new kind uses, and disables the others with "-"; the name,
// the note and add mode stay as they were.
TEST_P(KindTableTest, PickingAKindSetsTheNumericFieldsAndLeavesNameAndNote) {
    const KindRowCase& c = GetParam();
    StartWith({});
    InCatalogueWindow([&] {
        InEditorToAdd([&] {
            // Values in the fields of another kind, so that both an emptying and a "-" show.
            int before = c.Kind == 3 ? 0 : 3;
            Form3->ComboBox1->UserChoose(before);
            for (TEdit* e : Form3->NumberEdits()) e->UserSetText("7");
            Form3->Edit1->UserSetText("name");
            Form3->Edit10->UserSetText("note");

            Form3->ComboBox1->UserChoose(c.Kind);
            EXPECT_EQ(NumberFields(), c.Fields);
            EXPECT_EQ(Form3->Edit1->Text(), "name");
            EXPECT_EQ(Form3->Edit10->Text(), "note");
            EXPECT_TRUE(Form3->Button1->Enabled());
            EXPECT_FALSE(Form3->Button3->Enabled());
        });
    });
}

// Edit2..Edit9: wavelength, loss, gain, rms width, PMD, CD, specific loss, sensitivity.
const KindRowCase KindRowCases[] = {
    {"Zdroj", 0, "+-++----"},
    {"Vlakno", 1, "+---+++-"},
    {"Detektor", 2, "+------+"},
    {"Konektor", 3, "-+------"},
    {"Zesilovac", 4, "+-+-----"},
};
INSTANTIATE_TEST_SUITE_P(Kinds, KindTableTest, ::testing::ValuesIn(KindRowCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// SpeedButton7 is the fibre row's change button. In change mode only Button3 is enabled and the
// kind is locked, while the loss edit Edit3 is enabled too, unlike in the fibre's kind row.
// Button3 stores the entry in place, renames it in its list, clears the choice and closes the
// editor.
TEST_F(ComponentEditorTest, UpravOfAFibreMayChangeItsLossAndClosesTheEditor) {
    const auto fibre = Fibre("SMF", "0,2");
    StartWith({Source("S1"), fibre});
    InCatalogueWindow([&] {
        InEditorToChange(Form2->ComboBox2, "SMF", Form2->SpeedButton7, [&] {
            EXPECT_FALSE(Form3->Button1->Enabled());
            EXPECT_TRUE(Form3->Button3->Enabled());
            EXPECT_FALSE(Form3->ComboBox1->Enabled());
            EXPECT_EQ(Form3->ComboBox1->ItemIndex(), 1);
            // In a change the loss of a fibre is open as well.
            EXPECT_EQ(EnabledFields(), "++--+++-");
            EXPECT_EQ(FieldTexts(), fibre.Texts);

            Form3->Edit3->UserSetText("0,4");
            Form3->Edit1->UserSetText("SMF-2");
            Form3->Button3->UserClick();
            EXPECT_FALSE(EditorOpen());
        });
        // Grid rows are shifted by one from Texts: row 1 holds the name and row 3 the loss.
        auto changed = CatalogueColumn(fibre);
        changed[1] = "SMF-2";
        changed[3] = "0,4";
        EXPECT_EQ(ColumnTexts(Form2->seznam1, 2), changed);
        EXPECT_EQ(Form2->ComboBox2->Items(), Items{"SMF-2"});
        EXPECT_EQ(Form2->ComboBox2->ItemIndex(), -1);
    });
    // The change rewrote column 2 in place, so the catalogue still holds two entries and the
    // source in column 1 is untouched.
    EXPECT_EQ(EditedCatalogColumn, 2);
    EXPECT_EQ(CatalogLast(), 2);
    EXPECT_EQ(Catalog[2]->Fields[cfAttenuation].Text(), "0,4");
    EXPECT_EQ(Catalog[2]->KindIndex(), 1);
    EXPECT_EQ(ColumnTexts(Form2->seznam1, 1), CatalogueColumn(Source("S1")));
}

// Of two entries named "X", the change loads and replaces the later one in column 3 and leaves
// column 1 alone.
TEST_F(ComponentEditorTest, OfTwoNamesakesTheLaterIsLoadedAndReplaced) {
    StartWith({Source("X", "1310"), Fibre("Y", "0,2"), Source("X", "1550")});
    InCatalogueWindow([&] {
        InEditorToChange(Form2->ComboBox1, "X", Form2->SpeedButton6, [&] {
            EXPECT_EQ(Form3->Edit2->Text(), "1550");
            Form3->Edit2->UserSetText("980");
            Form3->Button3->UserClick();
        });
    });
    EXPECT_EQ(Form2->seznam1->Cell(3, 3), "980");
    EXPECT_EQ(ColumnTexts(Form2->seznam1, 1), CatalogueColumn(Source("X", "1310")));
}

// The entry is found by name regardless of kind, so the source button loads the connector's texts.
// Storing it gives it the source kind, which moves it from the connector list into the source list
// next to the other "Z".
TEST_F(ComponentEditorTest, UpravGivesTheEntryTheKindOfTheButtonUsed) {
    // The source's change button finds the connector that bears the same name.
    StartWith({Source("Z"), Connector("Z")});
    InCatalogueWindow([&] {
        InEditorToChange(Form2->ComboBox1, "Z", Form2->SpeedButton6, [&] {
            EXPECT_EQ(FieldTexts(), Connector("Z").Texts);
            EXPECT_EQ(Form3->ComboBox1->ItemIndex(), 0);
            Form3->Button3->UserClick();
        });
        EXPECT_EQ(Form2->ComboBox1->Items(), (Items{"Z", "Z"}));
        EXPECT_TRUE(Form2->ComboBox4->Items().empty());
    });
    EXPECT_EQ(Form2->seznam1->Cell(2, 1), "Zdroj");
    EXPECT_EQ(Catalog[2]->KindIndex(), 0);
}

// A loaded text runs through the number filter, so "0.2" shows as "02", and that filtered text is
// what gets stored.
TEST_F(ComponentEditorTest, ALoadedTextPassesTheNumberFilterAndIsStoredSo) {
    StartWith({Connector("K", "0.2")});
    InCatalogueWindow([&] {
        InEditorToChange(Form2->ComboBox4, "K", Form2->SpeedButton9, [&] {
            EXPECT_EQ(Form3->Edit3->Text(), "02");
            Form3->Button3->UserClick();
        });
    });
    EXPECT_EQ(Form2->seznam1->Cell(1, 4), "02");
    EXPECT_EQ(Catalog[1]->Fields[cfAttenuation].Text(), "02");
}

// Unlike an add, a change runs no name check, so an empty name is stored without a warning and
// listed as an empty item.
TEST_F(ComponentEditorTest, UpravStoresAnEmptyNameUnchecked) {
    StartWith({Source("S1"), Detector("D1")});
    InCatalogueWindow([&] {
        InEditorToChange(Form2->ComboBox3, "D1", Form2->SpeedButton8, [&] {
            Form3->Edit1->UserSetText("");
            Form3->Button3->UserClick();
        });
        EXPECT_EQ(Form2->ComboBox3->Items(), Items{""});
    });
    EXPECT_TRUE(User.Boxes.empty());
    EXPECT_EQ(Form2->seznam1->Cell(2, 2), "");
}

// Button2 closes without storing: the entry keeps gain 20, and the list keeps its choice.
TEST_F(ComponentEditorTest, ZavriInAChangeLeavesEntryGridAndListsAlone) {
    const auto amplifier = Amplifier("EDFA");
    StartWith({amplifier});
    InCatalogueWindow([&] {
        InEditorToChange(Form2->ComboBox5, "EDFA", Form2->SpeedButton10, [&] {
            Form3->Edit4->UserSetText("30");
            Form3->Button2->UserClick();
            EXPECT_FALSE(EditorOpen());
        });
        EXPECT_EQ(Form2->ComboBox5->ItemIndex(), 0);
    });
    EXPECT_EQ(ColumnTexts(Form2->seznam1, 1), CatalogueColumn(amplifier));
    EXPECT_EQ(Catalog[1]->Fields[cfGain].Text(), "20");
}

// After a change, the add editor opens filled from the changed entry, so its own name "S1" is
// refused until it is renamed. The new entry carries wavelength 1311 and S1's note into column 3.
TEST_F(ComponentEditorTest, AddAfterAChangeStartsFromTheChangedEntry) {
    StartWith({Source("S1", "1310"), Detector("D1")});
    InCatalogueWindow([&] {
        InEditorToChange(Form2->ComboBox1, "S1", Form2->SpeedButton6, [&] {
            Form3->Edit2->UserSetText("1311");
            Form3->Button3->UserClick();
        });
        InEditorToAdd([&] {
            EXPECT_TRUE(Form3->Button1->Enabled());
            EXPECT_FALSE(Form3->Button3->Enabled());
            EXPECT_TRUE(Form3->ComboBox1->Enabled());
            EXPECT_EQ(Form3->Edit1->Text(), "S1");
            EXPECT_EQ(Form3->Edit2->Text(), "1311");
            // The name is the changed entry's own.
            User.ExpectBox(NameRefused);
            Form3->Button1->UserClick();
            Form3->Edit1->UserSetText("S2");
            Form3->Button1->UserClick();
        });
    });
    ASSERT_EQ(CatalogLast(), 3);
    auto added = Source("S2", "1311");
    added.Texts[9] = "laser S1";  // the note came along from the change
    EXPECT_EQ(ColumnTexts(Form2->seznam1, 3), CatalogueColumn(added));
}

// Without a choice in its list, a change button opens no editor; only the catalogue window's own
// showing is recorded.
TEST_F(ComponentEditorTest, AChangeButtonWithoutAChoiceOpensNothing) {
    StartWith({Source("S1")});
    InCatalogueWindow([&] {
        Form2->SpeedButton6->UserClick();
        Form2->SpeedButton7->UserClick();
    });
    EXPECT_EQ(User.ModalForms, Items{"Form2"});
}

}  // namespace
