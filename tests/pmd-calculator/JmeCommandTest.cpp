// "Zpracuj vstupní hodnoty": the Jones matrix eigenanalysis as the user sees it.
#include "PolmeraFixture.h"

#include <array>

namespace {

using TMatrixTexts = std::array<std::array<const char*, 4>, 2>;  // rows 1 and 2, columns 1 to 4
using Cells = std::vector<std::string>;

// Each matrix row is typed as the real and imaginary parts of its first entry, then of its second,
// so these texts give the 2x2 unit matrix.
const TMatrixTexts UnitMatrix = {{{"1", "0", "0", "0"}, {"0", "0", "1", "0"}}};
// cos 0.1 and sin 0.1 to 15 significant digits.
const TMatrixTexts PhaseDiagonal = {{{"0,995004165278026", "0,0998334166468282", "0", "0"},
                                     {"0", "0", "0,995004165278026", "-0,0998334166468282"}}};
// The same phases in the other order, diag(e^-0.1j, e^0.1j).
const TMatrixTexts PhaseDiagonalSwapped = {{{"0,995004165278026", "-0,0998334166468282", "0", "0"},
                                            {"0", "0", "0,995004165278026", "0,0998334166468282"}}};

// Every test starts the calculator with its start inputs before its own steps.
struct JmeFixture : PolmeraFixture {
    void SetUp() override { StartWithPicture(); }

    // Grid columns 1 to 4 and rows 1 to 2 map to the 0-based array; each cell goes through the
    // editor and its closing check.
    static void SetMatrix(TStringGrid* grid, const TMatrixTexts& texts)
    {
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 4; ++c)
                Type(grid, c, r, texts[r - 1][c - 1]);
    }
    // The length goes through the edit's text-change check, as when it is typed.
    static void SetLength(const std::string& km) { Form1->delka->UserSetText(km); }
    static void Compute() { Form1->Vypocti->UserClick(); }
    static std::string Caption(const TLabel* l) { return l->Caption(); }
    // Which of the two formula and unit pictures are shown: "km" or "odkm".
    static std::string ShownUnit()
    {
        // Both pictures of one kind must be shown and both of the other hidden. Any other mix
        // gives "mixed", so a half-switched display fails the test.
        if (Form1->ps_km->Visible() && Form1->j_ps_km->Visible() && !Form1->ps_odm->Visible() &&
            !Form1->j_ps_odkm->Visible())
            return "km";
        if (!Form1->ps_km->Visible() && !Form1->j_ps_km->Visible() && Form1->ps_odm->Visible() &&
            Form1->j_ps_odkm->Visible())
            return "odkm";
        return "mixed";
    }
};

using JmeCommandTest = JmeFixture;

