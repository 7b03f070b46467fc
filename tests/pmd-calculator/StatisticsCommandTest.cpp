// "Načtení souboru s hodnotami" and "Vypočti" as the user sees them: a values
// file chosen in the open dialog, the histogram page, its labels and picture, and
// the verdict on the results page.
#include "PolmeraFixture.h"

#include <QImage>

#include <optional>

namespace {

const std::string InvalidData = "Vybraný soubor obsahuje neplatna data!!\r\nVýpočet přerušen.";
const std::string SpanRefused = "Rozsah hodnot je příliš velký pro histogram.\r\nVýpočet přerušen.";
const std::string MetPrefix = "Optické vlákno splňuje zvolenou přenosovou rychlost. Tyto parametry vlákna "
                              "umožňují maximální délku spoje ";
const std::string NotMetPrefix = "Optické vlákno nesplňuje zvolenou přenosovou rychlost. Snižte buďto délku "
                                 "vlákna na ";
const std::string NotMetMiddle = " km,\n\rnebo maximální přenosovou rychlost na ";

// `count` lines of `value`, each ended by CR LF.
std::string Repeat(int count, const std::string& value)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += value + "\r\n";
    return text;
}

std::string Met(const std::string& lmax)
{
    return MetPrefix + lmax + " km.";
}

std::string NotMet(const std::string& lmax, const std::string& fallback)
{
    return NotMetPrefix + lmax + NotMetMiddle + fallback;
}

TColor PixelOf(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return RGBColor(qRed(p), qGreen(p), qBlue(p));
}

// Everything an evaluation may change, as the user sees it.
struct TShown {
    TTabSheet* Page;
    std::string Label23, Min, Max, Highest;
    bool Met, NotMet;
    std::string MetText, NotMetText;
    QImage Picture;

    static TShown Now()
    {
        const TBitmap* picture = Form1->hist_graf->Picture().Bitmap();
        return {Form1->Stat_metoda->ActivePage(),
                Form1->Label23->Caption(),
                Form1->Min_cet->Caption(),
                Form1->max_cet->Caption(),
                Form1->maxcet->Caption(),
                Form1->podminka1->Visible(),
                Form1->podminka2->Visible(),
                Form1->podminka1->Caption(),
                Form1->podminka2->Caption(),
                picture ? picture->Image : QImage()};
    }
};

void ExpectHistogramKept(const TShown& before, const TShown& after)
{
    EXPECT_EQ(after.Label23, before.Label23);
    EXPECT_EQ(after.Min, before.Min);
    EXPECT_EQ(after.Max, before.Max);
    EXPECT_EQ(after.Highest, before.Highest);
    EXPECT_TRUE(after.Picture == before.Picture);
}

void ExpectVerdictKept(const TShown& before, const TShown& after)
{
    EXPECT_EQ(after.Met, before.Met);
    EXPECT_EQ(after.NotMet, before.NotMet);
    EXPECT_EQ(after.MetText, before.MetText);
    EXPECT_EQ(after.NotMetText, before.NotMetText);
}

struct StatisticsFixture : PolmeraFixture {
    void SetUp() override { StartWithPicture(); }

    // The user loads a values file with these bytes through the load button.
    void Load(const std::string& bytes)
    {
        env.WriteFile("values.txt", bytes);
        user.ExpectFile(env.Dir() + "/values.txt");
        Form1->Button3->UserClick();
    }

    // The user goes back to the inputs, sets length and rate, and presses "Vypočti".
    static void Compute(const std::string& length, int rate)
    {
        Form1->Stat_metoda->UserSelectPage(0);
        Form1->del_vlakna->UserSetText(length);
        Form1->ComboBox2->UserChoose(rate);
        Form1->Button4->UserClick();
    }

    // A complete run whose results differ from every later one: 0,5 over 100 km at 40 Gbps.
    void EarlierRun()
    {
        Load(Repeat(26, "0,5"));
        Compute("100", 6);
        ASSERT_TRUE(user.Boxes.empty());
        ASSERT_EQ(Form1->Label23->Caption(), "PMDq = 0,5");
    }
};

