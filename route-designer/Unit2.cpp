/*
 * Shows the component catalogue in seznam1, lets the user build it, and draws route elements from
 * it. Each of the five kind rows remembers its pick list's choice on select. Its append button
 * appends the matching catalogue columns to the main window's route, fibres through the length
 * dialog, and its change button opens the editor on the last matching column. The tool bar
 * creates, loads, saves, grows and shrinks the catalogue, and removes the last route element,
 * resetting RouteGridColumns to 2 whenever the route becomes empty.
 */
#include "route-designer/Unit2.h"
#include "route-designer/CatalogSearch.h"
#include "route-designer/CatalogStore.h"
#include "route-designer/ControlFactory.h"
#include "route-designer/KindCombos.h"
#include "route-designer/RouteAppend.h"
#include "route-designer/RouteStore.h"
#include "route-designer/Unit1.h"
#include "route-designer/Unit3.h"
#include "vcl/Windows.h"
#include <algorithm>

// The append step reads the catalogue through this pointer, as Form2->seznam1; it is null until
// assigned.
TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* owner) : TForm(owner) {
    Name = "Form2";
    Position = poScreenCenter;
    SetCaption("Seznam komponent");
    BorderStyle = bsSingle;
    BorderIcons = biSystemMenu | biMinimize;
    SetColor(clLime);
    SetClientSize(863, 343);
    SetVisible(false);  // shown modally from the main window

    BuildToolBar();

    seznam1 = NewControl<TStringGrid>(this, this, "seznam1", 350, 32, 505, 265);
    // Same layout as the route grid, starting with two columns, so column i shows catalogue entry
    // i.
    SetUpStoreGrid(seznam1);

    Panel1 = NewControl<TPanel>(this, this, "Panel1", 0, 28, 342, 315);
    Panel1->SetFontStyle(fsBold);
    Label1 = NewLabel(this, Panel1, "Label1", "Seznam komponent", 8, 6, 120, 13);
    Label1->SetFontColor(clRed);
    BuildKindRows();

    Label7 = NewLabel(this, Panel1, "Label7", "Hledej", 8, 238, 70, 13);
    Edit1 = NewControl<TEdit>(this, Panel1, "Edit1", 84, 234, 145, 21);
    SpeedButton11 = NewControl<TSpeedButton>(this, Panel1, "SpeedButton11", 234, 233, 23, 22);
    SpeedButton11->SetHint("Najdi");
    SpeedButton11->Glyph = "edit-find";

    BitBtn1 = NewControl<TBitBtn>(this, this, "BitBtn1", 780, 308, 75, 25);
    BitBtn1->SetCaption("Zavřít");
    BitBtn1->Glyph = "window-close";

    otevri = NewFileDialog<TOpenDialog>(this, "otevri", CatalogFileFilter, CatalogFileExtension);
    uloz = NewFileDialog<TSaveDialog>(this, "uloz", CatalogFileFilter, CatalogFileExtension);

    // BindEvents dereferences every control built above, so it must come last.
    BindEvents();
}

