#pragma once
// The fibre-length dialog "Zadej délku vlákna": the length of a fibre that is
// appended ("Ok"), or the new length of a fibre of the route ("Změň").
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TForm4 : public TForm {
public:
    explicit TForm4(TComponent* owner);

    TPanel* Panel1;
    TLabel* Label1;    // "Zadej délku vlákna:"
    TEdit* Edit1;      // the length in km
    TLabel* Label2;    // "[km]"
    TButton* Button1;  // "Ok"
    TButton* Button2;  // "Změň"

    void Edit1Change(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);

    // Add mode: "Ok" appends the fibre of catalogue column FibreCatalogColumn.
    void ShowToAdd();
    // Change mode: "Změň" rebuilds the fibre of route grid column SelectedFibreColumn.
    void ShowToChange();

private:
    // Shows the dialog with the focus in the length field.
    void ShowForLength();
};

extern TForm4* Form4;
