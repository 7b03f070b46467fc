// The string grid on screen: what a user's mouse and keys do to the control, and
// what the control's cells look like when painted.
#include "vcl/Forms.h"
#include "vcl/Grids.h"
#include "vcl/qt/GridPeer.h"
#include "vcl/testing/ScriptedUser.h"
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// One QApplication for the whole test binary, made before the first widget; other
// test files of the binary may have made it already.
QApplication& QtApp() {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
    static int argc = 1;
    static char name[] = "test_qt";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

constexpr int ColWidth = 40, RowHeight = 20;
// Each column and row is followed by its one-pixel line.
constexpr int ColStep = ColWidth + 1, RowStep = RowHeight + 1;

struct GridPeerTest : ::testing::Test {
    QApplication& app = QtApp();
    TestEnvironment env;
    TForm* form = nullptr;
    TStringGrid* grid = nullptr;
    std::unique_ptr<QWidget> widget;  // dies before the environment deletes the grid
    std::vector<std::string> edits;   // every OnSetEditText value, in order

    void SetUp() override {
        Application->CreateForm(form);
        grid = new TStringGrid(form, form);
        grid->SetColCount(6);
        grid->SetRowCount(5);
        grid->DefaultColWidth = ColWidth;
        grid->DefaultRowHeight = RowHeight;
        grid->SetBounds(0, 0, 6 * ColStep + 20, 5 * RowStep + 20);
        grid->OnSetEditText = [this](TObject*, int c, int r, const std::string& v) {
            EXPECT_EQ(grid->Cell(c, r), v) << "the cell holds the text when the event comes";
            edits.push_back(v);
        };
        widget.reset(MakeGridPeer(grid, nullptr));
        widget->show();
        QApplication::setActiveWindow(widget.get());
        widget->setFocus();
    }

    QWidget* Viewport() const { return static_cast<QAbstractScrollArea*>(widget.get())->viewport(); }
    static QPoint CellCentre(int col, int row) { return {col * ColStep + ColWidth / 2, row * RowStep + RowHeight / 2}; }
    QLineEdit* Editor() const { return widget->findChild<QLineEdit*>(); }
    bool EditorShown() const { return Editor() && Editor()->isVisible(); }

    // Keys go where a user's keys go: to the focused widget.
    void Type(const QString& keys) {
        for (QChar ch : keys) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : widget.get();
            QTest::keyClick(target, ch.toLatin1());
        }
    }
    void Press(Qt::Key key) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : widget.get();
        QTest::keyClick(target, key);
    }

    // Pixels inside the cell (lines excluded) that differ from the given colour.
    int PixelsOtherThan(int col, int row, QColor colour) {
        QApplication::processEvents();
        QImage img = Viewport()->grab().toImage();
        int count = 0;
        for (int y = row * RowStep; y < row * RowStep + RowHeight; ++y)
            for (int x = col * ColStep; x < col * ColStep + ColWidth; ++x)
                if (img.pixelColor(x, y).rgb() != colour.rgb()) ++count;
        return count;
    }
};

struct ClickCase {
    const char* Name;
    QPoint At;
    TGridRect Expected;
};

