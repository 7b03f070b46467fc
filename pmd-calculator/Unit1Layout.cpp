// The form description of the calculator's window: every page and control with
// its settings and geometry. Events are wired in Unit1.cpp.
#include "pmd-calculator/BitRateVerdict.h"
#include "pmd-calculator/Unit1.h"

namespace {

// The lowest free default name with a number, as the form designer gives them.
std::string FreeName(const TComponent* owner, const std::string& prefix)
{
    // Counts up from 1 and returns the first name that no component of the owner carries; for
    // example, once Label1 and Label2 exist it gives Label3. Every label made with an empty name
    // asks again, so the numbers follow the order of creation.
    for (int n = 1;; ++n) {
        const std::string name = prefix + std::to_string(n);
        bool used = false;
        for (const TComponent* c : owner->Components())
            used = used || c->Name == name;
        if (!used)
            return name;
    }
}

// A rough width of a caption, so that an auto-sized label starts at a sensible size.
int CaptionWidth(const std::string& text, const TFont& font)
{
    // Counts UTF-8 characters rather than bytes, because a byte of the form 10xxxxxx continues the
    // previous character. For example, "λ1 =" has 5 bytes but counts as 4 characters.
    int characters = 0;
    for (unsigned char c : text)
        characters += (c & 0xC0) != 0x80;
    // For size 8 bold, each character takes 7 pixels, so "Poznámka:" (9 characters) gets a width
    // of 9·7+2 = 65.
    const int perCharacter = font.Size - 2 + (font.Bold() ? 1 : 0);
    return characters * perCharacter + 2;
}

template <class T>
T* Make(TComponent* owner, TControl* parent, const std::string& name)
{
    T* control = new T(owner, parent);
    // The name is set right after construction, so a later FreeName call that compares the owner's
    // component names can see it.
    control->Name = name;
    return control;
}

TLabel* MakeLabel(TComponent* owner, TControl* parent, const std::string& name, const std::string& caption,
                  int left, int top, unsigned style = 0, int size = 8)
{
    // An empty name asks FreeName for the next free "Label" number.
    auto* label = Make<TLabel>(owner, parent, name.empty() ? FreeName(owner, "Label") : name);
    // The label's own font is copied, and only its style and size change, so its other font
    // settings stay.
    TFont font = label->Font();
    font.Style = style;
    font.Size = size;
    label->SetFont(font);
    label->SetCaption(caption);
    // The height follows the font size: 13 for the default size 8.
    label->SetBounds(left, top, CaptionWidth(caption, font), font.Size + 5);
    return label;
}

// A grid sized to show all its cells without scroll bars.
TStringGrid* MakeGrid(TComponent* owner, TControl* parent, const std::string& name, int cols, int rows,
                      int fixed, int colWidth, int rowHeight, int left, int top)
{
    auto* grid = Make<TStringGrid>(owner, parent, name);
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    // Fixed rows and fixed columns share one count: 1 for the Jones headers and 0 for every other
    // grid.
    grid->SetFixedCols(fixed);
    grid->SetFixedRows(fixed);
    grid->DefaultColWidth = colWidth;
    grid->DefaultRowHeight = rowHeight;
    grid->ScrollBars = 0;
    // The current cell starts at the first cell the user can edit.
    grid->SetSelection({fixed, fixed, fixed, fixed});
    // Each cell takes its size plus one grid line, and 3 pixels are added for the frame; for
    // example, Jones1 with 5 columns of 40 and 3 rows of 20 is 5·41+3 = 208 wide and 3·21+3 = 66
    // high.
    grid->SetBounds(left, top, cols * (colWidth + 1) + 3, rows * (rowHeight + 1) + 3);
    return grid;
}

// A control with a caption at a fixed place and size: groups and buttons.
template <class T>
T* MakeCaptioned(TComponent* owner, TControl* parent, const std::string& name, const std::string& caption,
                 int left, int top, int width, int height)
{
    auto* control = Make<T>(owner, parent, name);
    control->SetCaption(caption);
    control->SetBounds(left, top, width, height);
    return control;
}

// MakeGroup and MakeButton are pointers to the two instantiations, so they take the same arguments
// as MakeCaptioned.
constexpr auto MakeGroup = MakeCaptioned<TGroupBox>;
constexpr auto MakeButton = MakeCaptioned<TButton>;

TTabSheet* MakePage(TComponent* owner, TPageControl* pages, const std::string& name, const std::string& caption)
{
    auto* sheet = Make<TTabSheet>(owner, pages, name);
    sheet->SetCaption(caption);
    // The page's client area inside the tabs and the frame.
    sheet->SetBounds(4, 24, pages->Width() - 8, pages->Height() - 28);
    pages->AddPage(sheet);
    return sheet;
}

TPageControl* MakePageControl(TComponent* owner, TControl* parent, const std::string& name)
{
    auto* pages = Make<TPageControl>(owner, parent, name);
    const int width = parent->Width(), height = parent->Height();
    // The bounds are set from the parent's current size before alClient is applied, so the pages
    // made right after this call already get the full size.
    pages->SetBounds(0, 0, width, height);
    pages->SetAlign(alClient);
    return pages;
}

TEdit* MakeEdit(TComponent* owner, TControl* parent, const std::string& name, const std::string& text,
                int left, int top, int width)
{
    auto* edit = Make<TEdit>(owner, parent, name);
    edit->SetText(text);
    // The height 21 matches ComboBox2 in the same column.
    edit->SetBounds(left, top, width, 21);
    return edit;
}

constexpr unsigned EditableGrid = goEditing | goTabs;

} // namespace

