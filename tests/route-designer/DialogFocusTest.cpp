// Where the focus is when the route designer's dialogs show: in the first field at
// every showing, whatever control the last showing ended in, and back in the
// catalogue window after it removed the route's last element.
#include "CatalogueFixture.h"
#include "route-designer/RouteStore.h"
#include "route-designer/Unit1.h"
#include "route-designer/Unit2.h"
#include "route-designer/Unit3.h"
#include "route-designer/Unit4.h"
#include "route-designer/Unit5.h"

namespace {

const auto Ld = Source("LD");
const auto Smf = Fibre("SMF", "0,2");

class DialogFocusTest;
using TAction = std::function<void()>;

struct DialogFocusCase {
    const char* Name;
    // Opens the dialog as the student does and runs the action while it is shown.
    std::function<void(DialogFocusTest&, const TAction&)> Open;
    std::function<TControl*()> First;      // has the focus at every showing
    std::function<TControl*()> Elsewhere;  // where the user leaves the focus
};

void PrintTo(const DialogFocusCase& c, std::ostream* os) { *os << c.Name; }

class DialogFocusTest : public CatalogueTest, public ::testing::WithParamInterface<DialogFocusCase> {
public:
    using CatalogueTest::Choose;
    using CatalogueTest::InCatalogueWindow;
    using CatalogueTest::InEditorToAdd;
    HookedUser& Script() { return User; }

    // Inside the catalogue window: the fibre's "Přidej", then the action in the dialog.
    void InLengthDialogToAdd(const TAction& action) {
        User.ExpectModal("Form4", [action](TForm&) { action(); });
        Choose(Form2->ComboBox2, "SMF");
        Form2->SpeedButton2->UserClick();
    }
};

const DialogFocusCase DialogFocusCases[] = {
    {"LengthDialogToAdd",
     [](DialogFocusTest& t, const TAction& action) { t.InCatalogueWindow([&] { t.InLengthDialogToAdd(action); }); },
     [] { return Form4->Edit1; }, [] { return Form4->Button1; }},
    {"LengthDialogToChange",
     [](DialogFocusTest& t, const TAction& action) {
         // A fibre of 5 km first, then only the changes of its length.
         if (RouteLast() == 0)
             t.InCatalogueWindow([&] {
                 t.InLengthDialogToAdd([] {
                     Form4->Edit1->UserSetText("5");
                     Form4->Button1->UserClick();
                 });
             });
         // A double click on the fibre's length.
         t.Script().ExpectModal("Form4", [action](TForm&) { action(); });
         Form1->seznam->UserSelectCell(1, 9);
         Form1->seznam->UserDblClick();
     },
     [] { return Form4->Edit1; }, [] { return Form4->Button2; }},
    {"EditorToAdd", [](DialogFocusTest& t, const TAction& action) { t.InCatalogueWindow([&] { t.InEditorToAdd(action); }); },
     [] { return Form3->ComboBox1; }, [] { return Form3->Edit10; }},
    {"EditorToChangeWithTheKindLocked",
     [](DialogFocusTest& t, const TAction& action) {
         t.InCatalogueWindow([&] {
             t.Script().ExpectModal("Form3", [action](TForm&) { action(); });
             DialogFocusTest::Choose(Form2->ComboBox1, "LD");
             Form2->SpeedButton6->UserClick();
         });
     },
     [] { return Form3->Edit1; }, [] { return Form3->Edit10; }},
    {"StudentDialog",
     [](DialogFocusTest& t, const TAction& action) {
         t.Script().ExpectModal("Form5", [action](TForm&) { action(); });
         Form1->ToolButton6->UserClick();
     },
     [] { return Form5->Edit1; }, [] { return Form5->Edit4; }},
};

TEST_P(DialogFocusTest, EveryShowingStartsInTheFirstField) {
    const DialogFocusCase& c = GetParam();
    StartWith({Ld, Smf});
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        int shown = 0;
        c.Open(*this, [&] {
            ++shown;
            EXPECT_TRUE(c.First()->Focused());
            c.Elsewhere()->UserEnter();  // the user tabs on
            EXPECT_TRUE(c.Elsewhere()->Focused());
        });
        EXPECT_EQ(shown, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogFocusTest, ::testing::ValuesIn(DialogFocusCases),
                         [](const auto& info) { return std::string(info.param.Name); });

using CatalogueFocusTest = CatalogueTest;

TEST_F(CatalogueFocusTest, RemovingTheRoutesLastElementGivesTheFocusBackToTheCatalogueWindow) {
    StartWith({Ld});
    InCatalogueWindow([&] {
        Choose(Form2->ComboBox1, "LD");
        Form2->SpeedButton1->UserClick();
        for (bool emptyRoute : {false, true}) {
            SCOPED_TRACE(emptyRoute ? "empty route" : "one element");
            Form1->SetFocus();  // wherever the focus went meanwhile
            if (emptyRoute) User.ExpectBox("Seznam je prázdný");
            Form2->ToolButton9->UserClick();
            EXPECT_TRUE(Form2->Active());
            EXPECT_EQ(RouteLast(), 0);
        }
    });
    EXPECT_TRUE(Form1->Active()) << "the main window has it again once the catalogue window closes";
}

}  // namespace