TEST_F(GridPeerTest, ClickSelectsTheCellUnderTheMouseButNeverAFixedCell) {
    const ClickCase cases[] = {
        {"MiddleOfCell", CellCentre(3, 2), {3, 2, 3, 2}},
        {"FirstPixelOfColumn2", {2 * ColStep, RowStep}, {2, 1, 2, 1}},
        {"LineAfterColumn2BelongsToIt", {2 * ColStep + ColWidth, RowStep}, {2, 1, 2, 1}},
        {"FirstPixelOfColumn3", {3 * ColStep, RowStep}, {3, 1, 3, 1}},
        {"LastRow", CellCentre(5, 4), {5, 4, 5, 4}},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.Name);
        grid->SetSelection({1, 1, 1, 1});
        QTest::mouseClick(Viewport(), Qt::LeftButton, {}, c.At);
        EXPECT_EQ(grid->Selection(), c.Expected);
    }
    const ClickCase fixedCells[] = {
        {"FixedColumn", CellCentre(0, 3), {4, 3, 4, 3}},
        {"FixedRow", CellCentre(2, 0), {4, 3, 4, 3}},
        {"BelowTheLastRow", {CellCentre(2, 0).x(), 5 * RowStep + 5}, {4, 3, 4, 3}},
    };
    for (const ClickCase& c : fixedCells) {
        SCOPED_TRACE(c.Name);
        grid->SetSelection({4, 3, 4, 3});
        QTest::mouseClick(Viewport(), Qt::LeftButton, {}, c.At);
        EXPECT_EQ(grid->Selection(), c.Expected);
    }
}

TEST_F(GridPeerTest, DragSelectsTheRangeBetweenPressAndMouse) {
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, CellCentre(4, 3));
    QTest::mouseMove(Viewport(), CellCentre(3, 3));
    QTest::mouseMove(Viewport(), CellCentre(2, 1));
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, CellCentre(2, 1));
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 1, 4, 3}));
}

TEST_F(GridPeerTest, DoubleClickRaisesTheEventWithTheCellAlreadySelected) {
    std::vector<TGridRect> seen;
    grid->OnDblClick = [&](TObject*) { seen.push_back(grid->Selection()); };
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCentre(3, 4));
    QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, CellCentre(3, 4));
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, CellCentre(3, 4));
    EXPECT_EQ(seen, (std::vector<TGridRect>{{3, 4, 3, 4}}));
}

struct KeyCase {
    const char* Name;
    unsigned Options;
    TGridRect Start;
    Qt::Key Key;
    TGridRect Expected;
};

TEST_F(GridPeerTest, KeysMoveTheCurrentCellWithinTheNonFixedCells) {
    const KeyCase cases[] = {
        {"Right", DefaultGridOptions, {1, 1, 1, 1}, Qt::Key_Right, {2, 1, 2, 1}},
        {"Down", DefaultGridOptions, {1, 1, 1, 1}, Qt::Key_Down, {1, 2, 1, 2}},
        {"LeftStopsAtTheFixedColumn", DefaultGridOptions, {1, 2, 1, 2}, Qt::Key_Left, {1, 2, 1, 2}},
        {"UpStopsAtTheFixedRow", DefaultGridOptions, {3, 1, 3, 1}, Qt::Key_Up, {3, 1, 3, 1}},
        {"DownStopsAtTheLastRow", DefaultGridOptions, {3, 4, 3, 4}, Qt::Key_Down, {3, 4, 3, 4}},
        {"TabMovesRight", DefaultGridOptions | goTabs, {2, 2, 2, 2}, Qt::Key_Tab, {3, 2, 3, 2}},
        {"TabWrapsToTheNextRow", DefaultGridOptions | goTabs, {5, 2, 5, 2}, Qt::Key_Tab, {1, 3, 1, 3}},
        {"TabWithoutTabsOptionLeavesTheCell", DefaultGridOptions, {2, 2, 2, 2}, Qt::Key_Tab, {2, 2, 2, 2}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        grid->Options = c.Options;
        grid->SetSelection(c.Start);
        QTest::keyClick(widget.get(), c.Key);
        EXPECT_EQ(grid->Selection(), c.Expected);
    }
}

TEST_F(GridPeerTest, EveryKeystrokeRaisesSetEditTextAndClosingOnceMore) {
    grid->Options |= goEditing;
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCentre(2, 3));
    Type("-0,5");
    ASSERT_TRUE(EditorShown());
    EXPECT_EQ(edits, (std::vector<std::string>{"-", "-0", "-0,", "-0,5"}));
    EXPECT_TRUE(grid->Editing());
    Press(Qt::Key_Return);
    EXPECT_FALSE(EditorShown());
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(edits, (std::vector<std::string>{"-", "-0", "-0,", "-0,5", "-0,5"}));
    EXPECT_EQ(grid->Cell(2, 3), "-0,5");
}