void TForm1::BuildPageControls()
{
    // The nested page controls are made after the outer pages exist, because they take their size
    // from TabSheet2 and Stoch_metoda.
    PageControl1 = MakePageControl(this, this, "PageControl1");
    TabSheet2 = MakePage(this, PageControl1, "TabSheet2", "Metoda Monte Carlo");
    Stoch_metoda = MakePage(this, PageControl1, "Stoch_metoda", "JME metoda");
    About = MakePage(this, PageControl1, "About", "O programu");

    Stat_metoda = MakePageControl(this, TabSheet2, "Stat_metoda");
    TabSheet4 = MakePage(this, Stat_metoda, "TabSheet4", "Vstupní hodnoty");
    TabSheet3 = MakePage(this, Stat_metoda, "TabSheet3", "Histogram");
    TabSheet5 = MakePage(this, Stat_metoda, "TabSheet5", "Výsledky");

    PageControl = MakePageControl(this, Stoch_metoda, "PageControl");
    Zalozka1 = MakePage(this, PageControl, "Zalozka1", "Vstupní hodnoty");
    Zalozka2 = MakePage(this, PageControl, "Zalozka2", "Výpočet");
    TabSheet6 = MakePage(this, PageControl, "TabSheet6", "Jonesuva matice a vektor");
}

