#include "route-designer/Unit3.h"
#include "route-designer/CatalogSearch.h"
#include "route-designer/ControlFactory.h"
#include "route-designer/ElementKinds.h"
#include "route-designer/InputFilters.h"
#include "route-designer/KindCombos.h"
#include "route-designer/Unit2.h"
#include "vcl/Windows.h"

TForm3* Form3 = nullptr;

namespace {

// Which of Edit2 to Edit9 (wavelength, loss, gain, rms width, PMD, CD, specific
// loss, sensitivity) apply to each kind.
constexpr bool KindFields[ElementKindCount][8] = {
    {true, false, true, true, false, false, false, false},   // "Zdroj"
    {true, false, false, false, true, true, true, false},    // "Vlákno"
    {true, false, false, false, false, false, false, true},  // "Detektor"
    {false, true, false, false, false, false, false, false}, // "Konektor"
    {true, false, true, false, false, false, false, false},  // "Zesilovač"
};

// A change may also correct a fibre's own loss, which its length otherwise decides.
bool FieldApplies(int kind, int field, bool changeMode) {
    if (changeMode && kind == 1 && field == 1) return true;
    return KindFields[kind][field];
}

// The text as the catalogue will hold it: cut to 255 bytes of code page 1250.
std::string StoredText(const std::string& text) {
    TCountedText counted;
    counted.SetText(text);
    return counted.Text();
}

}  // namespace

TForm3::TForm3(TComponent* owner) : TForm(owner) {
    Name = "Form3";
    Position = poScreenCenter;
    SetCaption("Přidej/Uprav komponentu");
    BorderStyle = bsSingle;
    SetClientSize(420, 392);
    SetVisible(false);  // shown modally from the catalogue window

    Panel1 = NewControl<TPanel>(this, this, "Panel1", 0, 0, 420, 392);
    Panel1->SetColor(clSkyBlue);
    Panel1->SetAlign(alClient);
    BuildFields();

    auto button = [this](const char* name, const char* caption, int left) {
        auto* b = NewControl<TButton>(this, Panel1, name, left, 350, 90, 25);
        b->SetCaption(caption);
        return b;
    };
    Button1 = button("Button1", "Přidej", 24);
    Button3 = button("Button3", "Uprav", 164);
    Button3->SetEnabled(false);
    Button2 = button("Button2", "Zavři", 304);
    BindEvents();
}

void TForm3::BuildFields() {
    int y = 16;
    auto label = [&](const char* name, const char* caption) {
        auto* l = NewLabel(this, Panel1, name, caption, 16, y + 4, 160, 13);
        l->SetFontStyle(fsBold);
        return l;
    };
    auto edit = [&](const char* name) {
        auto* e = NewControl<TEdit>(this, Panel1, name, 180, y, 220, 21);
        y += 30;
        return e;
    };
    Label1 = label("Label1", "Typ:");
    ComboBox1 = NewControl<TComboBox>(this, Panel1, "ComboBox1", 180, y, 145, 22);
    ComboBox1->Style = csOwnerDrawFixed;
    ComboBox1->SetItems({ElementKinds.begin(), ElementKinds.end()});
    ComboBox1->SetItemIndex(0);  // a kind is always chosen
    y += 30;
    Label2 = label("Label2", "Označení:");
    Edit1 = edit("Edit1");
    Label3 = label("Label3", "Vlnová délka [nm] :");
    Edit2 = edit("Edit2");
    Label4 = label("Label4", "Útlum [dB] :");
    Edit3 = edit("Edit3");
    Label5 = label("Label5", "Zisk [dB]");
    Edit4 = edit("Edit4");
    Label6 = label("Label6", "rms spektra zdroje [nm] :");
    Edit5 = edit("Edit5");
    Label7 = label("Label7", "PMD [ps/(km^0,5)] :");
    Edit6 = edit("Edit6");
    Label8 = label("Label8", "CD [ps/(km.nm)] :");
    Edit7 = edit("Edit7");
    Label9 = label("Label9", "Měrný útlum [dB/km] :");
    Edit8 = edit("Edit8");
    Label10 = label("Label10", "Citlivost [dB] :");
    Edit9 = edit("Edit9");
    Label11 = label("Label11", "Poznámka :");
    Edit10 = edit("Edit10");
}

