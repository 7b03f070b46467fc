// The class library's behaviours that the programs rely on.
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"
#include "vcl/testing/ScriptedUser.h"
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Each test gets its own TestEnvironment, built as a member before SetUp runs, and then a form
// made through Application. In this environment that form is the first one made, so it becomes the
// main form, as the FormCreation test below checks.
struct Fixture : ::testing::Test {
    TestEnvironment env;
    TForm* form = nullptr;
    void SetUp() override { Application->CreateForm(form); }
};

using GridTest = Fixture;

// The grid keeps cells outside its column count. Cell (5, 0) is written while there are only 2
// columns, and going up to 7 columns and back down to 2 erases neither that cell nor (1, 3). A
// cell that was never written reads as an empty string.
TEST_F(GridTest, KeepsCellsBeyondItsColumnCountAndLoweringErasesNothing) {
    auto* grid = new TStringGrid(form, form);
    grid->SetColCount(2);
    grid->SetCell(5, 0, "5.");
    grid->SetCell(1, 3, "x");
    EXPECT_EQ(grid->Cell(5, 0), "5.");
    grid->SetColCount(7);
    grid->SetColCount(2);
    EXPECT_EQ(grid->Cell(5, 0), "5.");
    EXPECT_EQ(grid->Cell(1, 3), "x");
    EXPECT_EQ(grid->Cell(99, 99), "");
}

// Selection rectangles read Left, Top, Right, Bottom, so clicking cell (2, 5) gives {2, 5, 2, 5}.
// Column 0 holds label cells, so clicking it changes nothing. Dragging from (3, 7) to (1, 4) is
// put in order as {1, 4, 3, 7}.
TEST_F(GridTest, ClickSelectsOnlyNonFixedCellsAndDragSelectsARange) {
    auto* grid = new TStringGrid(form, form);
    grid->SetColCount(4);
    grid->SetRowCount(12);
    grid->UserSelectCell(2, 5);
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 5, 2, 5}));
    grid->UserSelectCell(0, 3);  // a label cell leaves the selection as it was
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 5, 2, 5}));
    grid->UserSelectRange(3, 7, 1, 4);
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 4, 3, 7}));
}

// The handler finds the cell already holding the new text. Closing the editor reports the last
// text a second time, so two edits give three calls: "-", "-0", "-0".
TEST_F(GridTest, EditingStoresTheTextBeforeTheEventAndReportsAgainOnClose) {
    auto* grid = new TStringGrid(form, form);
    grid->Options |= goEditing;
    std::vector<std::string> seen;
    grid->OnSetEditText = [&](TObject*, int c, int r, const std::string& v) {
        EXPECT_EQ(grid->Cell(c, r), v);
        seen.push_back(v);
    };
    grid->UserEditCell(1, 1, "-");
    grid->UserEditCell(1, 1, "-0");
    grid->UserEndEdit();
    EXPECT_EQ(seen, (std::vector<std::string>{"-", "-0", "-0"}));
}

// Options has no goEditing here, so the user's edit is dropped and the cell stays empty.
TEST_F(GridTest, WithoutEditingTheUserCannotChangeACell) {
    auto* grid = new TStringGrid(form, form);
    grid->UserEditCell(1, 1, "x");
    EXPECT_EQ(grid->Cell(1, 1), "");
}

using EditTest = Fixture;

// Only the first of the two SetText("10") calls raises OnChange, because the second changes
// nothing. The same holds for the two user edits to "105", so there are 2 changes in all.
TEST_F(EditTest, ProgramTextRaisesChangeExceptWhenUnchanged) {
    auto* edit = new TEdit(form, form);
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    edit->SetText("10");
    edit->SetText("10");
    edit->UserSetText("105");
    edit->UserSetText("105");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(edit->Text(), "105");
}

// Disabled controls ignore the user: the edit keeps its empty text and the button's OnClick never
// runs.
TEST_F(EditTest, DisabledControlIgnoresTheUser) {
    auto* edit = new TEdit(form, form);
    auto* button = new TButton(form, form);
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    edit->SetEnabled(false);
    button->SetEnabled(false);
    edit->UserSetText("x");
    button->UserClick();
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(clicks, 0);
}

// Setting the index from the program raises no OnSelect. Only the user's choice raises it, and
// that choice also sets Text to the chosen item.
TEST_F(EditTest, ComboIndexFromTheProgramRaisesNoSelection) {
    auto* combo = new TComboBox(form, form);
    combo->SetItems({"a", "b"});
    int selects = 0;
    combo->OnSelect = [&](TObject*) { ++selects; };
    combo->SetItemIndex(1);
    EXPECT_EQ(selects, 0);
    combo->UserChoose(0);
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(combo->Text(), "a");
}

