#pragma once
// The zoomed PMD graph "Graf polarizačně vidové disperze".
#include "vcl/Forms.h"

class TForm8 : public TForm {
public:
    explicit TForm8(TComponent* owner);
};

extern TForm8* Form8;
