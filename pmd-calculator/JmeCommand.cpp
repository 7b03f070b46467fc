// "Zpracuj vstupní hodnoty": the Jones matrix eigenanalysis of the two matrices.
// Each result is shown as soon as it is known, so an error leaves the results
// before it on screen.
#include "pmd-calculator/JmeCommand.h"
#include "pmd-calculator/Unit1.h"

#include "vcl/Conversions.h"
#include "vcl/FloatMath.h"

#include <cmath>

TCplxMatrix Tw1;
TCplxMatrix Tw2;
TCplxVector InputVector;
TCplx Omega1;
TCplx Omega2;
TCplxVector OutputVector1;
TCplxVector OutputVector2;
double JmeFibreLength = 0;

namespace {

// 2 pi times the speed of light, 3e8 m/s.
constexpr long double TwoPiC = 1884955592.1538759432L;

double CellNumber(const TStringGrid* grid, int col, int row)
{
    return StoreDouble(StrToFloat(grid->Cell(col, row)));
}

// The cells in the order the user reads a row: the real parts of both columns
// first, then their imaginary parts.
TCplxMatrix ReadMatrix(const TStringGrid* grid)
{
    TCplxMatrix m;
    for (int r = 1; r <= 2; ++r) {
        m[0][r - 1].Re = CellNumber(grid, 1, r);
        m[1][r - 1].Re = CellNumber(grid, 3, r);
        m[0][r - 1].Im = CellNumber(grid, 2, r);
        m[1][r - 1].Im = CellNumber(grid, 4, r);
    }
    return m;
}

void ShowMatrix(TStringGrid* grid, const TCplxMatrix& m)
{
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r)
            grid->SetCell(c, r, CplxToStr(m[c][r]));
}

// Row r of m times the vector, for both rows.
TCplxVector Apply(const TCplxMatrix& m, const TCplxVector& v)
{
    TCplxVector out;
    for (int r = 0; r < 2; ++r)
        out[r] = CplxSecti(CplxNasob(m[0][r], v[0]), CplxNasob(m[1][r], v[1]));
    return out;
}

// The vector in the locale's number format, without a sign joining the parts.
void ShowVector(TStringGrid* grid, const TCplxVector& v)
{
    for (int r = 0; r < 2; ++r) {
        grid->SetCell(0, r, FloatToStr(v[r].Re));
        grid->SetCell(1, r, FloatToStr(v[r].Im) + "j");
    }
}

double AngularFrequency(long double wavelengthNm)
{
    return StoreDouble(FDiv(TwoPiC, wavelengthNm * 1e-9L));
}

} // namespace

void TForm1::VypoctiClick(TObject*)
{
    PageControl->SetActivePage(Zalozka2);

    Tw1 = ReadMatrix(Jones1);
    ShowMatrix(Tu1a_zobraz, Tw1);
    Tw2 = ReadMatrix(Jones2);
    ShowMatrix(Tu2a_zobraz, Tw2);

    InputVector = {TCplx{CellNumber(S_in, 0, 0), 0}, TCplx{CellNumber(S_in, 0, 1), 0}};
    for (TStringGrid* shown : {Sin1_zobraz, Sin2_zobraz}) {
        shown->SetCell(0, 0, S_in->Cell(0, 0));
        shown->SetCell(0, 1, S_in->Cell(0, 1));
    }

    const long double lambda1 = StrToFloat(Lamdy->Cell(0, 0));
    const long double lambda2 = StrToFloat(Lamdy->Cell(0, 1));
    Omega1 = {AngularFrequency(lambda1), 0};
    Omega2 = {AngularFrequency(lambda2), 0};

    JmeFibreLength = StoreDouble(StrToFloat(delka->Text()));

    OutputVector1 = Apply(Tw1, InputVector);
    OutputVector2 = Apply(Tw2, InputVector);
    ShowVector(Avysl1, OutputVector1);
    ShowVector(Sout1_zobraz, OutputVector1);
    ShowVector(Bvysl1, OutputVector2);
    ShowVector(Sout2_zobraz, OutputVector2);

    const TCplx det = CplxOdecti(CplxNasob(Tw1[0][0], Tw1[1][1]), CplxNasob(Tw1[1][0], Tw1[0][1]));
    if (det.Re == 0 && det.Im == 0) {
        ShowMessage("Determinant matice T(w1) je nulový - není možne spočítat inverzní matici!\r\n"
                    "Výpočet přerušen.");
        return;
    }
    TCplxMatrix inverse;
    inverse[0][0] = CplxDel(Tw1[1][1], det);
    inverse[0][1] = CplxDel(CplxNasobKonst(Tw1[0][1], -1), det);
    inverse[1][0] = CplxDel(CplxNasobKonst(Tw1[1][0], -1), det);
    inverse[1][1] = CplxDel(Tw1[0][0], det);

    TCplxMatrix product;
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r)
            product[c][r] = CplxSecti(CplxNasob(Tw2[0][r], inverse[c][0]), CplxNasob(Tw2[1][r], inverse[c][1]));
    ShowMatrix(Cvysl2, product);

    const TCplx d = CplxOdecti(CplxNasob(product[0][0], product[1][1]), CplxNasob(product[1][0], product[0][1]));
    const TCplx trace = CplxSecti(product[0][0], product[1][1]);
    const TCplx root = CplxSqrt(CplxOdecti(CplxSqr(trace), CplxNasobKonst(d, 4)));
    const TCplx rho1 = CplxDelKonst(CplxSecti(trace, root), 2);
    const TCplx rho2 = CplxDelKonst(CplxOdecti(trace, root), 2);
    Avysl3->SetCell(0, 0, CplxToStr(rho1));
    Avysl3->SetCell(0, 1, CplxToStr(rho2));

    const double a = CplxArg(CplxDel(rho1, rho2));
    BVysl3->SetCaption(FormatFixedPoint(a, 4) + " rad");

    const double deltaOmega = StoreDouble(static_cast<long double>(Omega2.Re) - Omega1.Re);
    const double dgd = StoreDouble(std::fabs(FDiv(a, deltaOmega)));
    Vysl1->SetCaption(FormatFixedPoint(static_cast<long double>(dgd) * 1e12L, 4));

    // A link of 10 km and more is given per square root of its length.
    const bool longFibre = JmeFibreLength >= 10;
    const double pmd = StoreDouble(longFibre ? FDiv(dgd, FSqrt(JmeFibreLength)) : FDiv(dgd, JmeFibreLength));
    ps_km->SetVisible(!longFibre);
    j_ps_km->SetVisible(!longFibre);
    ps_odm->SetVisible(longFibre);
    j_ps_odkm->SetVisible(longFibre);
    Result->SetCaption(FormatFixedPoint(StoreDouble(static_cast<long double>(pmd) * 1e12L), 4));
}
