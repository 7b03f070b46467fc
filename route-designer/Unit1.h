#pragma once
// The main window: the route grid, the student's data, the three graphs and the
// conclusion, with the tool bar from which every other window is reached.
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);

    TToolBar* ToolBar1;
    TToolButton* ToolButton1;   // "Nová optická trasa"
    TToolButton* ToolButton2;   // "Otevři optickou trasu"
    TToolButton* ToolButton3;   // "Ulož optickou trasu"
    TToolButton* ToolButton4;   // separator
    TToolButton* ToolButton5;   // "Komponenty"
    TToolButton* ToolButton6;   // "Student"
    TToolButton* ToolButton7;   // "Protokol"
    TToolButton* ToolButton9;   // separator
    TToolButton* ToolButton10;  // "Nápověda"
    TToolButton* ToolButton11;  // "Vykresli grafy"
    TImageList* ImageList1;
    TLabel* Label3;             // "Student:"
    TPanel* Panel2;
    TLabel* Label5;             // "Příjmení:"
    TLabel* Label6;             // surname
    TLabel* Label4;             // "Jméno:"
    TLabel* Label7;             // first name
    TLabel* Label8;             // "Datum:"
    TLabel* Label10;            // date
    TLabel* Label9;             // "Skupina:"
    TLabel* Label11;            // study group
    TLabel* Label1;             // "Optická trasa"
    TStringGrid* seznam;        // the route grid
    TLabel* Label2;             // "Grafy"
    TSpeedButton* SpeedButton2;
    TSpeedButton* SpeedButton3;
    TSpeedButton* SpeedButton4;
    TGroupBox* GroupBox1;
    TImage* att;
    TGroupBox* GroupBox2;
    TImage* Image2;
    TGroupBox* GroupBox3;
    TImage* Image3;
    TLabel* Label12;            // "Závěr:"
    TMemo* Memo1;
    TOpenDialog* otevri;
    TSaveDialog* uloz;

    // The end values of the last drawing of the graphs (dB, ns, ps).
    double AttenuationAtEnd = 0;
    double DispersionAtEnd = 0;
    double PmdAtEnd = 0;

    void FormCreate(TObject* Sender);
    void ToolButton1Click(TObject* Sender);
    void ToolButton2Click(TObject* Sender);
    void ToolButton3Click(TObject* Sender);
    void ToolButton6Click(TObject* Sender);
    void ToolButton7Click(TObject* Sender);
    void Memo1Change(TObject* Sender);
    void ToolButton5Click(TObject* Sender);
    void ToolButton10Click(TObject* Sender);
    void ToolButton11Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void seznamDblClick(TObject* Sender);

    // Fills the three graph images white.
    void ClearGraphs();

private:
    void BuildToolBar();
    void BuildStudentPanel();
    void BuildGraphs();
    // Removes every element from the last to the first and leaves two grid columns.
    void EmptyRoute();
    void SetDrawingButtonsEnabled(bool enabled);
};

extern TForm1* Form1;
