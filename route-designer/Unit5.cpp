#include "route-designer/Unit5.h"
#include "route-designer/ControlFactory.h"
#include "route-designer/Unit1.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(TComponent* owner) : TForm(owner) {
    Name = "Form5";
    SetCaption("Student");
    BorderStyle = bsDialog;
    BorderIcons = biSystemMenu;
    Position = poMainFormCenter;
    SetClientSize(264, 120);
    SetVisible(false);  // shown modally when called

    Panel1 = NewControl<TPanel>(this, this, "Panel1", 8, 8, 248, 104);
    int top = 8;
    auto row = [&](TLabel*& label, const char* labelName, const char* caption, TEdit*& edit,
                   const char* editName) {
        label = NewLabel(this, Panel1, labelName, caption, 8, top + 4, 56, 13);
        edit = NewControl<TEdit>(this, Panel1, editName, 68, top, 145, 21);
        top += 24;
    };
    row(Label1, "Label1", "Jméno:", Edit1, "Edit1");
    row(Label2, "Label2", "Příjmení:", Edit2, "Edit2");
    row(Label3, "Label3", "Datum:", Edit3, "Edit3");
    row(Label4, "Label4", "Skupina:", Edit4, "Edit4");
    // Right of the group's edit: a picture, no text.
    SpeedButton1 = NewControl<TSpeedButton>(this, Panel1, "SpeedButton1", 218, top - 24, 23, 22);
    SpeedButton1->Glyph = "dialog-ok";

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
}

void TForm5::FormCreate(TObject* Sender) { (void)Sender; }

// Every showing starts at the first name, whichever field the last one ended in.
void TForm5::FormShow(TObject* Sender) {
    (void)Sender;
    SelectFirst();
}

void TForm5::SpeedButton1Click(TObject* Sender) {
    (void)Sender;
    // Empty texts too: the labels show what the dialog holds.
    Form1->Label7->SetCaption(Edit1->Text());
    Form1->Label6->SetCaption(Edit2->Text());
    Form1->Label10->SetCaption(Edit3->Text());
    Form1->Label11->SetCaption(Edit4->Text());
    Close();
}
