#include "vcl/qt/GridPeer.h"
#include "vcl/Grids.h"
#include "vcl/qt/QtConvert.h"
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <functional>

namespace {

const QColor HighlightColor(0, 0, 128);
const QColor HighlightTextColor(255, 255, 255);
const QColor CellLineColor(192, 192, 192);
const QColor FixedLineColor(0, 0, 0);

// Shows a TStringGrid. Scroll position and the open editor are all it holds; every
// cell, count and the selection are read from the control whenever it paints.
class GridPeer : public QAbstractScrollArea, public TControlPeer {
public:
    GridPeer(TStringGrid* grid, QWidget* parent);
    ~GridPeer() override;
    void Destroyed() override;
    void Invalidate() override;
    void Changed() override;
    void TakeFocus() override;

protected:
    void focusInEvent(QFocusEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Lines belong to the cell before them: a column is DefaultColWidth pixels plus its line.
    int VertLine(int col) const;
    int HorzLine(int row) const;
    int FixedWidth() const;
    int FixedHeight() const;
    int LeftCol() const { return Grid->FixedCols() + horizontalScrollBar()->value(); }
    int TopRow() const { return Grid->FixedRows() + verticalScrollBar()->value(); }
    int VisibleCols() const;
    int VisibleRows() const;
    // Viewport position of a column or row, or -1 when it is scrolled out of view.
    int ColX(int col) const;
    int RowY(int row) const;
    QRect CellRect(int col, int row) const;  // the cell without its lines
    // The cell under a viewport point; -1 for no column or row.
    int ColAt(int x) const;
    int RowAt(int y) const;

    void UpdateScrollBars();
    void EnsureVisible(int col, int row);
    // A user's input handed to the grid. Its handlers may open boxes and dialogs;
    // the focus they take meanwhile does not end the cell editing.
    void UserCall(const std::function<void()>& call);
    // The user's choice of a cell, then the current cell brought into view.
    void UserSelect(const std::function<void()>& select);
    void DrawCell(QPainter& p, int col, int row, const QRect& r);
    void MoveBy(int dc, int dr);
    void Tab(bool back);

    void OpenEditor(bool selectAll);
    void CloseEditor(bool refocus);
    void HideEditorQuietly();
    void SyncEditor();
    void EditorEdited(const QString& text);

    TStringGrid* Grid;
    QLineEdit* Editor;
    bool EditorOpen = false;
    int EditorCol = -1, EditorRow = -1;
    bool SeenEditing = false;  // the control has taken the editor's first change
    int InUserCall = 0;
    int AnchorCol = -1, AnchorRow = -1, DragCol = -1, DragRow = -1;
    bool Dragging = false;
};

GridPeer::GridPeer(TStringGrid* grid, QWidget* parent)
    : QAbstractScrollArea(parent), Grid(grid), Editor(new QLineEdit(viewport())) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    Editor->setFrame(false);
    Editor->hide();
    Editor->installEventFilter(this);
    connect(Editor, &QLineEdit::textEdited, this, [this](const QString& t) { EditorEdited(t); });
    Grid->Peer = this;
    Changed();
}

GridPeer::~GridPeer() {
    if (Grid && Grid->Peer == this) Grid->Peer = nullptr;
}

void GridPeer::Destroyed() {
    // The control goes first: the widget stays until Qt deletes it, showing nothing.
    Grid = nullptr;
    Editor->hide();
    hide();
}

int GridPeer::VertLine(int col) const {
    unsigned o = Grid->Options;
    return (col < Grid->FixedCols() ? (o & goFixedVertLine) : (o & goVertLine)) ? 1 : 0;
}

int GridPeer::HorzLine(int row) const {
    unsigned o = Grid->Options;
    return (row < Grid->FixedRows() ? (o & goFixedHorzLine) : (o & goHorzLine)) ? 1 : 0;
}

int GridPeer::FixedWidth() const { return Grid->FixedCols() * (Grid->DefaultColWidth + VertLine(0)); }
int GridPeer::FixedHeight() const { return Grid->FixedRows() * (Grid->DefaultRowHeight + HorzLine(0)); }

// A cell counts as fully in view when only its line runs past the edge, so a grid
// sized to its cells shows them all without scrolling.
int GridPeer::VisibleCols() const {
    int line = VertLine(Grid->FixedCols());
    int step = std::max(1, Grid->DefaultColWidth + line);
    return std::max(1, (viewport()->width() - FixedWidth() + line) / step);
}

int GridPeer::VisibleRows() const {
    int line = HorzLine(Grid->FixedRows());
    int step = std::max(1, Grid->DefaultRowHeight + line);
    return std::max(1, (viewport()->height() - FixedHeight() + line) / step);
}

int GridPeer::ColX(int col) const {
    if (col < Grid->FixedCols()) return col * (Grid->DefaultColWidth + VertLine(0));
    if (col < LeftCol()) return -1;
    return FixedWidth() + (col - LeftCol()) * (Grid->DefaultColWidth + VertLine(col));
}

int GridPeer::RowY(int row) const {
    if (row < Grid->FixedRows()) return row * (Grid->DefaultRowHeight + HorzLine(0));
    if (row < TopRow()) return -1;
    return FixedHeight() + (row - TopRow()) * (Grid->DefaultRowHeight + HorzLine(row));
}

QRect GridPeer::CellRect(int col, int row) const {
    return QRect(ColX(col), RowY(row), Grid->DefaultColWidth, Grid->DefaultRowHeight);
}

int GridPeer::ColAt(int x) const {
    if (x < 0) return -1;
    int fixedStep = std::max(1, Grid->DefaultColWidth + VertLine(0));
    int col = x < FixedWidth() ? x / fixedStep
                               : LeftCol() + (x - FixedWidth()) / std::max(1, Grid->DefaultColWidth + VertLine(Grid->FixedCols()));
    return col < Grid->ColCount() ? col : -1;
}

int GridPeer::RowAt(int y) const {
    if (y < 0) return -1;
    int fixedStep = std::max(1, Grid->DefaultRowHeight + HorzLine(0));
    int row = y < FixedHeight() ? y / fixedStep
                                : TopRow() + (y - FixedHeight()) / std::max(1, Grid->DefaultRowHeight + HorzLine(Grid->FixedRows()));
    return row < Grid->RowCount() ? row : -1;
}

void GridPeer::Changed() {
    if (!Grid) return;
    QRect bounds(Grid->Left(), Grid->Top(), Grid->Width(), Grid->Height());
    if (geometry() != bounds) setGeometry(bounds);
    if (isEnabled() != Grid->Enabled()) setEnabled(Grid->Enabled());
    // A grid without a parent widget is shown by whoever made it.
    if (parentWidget() && isVisibleTo(parentWidget()) != Grid->Visible()) setVisible(Grid->Visible());
    QFont f = QtFont(Grid->Font());
    if (font() != f) setFont(f);
    // Setting a policy lays the bars out again, even when unchanged.
    auto h = Grid->ScrollBars & 1 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    auto v = Grid->ScrollBars & 2 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    if (horizontalScrollBarPolicy() != h) setHorizontalScrollBarPolicy(h);
    if (verticalScrollBarPolicy() != v) setVerticalScrollBarPolicy(v);
    // A selection set by the program leaves the scroll position alone; only the
    // user's moves bring the current cell into view.
    UpdateScrollBars();
    SyncEditor();
    viewport()->update();
}

// A cell's text changed: the editor may show that cell, and the cells are painted again.
void GridPeer::Invalidate() {
    if (!Grid) return;
    SyncEditor();
    viewport()->update();
}

void GridPeer::UpdateScrollBars() {
    if (!Grid) return;
    int cols = VisibleCols(), rows = VisibleRows();
    horizontalScrollBar()->setRange(0, std::max(0, Grid->ColCount() - Grid->FixedCols() - cols));
    horizontalScrollBar()->setPageStep(cols);
    verticalScrollBar()->setRange(0, std::max(0, Grid->RowCount() - Grid->FixedRows() - rows));
    verticalScrollBar()->setPageStep(rows);
}

void GridPeer::EnsureVisible(int col, int row) {
    int fc = Grid->FixedCols(), fr = Grid->FixedRows();
    if (col >= fc) {
        if (col < LeftCol()) horizontalScrollBar()->setValue(col - fc);
        else if (col >= LeftCol() + VisibleCols()) horizontalScrollBar()->setValue(col - fc - VisibleCols() + 1);
    }
    if (row >= fr) {
        if (row < TopRow()) verticalScrollBar()->setValue(row - fr);
        else if (row >= TopRow() + VisibleRows()) verticalScrollBar()->setValue(row - fr - VisibleRows() + 1);
    }
}

void GridPeer::UserCall(const std::function<void()>& call) {
    ++InUserCall;
    call();
    --InUserCall;
}

void GridPeer::UserSelect(const std::function<void()>& select) {
    UserCall(select);
    // A handler may have deleted the grid.
    if (Grid) EnsureVisible(Grid->Col(), Grid->Row());
}

void GridPeer::TakeFocus() {
    if (Grid) setFocus(Qt::OtherFocusReason);
}

void GridPeer::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    if (Grid) Grid->UserEnter();
}

