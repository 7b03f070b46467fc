#include "route-designer/Unit8.h"

TForm8* Form8 = nullptr;

TForm8::TForm8(TComponent* owner) : TForm(owner) {
    Name = "Form8";
    SetCaption("Graf polarizačně vidové disperze");
    SetVisible(false);  // shown modally when called
}
