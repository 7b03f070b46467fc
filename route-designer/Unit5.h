#pragma once
// The student dialog "Student": the student's first name, surname, date and group,
// written to the main window's labels when confirmed.
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TForm5 : public TForm {
public:
    explicit TForm5(TComponent* owner);

    TPanel* Panel1;
    TLabel* Label1;  // "Jméno:"
    TEdit* Edit1;    // first name
    TLabel* Label2;  // "Příjmení:"
    TEdit* Edit2;    // surname
    TLabel* Label3;  // "Datum:"
    TEdit* Edit3;    // date
    TLabel* Label4;  // "Skupina:"
    TEdit* Edit4;    // study group
    TSpeedButton* SpeedButton1;  // confirm

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
};

extern TForm5* Form5;