void TForm1::BuildStatisticsPages()
{
    GroupBox5 = MakeGroup(this, TabSheet4, "GroupBox5", "", 8, 4, 641, 381);
    MakeLabel(this, GroupBox5, "", "Naměřené PMD hodnoty:", 16, 20, fsBold);
    hod_soub = Make<TMemo>(this, GroupBox5, "hod_soub");
    // The list is filled only from a values file, never typed in.
    hod_soub->ReadOnly = true;
    hod_soub->ScrollBars = ssVertical;
    hod_soub->SetBounds(16, 38, 209, 329);
    Button3 = MakeButton(this, GroupBox5, "Button3", "Načtení souboru s hodnotami", 248, 38, 209, 25);
    MakeLabel(this, GroupBox5, "", "Délka vlákna [km]:", 248, 84, fsBold);
    del_vlakna = MakeEdit(this, GroupBox5, "del_vlakna", "10", 248, 100, 121);
    MakeLabel(this, GroupBox5, "", "Přenosová rychlost", 248, 136, fsBold);
    ComboBox2 = Make<TComboBox>(this, GroupBox5, "ComboBox2");
    ComboBox2->Style = csDropDownList;
    // An item's index is the rate passed to RateMet, FallbackRate and MaxLinkLength, and the
    // result of FallbackRate indexes this list back for the verdict text. The order must therefore
    // stay in step with those functions, and the item texts, trailing spaces included, appear in
    // the caption.
    ComboBox2->SetItems({"55Mbps ", "155Mbps", "622Mbps", "1,2Gbps", "2,5Gbps ", "10Gbps", "40Gbps"});
    // Selecting the first item at build time gives ItemIndex a valid rate before the user picks
    // one.
    ComboBox2->SetItemIndex(0);
    ComboBox2->SetBounds(248, 152, 121, 21);
    Button4 = MakeButton(this, GroupBox5, "Button4", "Vypočti", 248, 196, 121, 33);
    // The dialog has no parent, so it is made directly rather than through Make, and its name is
    // set by hand.
    OpenDialog = new TOpenDialog(this);
    OpenDialog->Name = "OpenDialog";
    OpenDialog->Filter = "Textový soubor|*.txt";

    // The count axis needs room for a count of seven digits left of the image.
    MakeLabel(this, TabSheet3, "", "Četnost", 8, 2);
    // The highest count shows at the top of the count axis, level with the image's top edge at 18.
    // The "0" label at 358 sits near the image's bottom edge at 18+353 = 371.
    maxcet = MakeLabel(this, TabSheet3, "maxcet", "0", 8, 18);
    hist_graf = Make<TImage>(this, TabSheet3, "hist_graf");
    hist_graf->SetBounds(56, 18, 593, 353);
    // The picture from DrawHistogram is scaled to these 593×353 pixels.
    hist_graf->Stretch = true;
    MakeLabel(this, TabSheet3, "", "0", 44, 358);
    Min_cet = MakeLabel(this, TabSheet3, "Min_cet", "", 56, 375);
    // Min_cet sits under the image's left edge at 56, and max_cet sits near its right edge at
    // 56+593 = 649.
    max_cet = MakeLabel(this, TabSheet3, "max_cet", "", 576, 375);
    MakeLabel(this, TabSheet3, "", "PMDQ", 616, 375);

    Label23 = MakeLabel(this, TabSheet5, "Label23", "PMDq", 24, 24, fsBold, 10);
    MakeLabel(this, TabSheet5, "", "[ps/√km]", 150, 24, fsBold, 10);
    MakeLabel(this, TabSheet5, "", "Poznámka:", 24, 64, fsBold);
    // Both verdict labels are made with placeholder captions and share one place. Button2Click
    // makes exactly one of them visible.
    podminka1 = MakeLabel(this, TabSheet5, "podminka1", RateMetText("XXX"), 24, 84);
    podminka2 = MakeLabel(this, TabSheet5, "podminka2", RateNotMetText("XXX", "YYY"), 24, 84);
    for (TLabel* verdict : {podminka1, podminka2}) {
        // With AutoSize off, the fixed 609×60 box holds the longer captions set after a run.
        verdict->AutoSize = false;
        verdict->SetBounds(24, 84, 609, 60);
        verdict->Hide();
    }
}

