#include "route-designer/Unit5.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(TComponent* owner) : TForm(owner) {
    Name = "Form5";
    SetCaption("Student");
    SetVisible(false);  // shown modally when called
    OnCreate = [this](TObject* s) { FormCreate(s); };
}

void TForm5::FormCreate(TObject* Sender) { (void)Sender; }
