#pragma once
// Tool bars, page controls, status bars and image lists.
#include "vcl/Controls.h"

// Named pictures; the peer finds an icon for each name.
class TImageList : public TComponent {
public:
    using TComponent::TComponent;
    std::vector<std::string> IconNames;
};

class TToolButton;

class TToolBar : public TControl {
public:
    using TControl::TControl;
    TImageList* Images = nullptr;
    int ButtonWidth = 23, ButtonHeight = 22;
    // A button or a separator placed after the last one: the bar lays them out
    // from left to right.
    TToolButton* AddButton(TComponent* owner, const std::string& name, const std::string& hint, int imageIndex);
    TToolButton* AddSeparator(TComponent* owner, const std::string& name, int width);

private:
    TToolButton* Place(TToolButton* button, int width);
    int FNextX = 0;
};

enum TToolButtonStyle { tbsButton, tbsSeparator };
class TToolButton : public TControl {
public:
    using TControl::TControl;
    TToolButtonStyle Style = tbsButton;
    int ImageIndex = -1;
};

class TTabSheet : public TControl {
public:
    using TControl::TControl;
    int PageIndex = 0;
};

class TPageControl : public TControl {
public:
    using TControl::TControl;
    // Makes the sheet a page of this control (its parent is this control).
    TTabSheet* AddPage(TTabSheet* sheet);
    const std::vector<TTabSheet*>& Pages() const { return FPages; }
    TTabSheet* ActivePage() const { return FActive; }
    void SetActivePage(TTabSheet* sheet);
    TNotifyEvent OnChange;
    void UserSelectPage(int index);

private:
    std::vector<TTabSheet*> FPages;
    TTabSheet* FActive = nullptr;
};

class TStatusBar : public TControl {
public:
    using TControl::TControl;
    bool SimplePanel = true;
    const std::string& SimpleText() const { return FText; }
    void SetSimpleText(const std::string& t) { if (t != FText) { FText = t; Changed(); } }

private:
    std::string FText;
};
