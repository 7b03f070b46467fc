// The calculator's start: the window, its defaults, the picture and the values file.
#include "PolmeraFixture.h"

#include <optional>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// A literal with its zero bytes.
template <std::size_t N>
std::string Bytes(const char (&text)[N])
{
    // Cutting N - 1 characters drops only the array's closing terminator and keeps any zero bytes
    // inside. For example, Bytes("\0" "0,1") has N = 5 and gives four bytes: a zero, '0', ',' and
    // '1'.
    return std::string(text, N - 1);
}

using StartUpTest = PolmeraFixture;

TEST_F(StartUpTest, OpensTheWindowWithItsDefaultsThePictureAndTheValues)
{
    // The values file uses CR LF line ends and decimal commas. The list at the end of this test
    // must show the three values without their line ends.
    env.WriteFile("hodnoty.txt", "0,124\r\n0,087\r\n0,153\r\n");
    StartWithPicture();

    // A clean start must raise no message box and must enter the message loop exactly once.
    EXPECT_TRUE(user.Boxes.empty());
    EXPECT_EQ(user.MessageLoops, 1);
    EXPECT_EQ(Application->MainForm(), Form1);
    EXPECT_EQ(Form1->Caption(), "Výpočet PMD");
    EXPECT_EQ(Form1->ClientWidth(), 673);
    EXPECT_EQ(Form1->ClientHeight(), 449);
    EXPECT_EQ(Form1->BorderStyle, bsSingle);
    EXPECT_EQ(Form1->BorderIcons, unsigned(biSystemMenu | biMinimize));
    EXPECT_EQ(Form1->Position, poDesktopCenter);

    EXPECT_EQ(Form1->PageControl1->ActivePage(), Form1->TabSheet2);
    EXPECT_EQ(Form1->Stat_metoda->ActivePage(), Form1->TabSheet4);
    EXPECT_EQ(Form1->PageControl->ActivePage(), Form1->Zalozka1);

    // Both Jones grids share the same header row and row labels. Only their numbers differ, and
    // those are checked row by row below.
    for (TStringGrid* matrix : {Form1->Jones1, Form1->Jones2}) {
        EXPECT_EQ(Row(matrix, 0, 5), (std::vector<std::string>{"", "1. Re", "1. Im", "2. Re", "2. Im"}));
        EXPECT_EQ(matrix->Cell(0, 1), "1.");
        EXPECT_EQ(matrix->Cell(0, 2), "2.");
    }
    EXPECT_EQ(Row(Form1->Jones1, 1, 5), (std::vector<std::string>{"1.", "0,273", "-0,836", "-0,256", "-0,4"}));
    EXPECT_EQ(Row(Form1->Jones1, 2, 5), (std::vector<std::string>{"2.", "0,288", "-0,398", "0,872", "0,0"}));
    EXPECT_EQ(Row(Form1->Jones2, 1, 5), (std::vector<std::string>{"1.", "0,676", "-0,838", "-0,256", "-0,42"}));
    EXPECT_EQ(Row(Form1->Jones2, 2, 5), (std::vector<std::string>{"2.", "0,188", "-0,358", "0,476", "0,0"}));
    EXPECT_EQ(Form1->S_in->Cell(0, 0), "1");
    EXPECT_EQ(Form1->S_in->Cell(0, 1), "0");
    EXPECT_TRUE(Form1->Sin1->Checked());
    EXPECT_EQ(Form1->Lamdy->Cell(0, 0), "1520,00");
    EXPECT_EQ(Form1->Lamdy->Cell(0, 1), "1520,05");
    EXPECT_EQ(Form1->delka->Text(), "10");
    EXPECT_EQ(Form1->del_vlakna->Text(), "10");
    EXPECT_EQ(Form1->ComboBox2->ItemIndex(), 0);
    EXPECT_EQ(Form1->ComboBox2->Text(), "55Mbps ");

    // Bitmap() may be null when no picture was loaded, so the test asserts before it reads the
    // size or pixels.
    const TBitmap* picture = Form1->Image2->Picture().Bitmap();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 29);
    EXPECT_EQ(picture->Height(), 20);
    EXPECT_EQ(RgbToColor(picture->Image.pixel(3, 4)), clRed);

    EXPECT_EQ(Form1->hod_soub->Lines(), (std::vector<std::string>{"0,124", "0,087", "0,153"}));
}

