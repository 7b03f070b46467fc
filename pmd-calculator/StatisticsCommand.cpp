#include "pmd-calculator/Unit1.h"

void TForm1::Button1Click(TObject*) {}

void TForm1::Button2Click(TObject*) {}
