#include "route-designer/Unit4.h"

TForm4* Form4 = nullptr;

TForm4::TForm4(TComponent* owner) : TForm(owner) {
    Name = "Form4";
    SetCaption("Zadej délku vlákna");
    SetVisible(false);  // shown modally when called
}