void GridPeer::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    if (!Grid) return;
    UpdateScrollBars();
    SyncEditor();
}

void GridPeer::scrollContentsBy(int, int) {
    SyncEditor();
    viewport()->update();
}

void GridPeer::paintEvent(QPaintEvent*) {
    if (!Grid) return;
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), QtColor(Grid->Color()));
    p.setFont(font());
    int w = viewport()->width(), h = viewport()->height();
    // Only the cells in view are visited, however many the grid holds.
    auto visit = [](int fixed, int first, int count, auto pos, int limit, auto&& f) {
        for (int i = 0; i < fixed && i < count; ++i) f(i, pos(i));
        for (int i = std::max(first, fixed); i < count; ++i) {
            int at = pos(i);
            if (at >= limit) break;
            f(i, at);
        }
    };
    auto colX = [this](int c) { return ColX(c); };
    auto rowY = [this](int r) { return RowY(r); };
    visit(Grid->FixedRows(), TopRow(), Grid->RowCount(), rowY, h, [&](int row, int y) {
        visit(Grid->FixedCols(), LeftCol(), Grid->ColCount(), colX, w, [&](int col, int x) {
            DrawCell(p, col, row, QRect(x, y, Grid->DefaultColWidth, Grid->DefaultRowHeight));
        });
    });
}