void TForm1::BuildJmeInputPage()
{
    GroupBox1 = MakeGroup(this, Zalozka1, "GroupBox1", "Jonesovy matice T(w1) a T(w2) ", 8, 4, 641, 96);
    MakeLabel(this, GroupBox1, "", "T(ω1) = (", 12, 45);
    Jones1 = MakeGrid(this, GroupBox1, "Jones1", 5, 3, 1, 40, 20, 72, 20);
    MakeLabel(this, GroupBox1, "", ")", 284, 45);
    MakeLabel(this, GroupBox1, "", "T(ω2) = (", 328, 45);
    Jones2 = MakeGrid(this, GroupBox1, "Jones2", 5, 3, 1, 40, 20, 388, 20);
    MakeLabel(this, GroupBox1, "", ")", 600, 45);
    // Only the input grids get editing and tabbing; the result grids stay read-only.
    Jones1->Options |= EditableGrid;
    Jones2->Options |= EditableGrid;

    GroupBox2 = MakeGroup(this, Zalozka1, "GroupBox2", "Vstupní vektor Sin ", 8, 108, 320, 196);
    MakeLabel(this, GroupBox2, "", "Předdefinované hodnoty Sin:", 12, 20);
    Sin1 = Make<TRadioButton>(this, GroupBox2, "Sin1");
    Sin2 = Make<TRadioButton>(this, GroupBox2, "Sin2");
    Sin3 = Make<TRadioButton>(this, GroupBox2, "Sin3");
    // The presets and radios arrays are parallel. Each 17×17 radio has its text in a separate
    // label 20 pixels to the right, and the rows are 28 apart; for example, the third radio's top
    // is 44+56 = 100.
    const char* presets[] = {"S_in = (1, 0)", "S_in = (0, 1)", "S_in = (1/√2, 1/√2)"};
    TRadioButton* radios[] = {Sin1, Sin2, Sin3};
    for (int i = 0; i < 3; ++i) {
        radios[i]->SetBounds(12, 44 + 28 * i, 17, 17);
        MakeLabel(this, GroupBox2, "", presets[i], 32, 46 + 28 * i);
    }
    // Selected in the form, before any handler is bound.
    Sin1->SetChecked(true);
    MakeLabel(this, GroupBox2, "", "S_in = (", 168, 80);
    S_in = MakeGrid(this, GroupBox2, "S_in", 1, 2, 0, 60, 24, 216, 60);
    S_in->Options |= EditableGrid;
    MakeLabel(this, GroupBox2, "", ")", 284, 80);

    GroupBox3 = MakeGroup(this, Zalozka1, "GroupBox3", "Ostatní hodnoty ", 336, 108, 313, 196);
    MakeLabel(this, GroupBox3, "", "Vlnové delky [nm]:", 12, 20);
    // The form's own picture of "λ1 =", drawn like the label of row 1; the file
    // loaded at start replaces it, and a failed load leaves it in place.
    Image2 = Make<TImage>(this, GroupBox3, "Image2");
    Image2->SetBounds(12, 40, 40, 20);
    // The canvas text is placed to line up with row 1 of Lamdy, like the "λ2 =" label at row 2.
    TCanvas* lambda1 = Image2->Canvas();
    lambda1->Brush.Color = clBtnFace;
    lambda1->FillRect(Rect(0, 0, 40, 20));
    lambda1->TextOut(2, 5, "λ1 =");
    MakeLabel(this, GroupBox3, "", "λ2 =", 14, 70);
    Lamdy = MakeGrid(this, GroupBox3, "Lamdy", 1, 2, 0, 64, 24, 56, 38);
    Lamdy->Options |= EditableGrid;
    MakeLabel(this, GroupBox3, "", "Délka optického vlákna [km]:", 12, 108);
    MakeLabel(this, GroupBox3, "", "L = ", 12, 132, fsBold);
    delka = MakeEdit(this, GroupBox3, "delka", "10", 44, 128, 80);

    // The width comes from Zalozka1, which MakePage has already sized.
    Vypocti = MakeButton(this, Zalozka1, "Vypocti", "Zpracuj vstupní hodnoty", 0, 314, Zalozka1->Width(), 41);
    Vypocti->SetFontStyle(fsBold);
}

