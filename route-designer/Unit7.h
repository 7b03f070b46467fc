#pragma once
// The zoomed chromatic-dispersion graph "Graf chromatické disperze".
#include "vcl/Forms.h"

class TForm7 : public TForm {
public:
    explicit TForm7(TComponent* owner);
};

extern TForm7* Form7;