void GridPeer::DrawCell(QPainter& p, int col, int row, const QRect& r) {
    bool fixed = col < Grid->FixedCols() || row < Grid->FixedRows();
    const TGridRect& s = Grid->Selection();
    bool selected = !fixed && col >= s.Left && col <= s.Right && row >= s.Top && row <= s.Bottom;
    bool current = col == Grid->Col() && row == Grid->Row();
    // The current cell of a focused grid shows its frame instead of the highlight.
    bool focused = current && hasFocus();
    bool highlight = selected && (!focused || (Grid->Options & goDrawFocusSelected));
    QColor back = fixed ? QtColor(clBtnFace) : highlight ? HighlightColor : QtColor(Grid->Color());
    p.fillRect(r, back);
    int vl = VertLine(col), hl = HorzLine(row);
    QColor line = fixed ? FixedLineColor : CellLineColor;
    if (vl) p.fillRect(QRect(r.right() + 1, r.top(), vl, r.height() + hl), line);
    if (hl) p.fillRect(QRect(r.left(), r.bottom() + 1, r.width() + vl, hl), line);
    if (fixed) {
        // A raised edge, as header cells have.
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::white);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::white);
    }
    const std::string& text = Grid->Cell(col, row);
    if (!text.empty()) {
        p.setPen(highlight ? HighlightTextColor : QtColor(Grid->Font().Color));
        p.drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   QtText(text));
    }
    if (focused) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void GridPeer::mousePressEvent(QMouseEvent* e) {
    if (!Grid) return;
    if (e->button() != Qt::LeftButton) return;
    CloseEditor(false);
    QPoint at = e->position().toPoint();
    int col = ColAt(at.x()), row = RowAt(at.y());
    if (col < Grid->FixedCols() || row < Grid->FixedRows()) return;
    Dragging = true;
    AnchorCol = DragCol = col;
    AnchorRow = DragRow = row;
    UserSelect([&] { Grid->UserSelectCell(col, row); });
}

