/*
 * Builds the calculator window and keeps its input cells and edits valid. The constructor lays out
 * every page through the Build methods and then wires the events. FormCreate fills the grids with
 * default matrices, input vector and wavelengths, then loads the start picture and the values
 * file. The edit handlers check each changed text, and a refused text is reset to a default with a
 * message box, while an empty text passes every check. The statistical page's load and compute
 * handlers are reached through Button3 and Button4.
 */
#include "pmd-calculator/Unit1.h"

#include "pmd-calculator/ValuesFile.h"
#include "vcl/Conversions.h"

#include <filesystem>

TForm1* Form1 = nullptr;

namespace {

const char* const WrongNumber = "Zadána chybná číselná hodnota!!";
const char* const ZeroWavelength = "Vlnová délka nemůže být nulová!!";

// The empty text passes: it fails only in the computation that needs it.
bool IsNumberOrEmpty(const std::string& text)
{
    long double value = 0;
    return text.empty() || TryStrToFloat(text, value);
}

// The current directory as the platform gives it; the file names are appended to it.
std::string CurrentDir()
{
    return std::filesystem::current_path().string();
}

} // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner)
{
    Name = "Form1";
    SetCaption("Výpočet PMD");
    SetClientSize(673, 449);
    BorderStyle = bsSingle;
    BorderIcons = biSystemMenu | biMinimize;
    Position = poDesktopCenter;
    SetFont(TFont{});

    // The Build steps must run before WireEvents, which dereferences the controls they create.
    // BuildPageControls comes first because the other builders place their controls on its pages.
    BuildPageControls();
    BuildStatisticsPages();
    BuildJmeInputPage();
    BuildJmeResultPages();
    BuildAboutPage();
    WireEvents();
}

void TForm1::WireEvents()
{
    OnCreate = [this](TObject* s) { FormCreate(s); };
    Jones1->OnSetEditText = [this](TObject* s, int c, int r, const std::string& v) { Jones1SetEditText(s, c, r, v); };
    Jones2->OnSetEditText = [this](TObject* s, int c, int r, const std::string& v) { Jones2SetEditText(s, c, r, v); };
    S_in->OnSetEditText = [this](TObject* s, int c, int r, const std::string& v) { sSetEditText(s, c, r, v); };
    Lamdy->OnSetEditText = [this](TObject* s, int c, int r, const std::string& v) { LamdySetEditText(s, c, r, v); };
    delka->OnChange = [this](TObject* s) { delkaChange(s); };
    del_vlakna->OnChange = [this](TObject* s) { Delka_vlaknaChange(s); };
    Sin1->OnClick = [this](TObject* s) { Sin1Click(s); };
    Sin2->OnClick = [this](TObject* s) { Sin2Click(s); };
    Sin3->OnClick = [this](TObject* s) { Sin3Click(s); };
    Vypocti->OnClick = [this](TObject* s) { VypoctiClick(s); };
    // The visible load and compute buttons carry the handlers of their first design.
    Button3->OnClick = [this](TObject* s) { Button1Click(s); };
    Button4->OnClick = [this](TObject* s) { Button2Click(s); };
}

void TForm1::FormCreate(TObject*)
{
    // Row 0 and column 0 are the fixed header cells of the 5×3 grids. Columns 1 to 4 hold the real
    // and imaginary parts of the two components, and rows 1 and 2 hold the matrix rows.
    for (TStringGrid* matrix : {Jones1, Jones2}) {
        matrix->SetCell(1, 0, "1. Re");
        matrix->SetCell(2, 0, "1. Im");
        matrix->SetCell(3, 0, "2. Re");
        matrix->SetCell(4, 0, "2. Im");
        matrix->SetCell(0, 1, "1.");
        matrix->SetCell(0, 2, "2.");
    }
    // Each table row fills one matrix row in the header order Re, Im, Re, Im; for example, Jones1
    // cell (2,1) gets t1[0][1], which is "-0,836".
    const char* t1[2][4] = {{"0,273", "-0,836", "-0,256", "-0,4"}, {"0,288", "-0,398", "0,872", "0,0"}};
    const char* t2[2][4] = {{"0,676", "-0,838", "-0,256", "-0,42"}, {"0,188", "-0,358", "0,476", "0,0"}};
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 4; ++col) {
            Jones1->SetCell(col, row, t1[row - 1][col - 1]);
            Jones2->SetCell(col, row, t2[row - 1][col - 1]);
        }
    // These values match Sin1, the preset the layout checks, so the radio buttons and the grid
    // agree at start.
    S_in->SetCell(0, 0, "1");
    S_in->SetCell(0, 1, "0");
    Lamdy->SetCell(0, 0, "1520,00");
    Lamdy->SetCell(0, 1, "1520,05");

    // A missing picture ends the creation here with the file error box; the values
    // list then stays empty.
    const std::string dir = CurrentDir();
    Image2->Picture().LoadFromFile(dir + "/Obrazky/g1.bmp");
    LoadValuesFile(dir + "/hodnoty.txt");
    Stat_metoda->SetActivePage(TabSheet4);
}