TEST_F(JmeCommandTest, StartInputsGiveEveryDisplayAndTheLengthChoosesTheUnit)
{
    Compute();
    EXPECT_TRUE(user.Boxes.empty());
    // A run switches the results to the Zalozka2 page.
    EXPECT_EQ(Form1->PageControl->ActivePage(), Form1->Zalozka2);

    // The matrices are shown to three decimals with a point, in the form CplxToStr writes.
    EXPECT_EQ(Row(Form1->Tu1a_zobraz, 0, 2), (Cells{"0.273-0.836j", "-0.256-0.400j"}));
    EXPECT_EQ(Row(Form1->Tu1a_zobraz, 1, 2), (Cells{"0.288-0.398j", "0.872+0.000j"}));
    EXPECT_EQ(Row(Form1->Tu2a_zobraz, 0, 2), (Cells{"0.676-0.838j", "-0.256-0.420j"}));
    EXPECT_EQ(Row(Form1->Tu2a_zobraz, 1, 2), (Cells{"0.188-0.358j", "0.476+0.000j"}));
    for (TStringGrid* shown : {Form1->Sin1_zobraz, Form1->Sin2_zobraz}) {
        EXPECT_EQ(shown->Cell(0, 0), "1");
        EXPECT_EQ(shown->Cell(0, 1), "0");
    }
    // With the start vector (1, 0), each output vector is the first column of its matrix. It is
    // written with a comma, with the real and imaginary parts in separate columns.
    for (TStringGrid* out : {Form1->Avysl1, Form1->Sout1_zobraz}) {
        EXPECT_EQ(Row(out, 0, 2), (Cells{"0,273", "-0,836j"}));
        EXPECT_EQ(Row(out, 1, 2), (Cells{"0,288", "-0,398j"}));
    }
    for (TStringGrid* out : {Form1->Bvysl1, Form1->Sout2_zobraz}) {
        EXPECT_EQ(Row(out, 0, 2), (Cells{"0,676", "-0,838j"}));
        EXPECT_EQ(Row(out, 1, 2), (Cells{"0,188", "-0,358j"}));
    }
    EXPECT_EQ(Row(Form1->Cvysl2, 0, 2), (Cells{"1.227+0.353j", "-0.095+0.185j"}));
    EXPECT_EQ(Row(Form1->Cvysl2, 1, 2), (Cells{"0.137-0.053j", "0.610+0.047j"}));
    EXPECT_EQ(Form1->Avysl3->Cell(0, 0), "1.243+0.392j");
    EXPECT_EQ(Form1->Avysl3->Cell(0, 1), "0.594+0.008j");
    EXPECT_EQ(Caption(Form1->BVysl3), "0.2918 rad");
    EXPECT_EQ(Caption(Form1->Vysl1), "7.1539");
    // L = 10 counts as a long fibre: 7.1539 / sqrt(10).
    EXPECT_EQ(Caption(Form1->Result), "2.2623");
    EXPECT_EQ(ShownUnit(), "odkm");

    SetLength("5");
    Compute();
    // 7.1539 / 5, per km.
    EXPECT_EQ(Caption(Form1->Result), "1.4308");
    EXPECT_EQ(ShownUnit(), "km");

    // A negative length is handled like 5 km: divided directly and shown per km, without a
    // message.
    SetLength("-5");
    Compute();
    EXPECT_EQ(Caption(Form1->Result), "-1.4308");
    EXPECT_EQ(ShownUnit(), "km");
    EXPECT_TRUE(user.Boxes.empty());
}

TEST_F(JmeCommandTest, PresetZeroOneGivesTheSecondColumnOfTheMatrix)
{
    // Sin2 loads the vector (0, 1), so the output is the second column, -0.256-0.4j and 0.872+0j.
    // This form drops trailing zeros.
    Form1->Sin2->UserClick();
    Compute();
    EXPECT_EQ(Row(Form1->Avysl1, 0, 2), (Cells{"-0,256", "-0,4j"}));
    EXPECT_EQ(Row(Form1->Avysl1, 1, 2), (Cells{"0,872", "0j"}));
    EXPECT_TRUE(user.Boxes.empty());
}

struct EigenCase {
    // Tw2 is the second matrix; the first is the unit matrix.
    const char* Name;
    TMatrixTexts Tw2;
};

class PhaseMatrixTest : public JmeFixture, public ::testing::WithParamInterface<EigenCase> {};

// T(w1) = 1 and T(w2) = diag(e^0.1j, e^-0.1j): the discriminant is negative real and its
// root purely imaginary; the argument of the eigenvalue quotient is 0.2 rad either way.
TEST_P(PhaseMatrixTest, UnitAndDiagonalMatricesGiveConjugateEigenvalues)
{
    SetMatrix(Form1->Jones1, UnitMatrix);
    SetMatrix(Form1->Jones2, GetParam().Tw2);
    Compute();
    EXPECT_TRUE(user.Boxes.empty());
    // e^(±0.1j) to three decimals is 0.995±0.100j, one per row, whichever order the diagonal has.
    EXPECT_EQ(Form1->Avysl3->Cell(0, 0), "0.995+0.100j");
    EXPECT_EQ(Form1->Avysl3->Cell(0, 1), "0.995-0.100j");
    EXPECT_EQ(Caption(Form1->BVysl3), "0.2000 rad");
    // 0.2 / (2 pi c (1/1520e-9 - 1/1520.05e-9)) in ps, and that over sqrt(10).
    EXPECT_EQ(Caption(Form1->Vysl1), "4.9030");
    EXPECT_EQ(Caption(Form1->Result), "1.5505");
}