void GridPeer::mouseMoveEvent(QMouseEvent* e) {
    if (!Grid) return;
    if (!Dragging || !(e->buttons() & Qt::LeftButton)) return;
    QPoint at = e->position().toPoint();
    // Past the last column or row the drag keeps to the last one in view.
    int x = std::clamp(at.x(), 0, viewport()->width() - 1), y = std::clamp(at.y(), 0, viewport()->height() - 1);
    int col = ColAt(x), row = RowAt(y);
    if (col < 0) col = std::min(Grid->ColCount() - 1, LeftCol() + VisibleCols() - 1);
    if (row < 0) row = std::min(Grid->RowCount() - 1, TopRow() + VisibleRows() - 1);
    if (col == DragCol && row == DragRow) return;
    DragCol = col;
    DragRow = row;
    // The drag reaches only cells in view, so the view stays where the user scrolled
    // it; the fixed corner may lie far out of it.
    UserCall([&] { Grid->UserSelectRange(AnchorCol, AnchorRow, col, row); });
}

void GridPeer::mouseReleaseEvent(QMouseEvent*) { Dragging = false; }

void GridPeer::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!Grid) return;
    if (e->button() != Qt::LeftButton) return;
    // The first click of the pair has already selected the cell.
    UserCall([&] { Grid->UserDblClick(); });
}

bool GridPeer::event(QEvent* e) {
    if (!Grid) return QAbstractScrollArea::event(e);
    // Tab moves between cells instead of between controls where the grid asks for it.
    if (e->type() == QEvent::KeyPress && (Grid->Options & goTabs)) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            Tab(k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

void GridPeer::keyPressEvent(QKeyEvent* e) {
    if (!Grid) return;
    switch (e->key()) {
    case Qt::Key_Left: MoveBy(-1, 0); return;
    case Qt::Key_Right: MoveBy(1, 0); return;
    case Qt::Key_Up: MoveBy(0, -1); return;
    case Qt::Key_Down: MoveBy(0, 1); return;
    case Qt::Key_F2:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OpenEditor(false);
        return;
    default: break;
    }
    bool typed = !e->text().isEmpty() && e->text().at(0).isPrint() &&
                 !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typed && (Grid->Options & goEditing) && Grid->UserReachable()) {
        // Typing replaces the cell's text, as the first key goes to the editor.
        OpenEditor(true);
        if (EditorOpen) {
            QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->text());
            QCoreApplication::sendEvent(Editor, &copy);
        }
        return;
    }
    QAbstractScrollArea::keyPressEvent(e);
}

void GridPeer::MoveBy(int dc, int dr) {
    int col = std::clamp(Grid->Col() + dc, Grid->FixedCols(), Grid->ColCount() - 1);
    int row = std::clamp(Grid->Row() + dr, Grid->FixedRows(), Grid->RowCount() - 1);
    if (col == Grid->Col() && row == Grid->Row()) return;
    UserSelect([&] { Grid->UserSelectCell(col, row); });
}