void TForm1::LoadValuesFile(const std::string& path)
{
    // When ReadValuesFile gives no text, hod_soub keeps whatever it showed before.
    if (auto text = ReadValuesFile(path))
        hod_soub->SetText(*text);
}

void TForm1::Sin1Click(TObject*)
{
    S_in->SetCell(0, 0, "1");
    S_in->SetCell(0, 1, "0");
}

void TForm1::Sin2Click(TObject*)
{
    S_in->SetCell(0, 0, "0");
    S_in->SetCell(0, 1, "1");
}

void TForm1::Sin3Click(TObject*)
{
    // These are the values of the third preset, written with a decimal comma like every default in
    // the grids.
    S_in->SetCell(0, 0, "0,70710678118654752440084436210485");
    S_in->SetCell(0, 1, "0,70710678118654752440084436210485");
}

void TForm1::CheckNumberCell(TStringGrid* grid, int col, int row)
{
    // An accepted cell, an empty one included, keeps its text. A refused one shows the message
    // first and only then becomes "0".
    if (IsNumberOrEmpty(grid->Cell(col, row)))
        return;
    ShowMessage(WrongNumber);
    grid->SetCell(col, row, "0");
}

void TForm1::Jones1SetEditText(TObject*, int ACol, int ARow, const std::string&)
{
    CheckNumberCell(Jones1, ACol, ARow);
}

void TForm1::Jones2SetEditText(TObject*, int ACol, int ARow, const std::string&)
{
    CheckNumberCell(Jones2, ACol, ARow);
}

void TForm1::sSetEditText(TObject*, int ACol, int ARow, const std::string&)
{
    CheckNumberCell(S_in, ACol, ARow);
}

void TForm1::ResetWavelength(int col, int row)
{
    // Row 0 is λ1 and gets "1520", and row 1 gets "1520,05". The column is not used because Lamdy
    // has a single column.
    Lamdy->SetCell(col, row, row == 0 ? "1520" : "1520,05");
}

void TForm1::LamdySetEditText(TObject*, int ACol, int ARow, const std::string&)
{
    const std::string text = Lamdy->Cell(ACol, ARow);
    // An empty cell is neither parsed nor checked for zero.
    if (text.empty())
        return;
    long double value = 0;
    if (!TryStrToFloat(text, value)) {
        // The word leaves the cell before the message is shown.
        Lamdy->SetCell(ACol, ARow, "");
        ShowMessage(WrongNumber);
        ResetWavelength(ACol, ARow);
    } else if (value == 0) {
        ShowMessage(ZeroWavelength);
        ResetWavelength(ACol, ARow);
    }
}

void TForm1::delkaChange(TObject*)
{
    // The reset value "10000" differs from the start text "10" that the layout gives delka.
    if (IsNumberOrEmpty(delka->Text()))
        return;
    ShowMessage(WrongNumber);
    delka->SetText("10000");
}

void TForm1::Delka_vlaknaChange(TObject*)
{
    if (IsNumberOrEmpty(del_vlakna->Text()))
        return;
    // This length is reset before the message, unlike the one of the JME page.
    del_vlakna->SetText("10");
    ShowMessage(WrongNumber);
}
