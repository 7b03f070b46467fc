#include "route-designer/Unit2.h"
#include "route-designer/CatalogStore.h"
#include "route-designer/RouteStore.h"
#include "route-designer/Unit1.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* owner) : TForm(owner) {
    Name = "Form2";
    SetCaption("Seznam komponent");
    BorderStyle = bsSingle;
    BorderIcons = biSystemMenu | biMinimize;
    SetColor(clLime);
    SetClientSize(863, 343);
    SetVisible(false);  // shown modally from the main window

    BuildToolBar();

    seznam1 = new TStringGrid(this, this);
    seznam1->Name = "seznam1";
    seznam1->SetBounds(350, 32, 505, 265);
    SetUpStoreGrid(seznam1);

    Panel1 = new TPanel(this, this);
    Panel1->Name = "Panel1";
    Panel1->SetBounds(0, 28, 342, 315);
    Panel1->SetFontStyle(fsBold);
    Label1 = new TLabel(this, Panel1);
    Label1->Name = "Label1";
    Label1->SetCaption("Seznam komponent");
    Label1->SetFontColor(clRed);
    Label1->SetBounds(8, 6, 120, 13);
    BuildKindRows();

    Label7 = new TLabel(this, Panel1);
    Label7->Name = "Label7";
    Label7->SetCaption("Hledej");
    Label7->SetBounds(8, 238, 70, 13);
    Edit1 = new TEdit(this, Panel1);
    Edit1->Name = "Edit1";
    Edit1->SetBounds(84, 234, 145, 21);
    SpeedButton11 = new TSpeedButton(this, Panel1);
    SpeedButton11->Name = "SpeedButton11";
    SpeedButton11->SetHint("Najdi");
    SpeedButton11->Glyph = "edit-find";
    SpeedButton11->SetBounds(234, 233, 23, 22);

    BitBtn1 = new TBitBtn(this, this);
    BitBtn1->Name = "BitBtn1";
    BitBtn1->SetCaption("Zavřít");
    BitBtn1->Glyph = "window-close";
    BitBtn1->SetBounds(780, 308, 75, 25);

    otevri = new TOpenDialog(this);
    otevri->Name = "otevri";
    otevri->Filter = CatalogFileFilter;
    otevri->DefaultExt = CatalogFileExtension;
    uloz = new TSaveDialog(this);
    uloz->Name = "uloz";
    uloz->Filter = CatalogFileFilter;
    uloz->DefaultExt = CatalogFileExtension;

    OnCreate = [this](TObject* s) { FormCreate(s); };
}

void TForm2::BuildToolBar() {
    ImageList1 = new TImageList(this);
    ImageList1->Name = "ImageList1";
    ImageList1->IconNames = {"document-new", "document-open", "document-save", "list-add",
                             "list-remove", "edit-find", "edit-delete"};
    ToolBar1 = new TToolBar(this, this);
    ToolBar1->Name = "ToolBar1";
    ToolBar1->SetBounds(0, 0, 863, 26);
    ToolBar1->SetAlign(alTop);
    ToolBar1->Images = ImageList1;
    ToolBar1->ShowHint = true;

    int x = 0;
    auto button = [&](const char* name, const char* hint, int image) {
        auto* b = new TToolButton(this, ToolBar1);
        b->Name = name;
        b->SetHint(hint);
        b->ImageIndex = image;
        b->SetBounds(x, 2, 23, 22);
        x += 23;
        return b;
    };
    auto separator = [&](const char* name, int width) {
        auto* b = new TToolButton(this, ToolBar1);
        b->Name = name;
        b->Style = tbsSeparator;
        b->SetBounds(x, 2, width, 22);
        x += width;
        return b;
    };
    ToolButton1 = button("ToolButton1", "Nový seznam komponent", 0);
    ToolButton2 = button("ToolButton2", "otevři seznam komponent", 1);
    ToolButton3 = button("ToolButton3", "ulož seznam komponent", 2);
    ToolButton7 = separator("ToolButton7", 20);
    ToolButton4 = button("ToolButton4", "přidej komponentu", 3);
    ToolButton5 = button("ToolButton5", "odeber komponentu", 4);
    ToolButton8 = separator("ToolButton8", 26);
    ToolButton9 = button("ToolButton9", "smaž poslední komponentu v trase", 6);
}

void TForm2::BuildKindRows() {
    struct Row { TLabel*& label; TComboBox*& list; TSpeedButton*& append; TSpeedButton*& change;
                 const char* caption; int number; };
    Row rows[] = {
        {Label2, ComboBox1, SpeedButton1, SpeedButton6, "Zdroje", 1},
        {Label3, ComboBox2, SpeedButton2, SpeedButton7, "Vlákna", 2},
        {Label4, ComboBox3, SpeedButton3, SpeedButton8, "Detektory", 3},
        {Label5, ComboBox4, SpeedButton4, SpeedButton9, "Konektory", 4},
        {Label6, ComboBox5, SpeedButton5, SpeedButton10, "Zesilovače", 5},
    };
    int y = 32;
    for (Row& r : rows) {
        std::string n = std::to_string(r.number);
        r.label = new TLabel(this, Panel1);
        r.label->Name = "Label" + std::to_string(r.number + 1);
        r.label->SetCaption(r.caption);
        r.label->SetBounds(8, y + 4, 74, 13);
        r.list = new TComboBox(this, Panel1);
        r.list->Name = "ComboBox" + n;
        r.list->Style = csOwnerDrawFixed;
        r.list->SetBounds(84, y, 145, 22);
        // The kind-row buttons wait for the first filling of the pick lists.
        r.append = new TSpeedButton(this, Panel1);
        r.append->Name = "SpeedButton" + n;
        r.append->SetHint("Přidej");
        r.append->Glyph = "list-add";
        r.append->SetBounds(234, y, 23, 22);
        r.append->SetEnabled(false);
        r.change = new TSpeedButton(this, Panel1);
        r.change->Name = "SpeedButton" + std::to_string(r.number + 5);
        r.change->SetHint("uprav komponentu");
        r.change->Glyph = "document-edit";
        r.change->SetBounds(260, y, 23, 22);
        r.change->SetEnabled(false);
        y += 40;
    }
}

void TForm2::FormCreate(TObject* Sender) {
    (void)Sender;
    // The main window exists already, with its two columns.
    RouteGridColumns = Form1->seznam->ColCount();
    Catalog.Clear();
    WriteColumnHeaders(seznam1);
    WriteRowLabels(seznam1, CatalogRowLabels);
}
