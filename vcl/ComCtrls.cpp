#include "vcl/ComCtrls.h"

TTabSheet* TPageControl::AddPage(TTabSheet* sheet) {
    sheet->PageIndex = int(FPages.size());
    FPages.push_back(sheet);
    if (!FActive) FActive = sheet;
    Changed();
    return sheet;
}

void TPageControl::SetActivePage(TTabSheet* sheet) {
    if (sheet == FActive) return;
    FActive = sheet;
    Changed();
}

void TPageControl::UserSelectPage(int index) {
    if (!UserReachable() || index < 0 || index >= int(FPages.size())) return;
    if (FPages[index] == FActive) return;
    RunUserEvent([this, index] {
        FActive = FPages[index];
        Changed();
        if (OnChange) OnChange(this);
    });
}