void TForm3::BindEvents() {
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    ComboBox1->OnSelect = [this](TObject* s) { ComboBox1Select(s); };
    Edit2->OnChange = [this](TObject* s) { Edit2Change(s); };
    Edit3->OnChange = [this](TObject* s) { Edit3Change(s); };
    Edit4->OnChange = [this](TObject* s) { Edit4Change(s); };
    Edit5->OnChange = [this](TObject* s) { Edit5Change(s); };
    Edit6->OnChange = [this](TObject* s) { Edit6Change(s); };
    Edit7->OnChange = [this](TObject* s) { Edit7Change(s); };
    Edit8->OnChange = [this](TObject* s) { Edit8Change(s); };
    Edit9->OnChange = [this](TObject* s) { Edit9Change(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
}

std::array<TEdit*, TCatalogEntry::FieldCount> TForm3::FieldEdits() const {
    return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10};
}

std::array<TEdit*, 8> TForm3::NumberEdits() const {
    return {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9};
}

std::unique_ptr<TCatalogEntry> TForm3::EntryFromFields() const {
    auto entry = std::make_unique<TCatalogEntry>();
    entry->SetKindIndex(ComboBox1->ItemIndex());
    const auto edits = FieldEdits();
    for (int k = 0; k < TCatalogEntry::FieldCount; ++k) entry->Fields[k].SetText(edits[k]->Text());
    return entry;
}

void TForm3::FormCreate(TObject* Sender) {
    (void)Sender;
    // The catalogue window was created and emptied just before.
    LoadCatalogFile(Form2, StandardCatalogFile);
    ApplyKindRow(ComboBox1->ItemIndex());
}

// Every showing starts at the first field the mode leaves open: the kind when
// adding, the name when changing.
void TForm3::FormShow(TObject* Sender) {
    (void)Sender;
    SelectFirst();
}

void TForm3::ApplyKindRow(int kind) {
    const auto edits = NumberEdits();
    for (int i = 0; i < 8; ++i) {
        bool applies = KindFields[kind][i];
        edits[i]->SetEnabled(applies);
        edits[i]->SetText(applies ? "" : "-");
    }
}

void TForm3::SetAddMode() {
    Button1->SetEnabled(true);
    Button3->SetEnabled(false);
    ComboBox1->SetEnabled(true);
}

void TForm3::SetChangeMode(int kind, int col) {
    Button1->SetEnabled(false);
    Button3->SetEnabled(true);
    const auto numbers = NumberEdits();
    for (int i = 0; i < 8; ++i) numbers[i]->SetEnabled(FieldApplies(kind, i, true));
    // Setting the index from here applies no kind row; the texts come from the column,
    // each through its edit's filter.
    ComboBox1->SetItemIndex(kind);
    const auto edits = FieldEdits();
    for (int k = 0; k < TCatalogEntry::FieldCount; ++k) edits[k]->SetText(Form2->seznam1->Cell(col, k + 2));
    ComboBox1->SetEnabled(false);
}

void TForm3::ComboBox1Select(TObject* Sender) {
    (void)Sender;
    ApplyKindRow(ComboBox1->ItemIndex());
}

void TForm3::FilterNumber(TEdit* edit) {
    // The replaced text raises the change once more and then stands.
    edit->SetText(ComponentNumberFilter(edit->Text()));
}

void TForm3::Edit2Change(TObject* Sender) { (void)Sender; FilterNumber(Edit2); }
void TForm3::Edit3Change(TObject* Sender) { (void)Sender; FilterNumber(Edit3); }
void TForm3::Edit4Change(TObject* Sender) { (void)Sender; FilterNumber(Edit4); }
void TForm3::Edit5Change(TObject* Sender) { (void)Sender; FilterNumber(Edit5); }
void TForm3::Edit6Change(TObject* Sender) { (void)Sender; FilterNumber(Edit6); }
void TForm3::Edit7Change(TObject* Sender) { (void)Sender; FilterNumber(Edit7); }
void TForm3::Edit8Change(TObject* Sender) { (void)Sender; FilterNumber(Edit8); }
void TForm3::Edit9Change(TObject* Sender) { (void)Sender; FilterNumber(Edit9); }

void TForm3::Button1Click(TObject* Sender) {
    (void)Sender;
    // Compared as it would be stored, so a name longer than a field cannot slip past
    // an entry that holds its first 255 bytes.
    const std::string name = StoredText(Edit1->Text());
    const TStringGrid* catalogue = Form2->seznam1;
    // Entries of every kind count.
    bool taken = LastColumnWithDesignation(catalogue, name, 1, catalogue->ColCount() - 1) != 0;
    if (Edit1->Text().empty() || taken) {
        Application->MessageBox("V seznamu komponent již existuje komponenta se stejným označením nebo jste "
                                "nezadali žádné označení",
                                "", MB_OK | MB_ICONWARNING);
        return;
    }
    AppendCatalogEntryFromEditor(this);
}

void TForm3::Button3Click(TObject* Sender) {
    (void)Sender;
    const int col = EditedCatalogColumn;
    // The opening found the column; anything else is left alone.
    if (col >= 1 && col <= CatalogLast()) {
        Catalog.Replace(col, EntryFromFields());
        ShowRecordInColumn(*Catalog[col], Form2->seznam1, col);
        FillKindCombos(Form2);
    }
    Close();
}

void TForm3::Button2Click(TObject* Sender) {
    (void)Sender;
    Close();
}

void AppendCatalogEntryFromEditor(TForm3* editor) {
    // An empty catalogue's blank column 1 takes the first entry.
    if (CatalogEnd() != 1) Form2->seznam1->SetColCount(Form2->seznam1->ColCount() + 1);
    Catalog.Append(editor->EntryFromFields());
    ShowLastCatalogEntry(editor);
    editor->Edit1->SetText("");
    editor->Edit10->SetText("");
    FillKindCombos(Form2);
}
