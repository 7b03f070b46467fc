/*
 * Keeps a string grid's counts, fixed bands, selection, editor state and a sparse cell store. The
 * count and fixed-band setters keep the selection out of the fixed cells and within the counts,
 * then call Changed. The User methods act only when UserReachable holds, and they do their work
 * inside RunUserEvent. Selecting or editing another cell first closes the open edit through
 * UserEndEditInside.
 */
#include "vcl/Grids.h"
#include <algorithm>

TStringGrid::TStringGrid(TComponent* owner, TControl* parent) : TControl(owner, parent) {
    SetColor(clWindow);
    TabStop = true;
}

// A selection past the new count collapses to one column. With 1 fixed column, a count cut from 5
// to 3 and a selection at column 4, the selection becomes column max(1, min(4, 2)) = 2.
void TStringGrid::SetColCount(int n) {
    n = std::max(n, 1);
    if (n == FColCount) return;
    FColCount = n;  // texts beyond the count are kept
    FFixedCols = std::min(FFixedCols, n - 1 < 0 ? 0 : n - 1);
    if (FSelection.Right >= n || FSelection.Left >= n) {
        int c = std::max(FFixedCols, std::min(FSelection.Left, n - 1));
        FSelection.Left = FSelection.Right = c;
    }
    Changed();
}

void TStringGrid::SetRowCount(int n) {
    n = std::max(n, 1);
    if (n == FRowCount) return;
    FRowCount = n;
    FFixedRows = std::min(FFixedRows, n - 1 < 0 ? 0 : n - 1);
    if (FSelection.Bottom >= n || FSelection.Top >= n) {
        int r = std::max(FFixedRows, std::min(FSelection.Top, n - 1));
        FSelection.Top = FSelection.Bottom = r;
    }
    Changed();
}

// A selection that starts in the fixed band moves to column FFixedCols and keeps its rows.
void TStringGrid::SetFixedCols(int n) {
    FFixedCols = std::clamp(n, 0, FColCount);
    if (FSelection.Left < FFixedCols) FSelection = {FFixedCols, FSelection.Top, FFixedCols, FSelection.Bottom};
    Changed();
}

void TStringGrid::SetFixedRows(int n) {
    FFixedRows = std::clamp(n, 0, FRowCount);
    if (FSelection.Top < FFixedRows) FSelection = {FSelection.Left, FFixedRows, FSelection.Right, FFixedRows};
    Changed();
}

// Out-of-range or unwritten cells return one shared empty string. A reference into the store lasts
// only until SetCell grows it.
const std::string& TStringGrid::Cell(int col, int row) const {
    static const std::string empty;
    if (col < 0 || row < 0 || col >= int(FCells.size())) return empty;
    const auto& column = FCells[col];
    return row < int(column.size()) ? column[row] : empty;
}

// Empty text never grows the store, so clearing an unstored cell does nothing. Cells beyond the
// counts are stored as well.
void TStringGrid::SetCell(int col, int row, const std::string& text) {
    if (col < 0 || row < 0) return;
    if (col >= int(FCells.size())) {
        if (text.empty()) return;
        FCells.resize(col + 1);
    }
    auto& column = FCells[col];
    if (row >= int(column.size())) {
        if (text.empty()) return;
        column.resize(row + 1);
    }
    if (column[row] == text) return;
    column[row] = text;
    Invalidated();
}

void TStringGrid::SetSelection(const TGridRect& r) {
    if (r == FSelection) return;
    FSelection = r;
    Changed();
}

// OnSelectCell can veto the selection by clearing its flag. Otherwise an edit open on another cell
// is closed, reporting its text, before the selection moves and OnClick fires.
void TStringGrid::UserSelectCell(int col, int row) {
    if (!UserReachable()) return;
    if (col < FFixedCols || row < FFixedRows || col >= FColCount || row >= FRowCount) return;
    RunUserEvent([this, col, row] {
        bool can = true;
        if (OnSelectCell) OnSelectCell(this, col, row, can);
        if (!can) return;
        if (FEditing && (col != FEditCol || row != FEditRow)) UserEndEditInside();
        SetSelection({col, row, col, row});
        if (OnClick) OnClick(this);
    });
}

// Without goRangeSelect this acts as a click on the end cell. The corners are clamped to the
// scrollable cells and ordered: with 1 fixed column of 5, columns 0 and 9 give Left 1 and Right 4.
void TStringGrid::UserSelectRange(int col1, int row1, int col2, int row2) {
    if (!UserReachable()) return;
    if (!(Options & goRangeSelect)) {
        UserSelectCell(col2, row2);
        return;
    }
    auto clampCol = [this](int c) { return std::clamp(c, FFixedCols, FColCount - 1); };
    auto clampRow = [this](int r) { return std::clamp(r, FFixedRows, FRowCount - 1); };
    col1 = clampCol(col1); col2 = clampCol(col2);
    row1 = clampRow(row1); row2 = clampRow(row2);
    RunUserEvent([=, this] {
        SetSelection({std::min(col1, col2), std::min(row1, row2), std::max(col1, col2), std::max(row1, row2)});
    });
}

// Moving to a new cell closes the previous edit and selects the new cell before the text is
// stored.
void TStringGrid::UserEditCell(int col, int row, const std::string& text) {
    if (!UserReachable() || !(Options & goEditing)) return;
    if (col < FFixedCols || row < FFixedRows || col >= FColCount || row >= FRowCount) return;
    RunUserEvent([=, this] {
        if (!FEditing || col != FEditCol || row != FEditRow) {
            if (FEditing) UserEndEditInside();
            FEditing = true;
            FEditCol = col;
            FEditRow = row;
            SetSelection({col, row, col, row});
        }
        SetCell(col, row, text);
        if (OnSetEditText) OnSetEditText(this, col, row, text);
    });
}

void TStringGrid::UserEndEdit() {
    if (!FEditing) return;
    RunUserEvent([this] { UserEndEditInside(); });
}

void TStringGrid::UserEndEditInside() {
    FEditing = false;
    // Closing the editor reports the cell's final text once more.
    std::string text = Cell(FEditCol, FEditRow);
    Changed();
    if (OnSetEditText) OnSetEditText(this, FEditCol, FEditRow, text);
}