// ---- The load button ----

struct LoadCase {
    const char* Name;
    std::optional<std::string> Chosen;  // relative to the working directory; nullopt cancels
    std::vector<std::string> Lines;     // the list afterwards
};

class LoadButtonTest : public StatisticsFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadButtonTest, TheDialogChoosesTheListsText)
{
    env.WriteFile("hodnoty.txt", "0,1\r\n0,2\r\n");
    Form1->LoadValuesFile(env.Dir() + "/hodnoty.txt");
    env.WriteFile("jine.txt", "0,7\n0,8\r0,9");
    const LoadCase& c = GetParam();
    user.ExpectFile(c.Chosen ? std::optional(env.Dir() + "/" + *c.Chosen) : std::nullopt);
    Form1->Button3->UserClick();

    ASSERT_EQ(user.FileDialogs.size(), 1u);
    EXPECT_FALSE(user.FileDialogs[0].Save);
    EXPECT_EQ(user.FileDialogs[0].Filter, "Textový soubor|*.txt");
    EXPECT_EQ(user.FileDialogs[0].DefaultExt, "");
    EXPECT_EQ(Form1->hod_soub->Lines(), c.Lines);
    EXPECT_TRUE(user.Boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Choices, LoadButtonTest,
    ::testing::Values(LoadCase{"CancelKeepsTheList", std::nullopt, {"0,1", "0,2"}},
                      // Each of the three line ends ends a line.
                      LoadCase{"ChosenFileReplacesTheList", "jine.txt", {"0,7", "0,8", "0,9"}},
                      // The list is emptied before the file is tried.
                      LoadCase{"MissingFileLeavesTheListEmpty", "chybi.txt", {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- Complete runs ----

struct TPixel {
    int X, Y;
    TColor Color;
};

struct RunCase {
    const char* Name;
    std::string File;
    std::string Length;
    int Rate;
    std::string Min, Max, Highest, PMDq;
    bool Met;
    std::string MetText, NotMetText;  // both are set on every complete run
    std::vector<TPixel> Pixels;       // of hist_graf's picture, 593 x 353
};

class CompleteRunTest : public StatisticsFixture, public ::testing::WithParamInterface<RunCase> {};

TEST_P(CompleteRunTest, ShowsTheHistogramAndTheVerdict)
{
    const RunCase& c = GetParam();
    Load(c.File);
    Compute(c.Length, c.Rate);

    EXPECT_TRUE(user.Boxes.empty());
    EXPECT_EQ(Form1->Stat_metoda->ActivePage(), Form1->TabSheet3);
    EXPECT_EQ(Form1->Min_cet->Caption(), c.Min);
    EXPECT_EQ(Form1->max_cet->Caption(), c.Max);
    EXPECT_EQ(Form1->maxcet->Caption(), c.Highest);
    EXPECT_EQ(Form1->Label23->Caption(), "PMDq = " + c.PMDq);
    EXPECT_EQ(Form1->podminka1->Visible(), c.Met);
    EXPECT_EQ(Form1->podminka2->Visible(), !c.Met);
    EXPECT_EQ(Form1->podminka1->Caption(), c.MetText);
    EXPECT_EQ(Form1->podminka2->Caption(), c.NotMetText);

    const TBitmap* picture = Form1->hist_graf->Picture().Bitmap();
    ASSERT_NE(picture, nullptr);
    // Drawn at the image's size whatever the span and the counts.
    ASSERT_EQ(picture->Width(), 593);
    ASSERT_EQ(picture->Height(), 353);
    for (const TPixel& p : c.Pixels)
        EXPECT_EQ(PixelOf(picture->Image, p.X, p.Y), p.Color) << p.X << "," << p.Y;
}

// 20 values 0,03 and six 0,527: RMS from 0,03 (no 0,527) to 0,29 (all six), 27 bins,
// the most (93024) at 0,26. Bin b starts at column ceil(593 b / 27).
const std::string ThreeAndTwentyNine = Repeat(20, "0,03") + Repeat(6, "0,527");
// Seven 0,05 and nineteen 0,274: the bins 0,23 and 0,24 both hold 81396 subsets.
const std::string TiedBins = Repeat(7, "0,05") + Repeat(19, "0,274");
// The twenty-six values without a line end after the last one.
const std::string PointFiveNoLastEnd = Repeat(25, "0,5") + "0,5";

const std::vector<TPixel> OneFullRedBar = {{0, 0, clRed}, {296, 176, clRed}, {592, 352, clRed}};

INSTANTIATE_TEST_SUITE_P(
    Runs, CompleteRunTest,
    ::testing::Values(
        // 10 / 0,1 is a hair below 100 with 0,1 held above it: 9999, not 10000.
        RunCase{"AllPointOneTenGbps", Repeat(26, "0,1"), "10", 5, "0,1", "0,1", "230230", "0,1", true,
                Met("9999"), NotMet("9999", "10Gbps"), OneFullRedBar},
        // (2000 / 0,1)^2 truncated one below 4e8; the met rate's item keeps its blank.
        RunCase{"AllPointOne55Mbps", Repeat(26, "0,1"), "10", 0, "0,1", "0,1", "230230", "0,1", true,
                Met("399999999"), NotMet("399999999", "55Mbps "), {}},
        // DGD sqrt(100) 0,5 = 5 >= 2,5: falls back to 10 Gbps; (2,5 / 0,5)^2 = 25.
        RunCase{"AllPointFive40Gbps", Repeat(26, "0,5"), "100", 6, "0,5", "0,5", "230230", "0,5", false,
                Met("25"), NotMet("25", "10Gbps"), OneFullRedBar},
        // 5 < 10: met; (10 / 0,5)^2 = 400.
        RunCase{"AllPointFive10Gbps", Repeat(26, "0,5"), "100", 5, "0,5", "0,5", "230230", "0,5", true,
                Met("400"), NotMet("400", "10Gbps"), {}},
        RunCase{"TwentySixValuesWithoutLastLineEnd", PointFiveNoLastEnd, "100", 5, "0,5", "0,5", "230230", "0,5",
                true, Met("400"), NotMet("400", "10Gbps"), {}},
        // DGD sqrt(400) 0,5 = 10 is not below 10: the fallback 2,5 Gbps ends with its blank.
        RunCase{"DgdOnTheLimitFallsBackToItemWithBlank", Repeat(26, "0,5"), "400", 5, "0,5", "0,5", "230230",
                "0,5", false, Met("400"), NotMet("400", "2,5Gbps "), {}},
        // DGD 5000 is below no limit: nothing after "na "; (2,5 / 500)^2 truncates to 0.
        RunCase{"AllFiveHundredNoRate", Repeat(26, "500"), "100", 6, "500", "500", "230230", "500", false,
                Met("0"), NotMet("0", ""), {}},
        // Lines 27 to 30 are never read.
        RunCase{"ThirtyLines", Repeat(26, "0,1") + "slovo\r\n\r\n1e999\r\n-\r\n", "10", 5, "0,1", "0,1",
                "230230", "0,1", true, Met("9999"), NotMet("9999", "10Gbps"), {}},
        // DGD 0 meets every rate; 2,5 / 0,1 is a hair below 25: 624.
        RunCase{"LengthZero", Repeat(26, "0,1"), "0", 6, "0,1", "0,1", "230230", "0,1", true, Met("624"),
                NotMet("624", "40Gbps"), {}},
        // (2000 / 0,26)^2 = 59171597,6. Bin 0 holds 1 subset: one pixel high; bin 1 none.
        RunCase{"BinsOf3And29Hundredths", ThreeAndTwentyNine, "10", 0, "0,03", "0,29", "93024", "0,26", true,
                Met("59171597"), NotMet("59171597", "55Mbps "),
                {{0, 352, clBlue},
                 {0, 351, clWhite},
                 {30, 352, clWhite},
                 {506, 0, clRed},
                 {527, 0, clRed},
                 {592, 353 - 147, clBlue},  // 38760 / 93024 of 353 rows
                 {592, 353 - 148, clWhite}}},
        // The extended root of twenty 0,265 is a hair below 0,265, its double above: 0,27;
        // (0,5 * 20 / 0,27)^2 = 1371,7.
        RunCase{"AllPointTwoSixFiveRoundsUp", Repeat(26, "0,265"), "10", 5, "0,27", "0,27", "230230", "0,27",
                true, Met("1371"), NotMet("1371", "10Gbps"), OneFullRedBar},
        // The lower of the tied bins is the mode and red; (2000 / 0,23)^2 = 75614366,7.
        // Six bins: bin b from column ceil(593 b / 6).
        RunCase{"TwoBinsTiedLowerWins", TiedBins, "10", 0, "0,22", "0,27", "81396", "0,23", true,
                Met("75614366"), NotMet("75614366", "55Mbps "),
                {{99, 0, clRed}, {197, 0, clRed}, {198, 0, clBlue}, {296, 0, clBlue}, {98, 352, clBlue}}},
        // 53130 subsets of 1 and 177100 of 670,82, bins 66982 apart: both bars, at the
        // picture's two ends, nothing between. DGD 2121 meets no rate; (2000 / 670,82)^2 = 8,9.
        RunCase{"OutlierShowsBothBars", Repeat(25, "1") + "3000\r\n", "10", 0, "1", "670,82", "177100",
                "670,82", false, Met("8"), NotMet("8", ""),
                {{0, 352, clBlue},
                 {0, 353 - 105, clBlue},  // 53130 / 177100 of 353 rows
                 {0, 353 - 106, clWhite},
                 {296, 352, clWhite},
                 {592, 0, clRed},
                 {592, 352, clRed}}},
        // 9541850 bins, within the limit: from 156732,26 to 252150,75, the lower of two
        // bins of 46512 at 218368,95. DGD 690545 meets no rate; (2000 / 218368,95)^2 truncates to 0.
        RunCase{"WideSpanWithinTheLimit", Repeat(20, "170000") + Repeat(3, "510000") + Repeat(3, "0"), "10", 0,
                "156732,26", "252150,75", "46512", "218368,95", false, Met("0"), NotMet("0", ""), {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- Runs refused before anything is shown ----

struct RefusedCase {
    const char* Name;
    std::string File;
    TBoxKind Kind;
    std::string Box;
};

class RefusedRunTest : public StatisticsFixture, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedRunTest, TheBoxAndNothingElseChanges)
{
    EarlierRun();
    const RefusedCase& c = GetParam();
    Load(c.File);
    Form1->Stat_metoda->UserSelectPage(0);
    const TShown before = TShown::Now();
    user.ExpectBox(c.Box);
    Form1->Button4->UserClick();

    ASSERT_EQ(user.Boxes.size(), 1u);
    EXPECT_EQ(user.Boxes[0].Kind, c.Kind);
    const TShown after = TShown::Now();
    EXPECT_EQ(after.Page, Form1->TabSheet4);
    ExpectHistogramKept(before, after);
    ExpectVerdictKept(before, after);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedRunTest,
    ::testing::Values(
        RefusedCase{"TwentyFiveLines", Repeat(25, "0,1"), TBoxKind::SimpleMessage, InvalidData},
        RefusedCase{"EmptyLine", Repeat(12, "0,1") + "\r\n" + Repeat(13, "0,1"), TBoxKind::SimpleMessage,
                    InvalidData},
        RefusedCase{"WordAsLastValue", Repeat(25, "0,1") + "slovo\r\n", TBoxKind::SimpleMessage, InvalidData},
        RefusedCase{"EmptyList", "", TBoxKind::SimpleMessage, InvalidData},
        // RMS values up to sqrt((19 + 1e12) / 20) = 223606,8: 22 million bins.
        RefusedCase{"SpanTooLargeForTheHistogram", Repeat(25, "1") + "1000000\r\n", TBoxKind::SimpleMessage,
                    SpanRefused},
        // 1e155 squared is beyond the double range.
        RefusedCase{"SquareOverflows", Repeat(25, "1") + "1e155\r\n", TBoxKind::Error,
                    "Floating point overflow."},
        // Twenty squares of 1e154 fit one by one, not summed.
        RefusedCase{"SumOverflows", Repeat(26, "1e154"), TBoxKind::Error, "Floating point overflow."},
        // A number no double holds.
        RefusedCase{"ValueBeyondDoubleRange", Repeat(25, "1") + "1e400\r\n", TBoxKind::Error,
                    "Floating point overflow."}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- Runs that end after the histogram ----

struct VerdictErrorCase {
    const char* Name;
    bool AfterEarlierRun;
    std::string File;
    std::string Length;
    std::string Box;
    std::string PMDq;
    std::optional<bool> Met;  // the verdict shown; nullopt: the earlier state stays
};

class VerdictErrorTest : public StatisticsFixture, public ::testing::WithParamInterface<VerdictErrorCase> {};

TEST_P(VerdictErrorTest, TheHistogramIsShownAndTheCaptionsStay)
{
    const VerdictErrorCase& c = GetParam();
    if (c.AfterEarlierRun)
        EarlierRun();
    Load(c.File);
    Form1->Stat_metoda->UserSelectPage(0);
    Form1->del_vlakna->UserSetText(c.Length);
    Form1->ComboBox2->UserChoose(5);
    const TShown before = TShown::Now();
    user.ExpectBox(c.Box);
    Form1->Button4->UserClick();

    ASSERT_EQ(user.Boxes.size(), 1u);
    EXPECT_EQ(user.Boxes[0].Kind, TBoxKind::Error);
    const TShown after = TShown::Now();
    EXPECT_EQ(after.Page, Form1->TabSheet3);
    EXPECT_EQ(after.Label23, "PMDq = " + c.PMDq);
    EXPECT_FALSE(after.Picture.isNull());
    EXPECT_EQ(after.MetText, before.MetText);
    EXPECT_EQ(after.NotMetText, before.NotMetText);
    if (c.Met) {
        EXPECT_EQ(after.Met, *c.Met);
        EXPECT_EQ(after.NotMet, !*c.Met);
    } else {
        EXPECT_EQ(after.Met, before.Met);
        EXPECT_EQ(after.NotMet, before.NotMet);
    }
}

const std::string StartMetText = "Optické vlákno splňuje zvolenou přenosovou rychlost. Tyto parametry vlákna "
                                 "umožňují maximální délku spoje XXX km.";

INSTANTIATE_TEST_SUITE_P(
    Errors, VerdictErrorTest,
    ::testing::Values(
        VerdictErrorCase{"EmptyLength", true, Repeat(26, "0,1"), "", "'' is not a valid floating point value.",
                         "0,1", std::nullopt},
        VerdictErrorCase{"EmptyLengthAtStart", false, Repeat(26, "0,1"), "",
                         "'' is not a valid floating point value.", "0,1", std::nullopt},
        VerdictErrorCase{"NegativeLength", true, Repeat(26, "0,1"), "-1", "Invalid floating point operation.",
                         "0,1", std::nullopt},
        // RMS values of 0,001 round to 0: the DGD 0 meets the rate, then Lmax divides by 0.
        VerdictErrorCase{"PMDqZero", true, Repeat(26, "0,001"), "10", "Floating point division by zero.", "0",
                         true}),
    [](const auto& info) { return std::string(info.param.Name); });

// The start texts are no result: a PMDq of 0 at start leaves them with XXX.
TEST_F(StatisticsFixture, PMDqZeroAtStartKeepsThePlaceholders)
{
    Load(Repeat(26, "0"));
    user.ExpectBox("Floating point division by zero.");
    Compute("10", 5);
    EXPECT_EQ(Form1->podminka1->Caption(), StartMetText);
    EXPECT_TRUE(Form1->podminka1->Visible());
    EXPECT_FALSE(Form1->podminka2->Visible());
}

} // namespace
