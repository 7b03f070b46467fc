// The route designer's main window on screen through the Qt peers: what a student
// sees right after the start, one click through Qt's own input, and a screenshot.
#include "CatalogueFixture.h"
#include "LurixFixture.h"
#include "route-designer/RouteStore.h"
#include "route-designer/Unit1.h"
#include "route-designer/Unit2.h"
#include "route-designer/Unit4.h"
#include "tests/qt/WidgetTestSupport.h"
#include "vcl/Windows.h"
#include "vcl/qt/Peers.h"
#include "vcl/qt/QtInteraction.h"
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace {

class LurixGuiTest : public LurixTest {
protected:
    QApplication& App = WidgetApp();
    QWidget* Window = nullptr;

    void SetUp() override {
        Start();
        Window = ShowFormWindow(*Form1, false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
    }
    void TearDown() override { DetachAllPeers(); }

    // The tool bar's buttons from left to right.
    std::vector<QToolButton*> ToolButtons() const {
        auto buttons = Window->findChild<QWidget*>("ToolBar1")->findChildren<QToolButton*>();
        std::vector<QToolButton*> list(buttons.begin(), buttons.end());
        std::sort(list.begin(), list.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        return list;
    }
    // Pixels inside a grid cell darker than mid grey: its text. The two pixels along
    // its edges are left out, where the current cell shows its focus frame.
    static int TextPixels(const QImage& shot, int col, int row, int colWidth, int rowHeight) {
        int count = 0;
        const int left = col * (colWidth + 1), top = row * (rowHeight + 1);
        for (int y = top + 2; y < top + rowHeight - 2; ++y)
            for (int x = left + 2; x < left + colWidth - 2; ++x)
                if (qGray(shot.pixel(x, y)) < 128) ++count;
        return count;
    }
};

TEST_F(LurixGuiTest, TheMainWindowShowsWhatTheStudentNeedsAndAnEmptyRouteIsNotSaved) {
    EXPECT_EQ(Window->windowTitle(), "Lurix");
    EXPECT_TRUE(Window->isMaximized());

    const char* hints[] = {"Nová optická trasa", "Otevři optickou trasu", "Ulož optickou trasu", "Komponenty",
                           "Student", "Protokol", "Nápověda", "Vykresli grafy"};
    std::vector<QToolButton*> buttons = ToolButtons();
    ASSERT_EQ(buttons.size(), std::size(hints));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(hints[i]);
        EXPECT_EQ(buttons[i]->toolTip(), QString::fromUtf8(hints[i]));
        EXPECT_FALSE(buttons[i]->icon().isNull());
        // Only "Protokol" waits for a drawing of the graphs.
        EXPECT_EQ(buttons[i]->isEnabled(), std::string(hints[i]) != "Protokol");
    }
    for (const char* zoom : {"SpeedButton2", "SpeedButton3", "SpeedButton4"}) {
        auto* button = Window->findChild<QToolButton*>(zoom);
        ASSERT_NE(button, nullptr) << zoom;
        EXPECT_FALSE(button->isEnabled()) << zoom;
        EXPECT_FALSE(button->toolTip().isEmpty()) << zoom;
    }

    // The route grid: the eleven labels in the fixed column and "1." over the one
    // empty column, as the control holds them and as they are painted.
    auto* grid = Window->findChild<QAbstractScrollArea*>("seznam");
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(Form1->seznam->Cell(1, 0), "1.");
    QImage cells = grid->viewport()->grab().toImage();
    const int w = Form1->seznam->DefaultColWidth, h = Form1->seznam->DefaultRowHeight;
    EXPECT_GT(TextPixels(cells, 1, 0, w, h), 0) << "the header 1. is painted";
    for (int row = 1; row <= 11; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Form1->seznam->Cell(0, row), RouteRowLabels[row - 1]);
        EXPECT_GT(TextPixels(cells, 0, row, w, h), 0) << "the label is painted";
        EXPECT_EQ(TextPixels(cells, 1, row, w, h), 0) << "the route is empty";
    }

    User.ExpectBox("Seznam je prázdný");
    QTest::mouseClick(buttons[2], Qt::LeftButton);
    ASSERT_EQ(User.Boxes.size(), 1u);
    EXPECT_EQ(User.Boxes[0].Kind, TBoxKind::Application);
    EXPECT_EQ(User.Boxes[0].Icon(), MB_ICONINFORMATION);
    EXPECT_EQ(User.Boxes[0].Caption, "");
    EXPECT_TRUE(User.FileDialogs.empty()) << "no save dialog for an empty route";

    // The picture at the size the window was laid out for, beside the test program.
    Window->showNormal();
    Window->resize(Form1->ClientWidth(), Form1->ClientHeight());
    const QString shot = QCoreApplication::applicationDirPath() + "/lurix-main-window.png";
    EXPECT_TRUE(Window->grab().save(shot)) << shot.toStdString();
}

// The fibre-length dialog on screen, as a student appends two fibres one after the
// other: at each showing the typed length goes into the length field and replaces
// the one typed before.
class LengthDialogGuiTest : public CatalogueTest {
protected:
    QApplication& App = WidgetApp();
    QtInteraction Qt;

    void SetUp() override {
        StartWith({Fibre("SMF", "0,2")});
        Application->SetInteraction(&Qt);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ShowFormWindow(*Form1, false)));
    }
    void TearDown() override {
        DetachAllPeers();
        Application->SetInteraction(&User);
    }
    // Runs the action once the modal window that is about to open waits for the user.
    static void WhenShown(std::function<void()> action) {
        QMetaObject::invokeMethod(qApp, std::move(action), Qt::QueuedConnection);
    }
    // Ends a showing that the test left open, so that a failing test cannot hang.
    static void EndIfStillShown(TForm* form) {
        if (form->Modal() && form->ModalResult() == mrNone) {
            ADD_FAILURE() << form->Name << " is still shown";
            form->Close();
        }
    }
    // In the shown dialog: the keys go wherever the focus is, then "Ok".
    static void TypeLengthAndOk(const char* keys, const char* selectedBefore) {
        QWidget* dialog = FormWindow(*Form4);
        auto* length = dialog->findChild<QLineEdit*>("Edit1");
        // The keys wait until the window is active, as a user does.
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        EXPECT_EQ(QApplication::focusWidget(), length) << "the length field has the focus";
        EXPECT_EQ(length->selectedText(), QString::fromUtf8(selectedBefore));
        if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, keys);
        EXPECT_EQ(Form4->Edit1->Text(), keys);
        QTest::mouseClick(dialog->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        EndIfStillShown(Form4);
    }
};

TEST_F(LengthDialogGuiTest, TypingAtEachShowingReplacesTheLastLength) {
    WhenShown([] {
        Choose(Form2->ComboBox2, "SMF");
        auto* add = FormWindow(*Form2)->findChild<QToolButton*>("SpeedButton2");
        for (auto [keys, before] : {std::pair{"12", ""}, std::pair{"7", "12"}}) {
            WhenShown([keys, before] { TypeLengthAndOk(keys, before); });
            QTest::mouseClick(add, Qt::LeftButton);
        }
        Form2->Close();
    });
    Form1->ToolButton5->UserClick();
    EXPECT_EQ(User.Boxes.size(), 0u);
    ASSERT_EQ(RouteLast(), 2);
    EXPECT_EQ(ColumnTexts(Form1->seznam, 1)[8], "12");
    EXPECT_EQ(ColumnTexts(Form1->seznam, 2)[8], "7");
}

}  // namespace
