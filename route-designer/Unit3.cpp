#include "route-designer/Unit3.h"
#include "route-designer/CatalogStore.h"
#include "route-designer/ElementKinds.h"
#include "route-designer/Unit2.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(TComponent* owner) : TForm(owner) {
    Name = "Form3";
    SetCaption("Přidej/Uprav komponentu");
    BorderStyle = bsSingle;
    SetClientSize(420, 360);
    SetVisible(false);  // shown modally from the catalogue window

    Panel1 = new TPanel(this, this);
    Panel1->Name = "Panel1";
    Panel1->SetColor(clSkyBlue);
    Panel1->SetBounds(0, 0, 420, 360);
    Panel1->SetAlign(alClient);
    Label1 = new TLabel(this, Panel1);
    Label1->Name = "Label1";
    Label1->SetCaption("Typ:");
    Label1->SetFontStyle(fsBold);
    Label1->SetBounds(16, 20, 150, 13);
    ComboBox1 = new TComboBox(this, Panel1);
    ComboBox1->Name = "ComboBox1";
    ComboBox1->Style = csOwnerDrawFixed;
    ComboBox1->SetBounds(180, 16, 145, 22);
    ComboBox1->SetItems({ElementKinds.begin(), ElementKinds.end()});
    ComboBox1->SetItemIndex(0);  // a kind is always chosen

    OnCreate = [this](TObject* s) { FormCreate(s); };
}

void TForm3::FormCreate(TObject* Sender) {
    (void)Sender;
    // The catalogue window was created and emptied just before.
    LoadCatalogFile(Form2, StandardCatalogFile);
}