void TForm1::BuildJmeResultPages()
{
    auto* group1 = MakeGroup(this, Zalozka2, "GroupBox6", "Výpočet 1", 8, 4, 641, 76);
    MakeLabel(this, group1, "", "S_out(ω1) = T(ω1)·S_in = (", 8, 34);
    Avysl1 = MakeGrid(this, group1, "Avysl1", 2, 2, 0, 50, 24, 168, 14);
    MakeLabel(this, group1, "", ")", 276, 34);
    MakeLabel(this, group1, "", "S_out(ω2) = T(ω2)·S_in = (", 324, 34);
    Bvysl1 = MakeGrid(this, group1, "Bvysl1", 2, 2, 0, 50, 24, 484, 14);
    MakeLabel(this, group1, "", ")", 592, 34);

    auto* group2 = MakeGroup(this, Zalozka2, "GroupBox7", "Výpočet 2 ", 8, 84, 641, 76);
    MakeLabel(this, group2, "", "T_vlastní = T(ω2)·T⁻¹(ω1) = (", 8, 34);
    Cvysl2 = MakeGrid(this, group2, "Cvysl2", 2, 2, 0, 120, 24, 186, 14);
    MakeLabel(this, group2, "", ")", 434, 34);

    auto* group3 = MakeGroup(this, Zalozka2, "GroupBox8", "Výpočet 3 ", 8, 164, 641, 100);
    MakeLabel(this, group3, "", "T_vlastní", 8, 24);
    MakeLabel(this, group3, "", "Vlastní čísla z matice", 8, 42, fsBold);
    MakeLabel(this, group3, "", "ρ1 =", 180, 31);
    MakeLabel(this, group3, "", "ρ2 =", 180, 56);
    // Avysl3 holds one value per row, for ρ1 and ρ2, level with their labels.
    Avysl3 = MakeGrid(this, group3, "Avysl3", 1, 2, 0, 100, 24, 212, 24);
    MakeLabel(this, group3, "", "⇒ Arg(ρ1/ρ2) ⇒", 332, 44);
    BVysl3 = MakeLabel(this, group3, "BVysl3", "0 rad", 428, 44, fsBold | fsUnderline);

    auto* group4 = MakeGroup(this, Zalozka2, "GroupBox9", "Výsledek ", 8, 272, 641, 113);
    MakeLabel(this, group4, "", "DGD = Δτ = |Arg(ρ1/ρ2)/Δω| =", 8, 28);
    Vysl1 = MakeLabel(this, group4, "Vysl1", "0", 184, 26, fsBold | fsUnderline, 10);
    MakeLabel(this, group4, "", "ps", 252, 28);
    ps_km = MakeLabel(this, group4, "ps_km", "PMD = DGD/L =", 8, 68);
    // ps_km and ps_odm overlap, as do j_ps_km and j_ps_odkm. The square-root pair starts hidden,
    // so the per-km labels show first.
    ps_odm = MakeLabel(this, group4, "ps_odm", "PMD = DGD/√L =", 8, 68);
    ps_odm->Hide();
    Result = MakeLabel(this, group4, "Result", "0", 112, 65, fsBold | fsUnderline, 12);
    Result->SetFontColor(clRed);
    j_ps_km = MakeLabel(this, group4, "j_ps_km", "[ps/km]", 196, 68);
    j_ps_odkm = MakeLabel(this, group4, "j_ps_odkm", "[ps/√km]", 196, 68);
    j_ps_odkm->Hide();

    // The equations S_out = T·S_in for both wavelengths, one grid per term.
    const int lineTop[] = {24, 112};
    // These arrays hold pointers to the form's fields, so the loop fills Sout1_zobraz to
    // Sin2_zobraz. The grid names it builds, such as "Tu2a_zobraz", match those fields, and the
    // second equation sits 88 pixels below the first.
    TStringGrid** sout[] = {&Sout1_zobraz, &Sout2_zobraz};
    TStringGrid** matrix[] = {&Tu1a_zobraz, &Tu2a_zobraz};
    TStringGrid** sin[] = {&Sin1_zobraz, &Sin2_zobraz};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        *sout[i] = MakeGrid(this, TabSheet6, "Sout" + n + "_zobraz", 2, 2, 0, 50, 24, 16, lineTop[i]);
        MakeLabel(this, TabSheet6, "", "=", 128, lineTop[i] + 20);
        *matrix[i] = MakeGrid(this, TabSheet6, "Tu" + n + "a_zobraz", 2, 2, 0, 110, 24, 144, lineTop[i]);
        *sin[i] = MakeGrid(this, TabSheet6, "Sin" + n + "_zobraz", 1, 2, 0, 64, 24, 376, lineTop[i]);
    }
}

void TForm1::BuildAboutPage()
{
    MakeLabel(this, About, "", "Verze programu", 24, 24);
    MakeLabel(this, About, "", "1.1", 140, 24);
    MakeLabel(this, About, "", "Příloha k diplomové práci", 24, 56);
    MakeLabel(this, About, "", "Výpočet polarizační vidové disperze optických vláken", 24, 76, fsBold);
    MakeLabel(this, About, "", "Vedoucí:", 24, 116);
    MakeLabel(this, About, "", "Ing. Ozran Dubrecht", 100, 116);
    MakeLabel(this, About, "", "Vypracoval:", 24, 136);
    MakeLabel(this, About, "", "Kelmor Perhonek", 100, 136);
    MakeLabel(this, About, "", "2006/2007", 24, 168);

    // The logo: a fibre with its cladding and core, and a ray zigzagging in the core.
    Image27 = Make<TImage>(this, About, "Image27");
    // The logo is 96×32 and sits 8 pixels in from the page's right and bottom edges.
    Image27->SetBounds(About->Width() - 104, About->Height() - 40, 96, 32);
    TCanvas* logo = Image27->Canvas();
    logo->Brush.Color = clSilver;
    logo->FillRect(Rect(0, 0, 96, 32));
    logo->Brush.Color = clSkyBlue;
    logo->FillRect(Rect(0, 10, 96, 22));
    logo->SetPenColor(clRed);
    logo->MoveTo(0, 16);
    // The ray starts at (0,16) and goes to x = 8, 24, … 88, with y alternating between 11 and 21.
    // It stays inside the core band from 10 to 22, and the loop stops because 104 exceeds 96.
    for (int x = 8, up = 1; x <= 96; x += 16, up = -up)
        logo->LineTo(x, 16 - 5 * up);
}