TEST_F(StartUpTest, TheTitleIsTheProgramFileNameAndCaptionsTheMessages)
{
    // The title comes from the program's file name. Here the folder and the extension are dropped,
    // which turns "/opt/lab/POLMERA.exe" into "Polmera".
    Application->SetExeName("/opt/lab/POLMERA.exe");
    StartWithPicture();
    EXPECT_EQ(Application->Title(), "Polmera");

    // Typing "x" into delka raises the invalid-number message. That box must carry the application
    // title as its caption, with no icon and only an OK button.
    user.ExpectBox("Zadána chybná číselná hodnota!!");
    Form1->delka->UserSetText("x");
    ASSERT_EQ(user.Boxes.size(), 1u);
    EXPECT_EQ(user.Boxes[0].Kind, TBoxKind::SimpleMessage);
    EXPECT_EQ(user.Boxes[0].Caption, "Polmera");
    EXPECT_EQ(user.Boxes[0].Icon(), 0u);
    EXPECT_EQ(user.Boxes[0].Buttons(), unsigned(MB_OK));
}

TEST_F(StartUpTest, WithoutThePictureTheFileErrorBoxShowsAndTheValuesAreNotRead)
{
    env.WriteFile("hodnoty.txt", "0,124\r\n");
    // The expected error text holds the absolute path of Obrazky/g1.bmp under the working
    // directory, so it is built at run time rather than written as a literal.
    const std::string path = fs::current_path().string() + "/Obrazky/g1.bmp";
    user.ExpectBox("Cannot open file \"" + path + "\". No such file or directory.");
    // WinMain still returns 0 after the picture fails to load. The only trace of the failure is
    // the error box.
    ASSERT_EQ(WinMain(), 0);

    ASSERT_EQ(user.Boxes.size(), 1u);
    EXPECT_EQ(user.Boxes[0].Kind, TBoxKind::Error);
    EXPECT_EQ(user.Boxes[0].Caption, Application->Title());
    // The window still opens, with the defaults written before the picture.
    EXPECT_EQ(user.MessageLoops, 1);
    EXPECT_EQ(Form1->Jones2->Cell(2, 2), "-0,358");
    EXPECT_EQ(Form1->S_in->Cell(0, 0), "1");
    EXPECT_EQ(Form1->Lamdy->Cell(0, 1), "1520,05");
    // The form's own picture of the first wavelength's label stays.
    const TBitmap* own = Form1->Image2->Picture().Bitmap();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Width(), 40);
    EXPECT_EQ(own->Height(), 20);
    // Counting pixels that differ from clBtnFace shows that some label text was drawn, without
    // tying the test to a font or a text position.
    int written = 0;
    for (int y = 0; y < own->Height(); ++y)
        for (int x = 0; x < own->Width(); ++x)
            written += RgbToColor(own->Image.pixel(x, y)) != clBtnFace;
    EXPECT_GT(written, 0) << "the label text is drawn";
    // hodnoty.txt exists, yet the list stays empty, so a failed picture load also skips reading
    // the values file.
    EXPECT_EQ(Form1->hod_soub->LineCount(), 0);
    EXPECT_EQ(Form1->Stat_metoda->ActivePage(), Form1->TabSheet4);
}

struct ValuesCase {
    const char* Name;
    // An empty optional means no file is written at all. That is a different case from an empty
    // string, which writes a file of zero bytes.
    std::optional<std::string> File;  // nothing: no hodnoty.txt
    std::vector<std::string> Lines;
};

class ValuesFileTest : public PolmeraFixture, public ::testing::WithParamInterface<ValuesCase> {};

TEST_P(ValuesFileTest, TheListShowsTheFileUpToItsFirstZeroByte)
{
    if (GetParam().File)
        env.WriteFile("hodnoty.txt", *GetParam().File);
    StartWithPicture();
    EXPECT_TRUE(user.Boxes.empty());
    EXPECT_EQ(Form1->hod_soub->Lines(), GetParam().Lines);
}