// Both buttons sit on the same form, so checking b unchecks a. a's count of 1 comes from
// SetChecked, since the user's click on the already checked a adds nothing.
TEST_F(EditTest, RadioButtonClickOnTheSelectedOneDoesNothing) {
    auto* a = new TRadioButton(form, form);
    auto* b = new TRadioButton(form, form);
    int clicksA = 0, clicksB = 0;
    a->OnClick = [&](TObject*) { ++clicksA; };
    b->OnClick = [&](TObject*) { ++clicksB; };
    a->SetChecked(true);
    a->UserClick();
    b->UserClick();
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 1);
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
}

// CR LF, LF and CR each end a line. A line end at the very end of the text opens no empty last
// line, but an empty line between two line ends is kept.
TEST_F(EditTest, MemoSplitsOnEveryKindOfLineEnd) {
    auto* memo = new TMemo(form, form);
    memo->SetText("a\r\nb\nc\rd");
    EXPECT_EQ(memo->Lines(), (std::vector<std::string>{"a", "b", "c", "d"}));
    memo->SetText("a\r\n");
    EXPECT_EQ(memo->LineCount(), 1);
    memo->SetText("a\r\n\r\nb");
    EXPECT_EQ(memo->Lines(), (std::vector<std::string>{"a", "", "b"}));
}

using ApplicationTest = Fixture;

// The exception ends only this handler, after the count has gone up. It is shown as one error box
// whose caption is the application title, and a full stop is added to the message.
TEST_F(ApplicationTest, ExceptionInAUserEventIsShownAndEndsOnlyThatHandler) {
    auto* button = new TButton(form, form);
    int before = 0;
    button->OnClick = [&](TObject*) {
        ++before;
        throw EConvertError("'abc' is not a valid floating point value");
    };
    Application->SetTitle("Lurix");
    env.User().ExpectBox("'abc' is not a valid floating point value.");
    button->UserClick();
    EXPECT_EQ(before, 1);
    ASSERT_EQ(env.User().Boxes.size(), 1u);
    EXPECT_EQ(env.User().Boxes[0].Kind, TBoxKind::Error);
    EXPECT_EQ(env.User().Boxes[0].Caption, "Lurix");
    EXPECT_EQ(env.User().Boxes[0].Icon(), MB_ICONERROR);
}

