// Forms, page controls, tool bars, images and status bars on screen.
#include "tests/qt/WidgetTestSupport.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"
#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

using ContainerPeersTest = FormFixture;

// After Show the native window must carry the caption and client size, and bsSingle must pin the
// size so that minimumSize equals maximumSize. BorderIcons without biMaximize must drop the
// maximise hint and keep minimise, and clLime must reach the window palette as pure green (0, 255,
// 0).
TEST_F(ContainerPeersTest, AFixedDialogBorderHasItsClientSizeAndNoMaximiseBox) {
    form->SetCaption("Seznam komponent");
    form->SetClientSize(863, 343);
    form->BorderStyle = bsSingle;
    form->BorderIcons = biSystemMenu | biMinimize;
    form->SetColor(clLime);
    Show();
    EXPECT_EQ(window->windowTitle(), "Seznam komponent");
    EXPECT_EQ(window->size(), QSize(863, 343));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0, 255, 0));

    // A caption set after the window is shown must update the title at once, with the non-ASCII
    // letter arriving through UTF-8.
    form->SetCaption("Graf útlumu");
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Graf útlumu"));
}

// A form with wsMaximized must open maximised, and closing its native window must run OnClose once
// and then end the application.
TEST_F(ContainerPeersTest, TheMainWindowOpensMaximisedAndItsCloseBoxAsksTheForm) {
    form->WindowState = wsMaximized;
    int closes = 0;
    form->OnClose = [&](TObject*) { ++closes; };
    window = ShowFormWindow(*form, false);
    EXPECT_TRUE(window->isMaximized());

    // Closing goes through the native window rather than the form, so the count and the Terminated
    // flag show that the window passes the close on to the form.
    window->close();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(Application->Terminated()) << "closing the main form ends the program";
}

// The page control is aligned to the whole client area and holds three sheets. Only a tab chosen
// by the user fires OnChange, and a disabled control refuses changes made on the tab widget.
TEST_F(ContainerPeersTest, ATabTheUserPicksBecomesTheActivePageAndTheProgramsPickShows) {
    auto* pages = new TPageControl(form, form);
    pages->Name = "PageControl1";
    pages->SetAlign(alClient);
    TTabSheet* sheets[3];
    const char* captions[] = {"Metoda Monte Carlo", "JME metoda", "O programu"};
    for (int i = 0; i < 3; ++i) {
        // Pages are added in order, so their tab indexes are 0, 1 and 2 and match the captions
        // array.
        sheets[i] = pages->AddPage(new TTabSheet(form, pages));
        sheets[i]->Name = "Sheet" + std::to_string(i);
        sheets[i]->SetCaption(captions[i]);
    }
    auto* label = new TLabel(form, sheets[1]);
    label->Name = "Label1";
    label->SetCaption("Délka optického vlákna [km]:");
    label->SetBounds(12, 20, 140, 13);
    int changes = 0;
    pages->OnChange = [&](TObject*) { ++changes; };
    Show();
    auto* tabs = Find<QTabWidget>("PageControl1");
    EXPECT_EQ(tabs->geometry(), window->rect()) << "aligned to the whole client area";
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(1), "JME metoda");
    EXPECT_EQ(tabs->currentIndex(), 0);

    // The click lands at the centre of tab 1's rectangle, so it is a real user pick and must both
    // switch ActivePage and fire OnChange once.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    EXPECT_EQ(pages->ActivePage(), sheets[1]);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Find<QLabel>("Label1")->isVisible());

    // Setting the page from code must move the tab widget to index 2 while the change counter
    // stays at 1.
    pages->SetActivePage(sheets[2]);
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(changes, 1) << "the program's choice raises no event";

    // A disabled page control keeps its page whatever the tabs do.
    pages->SetEnabled(false);
    // The index is forced on the widget itself; the control must keep sheets[2] and return the
    // widget to index 2.
    tabs->setCurrentIndex(0);
    EXPECT_EQ(pages->ActivePage(), sheets[2]);
    EXPECT_EQ(tabs->currentIndex(), 2);
}

// The helpers parent each new button to bar, so bar has to be created before they are called, and
// creation order sets the buttons' order on the bar.
struct ToolBarTest : FormFixture {
    TToolBar* bar = nullptr;
    TToolButton* Button(const char* name, const char* hint, int image) {
        auto* b = new TToolButton(form, bar);
        b->Name = name;
        b->SetHint(hint);
        b->ImageIndex = image;
        return b;
    }
    // A separator takes the width given to it rather than a button's width.
    TToolButton* Separator(const char* name, int width) {
        auto* b = new TToolButton(form, bar);
        b->Name = name;
        b->Style = tbsSeparator;
        b->SetWidth(width);
        return b;
    }
};

