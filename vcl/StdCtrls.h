#pragma once
// Labels, buttons, edits, memos, combo boxes, radio buttons, group boxes, panels.
#include "vcl/Controls.h"

class TLabel : public TControl {
public:
    using TControl::TControl;
    bool Transparent = true;
    bool AutoSize = true;
};

class TButton : public TControl {
public:
    using TControl::TControl;
    int ModalResult = 0;  // a non-zero value closes the modal form after the click
    void UserClick() override;
};

class TGroupBox : public TControl { public: using TControl::TControl; };

enum TBevelCut { bvNone, bvLowered, bvRaised };
class TPanel : public TControl {
public:
    using TControl::TControl;
    TBevelCut BevelOuter = bvRaised;
};

// A single-line edit. Setting the text from the program raises OnChange unless it
// is unchanged; the user's typing comes in through UserSetText.
class TEdit : public TControl {
public:
    using TControl::TControl;
    const std::string& Text() const { return FText; }
    void SetText(const std::string& t);
    int MaxLength = 0;  // 0: no limit (characters)
    bool ReadOnly = false;
    TNotifyEvent OnChange;
    // The editor's whole new text after a keystroke, a paste, a cut or a deletion.
    void UserSetText(const std::string& t);

private:
    std::string FText;
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A multi-line memo. Lines are the lines as the memo holds them; Text joins them with CR LF.
class TMemo : public TControl {
public:
    using TControl::TControl;
    const std::vector<std::string>& Lines() const { return FLines; }
    int LineCount() const { return int(FLines.size()); }
    std::string Text() const;
    // CR LF, a lone LF and a lone CR each end a line.
    void SetText(const std::string& t);
    void ClearLines();
    void AddLine(const std::string& line);
    void DeleteLine(int index);
    int MaxLength = 0;
    bool ReadOnly = false;
    bool WordWrap = true;
    TScrollStyle ScrollBars = ssNone;
    TNotifyEvent OnChange;
    void UserSetText(const std::string& t);

private:
    void Modified();
    std::vector<std::string> FLines;
};

enum TComboBoxStyle { csDropDown, csDropDownList, csOwnerDrawFixed };

// Setting the item index from the program raises no event; a user's choice does.
class TComboBox : public TControl {
public:
    using TControl::TControl;
    const std::vector<std::string>& Items() const { return FItems; }
    void SetItems(std::vector<std::string> items);
    void AddItem(const std::string& item);
    void ClearItems();
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int index);
    std::string Text() const;  // the chosen item's text, or empty
    TComboBoxStyle Style = csDropDownList;
    TNotifyEvent OnSelect;
    TNotifyEvent OnChange;
    void UserChoose(int index);

private:
    std::vector<std::string> FItems;
    int FItemIndex = -1;
};

// Selecting a radio button clears the others of the same parent and raises OnClick;
// a click on the selected one does nothing.
class TRadioButton : public TControl {
public:
    using TControl::TControl;
    bool Checked() const { return FChecked; }
    void SetChecked(bool c);
    void UserClick() override;

private:
    bool FChecked = false;
};
