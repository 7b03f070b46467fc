/*
 * Implements the standard controls. Program setters change state and call Changed, and some also
 * raise events. The User methods return early unless UserReachable holds, and they make their
 * change inside RunUserEvent. TMemo keeps its text with CR LF line ends and a revision counter
 * that keys a cached layout of wrapped lines. Each user edit becomes one replacement of the
 * differing stretch, limited by MaxLength.
 */
#include "vcl/StdCtrls.h"
#include "vcl/Forms.h"
#include <algorithm>
#include <utility>

// Click runs first. Then the nearest enclosing form, if it is modal, gets the button's
// ModalResult; the walk stops at the first form even when that form is not modal.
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

// Unlike SetText, the user's change raises OnChange without calling Changed.
void TEdit::UserSetText(const std::string& t) {
    if (!UserReachable() || ReadOnly) return;
    RunUserEvent([this, t] {
        if (t == FText) return;
        FText = t;
        if (OnChange) OnChange(this);
    });
}

namespace {

// The sunken frame and the margin inside it, on each side, and a vertical scroll bar.
constexpr int MemoBorder = 2, MemoMargin = 1, MemoScrollBar = 17;

// CR LF, a lone LF and a lone CR each become CR LF.
std::string WithCrLf(const std::string& t) {
    // A CR directly followed by LF counts as one line end, so a, CR, b, LF, c, CR, LF yields three
    // CR LF pairs.
    std::string out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        char ch = t[i];
        if (ch == '\r' || ch == '\n') {
            out += "\r\n";
            if (ch == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
        } else {
            out += ch;
        }
    }
    return out;
}

// Each line end becomes a single LF, as a peer's editor holds it.
std::string WithLf(const std::string& t) {
    // Normalizing first turns a lone CR into a line end, where dropping every CR would lose it.
    std::string out = WithCrLf(t);
    std::string lf;
    lf.reserve(out.size());
    for (char ch : out)
        if (ch != '\r') lf += ch;
    return lf;
}

bool Continuation(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) == 0x80; }

// Whether an edit may begin or end at p: not inside a character, nor between CR and LF.
bool Boundary(const std::string& s, std::size_t p) {
    if (p == 0 || p >= s.size()) return true;
    return !Continuation(s[p]) && !(s[p] == '\n' && s[p - 1] == '\r');
}

// The one stretch in which two texts differ: the length of their common beginning and
// of their common end, both on boundaries of both texts.
std::pair<std::size_t, std::size_t> ChangedStretch(const std::string& a, const std::string& b) {
    // The suffix is bounded by shorter - prefix, so the prefix and suffix never overlap. For abc
    // and abXc the prefix is 2 and the suffix is 1, so X replaces the empty stretch [2, 2).
    // Backing off to boundaries keeps a multi-byte character or a CR LF whole.
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t prefix = 0;
    while (prefix < shorter && a[prefix] == b[prefix]) ++prefix;
    while (prefix > 0 && !(Boundary(a, prefix) && Boundary(b, prefix))) --prefix;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) ++suffix;
    while (suffix > 0 && !(Boundary(a, a.size() - suffix) && Boundary(b, b.size() - suffix))) --suffix;
    return {prefix, suffix};
}

// Counts only non-continuation bytes, so CR LF counts as two characters, as MaxLength does.
std::size_t CharCount(const std::string& s, std::size_t from, std::size_t to) {
    std::size_t n = 0;
    for (std::size_t i = from; i < to; ++i)
        if (!Continuation(s[i])) ++n;
    return n;
}

// The first n characters, a line end counting two and never split.
std::string FirstChars(const std::string& s, std::size_t n) {
    // For a, b, CR LF, c with n = 3, taking the line end would make 4, so the result is ab.
    std::size_t i = 0, taken = 0;
    while (i < s.size() && taken < n) {
        std::size_t next = i + 1;
        while (next < s.size() && Continuation(s[next])) ++next;
        if (s[i] == '\r' && next < s.size() && s[next] == '\n') {
            if (taken + 2 > n) break;
            ++next;
            ++taken;
        }
        ++taken;
        i = next;
    }
    return s.substr(0, i);
}

}  // namespace

// A 200-pixel memo with ssVertical gives 200 - 2 * (2 + 1) - 17 = 177.
int TMemo::WrapWidth() const {
    if (!WordWrap || ScrollBars == ssHorizontal || ScrollBars == ssBoth) return 0;
    int width = Width() - 2 * (MemoBorder + MemoMargin);
    if (ScrollBars == ssVertical) width -= MemoScrollBar;
    return std::max(width, 0);
}

// The cache is rebuilt when the revision, the width or, while wrapping, the font changes. Every
// change of FText must bump FRevision, or stale lines are returned.
const TMemo::TLayout& TMemo::Layout() const {
    const int width = WrapWidth();
    const TFont& font = Font();
    TLayout& l = FLayout;
    const bool sameFont = l.Font.Name == font.Name && l.Font.Size == font.Size && l.Font.Style == font.Style;
    if (l.Valid && l.Revision == FRevision && l.Width == width && (width == 0 || sameFont)) return l;
    l.Valid = true;
    l.Revision = FRevision;
    l.Width = width;
    l.Font = font;
    l.Shown = WrapMemoText(FText, font, width);
    l.Lines.clear();
    for (const TMemoLine& line : l.Shown) l.Lines.push_back(FText.substr(line.Start, line.Length));
    // The platform does not count an empty last line.
    if (!l.Lines.empty() && l.Lines.back().empty()) l.Lines.pop_back();
    return l;
}

