// The student dialog, the four labels it writes, and "Protokol" when a name is missing.
#include "ProtocolFixture.h"
#include <functional>

namespace {

// The warning text that Protokol shows before it opens the student dialog.
const std::string NamesMissing = "Nejsou vyplněny požadované údaje v okně student";

// The order is first name, surname, date and group, the same order TypeStudent fills Edit1 to
// Edit4.
std::vector<std::string> Labels() {
    return {Form1->Label7->Caption(), Form1->Label6->Caption(), Form1->Label10->Caption(),
            Form1->Label11->Caption()};
}

using StudentDialogTest = ProtocolTest;

TEST_F(StudentDialogTest, ConfirmWritesTheFourLabelsAndClosesTheDialog) {
    // The labels start empty.
    EXPECT_EQ(Labels(), std::vector<std::string>(4, ""));
    User.ExpectModal("Form5", [](TForm& form) {
        EXPECT_EQ(form.Caption(), "Student");
        TypeStudent("Jan", "Novák", "12. 3. 2007", "F-12");
        Form5->SpeedButton1->UserClick();
        // Confirming sets a modal result, which ends the dialog.
        EXPECT_NE(form.ModalResult(), mrNone);
    });
    Form1->ToolButton6->UserClick();
    EXPECT_EQ(User.ModalForms, std::vector<std::string>{"Form5"});
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Jan", "Novák", "12. 3. 2007", "F-12"}));
    EXPECT_TRUE(User.Boxes.empty());

    // The edits keep their texts for the next showing; an emptied one empties its label.
    User.ExpectModal("Form5", [](TForm&) {
        EXPECT_EQ(Form5->Edit1->Text(), "Jan");
        EXPECT_EQ(Form5->Edit4->Text(), "F-12");
        Form5->Edit3->UserSetText("");
        Form5->SpeedButton1->UserClick();
    });
    Form1->ToolButton6->UserClick();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Jan", "Novák", "", "F-12"}));
}

TEST_F(StudentDialogTest, ClosingTheDialogOtherwiseCopiesNothing) {
    EnterStudent("Jan", "Novák", "12. 3. 2007", "F-12");
    // Typing without confirming changes only the edits, which keep "Eva" after the dialog closes.
    User.ExpectModal("Form5", [](TForm&) { TypeStudent("Eva", "Malá", "", ""); });  // then its close box
    Form1->ToolButton6->UserClick();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Jan", "Novák", "12. 3. 2007", "F-12"}));
    EXPECT_EQ(Form5->Edit1->Text(), "Eva");
}

struct ProtokolCase {
    const char* Name;
    std::array<std::string, 2> Confirmed;  // first name and surname confirmed before; none when both empty
    bool Warned;                           // the message and the dialog come first
    std::function<void()> InDialog;        // what the user does in the dialog then
    std::string Names;                     // the page's name line, or empty when no page is written
};

void PrintTo(const ProtokolCase& c, std::ostream* os) { *os << c.Name; }

class ProtokolButtonTest : public ProtocolTest, public ::testing::WithParamInterface<ProtokolCase> {};

TEST_P(ProtokolButtonTest, AMissingNameBringsTheMessageAndTheDialogFirst) {
    const ProtokolCase& c = GetParam();
    DrawRoute();
    // The student is entered only when the case has a confirmed name, so both empty means the
    // labels stay blank.
    if (!c.Confirmed[0].empty() || !c.Confirmed[1].empty()) EnterStudent(c.Confirmed[0], c.Confirmed[1]);
    if (c.Warned) {
        User.ExpectBox(NamesMissing);
        User.ExpectModal("Form5", [&](TForm&) { c.InDialog(); });
    }
    // The clear makes the check below count only windows opened by the Protokol click.
    User.ModalForms.clear();
    Form1->ToolButton7->UserClick();

    if (c.Warned) {
        ASSERT_EQ(User.Boxes.size(), 1u);
        EXPECT_EQ(User.Boxes[0].Kind, TBoxKind::Application);
        EXPECT_EQ(User.Boxes[0].Caption, "");
        EXPECT_EQ(User.Boxes[0].Icon(), unsigned(MB_ICONWARNING));
        EXPECT_EQ(User.Boxes[0].Buttons(), unsigned(MB_OK));
        EXPECT_EQ(User.ModalForms, std::vector<std::string>{"Form5"});
    } else {
        EXPECT_TRUE(User.Boxes.empty());
        EXPECT_TRUE(User.ModalForms.empty());
    }
    // A page is written, and one document opened, only when the case expects a name line.
    EXPECT_EQ(PageWritten(), !c.Names.empty());
    EXPECT_EQ(User.OpenedDocuments.size(), c.Names.empty() ? 0u : 1u);
    if (c.Names.empty()) return;
    const std::vector<std::string> lines = PageLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.Names), lines.end()) << c.Names;
}

// Types both names and confirms, which also copies them to the labels.
void TypeNamesAndConfirm() {
    Form5->Edit1->UserSetText("Jan");
    Form5->Edit2->UserSetText("Novák");
    Form5->SpeedButton1->UserClick();
}
// Types both names and leaves by the close box, so the labels keep what they had.
void TypeNamesAndClose() {
    Form5->Edit1->UserSetText("Jan");
    Form5->Edit2->UserSetText("Novák");
}
void CloseAsItIs() {}

// Judging by the cases, a page is written only if both dialog edits hold text when the dialog
// ends. Its name line takes the labels, where an empty label prints as "neuvedeno".
INSTANTIATE_TEST_SUITE_P(
    Names, ProtokolButtonTest,
    ::testing::Values(
        // Date and group are not needed.
        ProtokolCase{"NamesOnTheWindow", {"Jan", "Novák"}, false, nullptr, NameLine("Jan Novák")},
        ProtokolCase{"NamesConfirmedInTheDialog", {"", ""}, true, TypeNamesAndConfirm, NameLine("Jan Novák")},
        // The dialog's edits decide: the page is written, the labels stay empty.
        ProtokolCase{"NamesTypedButTheDialogClosed", {"", ""}, true, TypeNamesAndClose,
                     NameLine("neuvedeno neuvedeno")},
        ProtokolCase{"DialogClosedEmpty", {"", ""}, true, CloseAsItIs, ""},
        ProtokolCase{"FirstNameStillMissing", {"", "Novák"}, true, CloseAsItIs, ""},
        ProtokolCase{"SurnameTypedButNotConfirmed", {"Jan", ""}, true,
                     [] { Form5->Edit2->UserSetText("Novák"); }, NameLine("Jan neuvedeno")}),
    [](const auto& info) { return std::string(info.param.Name); });

// Date and group labels that are empty show on the page as "neuvedeno" and do not stop the page.
TEST_F(StudentDialogTest, AnEmptyDateAndGroupAreNotStated) {
    DrawRoute();
    EnterStudent("Jan", "Novák");
    Form1->ToolButton7->UserClick();
    const std::vector<std::string> lines = PageLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), DateLine("neuvedeno")), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), GroupLine("neuvedeno")), lines.end());
}

}  // namespace
