#pragma once
// The globals of the Jones matrix eigenanalysis, written by every run of
// TForm1::VypoctiClick that gets to them; nothing is carried from run to run.
#include "pmd-calculator/Complex.h"

extern TCplxMatrix Tw1;
extern TCplxMatrix Tw2;
extern TCplxVector InputVector;
// Angular frequencies in rad/s as real parts.
extern TCplx Omega1;
extern TCplx Omega2;
extern TCplxVector OutputVector1;
extern TCplxVector OutputVector2;
// km
extern double JmeFibreLength;