void TForm2::BindEvents() {
    OnCreate = [this](TObject* s) { FormCreate(s); };
    ToolButton1->OnClick = [this](TObject* s) { ToolButton1Click(s); };
    ToolButton2->OnClick = [this](TObject* s) { ToolButton2Click(s); };
    ToolButton3->OnClick = [this](TObject* s) { ToolButton3Click(s); };
    ToolButton4->OnClick = [this](TObject* s) { ToolButton4Click(s); };
    ToolButton5->OnClick = [this](TObject* s) { ToolButton5Click(s); };
    ToolButton9->OnClick = [this](TObject* s) { ToolButton9Click(s); };
    ComboBox1->OnSelect = [this](TObject* s) { ComboBox1Select(s); };
    ComboBox2->OnSelect = [this](TObject* s) { ComboBox2Select(s); };
    ComboBox3->OnSelect = [this](TObject* s) { ComboBox3Select(s); };
    ComboBox4->OnSelect = [this](TObject* s) { ComboBox4Select(s); };
    ComboBox5->OnSelect = [this](TObject* s) { ComboBox5Select(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
    SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
    SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
    SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };
    SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
    SpeedButton9->OnClick = [this](TObject* s) { SpeedButton9Click(s); };
    SpeedButton10->OnClick = [this](TObject* s) { SpeedButton10Click(s); };
    SpeedButton11->OnClick = [this](TObject* s) { SpeedButton11Click(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
}

void TForm2::BuildToolBar() {
    ImageList1 = new TImageList(this);
    ImageList1->Name = "ImageList1";
    // ToolButton9, which removes the last route element, takes index 6, "edit-delete"; ToolButton1
    // to ToolButton5 take 0 to 4 in order.
    ImageList1->IconNames = {"document-new", "document-open", "document-save", "list-add",
                             "list-remove", "edit-find", "edit-delete"};
    ToolBar1 = new TToolBar(this, this);
    ToolBar1->Name = "ToolBar1";
    ToolBar1->SetBounds(0, 0, 863, 26);
    ToolBar1->SetAlign(alTop);
    ToolBar1->Images = ImageList1;
    ToolBar1->ShowHint = true;

    ToolButton1 = ToolBar1->AddButton(this, "ToolButton1", "Nový seznam komponent", 0);
    ToolButton2 = ToolBar1->AddButton(this, "ToolButton2", "otevři seznam komponent", 1);
    ToolButton3 = ToolBar1->AddButton(this, "ToolButton3", "ulož seznam komponent", 2);
    ToolButton7 = ToolBar1->AddSeparator(this, "ToolButton7", 20);
    ToolButton4 = ToolBar1->AddButton(this, "ToolButton4", "přidej komponentu", 3);
    ToolButton5 = ToolBar1->AddButton(this, "ToolButton5", "odeber komponentu", 4);
    ToolButton8 = ToolBar1->AddSeparator(this, "ToolButton8", 26);
    ToolButton9 = ToolBar1->AddButton(this, "ToolButton9", "smaž poslední komponentu v trase", 6);
}

void TForm2::BuildKindRows() {
    // Row n gets Label n + 1, ComboBox n, SpeedButton n to append and SpeedButton n + 5 to change.
    // The fibre row 2, for instance, gets Label3, ComboBox2, SpeedButton2 and SpeedButton7. The
    // references let the loop set the form's members.
    struct Row { TLabel*& label; TComboBox*& list; TSpeedButton*& append; TSpeedButton*& change;
                 const char* caption; int number; };
    Row rows[] = {
        {Label2, ComboBox1, SpeedButton1, SpeedButton6, "Zdroje", 1},
        {Label3, ComboBox2, SpeedButton2, SpeedButton7, "Vlákna", 2},
        {Label4, ComboBox3, SpeedButton3, SpeedButton8, "Detektory", 3},
        {Label5, ComboBox4, SpeedButton4, SpeedButton9, "Konektory", 4},
        {Label6, ComboBox5, SpeedButton5, SpeedButton10, "Zesilovače", 5},
    };
    // Rows lie 40 pixels apart, at y 32, 72, 112, 152 and 192, above the search row at 234.
    int y = 32;
    for (Row& r : rows) {
        std::string n = std::to_string(r.number);
        r.label = NewLabel(this, Panel1, "Label" + std::to_string(r.number + 1), r.caption, 8, y + 4, 74, 13);
        r.list = NewControl<TComboBox>(this, Panel1, "ComboBox" + n, 84, y, 145, 22);
        r.list->Style = csOwnerDrawFixed;
        // The kind-row buttons wait for the first filling of the pick lists.
        r.append = NewControl<TSpeedButton>(this, Panel1, "SpeedButton" + n, 234, y, 23, 22);
        r.append->SetHint("Přidej");
        r.append->Glyph = "list-add";
        r.append->SetEnabled(false);
        r.change = NewControl<TSpeedButton>(this, Panel1, "SpeedButton" + std::to_string(r.number + 5), 260, y, 23, 22);
        r.change->SetHint("uprav komponentu");
        r.change->Glyph = "document-edit";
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

bool TForm2::ConfirmCatalogueDeletion() const {
    return MessageBoxA(nullptr, "Opravdu mám smazat databazi komponent ?", "Dotaz", MB_YESNO | MB_ICONQUESTION) ==
           IDYES;
}

void TForm2::ToolButton1Click(TObject* Sender) {
    // After a confirmation, the remove button's handler strips entries one by one until two
    // columns are left. It lowers the grid and refills the pick lists on each pass.
    if (!ConfirmCatalogueDeletion()) return;
    while (seznam1->ColCount() > 2) ToolButton5Click(Sender);
    // Takes the entry of column 1, or warns that the catalogue was empty already.
    RemoveLastCatalogEntry(this);
    // The pick lists are then emptied rather than refilled.
    ClearKindCombos(this);
}

void TForm2::ToolButton2Click(TObject* Sender) {
    (void)Sender;
    // Two columns hold at most one entry, which the load replaces unasked.
    if (seznam1->ColCount() == 2) {
        if (otevri->Execute()) LoadCatalogFile(this, otevri->FileName);
    } else if (ConfirmCatalogueDeletion()) {
        RemoveAllCatalogEntries(this);
        if (otevri->Execute()) LoadCatalogFile(this, otevri->FileName);
    }
    // Runs on every path, also after a refusal or a cancelled open, so the pick lists show the
    // catalogue as it now stands.
    FillKindCombos(this);
}

void TForm2::ToolButton3Click(TObject* Sender) {
    (void)Sender;
    // A CatalogEnd() of 1 means no entries, so there is nothing to save.
    if (CatalogEnd() == 1) {
        Application->MessageBox("Seznam je prázdný", "", MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (uloz->Execute()) SaveCatalogFile(this, uloz->FileName);
}

void TForm2::ToolButton4Click(TObject* Sender) {
    (void)Sender;
    // The fields keep what the editor's last use left in them.
    Form3->SetAddMode();
    Form3->ShowModal();
}

void TForm2::ToolButton5Click(TObject* Sender) {
    (void)Sender;
    // Trace: three entries in four columns lose entry 3, and the grid drops to three columns. On
    // an empty catalogue the step only warns, and two columns stay.
    RemoveLastCatalogEntry(this);
    if (seznam1->ColCount() > 2) seznam1->SetColCount(seznam1->ColCount() - 1);
    FillKindCombos(this);
}

void TForm2::ToolButton9Click(TObject* Sender) {
    (void)Sender;
    // The route's column count is lowered here, since RemoveLastRouteElement leaves it to its
    // caller.
    TStringGrid* route = Form1->seznam;
    RemoveLastRouteElement(Form1);
    // Trace: a route of two elements in three columns drops to two columns, with element 1 in
    // column 1. The counter keeps its non-2 value, so the next append grows the grid again and
    // uses column 2. A route of one element keeps two columns, and its counter is reset below.
    if (route->ColCount() > 2) route->SetColCount(route->ColCount() - 1);
    // Column 1 waits for the next element again.
    if (RouteEnd() == 1) RouteGridColumns = 2;
    SetFocus();
}

// Each pick list's choice is remembered on select. The append and change buttons read these
// remembered indexes through ChosenDesignation, not the list's current index.
void TForm2::ComboBox1Select(TObject* Sender) { (void)Sender; SourceIndex = ComboBox1->ItemIndex(); }
void TForm2::ComboBox2Select(TObject* Sender) { (void)Sender; FibreIndex = ComboBox2->ItemIndex(); }
void TForm2::ComboBox3Select(TObject* Sender) { (void)Sender; DetectorIndex = ComboBox3->ItemIndex(); }
void TForm2::ComboBox4Select(TObject* Sender) { (void)Sender; ConnectorIndex = ComboBox4->ItemIndex(); }
void TForm2::ComboBox5Select(TObject* Sender) { (void)Sender; AmplifierIndex = ComboBox5->ItemIndex(); }

void TForm2::SpeedButton1Click(TObject* Sender) {
    (void)Sender;
    std::string name;
    // Sources, like detectors, connectors and amplifiers, are appended at once with their length
    // set to "-".
    if (ChosenDesignation(ComboBox1, SourceIndex, name)) AppendCatalogComponents(name);
}

void TForm2::SpeedButton2Click(TObject* Sender) {
    (void)Sender;
    std::string name;
    // The fibre-length dialog appends each fibre with its length.
    if (ChosenDesignation(ComboBox2, FibreIndex, name)) AskFibreLengths(name);
}

void TForm2::SpeedButton3Click(TObject* Sender) {
    (void)Sender;
    std::string name;
    if (ChosenDesignation(ComboBox3, DetectorIndex, name)) AppendCatalogComponents(name);
}

void TForm2::SpeedButton4Click(TObject* Sender) {
    (void)Sender;
    std::string name;
    if (ChosenDesignation(ComboBox4, ConnectorIndex, name)) AppendCatalogComponents(name);
}

void TForm2::SpeedButton5Click(TObject* Sender) {
    (void)Sender;
    std::string name;
    if (ChosenDesignation(ComboBox5, AmplifierIndex, name)) AppendCatalogComponents(name);
}

// kind is passed on to the editor. The change buttons pass 0 to 4 in row order: sources 0, fibres
// 1, detectors 2, connectors 3 and amplifiers 4.
void TForm2::ChangeChosenComponent(const TComboBox* list, std::int32_t rememberedIndex, int kind) {
    std::string name;
    if (!ChosenDesignation(list, rememberedIndex, name)) return;
    // Of several entries with the name, the last one is changed. A name that no entry
    // bears opens nothing, so "Uprav" never hits the column of an earlier opening.
    int col = LastColumnWithDesignation(seznam1, name, 1, CatalogLast());
    if (col == 0) return;
    // The column goes both into the global EditedCatalogColumn and to SetChangeMode before the
    // modal editor opens.
    EditedCatalogColumn = col;
    Form3->SetChangeMode(kind, col);
    Form3->ShowModal();
}

void TForm2::SpeedButton6Click(TObject* Sender) {
    (void)Sender;
    ChangeChosenComponent(ComboBox1, SourceIndex, 0);
}

void TForm2::SpeedButton7Click(TObject* Sender) {
    (void)Sender;
    ChangeChosenComponent(ComboBox2, FibreIndex, 1);
}

void TForm2::SpeedButton8Click(TObject* Sender) {
    (void)Sender;
    ChangeChosenComponent(ComboBox3, DetectorIndex, 2);
}

void TForm2::SpeedButton9Click(TObject* Sender) {
    (void)Sender;
    ChangeChosenComponent(ComboBox4, ConnectorIndex, 3);
}

void TForm2::SpeedButton10Click(TObject* Sender) {
    (void)Sender;
    ChangeChosenComponent(ComboBox5, AmplifierIndex, 4);
}

void TForm2::SpeedButton11Click(TObject* Sender) {
    (void)Sender;
    // Only entry columns count: an empty catalogue's blank column is no component.
    int last = std::min(seznam1->ColCount() - 1, CatalogLast());
    // Like the change buttons, the search takes the last column bearing the text when several
    // match.
    int col = LastColumnWithDesignation(seznam1, Edit1->Text(), 1, last);
    if (col == 0) {
        Application->MessageBox("Hledáná komponeta nebyla nalezena", "Výsledky hledání",
                                MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The rectangle is left, top, right, bottom: the whole found column from row 1 to row 11.
    seznam1->SetSelection({col, 1, col, StoreGridFieldRows});
    Application->MessageBox("Hledáná komponeta byla nalezena a označena", "Výsledky hledání",
                            MB_OK | MB_ICONINFORMATION);
}

void TForm2::BitBtn1Click(TObject* Sender) {
    (void)Sender;
    // Closing ends the modal call made by the main window's Komponenty button.
    Close();
}
