#pragma once
// The component editor "Přidej/Uprav komponentu", in which catalogue entries are
// made and changed.
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TForm3 : public TForm {
public:
    explicit TForm3(TComponent* owner);

    TPanel* Panel1;
    TLabel* Label1;        // "Typ:"
    TComboBox* ComboBox1;  // the kind list, in the order of the kind index

    void FormCreate(TObject* Sender);
};

extern TForm3* Form3;