TEST_F(ToolBarTest, ButtonsStandInOrderWithTheirHintsIconsAndSeparators) {
    auto* images = new TImageList(form);
    // The third name matches no theme icon, which tests the fallback icon for button ImageIndex 2.
    images->IconNames = {"document-new", "document-open", "no-such-icon-anywhere"};
    bar = new TToolBar(form, form);
    bar->Name = "ToolBar1";
    bar->Images = images;
    bar->SetBounds(0, 0, 400, 26);
    bar->SetAlign(alTop);
    TToolButton* first = Button("ToolButton1", "Nová optická trasa", 0);
    Separator("ToolButton4", 28);
    TToolButton* third = Button("ToolButton7", "Protokol", 2);
    int clicks = 0;
    third->OnClick = [&](TObject*) { ++clicks; };
    // The button is disabled before Show, so the peer must be created already disabled.
    third->SetEnabled(false);
    Show();

    auto* one = Find<QToolButton>("ToolButton1");
    auto* seven = Find<QToolButton>("ToolButton7");
    EXPECT_EQ(one->toolTip(), QString::fromUtf8("Nová optická trasa"));
    // Each button is 23 by 22 at y = 2. The separator follows at 23 with its 28 pixels, so the
    // next button starts at 23 + 28 = 51.
    EXPECT_EQ(one->geometry(), QRect(0, 2, 23, 22));
    EXPECT_EQ(Find<QWidget>("ToolButton4")->geometry(), QRect(23, 2, 28, 22)) << "the separator's own width";
    EXPECT_EQ(seven->geometry(), QRect(51, 2, 23, 22));
    EXPECT_FALSE(one->icon().isNull());
    EXPECT_FALSE(seven->icon().isNull()) << "a name no theme has falls back to a standard icon";
    EXPECT_EQ(Find<QWidget>("ToolBar1")->geometry(), QRect(0, 0, 400, 26));

    EXPECT_FALSE(seven->isEnabled());
    QTest::mouseClick(seven, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
    third->SetEnabled(true);
    QTest::mouseClick(seven, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);

    first->SetVisible(false);
    // With the first button hidden, the separator moves to x 0 and the button after it to 0 + 28 =
    // 28.
    EXPECT_EQ(seven->x(), 28) << "the buttons close up";
}

// The client area is 632 by 453. The alBottom status bar of height 19 takes rows 434 to 452, and
// the alClient image keeps the remaining 632 by 434, the same bounds it is given here.
struct ZoomWindowTest : FormFixture {
    TStatusBar* status = nullptr;
    TImage* image = nullptr;
    void SetUp() override {
        FormFixture::SetUp();
        form->SetClientSize(632, 453);
        status = new TStatusBar(form, form);
        status->Name = "StatusBar1";
        status->SetAlign(alBottom);
        status->SetHeight(19);
        image = new TImage(form, form);
        image->Name = "utlum";
        image->SetAlign(alClient);
        image->SetBounds(0, 0, 632, 434);
    }
};

TEST_F(ZoomWindowTest, TheStatusBarTakesTheBottomAndTheImageTheRest) {
    Show();
    EXPECT_EQ(Find<QStatusBar>("StatusBar1")->geometry(), QRect(0, 434, 632, 19));
    EXPECT_EQ(Find<QWidget>("utlum")->geometry(), QRect(0, 0, 632, 434));
    // Simple text must show in a QLabel inside the QStatusBar, unchanged, decimal commas included.
    status->SetSimpleText("x = 12,5 km   y = -3,2 dB");
    auto* text = Find<QStatusBar>("StatusBar1")->findChild<QLabel*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "x = 12,5 km   y = -3,2 dB");
}

TEST_F(ZoomWindowTest, TheMouseIsReportedInTheImagesPixels) {
    std::vector<std::pair<int, int>> moves;
    image->OnMouseMove = [&](TObject*, unsigned, int x, int y) { moves.emplace_back(x, y); };
    Show();
    // A move to (100, 50) in the image widget must arrive in OnMouseMove as (100, 50), with no
    // offset from the form or the status bar.
    QTest::mouseMove(Find<QWidget>("utlum"), QPoint(100, 50));
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back(), std::make_pair(100, 50));
}

TEST_F(ZoomWindowTest, TheImageShowsItsPictureUnscaledOrStretched) {
    Show();
    TCanvas* canvas = image->Canvas();
    canvas->Brush.Color = clBlue;
    canvas->FillRect(Rect(0, 0, 10, 10));
    auto* widget = Find<QWidget>("utlum");
    QImage shot = widget->grab().toImage();
    // Pixel (5, 5) lies inside the 10 by 10 fill and (15, 15) outside it, where the image shows
    // white.
    EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(0, 0, 255)) << "drawn on the canvas, shown at once";
    EXPECT_EQ(QColor(shot.pixel(15, 15)), QColor(255, 255, 255));

    // A picture of 10 x 10 blue pixels stretched over the whole area.
    TBitmap small(10, 10);
    small.Canvas()->Brush.Color = clBlue;
    small.Canvas()->FillRect(Rect(0, 0, 10, 10));
    image->Stretch = true;
    image->Picture().Assign(&small);
    shot = widget->grab().toImage();
    // Stretched over 632 by 434, the 10 by 10 blue bitmap also covers far pixel (600, 400).
    EXPECT_EQ(QColor(shot.pixel(600, 400)), QColor(0, 0, 255));
}

}  // namespace