const std::vector<std::string>& TMemo::Lines() const { return Layout().Lines; }

// CR LF follows every line, wrap breaks included. Because Lines drops an empty last line, both a
// and a CR LF give a CR LF.
std::string TMemo::Text() const {
    std::string all;
    for (const auto& line : Lines()) {
        all += line;
        all += "\r\n";
    }
    return all;
}

std::string TMemo::ShownText() const {
    std::string shown;
    const TLayout& l = Layout();
    for (std::size_t i = 0; i < l.Shown.size(); ++i) {
        if (i > 0) shown += '\n';
        shown.append(FText, l.Shown[i].Start, l.Shown[i].Length);
    }
    return shown;
}

void TMemo::SetText(const std::string& t) {
    FText = WithCrLf(t);
    ++FRevision;
    Modified();
}

void TMemo::ClearLines() {
    if (FText.empty()) return;
    FText.clear();
    ++FRevision;
    Modified();
}

// Adding b turns a into a CR LF b, turns a CR LF into a CR LF b CR LF, and turns an empty text
// into b CR LF.
void TMemo::AddLine(const std::string& line) {
    // After a final line end the new line fills the empty last line; else it starts one.
    const bool open = FText.empty() || FText.ends_with("\r\n");
    FText += open ? WithCrLf(line) + "\r\n" : "\r\n" + WithCrLf(line);
    ++FRevision;
    Modified();
}

// Erasing up to the next shown line's start takes the line end too: in a CR LF b, index 0 erases
// [0, 3) and leaves b. After a wrap break the next line starts right away, so only the characters
// go.
void TMemo::DeleteLine(int index) {
    if (index < 0 || index >= LineCount()) return;
    const std::vector<TMemoLine>& shown = Layout().Shown;
    const std::size_t from = shown[index].Start;
    const std::size_t to = std::size_t(index) + 1 < shown.size() ? shown[index + 1].Start : from + shown[index].Length;
    FText.erase(from, to - from);
    ++FRevision;
    Modified();
}

void TMemo::Modified() {
    Changed();
    if (OnChange) OnChange(this);
}

// kept counts the characters outside [from, to), and the insertion is cut to the room left. With
// MaxLength 5 and text abcd, inserting xyz at 4 keeps only x. Only OnChange is raised, not
// Changed.
void TMemo::UserReplace(std::size_t from, std::size_t to, std::string inserted) {
    if (MaxLength > 0) {
        const std::size_t kept = CharCount(FText, 0, FText.size()) - CharCount(FText, from, to);
        const std::size_t limit = std::size_t(MaxLength);
        inserted = FirstChars(inserted, kept >= limit ? 0 : limit - kept);
    }
    if (inserted.empty() && from == to) return;
    FText.replace(from, to - from, inserted);
    ++FRevision;
    if (OnChange) OnChange(this);
}

// Reducing the new text to one replacement lets MaxLength cut only what was inserted: ab becoming
// aXb replaces [1, 1) with X.
void TMemo::UserSetText(const std::string& t) {
    if (!UserReachable() || ReadOnly) return;
    RunUserEvent([this, t] {
        const std::string next = WithCrLf(t);
        const auto [prefix, suffix] = ChangedStretch(FText, next);
        UserReplace(prefix, FText.size() - suffix, next.substr(prefix, next.size() - suffix - prefix));
    });
}

void TMemo::UserEditShownText(const std::string& shownText) {
    if (!UserReachable() || ReadOnly) return;
    RunUserEvent([this, shownText] {
        const std::string before = ShownText(), after = WithLf(shownText);
        const auto [prefix, suffix] = ChangedStretch(before, after);
        // A place in the shown text as a place in the memo's text.
        const std::vector<TMemoLine>& shown = Layout().Shown;
        // Each shown line takes its length plus one LF in the shown text. For shown lines abc and
        // de, both place 3 and place 4 map to 3.
        auto textPlace = [&](std::size_t p) {
            std::size_t lineStart = 0;
            for (const TMemoLine& line : shown) {
                if (p <= lineStart + line.Length) return line.Start + (p - lineStart);
                lineStart += line.Length + 1;
            }
            return FText.size();
        };
        std::size_t from = textPlace(prefix);
        const std::size_t to = textPlace(before.size() - suffix);
        const std::string inserted = WithCrLf(after.substr(prefix, after.size() - suffix - prefix));
        // Only a break of the word wrap went: the user took the character before it.
        if (from == to && inserted.empty() && prefix < before.size() - suffix && from > 0) {
            do --from;
            while (from > 0 && Continuation(FText[from]));
        }
        UserReplace(from, to, inserted);
    });
}

// Resets the choice, whereas AddItem keeps it.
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

// An out-of-range index becomes -1, and no event is raised.
void TComboBox::SetItemIndex(int index) {
    if (index < -1 || index >= int(FItems.size())) index = -1;
    if (index == FItemIndex) return;
    FItemIndex = index;
    Changed();
}

std::string TComboBox::Text() const {
    return FItemIndex >= 0 ? FItems[FItemIndex] : std::string();
}

// Sets the index without Changed. It raises OnSelect, or OnChange only when OnSelect is unset,
// even if the same item is chosen again.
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

// Clearing a sibling calls SetChecked(false), which returns at once or clears without walking its
// siblings, so this never recurses. Click runs only on checking.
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
