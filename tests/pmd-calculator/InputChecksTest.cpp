// The checks that run while the user types into the calculator's numeric fields.
#include "PolmeraFixture.h"

namespace {

// The two message texts the checks show: one for text that does not convert, one for a zero
// wavelength.
const std::string Wrong = "Zadána chybná číselná hodnota!!";
const std::string Zero = "Vlnová délka nemůže být nulová!!";

// Four grid cells, one from each of Jones1, Jones2 and S_in and two rows of Lamdy, then the two
// length edits.
enum class TField { Jones1, Jones2, SIn, LamdyRow0, LamdyRow1, Delka, DelVlakna };

struct CheckCase {
    const char* Name;
    TField Field;
    std::vector<std::string> Typed;  // the editor's whole text after each change
    std::vector<std::string> Boxes;  // the messages, in order
    std::vector<std::string> AtBox;  // what the field held while each message was up
    std::string Final;
};

class InputCheckTest : public PolmeraFixture, public ::testing::WithParamInterface<CheckCase> {
protected:
    struct TCellRef {
        TStringGrid* Grid;
        int Col, Row;
    };
    // Each grid field maps to one fixed cell. The edit fields fall to the default, a null grid, so
    // callers must try EditOf first.
    static TCellRef CellOf(TField f)
    {
        switch (f) {
        case TField::Jones1: return {Form1->Jones1, 2, 1};
        case TField::Jones2: return {Form1->Jones2, 3, 2};
        case TField::SIn: return {Form1->S_in, 0, 1};
        case TField::LamdyRow0: return {Form1->Lamdy, 0, 0};
        case TField::LamdyRow1: return {Form1->Lamdy, 0, 1};
        default: return {nullptr, 0, 0};
        }
    }
    static TEdit* EditOf(TField f)
    {
        return f == TField::Delka ? Form1->delka : f == TField::DelVlakna ? Form1->del_vlakna : nullptr;
    }
    // EditOf goes first because CellOf gives an edit field no grid to read.
    static std::string TextOf(TField f)
    {
        if (TEdit* edit = EditOf(f))
            return edit->Text();
        const TCellRef cell = CellOf(f);
        return cell.Grid->Cell(cell.Col, cell.Row);
    }
};

// The expected boxes are queued before any typing, and Watch records the field's text as each box
// comes up. This tells a reset made before the message from one made after it.
TEST_P(InputCheckTest, RefusesWhatDoesNotConvertAndResetsTheField)
{
    const CheckCase& c = GetParam();
    StartWithPicture();
    for (const std::string& box : c.Boxes)
        user.ExpectBox(box);
    user.Watch = [&] { return TextOf(c.Field); };

    // An edit is checked at each text change; a grid cell gets every text through its editor, and
    // then the editor closes.
    if (TEdit* edit = EditOf(c.Field)) {
        for (const std::string& text : c.Typed)
            edit->UserSetText(text);
    } else {
        const TCellRef cell = CellOf(c.Field);
        for (const std::string& text : c.Typed)
            cell.Grid->UserEditCell(cell.Col, cell.Row, text);
        // The closing check sees the reset text and passes it.
        cell.Grid->UserEndEdit();
    }

    EXPECT_EQ(user.SeenAtBox, c.AtBox);
    // Final is the text after all typing and any reset, e.g. 0 for a refused matrix cell.
    EXPECT_EQ(TextOf(c.Field), c.Final);
    // Typing mistakes give plain messages, never error boxes.
    for (const TShownBox& box : user.Boxes)
        EXPECT_EQ(box.Kind, TBoxKind::SimpleMessage);
}

// The decimal separator is the comma: a point is refused, and a lone comma reads as zero. A
// refused matrix or vector cell goes back to 0, a wavelength row to 1520 or 1520,05, and the delka
// edit to 10000. An empty text or a negative wavelength passes.
INSTANTIATE_TEST_SUITE_P(
    Typing, InputCheckTest,
    ::testing::Values(
        // A lone minus sign is no number, so the first key of "-0,5" is refused.
        CheckCase{"MinusHalfKeyByKeyRefusedAtFirstKey", TField::Jones1, {"-"}, {Wrong}, {"-"}, "0"},
        CheckCase{"MinusHalfPastedPasses", TField::Jones1, {"-0,5"}, {}, {}, "-0,5"},
        CheckCase{"MinusPutInFrontOfHalfPasses", TField::Jones1, {"0", "0,", "0,5", "-0,5"}, {}, {}, "-0,5"},
        CheckCase{"ExponentLetterAlonePasses", TField::Jones1, {"2", "2e"}, {}, {}, "2e"},
        CheckCase{"LoneCommaReadsAsZeroAndPasses", TField::Jones2, {","}, {}, {}, ","},
        CheckCase{"DecimalPointRefused", TField::Jones2, {"0", "0."}, {Wrong}, {"0."}, "0"},
        CheckCase{"WordInVectorRefused", TField::SIn, {"a"}, {Wrong}, {"a"}, "0"},
        CheckCase{"BlanksSignAndTinyExponentPass", TField::SIn, {" -1,5e-300 "}, {}, {}, " -1,5e-300 "},
        CheckCase{"DeletedCellStaysEmpty", TField::SIn, {""}, {}, {}, ""},
        CheckCase{"WavelengthZeroRow1ResetTo152005", TField::LamdyRow1, {"0"}, {Zero}, {"0"}, "1520,05"},
        CheckCase{"WavelengthZeroWithDecimalsRow0ResetTo1520", TField::LamdyRow0, {"0,000"}, {Zero}, {"0,000"},
                  "1520"},
        CheckCase{"WavelengthLoneCommaIsZero", TField::LamdyRow0, {","}, {Zero}, {","}, "1520"},
        // A word leaves the cell empty while the message is up.
        CheckCase{"WavelengthWordRow0EmptiedThenReset", TField::LamdyRow0, {"x"}, {Wrong}, {""}, "1520"},
        CheckCase{"WavelengthWordRow1EmptiedThenReset", TField::LamdyRow1, {"1550x"}, {Wrong}, {""}, "1520,05"},
        CheckCase{"NegativeWavelengthPastedPasses", TField::LamdyRow1, {"-1550"}, {}, {}, "-1550"},
        CheckCase{"DeletedWavelengthStaysEmpty", TField::LamdyRow0, {""}, {}, {}, ""},
        // The JME length is reset after the message, the Monte Carlo length before it.
        CheckCase{"DelkaLetterMessageThenReset", TField::Delka, {"10a"}, {Wrong}, {"10a"}, "10000"},
        CheckCase{"DelVlaknaLetterResetThenMessage", TField::DelVlakna, {"10a"}, {Wrong}, {"10"}, "10"},
        CheckCase{"DelVlaknaDecimalPointRefused", TField::DelVlakna, {"2", "2."}, {Wrong}, {"10"}, "10"},
        CheckCase{"DelkaCommaNumberPasses", TField::Delka, {"12,5"}, {}, {}, "12,5"},
        CheckCase{"DelkaDeletedStaysEmpty", TField::Delka, {""}, {}, {}, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