void GridPeer::Tab(bool back) {
    int fc = Grid->FixedCols(), fr = Grid->FixedRows();
    int col = Grid->Col() + (back ? -1 : 1), row = Grid->Row();
    if (col >= Grid->ColCount()) { col = fc; ++row; }
    if (col < fc) { col = Grid->ColCount() - 1; --row; }
    if (row < fr || row >= Grid->RowCount()) return;  // the first or last cell stays
    UserSelect([&] { Grid->UserSelectCell(col, row); });
}

void GridPeer::OpenEditor(bool selectAll) {
    if (EditorOpen || !(Grid->Options & goEditing) || !Grid->UserReachable()) return;
    int col = Grid->Col(), row = Grid->Row();
    if (col < Grid->FixedCols() || row < Grid->FixedRows()) return;
    EditorOpen = true;
    EditorCol = col;
    EditorRow = row;
    SeenEditing = false;
    const std::string& text = Grid->Cell(col, row);
    Editor->setText(QtText(text));
    if (selectAll) Editor->selectAll();
    else Editor->end(false);
    EnsureVisible(col, row);
    SyncEditor();
    Editor->show();
    Editor->setFocus(Qt::OtherFocusReason);
}

void GridPeer::HideEditorQuietly() {
    if (!EditorOpen) return;
    EditorOpen = false;
    SeenEditing = false;
    bool hadFocus = Editor->hasFocus();
    Editor->hide();
    if (hadFocus) setFocus(Qt::OtherFocusReason);
}

void GridPeer::CloseEditor(bool refocus) {
    if (!EditorOpen) return;
    EditorOpen = false;
    SeenEditing = false;
    bool hadFocus = Editor->hasFocus();
    Editor->hide();
    if (refocus && hadFocus) setFocus(Qt::OtherFocusReason);
    UserCall([&] { Grid->UserEndEdit(); });
}

void GridPeer::SyncEditor() {
    if (!Grid) return;
    if (!EditorOpen) return;
    int col = EditorCol, row = EditorRow;
    bool inside = col >= Grid->FixedCols() && row >= Grid->FixedRows() && col < Grid->ColCount() && row < Grid->RowCount();
    bool editingHere = Grid->Editing() && Grid->EditCol() == col && Grid->EditRow() == row;
    if (editingHere) SeenEditing = true;
    // The control ended the editing (the selection moved on), or the cell went away.
    bool ended = SeenEditing ? !editingHere : (Grid->Editing() || Grid->Col() != col || Grid->Row() != row);
    if (!inside || ended) {
        HideEditorQuietly();
        return;
    }
    const std::string& text = Grid->Cell(col, row);
    QString shown = QtText(text);
    // A handler may have rewritten the cell; the editor shows what the cell holds.
    if (Editor->text() != shown) {
        Editor->setText(shown);
        Editor->end(false);
    }
    int x = ColX(col), y = RowY(row);
    if (x < 0 || y < 0) Editor->move(-10000, -10000);  // scrolled away, still editing
    else Editor->setGeometry(CellRect(col, row));
}

void GridPeer::EditorEdited(const QString& text) {
    if (!Grid) return;
    if (!EditorOpen) return;
    UserCall([&] { Grid->UserEditCell(EditorCol, EditorRow, StdText(text)); });
    SyncEditor();
}

bool GridPeer::eventFilter(QObject* watched, QEvent* e) {
    if (!Grid) return false;
    if (watched != Editor) return QAbstractScrollArea::eventFilter(watched, e);
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            // The cell already holds the text, so Escape closes like Enter.
            CloseEditor(true);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (!(Grid->Options & goTabs)) break;
            CloseEditor(true);
            Tab(k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier));
            return true;
        default: break;
        }
    } else if (e->type() == QEvent::FocusOut && !InUserCall) {
        // A box over the window or a popup takes the focus for a while; the edit goes on.
        auto reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) CloseEditor(false);
    }
    return false;
}

}  // namespace

QWidget* MakeGridPeer(TStringGrid* grid, QWidget* parent) { return new GridPeer(grid, parent); }