// Each case's Name becomes its test name through the lambda, so every name must be unique and
// usable as an identifier.
INSTANTIATE_TEST_SUITE_P(
    Files, ValuesFileTest,
    ::testing::Values(
        ValuesCase{"Missing", std::nullopt, {}},
        ValuesCase{"Empty", std::string(), {}},
        // The bytes after the zero are never shown.
        ValuesCase{"ZeroByteEndsTheText", Bytes("0,1\r\n0,2\r\n\0" "0,3\r\n"), {"0,1", "0,2"}},
        ValuesCase{"ZeroByteFirst", Bytes("\0" "0,1"), {}},
        ValuesCase{"LoneLfAndLoneCrEndLines", std::string("0,1\n0,2\r0,3\r\n0,4"), {"0,1", "0,2", "0,3", "0,4"}},
        ValuesCase{"EmptyLineKept", std::string("0,1\r\n\r\n0,3\r\n"), {"0,1", "", "0,3"}},
        // "měření" in code page 1250.
        ValuesCase{"CodePage1250", std::string("m\xec\xf8" "en\xed\r\n"), {"měření"}}),
    [](const auto& info) { return std::string(info.param.Name); });

using LoadValuesFileTest = PolmeraFixture;

TEST_F(LoadValuesFileTest, ALaterLoadReplacesTheListAndAFileThatCannotBeOpenedLeavesIt)
{
    // Because other.txt has no final line end, it must still give exactly one line, "0,5".
    env.WriteFile("hodnoty.txt", "0,1\r\n0,2\r\n");
    env.WriteFile("other.txt", "0,5");
    StartWithPicture();
    Form1->LoadValuesFile(env.Dir() + "/other.txt");
    EXPECT_EQ(Form1->hod_soub->Lines(), (std::vector<std::string>{"0,5"}));
    // A path that cannot be opened leaves the list exactly as the last successful load set it.
    Form1->LoadValuesFile(env.Dir() + "/missing.txt");
    EXPECT_EQ(Form1->hod_soub->Lines(), (std::vector<std::string>{"0,5"}));
    // A folder opens like a file on this platform but is none; a device never ends,
    // and a pipe without a writer would block at the opening.
    ASSERT_EQ(mkfifo((env.Dir() + "/pipe.txt").c_str(), 0600), 0);
    // A folder, an endless device and a pipe with no writer must each leave the list unchanged and
    // raise no box. Streaming the path into the failure message shows which of the three failed.
    for (const std::string& path : {env.Dir() + "/Obrazky", std::string("/dev/zero"), env.Dir() + "/pipe.txt"}) {
        Form1->LoadValuesFile(path);
        EXPECT_EQ(Form1->hod_soub->Lines(), (std::vector<std::string>{"0,5"})) << path;
    }
    EXPECT_TRUE(user.Boxes.empty());
}

TEST_F(LoadValuesFileTest, AStartUpFileThatIsAPipeCountsAsMissing)
{
    // Here hodnoty.txt itself is a pipe. The start must treat it like a missing file: no box, and
    // an empty list.
    ASSERT_EQ(mkfifo((env.Dir() + "/hodnoty.txt").c_str(), 0600), 0);
    StartWithPicture();
    EXPECT_TRUE(user.Boxes.empty());
    EXPECT_EQ(Form1->hod_soub->LineCount(), 0);
}

using PresetTest = PolmeraFixture;

TEST_F(PresetTest, ARadioButtonWritesItsVectorOnlyWhenItBecomesSelected)
{
    StartWithPicture();
    TStringGrid* s = Form1->S_in;
    // Selecting Sin2 writes the vector 0, 1 into the two cells of S_in.
    Form1->Sin2->UserClick();
    EXPECT_EQ(s->Cell(0, 0), "0");
    EXPECT_EQ(s->Cell(0, 1), "1");
    Form1->Sin1->UserClick();
    EXPECT_EQ(s->Cell(0, 0), "1");
    EXPECT_EQ(s->Cell(0, 1), "0");

    // Typing leaves the selection, and a click on the selected button writes nothing.
    Type(s, 0, 0, "5");
    EXPECT_TRUE(Form1->Sin1->Checked());
    // Sin1 is still checked, so this click does not change the selection and writes nothing. That
    // is why the typed "5" survives.
    Form1->Sin1->UserClick();
    EXPECT_EQ(s->Cell(0, 0), "5");
    EXPECT_EQ(s->Cell(0, 1), "0");

    // Sin3 writes the same long decimal-comma text into both cells.
    Form1->Sin3->UserClick();
    EXPECT_EQ(s->Cell(0, 0), "0,70710678118654752440084436210485");
    EXPECT_EQ(s->Cell(0, 1), "0,70710678118654752440084436210485");
    EXPECT_FALSE(Form1->Sin1->Checked());
    EXPECT_TRUE(user.Boxes.empty());
}

} // namespace