// A full stop is added only when the last character's code is above that of '.'. So '!' and '.'
// itself get none, and an empty message stays empty.
TEST(ExceptionText, FullStopOnlyAfterACharacterAboveTheFullStop) {
    struct Row { const char* name; const char* message; const char* shown; };
    const Row rows[] = {
        {"letter", "Floating point overflow", "Floating point overflow."},
        {"quote", "'x' is not a valid floating point value", "'x' is not a valid floating point value."},
        {"already a stop", "Done.", "Done."},
        {"exclamation below the stop", "Error!", "Error!"},
        {"path ends in a letter", "Cannot create file a/b.bmp", "Cannot create file a/b.bmp."},
        {"empty", "", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(ExceptionBoxText(Exception(r.message)), r.shown);
    }
}

// With no title set, the title comes from the file name without its directory. The examples show
// "POLMERA.old.exe" cut at its first dot and cased as "Polmera". An explicit SetTitle replaces it.
TEST(ApplicationTitle, DefaultsToTheProgramFileName) {
    TApplication app;
    app.SetExeName("/opt/lab/POLMERA.old.exe");
    EXPECT_EQ(app.Title(), "Polmera");
    app.SetExeName("/opt/lab/Polmera");
    EXPECT_EQ(app.Title(), "Polmera");
    app.SetTitle("Lurix");
    EXPECT_EQ(app.Title(), "Lurix");
}

// The log entry is the form's Name, which is empty here, followed by whether the shared static
// self already points at this form when OnCreate runs.
struct OrderForm : TForm {
    static inline std::vector<std::string> log;
    explicit OrderForm(TComponent* owner) : TForm(owner) {
        OnCreate = [this](TObject*) { log.push_back(Name + (self == this ? " set" : " unset")); };
    }
    static inline OrderForm* self = nullptr;
};

// This test uses its own environment, so OrderForm::self is the first form made and becomes the
// main form. " set" in the first entry shows that CreateForm fills the caller's pointer before
// OnCreate runs.
TEST(FormCreation, PointerIsSetBeforeTheCreationHandlerAndTheFirstFormIsMain) {
    TestEnvironment env;
    OrderForm::log.clear();
    Application->CreateForm(OrderForm::self);
    OrderForm* second = nullptr;
    Application->CreateForm(second);
    ASSERT_EQ(OrderForm::log.size(), 2u);
    EXPECT_EQ(OrderForm::log[0], " set");
    EXPECT_EQ(Application->MainForm(), OrderForm::self);
    // self is a static shared by every test, so it is cleared here and no later test can find a
    // pointer to this environment's form.
    OrderForm::self = nullptr;
}

// Clicking a button whose ModalResult is mrOk inside the script closes the dialog with mrOk. A
// script that does nothing ends the modal loop with mrCancel.
TEST_F(ApplicationTest, ModalFormRunsTheScriptAndReturnsItsResult) {
    TForm* dialog = nullptr;
    Application->CreateForm(dialog);
    dialog->Name = "Form4";
    auto* ok = new TButton(dialog, dialog);
    ok->ModalResult = mrOk;
    env.User().ExpectModal("Form4", [&](TForm&) { ok->UserClick(); });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    env.User().ExpectModal("Form4", [&](TForm&) {});
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
}

// A dialog as the programs make them: a panel with a label and the first edit, a
// second edit, then a button, in that order of making.
struct FocusTest : Fixture {
    TForm* dialog = nullptr;
    TPanel* panel = nullptr;
    TLabel* label = nullptr;
    TEdit* first = nullptr;
    TEdit* second = nullptr;
    TButton* button = nullptr;
    // The order of making sets the tab order. The label and the first edit are children of the
    // panel, while the second edit and the button belong to the dialog directly. The dialog starts
    // hidden.
    void SetUp() override {
        Fixture::SetUp();
        Application->CreateForm(dialog);
        dialog->Name = "Form4";
        dialog->SetVisible(false);
        panel = new TPanel(dialog, dialog);
        label = new TLabel(dialog, panel);
        first = new TEdit(dialog, panel);
        second = new TEdit(dialog, dialog);
        button = new TButton(dialog, dialog);
    }
};

struct TabOrderCase {
    const char* Name;
    std::function<void(FocusTest&)> Change;
    std::function<TControl*(const FocusTest&)> Expected;
};

// A hidden or disabled panel takes its children out of the search, and an edit whose TabStop is
// false is skipped. The label never takes the focus, so once the three controls are disabled, no
// active control is chosen at all.
TEST_F(FocusTest, TheFirstControlOfTheTabOrderThatCanTakeTheFocusIsSelected) {
    auto first = [](const FocusTest& t) -> TControl* { return t.first; };
    auto second = [](const FocusTest& t) -> TControl* { return t.second; };
    auto button = [](const FocusTest& t) -> TControl* { return t.button; };
    const TabOrderCase cases[] = {
        {"InsideThePanelMadeFirst", [](FocusTest&) {}, first},
        {"FirstEditDisabled", [](FocusTest& t) { t.first->SetEnabled(false); }, second},
        {"PanelHidden", [](FocusTest& t) { t.panel->Hide(); }, second},
        {"PanelDisabledAndSecondHidden", [](FocusTest& t) { t.panel->SetEnabled(false); t.second->Hide(); }, button},
        {"NoTabStopOnTheEdits", [](FocusTest& t) { t.first->TabStop = t.second->TabStop = false; }, button},
        {"NothingEnabledButTheLabel",
         [](FocusTest& t) {
             for (TControl* c : std::initializer_list<TControl*>{t.first, t.second, t.button}) c->SetEnabled(false);
         },
         [](const FocusTest&) -> TControl* { return nullptr; }},
    };
    for (const TabOrderCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case starts from all controls enabled and shown, TabStops set and no active
        // control, so no change carries over from one case to the next.
        for (TControl* control : std::initializer_list<TControl*>{panel, this->first, this->second, this->button}) {
            control->SetEnabled(true);
            control->Show();
        }
        this->first->TabStop = this->second->TabStop = true;
        dialog->SetActiveControl(nullptr);
        c.Change(*this);
        dialog->SelectFirst();
        EXPECT_EQ(dialog->ActiveControl(), c.Expected(*this));
    }
}

// When the dialog closes, Application's active form goes back to nullptr, because no form was
// active before it opened.
TEST_F(FocusTest, AModalFormAlwaysShowsWithAFocusedControl) {
    env.User().ExpectModal("Form4", [&](TForm&) {
        EXPECT_TRUE(dialog->Active());
        EXPECT_TRUE(first->Focused()) << "the first of the tab order";
        button->UserEnter();  // the user tabs to the button
        EXPECT_TRUE(button->Focused());
    });
    dialog->ShowModal();
    EXPECT_FALSE(dialog->Active()) << "the form that had the focus before has it again";
    EXPECT_EQ(Application->ActiveForm(), nullptr);

    // The form keeps its active control while it is hidden, as long as it can take the focus.
    env.User().ExpectModal("Form4", [&](TForm&) { EXPECT_TRUE(button->Focused()); });
    // The second showing keeps the button focused. After the button is disabled, the third showing
    // falls back to the first edit in the tab order.
    dialog->ShowModal();
    button->SetEnabled(false);
    env.User().ExpectModal("Form4", [&](TForm&) { EXPECT_TRUE(first->Focused()); });
    dialog->ShowModal();

    // What the form's OnShow chooses stands.
    dialog->OnShow = [&](TObject*) { dialog->SetActiveControl(second); };
    env.User().ExpectModal("Form4", [&](TForm&) { EXPECT_TRUE(second->Focused()); });
    dialog->ShowModal();
}

// Each of these is refused with EInvalidOperation and leaves no active control: the disabled
// second edit, the first edit inside the hidden panel, and an edit that belongs to another form.
TEST_F(FocusTest, OnlyAControlOfTheFormThatCanTakeTheFocusBecomesActive) {
    const std::string refused = "Cannot focus a disabled or invisible window";
    TForm* other = nullptr;
    Application->CreateForm(other);
    auto* foreign = new TEdit(other, other);
    second->SetEnabled(false);
    panel->Hide();
    for (TControl* c : std::initializer_list<TControl*>{second, first, foreign}) {
        try {
            dialog->SetActiveControl(c);
            ADD_FAILURE() << "no refusal";
        } catch (const EInvalidOperation& e) {
            EXPECT_EQ(e.what(), refused);
        }
        EXPECT_EQ(dialog->ActiveControl(), nullptr);
    }
    // A hidden form cannot take the focus itself, but button->SetFocus still records the button as
    // its active control.
    EXPECT_THROW(dialog->SetFocus(), EInvalidOperation) << "the form is hidden";
    button->SetFocus();
    EXPECT_EQ(dialog->ActiveControl(), button) << "a hidden form may have an active control";
    EXPECT_FALSE(button->Focused()) << "but it has not the focus";

    // Deleting the active control leaves the form without one.
    delete button;
    EXPECT_EQ(dialog->ActiveControl(), nullptr);
}

// In the middle of the modal showing, giving the focus to the main form leaves the dialog's first
// edit unfocused. Focusing the dialog again restores it.
TEST_F(FocusTest, AFormGivenTheFocusIsTheActiveForm) {
    env.User().ExpectModal("Form4", [&](TForm&) {
        form->SetFocus();
        EXPECT_TRUE(form->Active());
        EXPECT_FALSE(first->Focused()) << "the dialog's control waits for its form";
        dialog->SetFocus();
        EXPECT_TRUE(dialog->Active());
        EXPECT_TRUE(first->Focused());
    });
    dialog->ShowModal();
}

// Scripted answers are used in order. A file name makes Execute return true and fills FileName,
// and std::nullopt makes it return false. The filter of each dialog is recorded.
TEST_F(ApplicationTest, FileDialogAnswersWithANameOrACancel) {
    auto* dialog = new TOpenDialog(form);
    dialog->Filter = "Optická trasa (*.trasa)|*.trasa";
    env.User().ExpectFile("a.trasa").ExpectFile(std::nullopt);
    EXPECT_TRUE(dialog->Execute());
    EXPECT_EQ(dialog->FileName, "a.trasa");
    EXPECT_FALSE(dialog->Execute());
    EXPECT_EQ(env.User().FileDialogs.at(0).Filter, "Optická trasa (*.trasa)|*.trasa");
}

// A box the script did not expect becomes a nonfatal test failure that carries the box's text.
TEST_F(ApplicationTest, AnUnexpectedBoxFailsTheTestWithItsText) {
    EXPECT_NONFATAL_FAILURE(Application->MessageBox("Seznam je prázdný", "", MB_ICONWARNING),
                            "Seznam je prázdný");
}

// The first call to Canvas gives an image with no picture a white bitmap of the image's bounds,
// 313 by 273, with a white brush and a black pen.
TEST_F(ApplicationTest, ImageWithoutPictureGetsAWhiteBitmapOfItsSize) {
    auto* image = new TImage(form, form);
    image->SetBounds(0, 0, 313, 273);
    TCanvas* canvas = image->Canvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(image->Picture().Bitmap()->Width(), 313);
    EXPECT_EQ(image->Picture().Bitmap()->Height(), 273);
    EXPECT_EQ(canvas->Pixel(100, 100), clWhite);
    EXPECT_EQ(canvas->Brush.Color, clWhite);
    EXPECT_EQ(canvas->Pen.Color, clBlack);
}

}  // namespace
