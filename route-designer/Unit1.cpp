/*
 * Builds the main window in code and handles its buttons: the tool bar empties, loads and saves
 * the global Route shown in the grid seznam, opens the other windows and draws the three graphs.
 * Elements are appended from the catalogue window, and a double click hands a selected fibre
 * length to the length dialog. The zoom and protocol buttons start disabled and are enabled only
 * by a drawing that stays within its limits.
 */
#include "route-designer/Unit1.h"
#include "route-designer/ControlFactory.h"
#include "route-designer/DrawingLimits.h"
#include "route-designer/GraphRoute.h"
#include "route-designer/Graphs.h"
#include "route-designer/KindCombos.h"
#include "route-designer/RouteAppend.h"
#include "route-designer/Protocol.h"
#include "route-designer/RouteStore.h"
#include "route-designer/Unit6.h"
#include "route-designer/Unit7.h"
#include "route-designer/Unit8.h"
#include "route-designer/Unit2.h"
#include "route-designer/Unit4.h"
#include "route-designer/Unit5.h"
#include "vcl/Windows.h"
#include <functional>

// Other files reach the main window through this pointer, for instance the append step writing
// into Form1->seznam; it is null until assigned.
TForm1* Form1 = nullptr;

// Laid out for a screen of 1024 x 768, from top to bottom: tool bar, student,
// route grid, graphs, conclusion.
TForm1::TForm1(TComponent* owner) : TForm(owner) {
    Name = "Form1";
    SetCaption("Lurix");
    SetColor(clSkyBlue);
    WindowState = wsMaximized;
    SetClientSize(1008, 734);

    BuildToolBar();
    BuildStudentPanel();

    Label1 = NewLabel(this, this, "Label1", "Optická trasa", 8, 58, 80, 13);
    seznam = NewControl<TStringGrid>(this, this, "seznam", 8, 72, 985, 268);
    // The grid starts with two columns, column 1 blank. The catalogue window copies this count
    // into RouteGridColumns, and the zoom buttons read two columns as an empty route.
    SetUpStoreGrid(seznam);

    BuildGraphs();

    Label12 = NewLabel(this, this, "Label12", "Závěr:", 8, 656, 40, 13);
    Memo1 = NewControl<TMemo>(this, this, "Memo1", 56, 654, 667, 78);
    Memo1->MaxLength = 550;

    otevri = NewFileDialog<TOpenDialog>(this, "otevri", RouteFileFilter, RouteFileExtension);
    uloz = NewFileDialog<TSaveDialog>(this, "uloz", RouteFileFilter, RouteFileExtension);

    // Each event is routed to the member handler of the matching name through a lambda that
    // captures this form. The tool bar, graph boxes and grid must exist by now, so this comes
    // after the Build calls.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    ToolButton1->OnClick = [this](TObject* s) { ToolButton1Click(s); };
    ToolButton2->OnClick = [this](TObject* s) { ToolButton2Click(s); };
    ToolButton3->OnClick = [this](TObject* s) { ToolButton3Click(s); };
    ToolButton6->OnClick = [this](TObject* s) { ToolButton6Click(s); };
    ToolButton7->OnClick = [this](TObject* s) { ToolButton7Click(s); };
    Memo1->OnChange = [this](TObject* s) { Memo1Change(s); };
    ToolButton5->OnClick = [this](TObject* s) { ToolButton5Click(s); };
    ToolButton10->OnClick = [this](TObject* s) { ToolButton10Click(s); };
    ToolButton11->OnClick = [this](TObject* s) { ToolButton11Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
    seznam->OnDblClick = [this](TObject* s) { seznamDblClick(s); };
}

void TForm1::BuildToolBar() {
    ImageList1 = new TImageList(this);
    ImageList1->Name = "ImageList1";
    ImageList1->IconNames = {"document-new", "document-open", "document-save", "view-list-details",
                             "user-identity", "help-about", "office-chart-line", "text-html"};
    ToolBar1 = new TToolBar(this, this);
    ToolBar1->Name = "ToolBar1";
    ToolBar1->SetBounds(0, 0, 1008, 26);
    ToolBar1->SetAlign(alTop);
    ToolBar1->Images = ImageList1;
    ToolBar1->ShowHint = true;

    // The last argument indexes ImageList1: Nápověda takes 5, "help-about"; the graph button takes
    // 6, "office-chart-line"; and Protokol takes 7, "text-html".
    ToolButton1 = ToolBar1->AddButton(this, "ToolButton1", "Nová optická trasa", 0);
    ToolButton2 = ToolBar1->AddButton(this, "ToolButton2", "Otevři optickou trasu", 1);
    ToolButton3 = ToolBar1->AddButton(this, "ToolButton3", "Ulož optickou trasu", 2);
    ToolButton4 = ToolBar1->AddSeparator(this, "ToolButton4", 28);
    ToolButton5 = ToolBar1->AddButton(this, "ToolButton5", "Komponenty", 3);
    ToolButton6 = ToolBar1->AddButton(this, "ToolButton6", "Student", 4);
    ToolButton7 = ToolBar1->AddButton(this, "ToolButton7", "Protokol", 7);
    ToolButton9 = ToolBar1->AddSeparator(this, "ToolButton9", 27);
    ToolButton10 = ToolBar1->AddButton(this, "ToolButton10", "Nápověda", 5);
    ToolButton11 = ToolBar1->AddButton(this, "ToolButton11", "Vykresli grafy", 6);
}

void TForm1::BuildStudentPanel() {
    Label3 = NewLabel(this, this, "Label3", "Student:", 8, 36, 48, 13);
    Panel2 = NewControl<TPanel>(this, this, "Panel2", 64, 30, 680, 24);

    // Captions are 50 pixels wide at steps of 52, values 110 wide at steps of 116. So the labels
    // start at 8, 60, 176, 228, 344, 396, 512 and 564, and the last value ends at 674 inside the
    // 680-pixel panel.
    int x = 8;
    // Both lambdas move the shared x, so the calls below must stay in this order, caption then
    // value.
    auto caption = [&](const char* name, const char* text) {
        auto* l = NewLabel(this, Panel2, name, text, x, 5, 50, 13);
        x += 52;
        return l;
    };
    // The student dialog writes the values; they stay empty until then.
    auto value = [&](const char* name) {
        auto* l = NewControl<TLabel>(this, Panel2, name, x, 5, 110, 13);
        l->SetFontColor(clRed);
        l->SetFontStyle(fsBold);
        x += 116;
        return l;
    };
    Label5 = caption("Label5", "Příjmení:");
    Label6 = value("Label6");
    Label4 = caption("Label4", "Jméno:");
    Label7 = value("Label7");
    Label8 = caption("Label8", "Datum:");
    Label10 = value("Label10");
    Label9 = caption("Label9", "Skupina:");
    Label11 = value("Label11");
}

void TForm1::BuildGraphs() {
    Label2 = NewLabel(this, this, "Label2", "Grafy", 8, 346, 40, 13);

    // The members are bound by reference, so the loop's assignments to group, image and zoom set
    // the form's own pointers.
    struct Box { TGroupBox*& group; TImage*& image; TSpeedButton*& zoom; const char* groupName;
                 const char* caption; const char* imageName; int imageWidth; const char* zoomName;
                 const char* hint; };
    Box boxes[] = {
        {GroupBox1, att, SpeedButton2, "GroupBox1", "Útlum", "att", 313, "SpeedButton2",
         "Zvětší a zobrazí graf útlumu v novém okně"},
        {GroupBox2, Image2, SpeedButton3, "GroupBox2", "Chromatická disperze", "Image2", 305, "SpeedButton3",
         "Zvětší a zobrazí graf chromatické disperze v novém okně"},
        {GroupBox3, Image3, SpeedButton4, "GroupBox3", "Polarizačně vidová disperze", "Image3", 305,
         "SpeedButton4", "Zvětší a zobrazí graf polarizačně vidové dispeze v novém okně"},
    };
    // Trace: boxes 329, 321 and 321 pixels wide start at x 8, 341 and 666, with 4 pixels between
    // them. Their zoom buttons sit at 314, 639 and 964.
    int x = 8;
    for (Box& b : boxes) {
        int width = b.imageWidth + 16;
        b.group = NewControl<TGroupBox>(this, this, b.groupName, x, 364, width, 290);
        b.group->SetCaption(b.caption);
        b.group->SetColor(clInfoBk);
        b.image = NewControl<TImage>(this, b.group, b.imageName, 8, 14, b.imageWidth, 273);
        // Just above the box's top right corner.
        b.zoom = NewControl<TSpeedButton>(this, this, b.zoomName, x + width - 23, 342, 23, 22);
        b.zoom->SetHint(b.hint);
        b.zoom->Glyph = "zoom-in";
        x += width + 4;
    }
}

// These four buttons need a drawing of the current route, so they are switched together. They go
// off when the window is created or a new route is asked for, and on after a drawing that stays
// within its limits.
void TForm1::SetDrawingButtonsEnabled(bool enabled) {
    SpeedButton2->SetEnabled(enabled);
    SpeedButton3->SetEnabled(enabled);
    SpeedButton4->SetEnabled(enabled);
    ToolButton7->SetEnabled(enabled);
}

void TForm1::FormCreate(TObject* Sender) {
    (void)Sender;
    SetDrawingButtonsEnabled(false);
    // Clears the route before the labels are written; with the constructor's two columns, column 1
    // then waits for the first element.
    Route.Clear();
    WriteRowLabels(seznam, RouteRowLabels);
    WriteColumnHeaders(seznam);
}

void TForm1::ClearGraphs() {
    for (TImage* image : {att, Image2, Image3}) {
        TCanvas* canvas = image->Canvas();
        canvas->FillRect(image->ClientRect());
    }
}

void TForm1::EmptyRoute() {
    RemoveAllRouteElements(this);
    // RemoveAllRouteElements leaves two columns, so this sets the counter to 2 and the next append
    // fills column 1 without growing the grid.
    RouteGridColumns = seznam->ColCount();
}

void TForm1::ToolButton1Click(TObject* Sender) {
    (void)Sender;
    // Before the question, so the buttons stay disabled whatever the answer.
    SetDrawingButtonsEnabled(false);
    if (MessageBoxA(nullptr, "Opravdu chcete vymazat celou optickou trasu ?", "Dotaz",
                    MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    EmptyRoute();
    ClearGraphs();
}

void TForm1::ToolButton2Click(TObject* Sender) {
    (void)Sender;
    // A grid of two columns holds at most one element, which the load replaces unasked.
    if (seznam->ColCount() > 2) {
        if (MessageBoxA(nullptr,
                        "Tímto vymažete stávající optickou trasu a načtete novou ze souboru, opravdu chcete "
                        "pokračovat ?",
                        "Dotaz", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        EmptyRoute();
        ClearGraphs();
        // Only the protocol button is switched off here; the zoom buttons keep their state and
        // guard themselves with their two-column test.
        ToolButton7->SetEnabled(false);
    }
    // A cancelled open after a confirmed emptying leaves the route empty. A failed open leaves the
    // store and grid as they were.
    if (otevri->Execute()) LoadRouteFile(this, otevri->FileName);
}

void TForm1::ToolButton3Click(TObject* Sender) {
    (void)Sender;
    // RouteEnd() is the element count plus one, so 1 means there is nothing to save.
    if (RouteEnd() == 1) {
        Application->MessageBox("Seznam je prázdný", "", MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (uloz->Execute()) SaveRouteFile(this, uloz->FileName);
}

void TForm1::ToolButton5Click(TObject* Sender) {
    (void)Sender;
    // The pick lists show the catalogue as it is now, with nothing chosen.
    FillKindCombos(Form2);
    // Whatever the catalogue window does to the route, appending elements or removing the last
    // one, happens while this modal call runs.
    Form2->ShowModal();
}

void TForm1::ToolButton10Click(TObject* Sender) {
    (void)Sender;
    Application->MessageBox("Tento program vytvořil\r\n"
                            "Vemil Strovak\r\n"
                            "2007\r\n"
                            "Email: strovak@fibrelab.example\r\n"
                            "Doporučené rozlišení:\r\n"
                            "1024x768",
                            "O programu", MB_OK | MB_ICONINFORMATION);
}

// Runs a drawing. A route beyond the drawing's bounds gets a warning instead, before
// anything has been drawn.
static bool DrawnWithinLimits(const std::function<void()>& draw) {
    try {
        draw();
        return true;
    } catch (const EDrawingLimit& limit) {
        Application->MessageBox(limit.Message, "", MB_OK | MB_ICONWARNING);
        return false;
    }
}

void TForm1::ToolButton11Click(TObject* Sender) {
    (void)Sender;
    // A route starts at its source and ends at its detector; one column is never both.
    if (!RouteIsComplete(*seznam)) {
        Application->MessageBox("Trasa není úplná", "", MB_OK | MB_ICONWARNING);
        return;
    }
    // After a refused drawing the four buttons keep whatever state they had before.
    if (DrawnWithinLimits([this] { DrawGraphs(this); }))
        SetDrawingButtonsEnabled(true);
}

void TForm1::seznamDblClick(TObject* Sender) {
    (void)Sender;
    // The selection decides, not the pointer: a click on a header keeps the selection.
    int col = SelectedFibreLengthColumn(seznam);
    if (col == 0) return;
    // The length dialog reads the column from this global, so it is set before the dialog is
    // shown.
    SelectedFibreColumn = col;
    Form4->ShowToChange();
}

// The zoom buttons draw their window from the grid as it is now, without the
// completeness test and without saving a picture, then show it. An empty route,
// which the catalogue window can leave behind a drawing, shows nothing.
void TForm1::SpeedButton2Click(TObject* Sender) {
    (void)Sender;
    if (seznam->ColCount() == 2) return;
    // Each zoom lambda captures nothing and draws into its own global window, Form6, Form7 or
    // Form8, which is shown only after a drawing within limits.
    if (DrawnWithinLimits([] { DrawAttenuationZoom(Form6); }))
        Form6->ShowModal();
}

void TForm1::SpeedButton3Click(TObject* Sender) {
    (void)Sender;
    if (seznam->ColCount() == 2) return;
    if (DrawnWithinLimits([] { DrawDispersionZoom(Form7); }))
        Form7->ShowModal();
}

void TForm1::SpeedButton4Click(TObject* Sender) {
    (void)Sender;
    if (seznam->ColCount() == 2) return;
    if (DrawnWithinLimits([] { DrawPmdZoom(Form8); }))
        Form8->ShowModal();
}

void TForm1::ToolButton6Click(TObject* Sender) {
    (void)Sender;
    Form5->ShowModal();
}

void TForm1::ToolButton7Click(TObject* Sender) {
    (void)Sender;
    // Label6 and Label7 hold the surname and first name that the student dialog writes; if either
    // is empty, that dialog opens first.
    if (Label6->Caption().empty() || Label7->Caption().empty()) {
        Application->MessageBox("Nejsou vyplněny požadované údaje v okně student", "", MB_OK | MB_ICONWARNING);
        Form5->ShowModal();
        // The dialog's edits decide, not the labels: a dialog closed without confirming
        // still writes the page, with the names unstated.
        if (Form5->Edit1->Text().empty() || Form5->Edit2->Text().empty()) return;
    }
    WriteProtocol(this);
}

void TForm1::Memo1Change(TObject* Sender) {
    (void)Sender;
    // The protocol takes five lines; deleting one changes the memo again, so the
    // rule runs until five are left.
    if (Memo1->LineCount() > 5) Memo1->DeleteLine(5);
}
