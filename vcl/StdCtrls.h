#pragma once
// Labels, buttons, edits, memos, combo boxes, radio buttons, group boxes, panels.
#include "vcl/Controls.h"
#include "vcl/MemoWrap.h"
#include <cstdint>

class TLabel : public TControl {
public:
    using TControl::TControl;
    bool Transparent = true;
    bool AutoSize = true;
};

class TButton : public TControl {
public:
    TButton(TComponent* owner, TControl* parent) : TControl(owner, parent) { TabStop = true; }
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
    TEdit(TComponent* owner, TControl* parent) : TControl(owner, parent) {
        SetColor(clWindow);
        TabStop = true;
    }
    const std::string& Text() const { return FText; }
    void SetText(const std::string& t);
    int MaxLength = 0;  // 0: no limit (characters)
    bool ReadOnly = false;
    // The whole text is selected when the program or the tab key gives the edit the
    // focus, so that typing replaces it; a click puts the caret where it points.
    bool AutoSelect = true;
    TNotifyEvent OnChange;
    // The editor's whole new text after a keystroke, a paste, a cut or a deletion.
    void UserSetText(const std::string& t);

private:
    std::string FText;
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A multi-line memo. It holds its own text, whose line ends are CR LF; with WordWrap
// its lines are the lines it shows, broken at its width in its font (MemoWrap.h), and
// a peer shows exactly these lines. Text joins the lines with CR LF after each.
class TMemo : public TControl {
public:
    TMemo(TComponent* owner, TControl* parent) : TControl(owner, parent) {
        SetColor(clWindow);
        TabStop = true;
    }
    // The lines as the memo shows them; an empty line after a final line end is not one.
    const std::vector<std::string>& Lines() const;
    int LineCount() const { return int(Lines().size()); }
    std::string Text() const;
    // The memo's own text: the line ends that were set or typed, as CR LF, and no
    // breaks of the word wrap.
    const std::string& WindowText() const { return FText; }
    // What a peer shows: every line as the memo shows it, joined by LF, the empty
    // line after a final line end included.
    std::string ShownText() const;
    // The pixels a line may take: the width inside the border and the margins, less
    // a vertical scroll bar; 0 when the memo does not wrap (no WordWrap, or a
    // horizontal scroll bar).
    int WrapWidth() const;
    // CR LF, a lone LF and a lone CR each end a line.
    void SetText(const std::string& t);
    void ClearLines();
    // Appends a line after the last one.
    void AddLine(const std::string& line);
    // Takes the line's characters out of the text, and its line end if it has one.
    void DeleteLine(int index);
    int MaxLength = 0;  // characters, a line end counting two; 0: no limit
    bool ReadOnly = false;
    bool WordWrap = true;
    TScrollStyle ScrollBars = ssNone;
    TNotifyEvent OnChange;
    // The editor's whole new text after the user's edit. What goes beyond MaxLength
    // of the inserted text is refused, as the platform's editor refuses it.
    void UserSetText(const std::string& t);
    // The user's edit in a peer that shows ShownText() without wrapping: the peer's
    // whole new text, LF between lines. The breaks of the word wrap are no characters
    // of the text; taking one away alone takes the character before it.
    void UserEditShownText(const std::string& shown);

private:
    // The lines for one text, width and font; kept until one of them changes.
    struct TLayout {
        bool Valid = false;
        std::uint64_t Revision = 0;
        int Width = 0;
        TFont Font;
        std::vector<TMemoLine> Shown;  // the empty line after a final line end too
        std::vector<std::string> Lines;
    };
    const TLayout& Layout() const;
    // Replaces text[from, to) with the user's insertion, cut to MaxLength.
    void UserReplace(std::size_t from, std::size_t to, std::string inserted);
    void Modified();
    std::string FText;
    std::uint64_t FRevision = 0;  // counts the changes of FText
    mutable TLayout FLayout;
};

enum TComboBoxStyle { csDropDown, csDropDownList, csOwnerDrawFixed };

// Setting the item index from the program raises no event; a user's choice does.
class TComboBox : public TControl {
public:
    TComboBox(TComponent* owner, TControl* parent) : TControl(owner, parent) {
        SetColor(clWindow);
        TabStop = true;
    }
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