TEST_F(GridPeerTest, DeletingAndTypingOverReplacesTheCellText) {
    grid->Options |= goEditing;
    grid->SetCell(1, 1, "12");
    Press(Qt::Key_F2);  // F2 keeps the text, caret at the end
    ASSERT_TRUE(EditorShown());
    EXPECT_EQ(Editor()->text(), "12");
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Escape);
    Type("7");  // typing on a cell replaces its text
    Press(Qt::Key_Return);
    EXPECT_EQ(edits, (std::vector<std::string>{"1", "1", "7", "7"}));
}

TEST_F(GridPeerTest, EditorShowsTheCellWhenTheHandlerResetsIt) {
    grid->Options |= goEditing;
    grid->OnSetEditText = [this](TObject*, int c, int r, const std::string& v) {
        edits.push_back(v);
        if (v == "-") grid->SetCell(c, r, "0");
    };
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCentre(1, 2));
    Type("-");
    ASSERT_TRUE(EditorShown());
    EXPECT_EQ(Editor()->text(), "0");
    Type("5");  // the caret stays at the end of the reset text
    EXPECT_EQ(Editor()->text(), "05");
    EXPECT_EQ(edits, (std::vector<std::string>{"-", "05"}));
}

TEST_F(GridPeerTest, ClickingAnotherCellEndsTheEditWithOneMoreEvent) {
    grid->Options |= goEditing;
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCentre(1, 1));
    Type("8");
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCentre(4, 4));
    EXPECT_FALSE(EditorShown());
    EXPECT_EQ(edits, (std::vector<std::string>{"8", "8"}));
    EXPECT_EQ(grid->Selection(), (TGridRect{4, 4, 4, 4}));
}

TEST_F(GridPeerTest, ANonEditableGridOpensNoEditor) {
    Type("5");
    Press(Qt::Key_F2);
    EXPECT_FALSE(EditorShown());
    EXPECT_TRUE(edits.empty());
    EXPECT_EQ(grid->Cell(1, 1), "");
}

TEST_F(GridPeerTest, PaintsTheControlsCellsAndShadesTheFixedOnes) {
    EXPECT_EQ(PixelsOtherThan(3, 2, Qt::white), 0);
    grid->SetCell(3, 2, "Žluť 8");
    EXPECT_GT(PixelsOtherThan(3, 2, Qt::white), 0);
    // An empty fixed cell is button face inside its white top and left edge.
    EXPECT_EQ(PixelsOtherThan(0, 2, QColor(240, 240, 240)), ColWidth + RowHeight - 1);
    grid->SetCell(3, 2, "");
    EXPECT_EQ(PixelsOtherThan(3, 2, Qt::white), 0);
}

// A selection that the program sets is marked where it lies, in view or not; the
// user's keys and clicks bring the current cell into view.
TEST_F(GridPeerTest, OnlyTheUsersMovesScrollTheGrid) {
    grid->SetColCount(1000);
    grid->SetCell(0, 1, "délka");
    grid->SetCell(1, 1, "1.");
    grid->SetCell(998, 1, "998.");
    QScrollBar* bar = static_cast<QAbstractScrollArea*>(widget.get())->horizontalScrollBar();
    grid->SetSelection({999, 2, 999, 4});
    EXPECT_EQ(bar->value(), 0) << "the marked column stays out of view";
    EXPECT_GT(PixelsOtherThan(1, 1, Qt::white), 0) << "column 1 is still in its place";

    // The user's key moves on from the marked column, and the view follows: the
    // new current column is the rightmost one in view, the fixed column stays left.
    Press(Qt::Key_Left);
    EXPECT_EQ(grid->Selection(), (TGridRect{998, 2, 998, 2}));
    const int lastSlot = (Viewport()->width() - ColStep) / ColStep;  // slot 0 is the fixed column
    EXPECT_GT(PixelsOtherThan(lastSlot, 1, Qt::white), 0) << "998. is in view";
    EXPECT_GT(PixelsOtherThan(0, 1, QColor(240, 240, 240)), ColWidth + RowHeight - 1);
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCentre(lastSlot - 1, 3));
    EXPECT_EQ(grid->Selection(), (TGridRect{997, 3, 997, 3}));

    // Marking a column that lies left of the view scrolls nothing back.
    const int scrolled = bar->value();
    ASSERT_GT(scrolled, 0);
    grid->SetSelection({1, 1, 1, 4});
    EXPECT_EQ(bar->value(), scrolled);
}

