#include "vcl/StdCtrls.h"
#include "vcl/Forms.h"

void TButton::UserClick() {
    if (!UserReachable()) return;
    RunUserEvent([this] {
        Click();
        if (ModalResult != mrNone) {
            // The button closes the modal form it sits on.
            for (TControl* c = Parent(); c; c = c->Parent())
                if (auto* form = dynamic_cast<TForm*>(c)) {
                    if (form->Modal()) form->SetModalResult(ModalResult);
                    break;
                }
        }
    });
}

void TEdit::SetText(const std::string& t) {
    if (t == FText) return;
    FText = t;
    Changed();
    if (OnChange) OnChange(this);
}

void TEdit::UserSetText(const std::string& t) {
    if (!UserReachable() || ReadOnly) return;
    RunUserEvent([this, t] {
        if (t == FText) return;
        FText = t;
        if (OnChange) OnChange(this);
    });
}

std::string TMemo::Text() const {
    std::string all;
    for (const auto& line : FLines) {
        all += line;
        all += "\r\n";
    }
    return all;
}

static std::vector<std::string> SplitLines(const std::string& t) {
    std::vector<std::string> lines;
    std::string current;
    bool pending = false;  // a line has started
    for (std::size_t i = 0; i < t.size(); ++i) {
        char ch = t[i];
        if (ch == '\r' || ch == '\n') {
            lines.push_back(current);
            current.clear();
            pending = false;
            if (ch == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
        } else {
            current += ch;
            pending = true;
        }
    }
    if (pending) lines.push_back(current);
    return lines;
}

void TMemo::SetText(const std::string& t) {
    FLines = SplitLines(t);
    Modified();
}

void TMemo::ClearLines() {
    if (FLines.empty()) return;
    FLines.clear();
    Modified();
}

void TMemo::AddLine(const std::string& line) {
    FLines.push_back(line);
    Modified();
}

void TMemo::DeleteLine(int index) {
    if (index < 0 || index >= int(FLines.size())) return;
    FLines.erase(FLines.begin() + index);
    Modified();
}

void TMemo::Modified() {
    Changed();
    if (OnChange) OnChange(this);
}

void TMemo::UserSetText(const std::string& t) {
    if (!UserReachable() || ReadOnly) return;
    RunUserEvent([this, t] {
        if (t == Text()) return;
        FLines = SplitLines(t);
        if (OnChange) OnChange(this);
    });
}

void TComboBox::SetItems(std::vector<std::string> items) {
    FItems = std::move(items);
    FItemIndex = -1;
    Changed();
}

void TComboBox::AddItem(const std::string& item) {
    FItems.push_back(item);
    Changed();
}

void TComboBox::ClearItems() {
    FItems.clear();
    FItemIndex = -1;
    Changed();
}

void TComboBox::SetItemIndex(int index) {
    if (index < -1 || index >= int(FItems.size())) index = -1;
    if (index == FItemIndex) return;
    FItemIndex = index;
    Changed();
}

std::string TComboBox::Text() const {
    return FItemIndex >= 0 ? FItems[FItemIndex] : std::string();
}

void TComboBox::UserChoose(int index) {
    if (!UserReachable() || index < 0 || index >= int(FItems.size())) return;
    RunUserEvent([this, index] {
        FItemIndex = index;
        if (OnSelect)
            OnSelect(this);
        else if (OnChange)
            OnChange(this);
    });
}

void TRadioButton::SetChecked(bool c) {
    if (c == FChecked) return;
    FChecked = c;
    if (c && Parent())
        for (TControl* sibling : Parent()->Controls())
            if (auto* radio = dynamic_cast<TRadioButton*>(sibling); radio && radio != this)
                radio->SetChecked(false);
    Changed();
    if (c) Click();
}

void TRadioButton::UserClick() {
    if (!UserReachable() || FChecked) return;
    RunUserEvent([this] { SetChecked(true); });
}
