#include "route-designer/Unit7.h"

TForm7* Form7 = nullptr;

TForm7::TForm7(TComponent* owner) : TForm(owner) {
    Name = "Form7";
    SetCaption("Graf chromatické disperze");
    SetVisible(false);  // shown modally when called
}
