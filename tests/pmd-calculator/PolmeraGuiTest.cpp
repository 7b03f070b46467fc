// The calculator's window on screen through the Qt peers: its tabs and start
// inputs, a cell and the fibre length typed through Qt's own input, the Jones
// computation started with a click, and a screenshot.
#include "PolmeraFixture.h"
#include "tests/qt/WidgetTestSupport.h"
#include "vcl/qt/ControlPeer.h"
#include "vcl/qt/Peers.h"
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

struct PolmeraGuiTest : PolmeraFixture {
    QApplication& app = WidgetApp();
    QWidget* window = nullptr;

    void SetUp() override {
        StartWithPicture();
        window = ShowFormWindow(*Form1, false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void TearDown() override { DetachAllPeers(); }

    template <class W> W* Find(const char* name) const {
        W* w = window->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void ClickTab(QTabWidget* tabs, int index) {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    }
    // Clicks a cell of a grid and types over it, as a user does, then closes the editor.
    static void TypeIntoCell(TStringGrid* grid, QAbstractScrollArea* view, int col, int row, const char* text) {
        QPoint centre(col * (grid->DefaultColWidth + 1) + grid->DefaultColWidth / 2,
                      row * (grid->DefaultRowHeight + 1) + grid->DefaultRowHeight / 2);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
        for (const char* p = text; *p; ++p) QTest::keyClick(QApplication::focusWidget(), *p);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
};

TEST_F(PolmeraGuiTest, TheWindowShowsItsStartInputsAndTheTypedInputsGiveTheResultOnScreen) {
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Výpočet PMD"));
    EXPECT_EQ(window->size(), QSize(673, 449));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);

    auto* pages = Find<QTabWidget>("PageControl1");
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), "Metoda Monte Carlo");
    EXPECT_EQ(pages->tabText(1), "JME metoda");
    EXPECT_EQ(pages->tabText(2), "O programu");
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(Find<QTabWidget>("Stat_metoda")->tabText(Find<QTabWidget>("Stat_metoda")->currentIndex()),
              QString::fromUtf8("Vstupní hodnoty"));
    EXPECT_EQ(Find<QLineEdit>("del_vlakna")->text(), "10");
    EXPECT_EQ(Find<QComboBox>("ComboBox2")->currentText(), "55Mbps ");

    ClickTab(pages, 1);
    EXPECT_EQ(Form1->PageControl1->ActivePage(), Form1->Stoch_metoda);
    auto* jones = Find<QAbstractScrollArea>("Jones1");
    ASSERT_TRUE(jones->isVisible());

    // Typed over with its own value: every keystroke passes the input check.
    TypeIntoCell(Form1->Jones1, jones, 1, 1, "0,273");
    EXPECT_EQ(Form1->Jones1->Cell(1, 1), "0,273");
    // A word brings the message and the cell is reset to zero, which it was.
    user.ExpectBox("Zadána chybná číselná hodnota!!");
    TypeIntoCell(Form1->Jones2, Find<QAbstractScrollArea>("Jones2"), 4, 2, "x");
    EXPECT_EQ(Form1->Jones2->Cell(4, 2), "0");

    auto* length = Find<QLineEdit>("delka");
    EXPECT_EQ(length->text(), "10");
    length->selectAll();
    QTest::keyClicks(length, "5");
    EXPECT_EQ(Form1->delka->Text(), "5");

    QTest::mouseClick(Find<QPushButton>("Vypocti"), Qt::LeftButton);
    ClickTab(Find<QTabWidget>("PageControl"), 1);
    auto* dgd = Find<QLabel>("Vysl1");
    EXPECT_TRUE(dgd->isVisible());
    // The start matrices give 7.1539 ps; over 5 km that is 1.4308 ps/km.
    EXPECT_EQ(dgd->text(), "7.1539");
    EXPECT_EQ(Find<QLabel>("Result")->text(), "1.4308");

    const QString shot = QCoreApplication::applicationDirPath() + "/polmera-window.png";
    EXPECT_TRUE(window->grab().save(shot)) << shot.toStdString();
}

// The largest count (all 230230 subsets in one bin) at the top of the count axis,
// and the value axis's ends: no label of the histogram page runs under the image,
// into another label or off the page.
TEST_F(PolmeraGuiTest, TheHistogramLabelsStayClearOfTheImageAndOfEachOther) {
    Form1->maxcet->SetCaption("230230");
    Form1->Min_cet->SetCaption("0,125");
    Form1->max_cet->SetCaption("0,145");
    ClickTab(Find<QTabWidget>("Stat_metoda"), 1);
    QWidget* page = WidgetOf(Form1->TabSheet3);
    QWidget* image = WidgetOf(Form1->hist_graf);
    ASSERT_TRUE(page && image);
    ASSERT_TRUE(image->isVisible());

    const QList<QLabel*> labels = page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(labels.size(), 6);
    for (QLabel* label : labels) {
        SCOPED_TRACE(label->text().toStdString());
        const QRect text(label->pos(), label->sizeHint());
        EXPECT_FALSE(text.intersects(image->geometry()));
        EXPECT_TRUE(page->rect().contains(text));
        for (QLabel* other : labels) {
            if (other == label) continue;
            EXPECT_FALSE(text.intersects(QRect(other->pos(), other->sizeHint()))) << other->text().toStdString();
        }
    }
}

}  // namespace
