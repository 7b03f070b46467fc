// The focus on screen: the control the form makes active takes the keyboard, an edit
// entered so has its text selected, and the user's own focus moves reach the form.
#include "tests/qt/WidgetTestSupport.h"
#include "vcl/StdCtrls.h"
#include <QLineEdit>
#include <QPushButton>

namespace {

// SetUp makes two edits and a button in that order, which is also the tab order checked below, and
// makes the form the application's active form.
struct FocusPeersTest : FormFixture {
    TEdit* length = nullptr;
    TEdit* note = nullptr;
    TButton* ok = nullptr;
    void SetUp() override {
        FormFixture::SetUp();
        length = Make<TEdit>("Edit1", 10, 10);
        note = Make<TEdit>("Edit2", 10, 40);
        ok = new TButton(form, form);
        ok->Name = "Button1";
        ok->SetBounds(10, 70, 75, 25);
        Application->SetActiveForm(form);
    }
    // Each control made here gets the form as owner and parent and a 120 by 21 box at the given
    // place.
    template <class T> T* Make(const char* name, int left, int top) {
        auto* c = new T(form, form);
        c->Name = name;
        c->SetBounds(left, top, 120, 21);
        return c;
    }
};

TEST_F(FocusPeersTest, TheProgramsFocusReachesTheWidgetAndTypingReplacesTheEditsText) {
    length->SetText("12,5");
    Show();
    ok->SetFocus();
    EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>("Button1"));
    length->SetFocus();
    auto* line = Find<QLineEdit>("Edit1");
    ASSERT_EQ(QApplication::focusWidget(), line);
    // Focus given by the program selects the edit's whole text, "12,5".
    EXPECT_EQ(line->selectedText(), "12,5") << "entered by the program's focus";
    // The typed key replaces the selection, so the control's text becomes "7" rather than "12,57".
    QTest::keyClicks(QApplication::focusWidget(), "7");
    EXPECT_EQ(length->Text(), "7");

    // Without its automatic selection the edit keeps its caret.
    note->SetText("abc");
    // With AutoSelect off, focus set by the program must leave no text selected.
    note->AutoSelect = false;
    note->SetFocus();
    EXPECT_FALSE(Find<QLineEdit>("Edit2")->hasSelectedText());
}

TEST_F(FocusPeersTest, TheUsersTabAndClickTellTheFormWhichControlHasTheFocus) {
    Show();
    length->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab goes from Edit1 to Edit2 and then to Button1, and each move must update the form's
    // ActiveControl.
    EXPECT_EQ(form->ActiveControl(), note) << "the tab order is the order of making";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(form->ActiveControl(), ok);
    QTest::mouseClick(Find<QLineEdit>("Edit1"), Qt::LeftButton);
    EXPECT_EQ(form->ActiveControl(), length);
    EXPECT_TRUE(length->Focused());
}

TEST_F(FocusPeersTest, AFormGivenTheFocusComesBackWithItsActiveControl) {
    Show();
    note->SetFocus();
    QWidget other;
    other.show();
    // Another top-level window takes activation, so the form's window has to be activated again
    // rather than just keep its focus.
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->SetFocus();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    // Reactivation restores Edit2, the control that held focus before the form lost activation.
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>("Edit2"));
}

}  // namespace
