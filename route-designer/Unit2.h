#pragma once
// The catalogue window "Seznam komponent": the catalogue grid, one pick list per
// element kind, the catalogue's tool bar and the search.
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"

class TForm2 : public TForm {
public:
    explicit TForm2(TComponent* owner);

    TStringGrid* seznam1;       // the catalogue grid
    TToolBar* ToolBar1;
    TToolButton* ToolButton1;   // "Nový seznam komponent"
    TToolButton* ToolButton2;   // "otevři seznam komponent"
    TToolButton* ToolButton3;   // "ulož seznam komponent"
    TToolButton* ToolButton4;   // "přidej komponentu"
    TToolButton* ToolButton5;   // "odeber komponentu"
    TImageList* ImageList1;
    TOpenDialog* otevri;
    TSaveDialog* uloz;
    TPanel* Panel1;
    TComboBox* ComboBox1;       // sources
    TLabel* Label1;             // "Seznam komponent"
    TSpeedButton* SpeedButton1;
    TComboBox* ComboBox2;       // fibres
    TComboBox* ComboBox3;       // detectors
    TComboBox* ComboBox4;       // connectors
    TComboBox* ComboBox5;       // amplifiers
    TSpeedButton* SpeedButton2;
    TSpeedButton* SpeedButton3;
    TSpeedButton* SpeedButton4;
    TSpeedButton* SpeedButton5;
    TLabel* Label2;             // "Zdroje"
    TLabel* Label3;             // "Vlákna"
    TLabel* Label4;             // "Detektory"
    TLabel* Label5;             // "Konektory"
    TLabel* Label6;             // "Zesilovače"
    TToolButton* ToolButton7;   // separator
    TToolButton* ToolButton8;   // separator
    TToolButton* ToolButton9;   // "smaž poslední komponentu v trase"
    TSpeedButton* SpeedButton6;
    TSpeedButton* SpeedButton7;
    TSpeedButton* SpeedButton8;
    TSpeedButton* SpeedButton9;
    TSpeedButton* SpeedButton10;
    TEdit* Edit1;               // search text
    TLabel* Label7;             // "Hledej"
    TSpeedButton* SpeedButton11;  // "Najdi"
    TBitBtn* BitBtn1;           // "Zavřít"

    void FormCreate(TObject* Sender);

private:
    void BuildToolBar();
    void BuildKindRows();
};

extern TForm2* Form2;
