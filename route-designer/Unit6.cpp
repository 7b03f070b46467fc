#include "route-designer/Unit6.h"

TForm6* Form6 = nullptr;

TForm6::TForm6(TComponent* owner) : TForm(owner) {
    Name = "Form6";
    SetCaption("Graf útlumu");
    SetVisible(false);  // shown modally when called
}
