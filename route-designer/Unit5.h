#pragma once
// The student dialog "Student".
#include "vcl/Forms.h"

class TForm5 : public TForm {
public:
    explicit TForm5(TComponent* owner);

    void FormCreate(TObject* Sender);
};

extern TForm5* Form5;