// Scrolling with the wheel or the bar while the button is held leaves the view where
// the user put it, as the drag reaches only cells in view. A press still brings its
// cell fully into view.
TEST_F(GridPeerTest, ADragLeavesTheViewWhereTheUserScrolledIt) {
    grid->SetColCount(1000);
    // Four whole columns beside the fixed one, and half of a fifth.
    const int around = widget->width() - Viewport()->width();
    grid->SetBounds(0, 0, around + 5 * ColStep + ColWidth / 2, grid->Height());
    QScrollBar* bar = static_cast<QAbstractScrollArea*>(widget.get())->horizontalScrollBar();
    ASSERT_EQ(bar->pageStep(), 4);
    const QPoint halfShown(5 * ColStep + ColWidth / 4, CellCentre(5, 3).y());

    QTest::mousePress(Viewport(), Qt::LeftButton, {}, CellCentre(2, 2));
    bar->setValue(500);
    QTest::mouseMove(Viewport(), CellCentre(3, 2));
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 2, 503, 2}));
    EXPECT_EQ(bar->value(), 500) << "the fixed corner, column 2, stays out of view";
    QTest::mouseMove(Viewport(), halfShown);
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 2, 505, 3}));
    EXPECT_EQ(bar->value(), 500);
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, halfShown);
    EXPECT_EQ(bar->value(), 500);

    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, halfShown);
    EXPECT_EQ(grid->Selection(), (TGridRect{505, 3, 505, 3}));
    EXPECT_EQ(bar->value(), 501) << "the clicked column is the rightmost one in view";
}

// The calculator sizes its matrices to their cells: the border, then every cell
// with its line but the last line. All of them are in view then, and choosing the
// last one scrolls nothing away.
TEST_F(GridPeerTest, AGridSizedToItsCellsShowsThemAllWithoutScrolling) {
    grid->ScrollBars = 0;
    grid->SetBounds(0, 0, 6 * ColStep + 3, 5 * RowStep + 3);
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCentre(5, 4));
    EXPECT_EQ(grid->Selection(), (TGridRect{5, 4, 5, 4}));
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCentre(1, 1));
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 1, 1})) << "the first cell is still in its place";
}

TEST_F(GridPeerTest, FollowsTheControlsBoundsVisibilityAndEnabled) {
    QWidget window;
    auto* grid2 = new TStringGrid(form, form);
    std::unique_ptr<QWidget> shown(MakeGridPeer(grid2, &window));
    window.show();
    grid2->SetBounds(8, 30, 250, 120);
    EXPECT_EQ(shown->geometry(), QRect(8, 30, 250, 120));
    grid2->Hide();
    EXPECT_FALSE(shown->isVisible());
    grid2->Show();
    EXPECT_TRUE(shown->isVisible());
    grid2->SetEnabled(false);
    EXPECT_FALSE(shown->isEnabled());
    shown.reset();
    EXPECT_EQ(grid2->Peer, nullptr) << "a deleted peer no longer hears the control";
    grid2->SetCell(1, 1, "x");
}

}  // namespace
