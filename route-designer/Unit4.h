#pragma once
// The fibre-length dialog "Zadej délku vlákna".
#include "vcl/Forms.h"

class TForm4 : public TForm {
public:
    explicit TForm4(TComponent* owner);
};

extern TForm4* Form4;
