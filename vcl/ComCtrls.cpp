/*
 * Builds tool bars and page controls. Tool buttons and separators are created and placed from left
 * to right at a running x offset. Pages are numbered in the order they are added, and the first
 * page added becomes the active one.
 */
#include "vcl/ComCtrls.h"

TToolButton* TToolBar::AddButton(TComponent* owner, const std::string& name, const std::string& hint,
                                 int imageIndex) {
    auto* b = new TToolButton(owner, this);
    b->Name = name;
    b->SetHint(hint);
    b->ImageIndex = imageIndex;
    return Place(b, ButtonWidth);
}

TToolButton* TToolBar::AddSeparator(TComponent* owner, const std::string& name, int width) {
    auto* b = new TToolButton(owner, this);
    b->Name = name;
    b->Style = tbsSeparator;
    return Place(b, width);
}

TToolButton* TToolBar::Place(TToolButton* button, int width) {
    // Every item sits 2 pixels from the top at the bar's button height; separators advance the
    // offset by their own width.
    button->SetBounds(FNextX, 2, width, ButtonHeight);
    FNextX += width;
    return button;
}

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
    // The user's choice is ignored when the control can't be reached, when the index is out of
    // range, or when that page is already active.
    if (!UserReachable() || index < 0 || index >= int(FPages.size())) return;
    if (FPages[index] == FActive) return;
    RunUserEvent([this, index] {
        FActive = FPages[index];
        Changed();
        // OnChange fires only for the user's choice, inside the application's handler;
        // SetActivePage never raises it.
        if (OnChange) OnChange(this);
    });
}