INSTANTIATE_TEST_SUITE_P(Diagonals, PhaseMatrixTest,
                         ::testing::Values(EigenCase{"PlusPhaseFirst", PhaseDiagonal},
                                           EigenCase{"MinusPhaseFirst", PhaseDiagonalSwapped}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(JmeCommandTest, ASingularFirstMatrixStopsAfterTheOutputVectors)
{
    // A first full run fills every display, so the check can show which ones the failed run left
    // untouched.
    Compute();
    // Rows (1, 2) and (2, 4) give det = 1·4 - 2·2 = 0.
    SetMatrix(Form1->Jones1, {{{"1", "0", "2", "0"}, {"2", "0", "4", "0"}}});
    SetMatrix(Form1->Jones2, UnitMatrix);
    user.ExpectBox("Determinant matice T(w1) je nulový - není možne spočítat inverzní matici!\r\n"
                   "Výpočet přerušen.");
    Compute();
    ASSERT_EQ(user.Boxes.size(), 1u);
    // This stop is a plain message, unlike the error boxes of JmeFailureTest.
    EXPECT_EQ(user.Boxes[0].Kind, TBoxKind::SimpleMessage);
    EXPECT_EQ(Row(Form1->Tu1a_zobraz, 0, 2), (Cells{"1.000+0.000j", "2.000+0.000j"}));
    EXPECT_EQ(Row(Form1->Tu2a_zobraz, 1, 2), (Cells{"0.000+0.000j", "1.000+0.000j"}));
    // The output vectors are still written: the first column of the singular matrix is (1, 2).
    EXPECT_EQ(Row(Form1->Avysl1, 1, 2), (Cells{"2", "0j"}));
    EXPECT_EQ(Row(Form1->Bvysl1, 0, 2), (Cells{"1", "0j"}));
    // The rest keeps the first run's results.
    EXPECT_EQ(Row(Form1->Cvysl2, 0, 2), (Cells{"1.227+0.353j", "-0.095+0.185j"}));
    EXPECT_EQ(Form1->Avysl3->Cell(0, 0), "1.243+0.392j");
    EXPECT_EQ(Caption(Form1->Vysl1), "7.1539");
    EXPECT_EQ(Caption(Form1->Result), "2.2623");
}

// Setup changes the start inputs; Check runs after the box has closed.
struct FailureCase {
    const char* Name;
    std::function<void()> Setup;
    std::string Box;                // the error box's text
    std::function<void()> Check;    // what the run showed before it stopped
};

class JmeFailureTest : public JmeFixture, public ::testing::WithParamInterface<FailureCase> {};

// Each failure ends the run with exactly one error box, and the results page is active.
TEST_P(JmeFailureTest, TheErrorEndsTheRunWithTheResultsBeforeItShown)
{
    GetParam().Setup();
    user.ExpectBox(GetParam().Box);
    Compute();
    ASSERT_EQ(user.Boxes.size(), 1u);
    EXPECT_EQ(user.Boxes.back().Kind, TBoxKind::Error);
    EXPECT_EQ(Form1->PageControl->ActivePage(), Form1->Zalozka2);
    GetParam().Check();
}

// The class library's texts for its division-by-zero and invalid-operation exceptions, as the
// error box shows them.
const std::string DivisionByZero = "Floating point division by zero.";
const std::string Invalid = "Invalid floating point operation.";

INSTANTIATE_TEST_SUITE_P(
    Failures, JmeFailureTest,
    ::testing::Values(
        FailureCase{"EqualWavelengths", [] { JmeFixture::Type(Form1->Lamdy, 0, 1, "1520,00"); },
                    DivisionByZero,
                    [] {
                        // The phase argument is shown before the equal wavelengths make the
                        // divisor zero; the delay read-out is left at 0.
                        EXPECT_EQ(Form1->BVysl3->Caption(), "0.2918 rad");
                        EXPECT_EQ(Form1->Vysl1->Caption(), "0");
                    }},
        // Unit matrices give the eigenvalues 1 and 1, so the argument is 0 as well: 0/0.
        FailureCase{"EqualWavelengthsAndZeroArgument",
                    [] {
                        // With a zero argument over a zero wavelength difference, the division is
                        // 0/0, not x/0.
                        JmeFixture::SetMatrix(Form1->Jones1, UnitMatrix);
                        JmeFixture::SetMatrix(Form1->Jones2, UnitMatrix);
                        JmeFixture::Type(Form1->Lamdy, 0, 0, "1520,05");
                    },
                    Invalid,
                    [] {
                        EXPECT_EQ(Form1->Avysl3->Cell(0, 1), "1.000+0.000j");
                        EXPECT_EQ(Form1->BVysl3->Caption(), "0.0000 rad");
                    }},
        // The division comes before the pictures switch, so the short-fibre ones stay.
        FailureCase{"ZeroLength", [] { JmeFixture::SetLength("0"); }, DivisionByZero,
                    [] {
                        EXPECT_EQ(Form1->Vysl1->Caption(), "7.1539");
                        // Vysl1 gets the delay before the length divides it; Result shows 0.
                        EXPECT_EQ(Form1->Result->Caption(), "0");
                        EXPECT_EQ(JmeFixture::ShownUnit(), "km");
                    }},
        FailureCase{"ZeroLengthAfterALongFibre",
                    [] {
                        // A first run with L = 10 leaves 2.2623 and the odkm pictures, which the
                        // failed run keeps.
                        JmeFixture::Compute();
                        JmeFixture::SetLength("0");
                    },
                    DivisionByZero,
                    [] {
                        EXPECT_EQ(Form1->Result->Caption(), "2.2623");
                        EXPECT_EQ(JmeFixture::ShownUnit(), "odkm");
                    }},
        FailureCase{"ZeroLengthAndZeroDgd",
                    [] {
                        // Unit matrices give a delay of 0, so the zero length makes 0/0, an
                        // invalid operation rather than a division by zero.
                        JmeFixture::SetMatrix(Form1->Jones1, UnitMatrix);
                        JmeFixture::SetMatrix(Form1->Jones2, UnitMatrix);
                        JmeFixture::SetLength("0");
                    },
                    Invalid, [] { EXPECT_EQ(Form1->Vysl1->Caption(), "0.0000"); }},
        // T(w2) = diag(1, 0) has the eigenvalues 1 and exactly 0.
        FailureCase{"SecondEigenvalueZero",
                    [] {
                        JmeFixture::SetMatrix(Form1->Jones1, UnitMatrix);
                        JmeFixture::SetMatrix(Form1->Jones2, {{{"1", "0", "0", "0"}, {"0", "0", "0", "0"}}});
                    },
                    Invalid,
                    [] {
                        EXPECT_EQ(Form1->Avysl3->Cell(0, 0), "1.000+0.000j");
                        EXPECT_EQ(Form1->Avysl3->Cell(0, 1), "0.000+0.000j");
                        // Both eigenvalues are shown; the argument caption is "0 rad", not the
                        // four-decimal form a written argument has.
                        EXPECT_EQ(Form1->BVysl3->Caption(), "0 rad");
                    }},
        // The first matrix is read and shown before the second one fails.
        FailureCase{"EmptyCellOfTheSecondMatrix", [] { JmeFixture::Type(Form1->Jones2, 4, 1, ""); },
                    "'' is not a valid floating point value.",
                    [] {
                        // Jones1 reaches its display; Tu2a_zobraz is still empty from the start.
                        EXPECT_EQ(Form1->Tu1a_zobraz->Cell(1, 1), "0.872+0.000j");
                        EXPECT_EQ(Form1->Tu2a_zobraz->Cell(0, 0), "");
                    }},
        FailureCase{"EmptyLength", [] { JmeFixture::SetLength(""); }, "'' is not a valid floating point value.",
                    [] { EXPECT_EQ(Form1->Avysl1->Cell(0, 0), ""); }},
        // |det|^2 of about 1e399 does not fit a double: the inverse fails.
        FailureCase{"HugeEntryOverflowsInTheInverse", [] { JmeFixture::Type(Form1->Jones1, 1, 1, "1e200"); },
                    "Floating point overflow.",
                    [] {
                        // The huge entry reaches the output vector, whose form writes it as 1E200;
                        // Cvysl2, which needs the inverse, stays empty.
                        EXPECT_EQ(Form1->Avysl1->Cell(0, 0), "1E200");
                        EXPECT_EQ(Form1->Cvysl2->Cell(0, 0), "");
                    }}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
