#pragma once
// The string grid: cells are kept whatever the column and row counts are.
#include "vcl/Controls.h"

enum TGridOption : unsigned {
    goFixedVertLine = 1, goFixedHorzLine = 2, goVertLine = 4, goHorzLine = 8,
    goRangeSelect = 16, goDrawFocusSelected = 32, goRowSizing = 64, goColSizing = 128,
    goRowMoving = 256, goColMoving = 512, goEditing = 1024, goTabs = 2048,
    goRowSelect = 4096, goAlwaysShowEditor = 8192, goThumbTracking = 16384,
};
constexpr unsigned DefaultGridOptions =
    goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;

struct TGridRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TGridRect&) const = default;
};

using TSetEditEvent = std::function<void(TObject* Sender, int ACol, int ARow, const std::string& Value)>;
using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;

class TStringGrid : public TControl {
public:
    TStringGrid(TComponent* owner, TControl* parent);

    int ColCount() const { return FColCount; }
    void SetColCount(int n);
    int RowCount() const { return FRowCount; }
    void SetRowCount(int n);
    int FixedCols() const { return FFixedCols; }
    void SetFixedCols(int n);
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int n);
    int DefaultColWidth = 64;
    int DefaultRowHeight = 24;
    unsigned Options = DefaultGridOptions;
    int ScrollBars = 3;  // 0 none, 1 horizontal, 2 vertical, 3 both

    // Cells[col][row]; a cell never written reads as empty text.
    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, const std::string& text);

    // The current cell and the selection.
    int Col() const { return FSelection.Left; }
    int Row() const { return FSelection.Top; }
    const TGridRect& Selection() const { return FSelection; }
    void SetSelection(const TGridRect& r);

    TSetEditEvent OnSetEditText;
    TSelectCellEvent OnSelectCell;

    // The user's way in: a click selects a cell (fixed cells are not selectable),
    // a drag extends the selection, an editor change stores the text and raises
    // OnSetEditText, closing the editor raises it once more.
    void UserSelectCell(int col, int row);
    void UserSelectRange(int col1, int row1, int col2, int row2);
    void UserEditCell(int col, int row, const std::string& text);
    void UserEndEdit();
    bool Editing() const { return FEditing; }
    int EditCol() const { return FEditCol; }
    int EditRow() const { return FEditRow; }

private:
    void UserEndEditInside();
    int FColCount = 5, FRowCount = 5, FFixedCols = 1, FFixedRows = 1;
    std::vector<std::vector<std::string>> FCells;  // [col][row], grown on demand
    TGridRect FSelection{1, 1, 1, 1};
    bool FEditing = false;
    int FEditCol = 0, FEditRow = 0;
};
