#pragma once
// The zoomed attenuation graph "Graf útlumu".
#include "vcl/Forms.h"

class TForm6 : public TForm {
public:
    explicit TForm6(TComponent* owner);
};

extern TForm6* Form6;
