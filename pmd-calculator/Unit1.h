#pragma once
// The calculator's window: the statistical method, the Jones matrix eigenanalysis
// and the about page, each on a tab of its own.
#include "pmd-calculator/Complex.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);

    TPageControl* PageControl1;
    TTabSheet* TabSheet2;
    TTabSheet* Stoch_metoda;
    TTabSheet* About;

    // "Metoda Monte Carlo"
    TPageControl* Stat_metoda;
    TTabSheet* TabSheet4;
    TTabSheet* TabSheet3;
    TTabSheet* TabSheet5;
    TGroupBox* GroupBox5;
    TButton* Button3;
    TMemo* hod_soub;
    TEdit* del_vlakna;
    TComboBox* ComboBox2;
    TButton* Button4;
    TOpenDialog* OpenDialog;
    TImage* hist_graf;
    TLabel* maxcet;
    TLabel* Min_cet;
    TLabel* max_cet;
    TLabel* Label23;
    TLabel* podminka1;
    TLabel* podminka2;

    // "JME metoda"
    TPageControl* PageControl;
    TTabSheet* Zalozka1;
    TTabSheet* Zalozka2;
    TTabSheet* TabSheet6;
    TGroupBox* GroupBox1;
    TStringGrid* Jones1;
    TStringGrid* Jones2;
    TGroupBox* GroupBox2;
    TRadioButton* Sin1;
    TRadioButton* Sin2;
    TRadioButton* Sin3;
    TStringGrid* S_in;
    TGroupBox* GroupBox3;
    TImage* Image2;
    TStringGrid* Lamdy;
    TEdit* delka;
    TButton* Vypocti;
    TStringGrid* Avysl1;
    TStringGrid* Bvysl1;
    TStringGrid* Cvysl2;
    TStringGrid* Avysl3;
    TLabel* BVysl3;
    TLabel* Vysl1;
    TLabel* ps_km;
    TLabel* ps_odm;
    TLabel* Result;
    TLabel* j_ps_km;
    TLabel* j_ps_odkm;
    TStringGrid* Sout1_zobraz;
    TStringGrid* Tu1a_zobraz;
    TStringGrid* Sin1_zobraz;
    TStringGrid* Sout2_zobraz;
    TStringGrid* Tu2a_zobraz;
    TStringGrid* Sin2_zobraz;

    // "O programu"
    TImage* Image27;

    void FormCreate(TObject* Sender);
    void Jones1SetEditText(TObject* Sender, int ACol, int ARow, const std::string& Value);
    void Jones2SetEditText(TObject* Sender, int ACol, int ARow, const std::string& Value);
    void sSetEditText(TObject* Sender, int ACol, int ARow, const std::string& Value);
    void LamdySetEditText(TObject* Sender, int ACol, int ARow, const std::string& Value);
    void delkaChange(TObject* Sender);
    void Delka_vlaknaChange(TObject* Sender);
    void Sin1Click(TObject* Sender);
    void Sin2Click(TObject* Sender);
    void Sin3Click(TObject* Sender);
    void VypoctiClick(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);

    // Replaces the values list by the file's text; a file that cannot be opened
    // leaves the list as it is, without a message.
    void LoadValuesFile(const std::string& path);

    TCplx CplxNum(double re, double im) { return ::CplxNum(re, im); }
    TCplx CplxNasob(TCplx a, TCplx b) { return ::CplxNasob(a, b); }
    TCplx CplxNasobKonst(TCplx a, double k) { return ::CplxNasobKonst(a, k); }
    TCplx CplxDel(TCplx a, TCplx b) { return ::CplxDel(a, b); }
    TCplx CplxDelKonst(TCplx a, double k) { return ::CplxDelKonst(a, k); }
    TCplx CplxSecti(TCplx a, TCplx b) { return ::CplxSecti(a, b); }
    TCplx CplxOdecti(TCplx a, TCplx b) { return ::CplxOdecti(a, b); }
    TCplx CplxSqr(TCplx a) { return ::CplxSqr(a); }
    TCplx CplxSqrt(TCplx a) { return ::CplxSqrt(a); }
    double CplxArg(TCplx a) { return ::CplxArg(a); }
    std::string CplxToStr(TCplx a) { return ::CplxToStr(a); }

private:
    // The form description, page by page (Unit1Layout.cpp).
    void BuildPageControls();
    void BuildStatisticsPages();
    void BuildJmeInputPage();
    void BuildJmeResultPages();
    void BuildAboutPage();
    void WireEvents();

    // The check of a matrix or vector cell: a refused text becomes "0".
    void CheckNumberCell(TStringGrid* grid, int col, int row);
    void ResetWavelength(int col, int row);
};

extern TForm1* Form1;
