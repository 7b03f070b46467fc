// The real dialogs behind the interaction seam: message boxes with their icons,
// buttons and captions, file dialogs with the programs' filters, modal forms and
// the main loop. Each test acts inside the dialog from a queued call, as a user would.
#include "tests/qt/WidgetTestSupport.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "vcl/Windows.h"
#include "vcl/qt/QtConvert.h"
#include "vcl/qt/QtInteraction.h"
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <functional>

namespace {

// Runs the action once the dialog that is about to open waits for the user.
void WhenShown(std::function<void()> action) {
    // Queuing the call on the application object delays it until events are next processed.
    // Because the blocking call that follows (ShowBox, Execute, ShowModal or Run) starts its own
    // event loop, the action runs inside that loop while the dialog is open and waiting.
    QMetaObject::invokeMethod(qApp, std::move(action), Qt::QueuedConnection);
}

// Scans every top-level widget and returns the first visible message box. It returns nullptr when
// none is shown, and the caller reports that as a failure instead of dereferencing it.
QMessageBox* ShownBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    return nullptr;
}

// Routes the application's dialogs through a real QtInteraction rather than the scripted user. The
// title set here is what a box with an empty caption shows. TearDown first detaches the peers
// through the base fixture, then hands the interaction back to the environment's scripted user.
struct QtInteractionTest : FormFixture {
    QtInteraction qt;
    void SetUp() override {
        FormFixture::SetUp();
        Application->SetTitle("Lurix");
        Application->SetInteraction(&qt);
    }
    void TearDown() override {
        FormFixture::TearDown();
        Application->SetInteraction(&env.User());
    }
};

// One message box scenario. `flags` holds the MB_ bits passed in, `icon`, `buttons`, `title` and
// `modality` are what the box must show, `press` is the button the queued action clicks, and
// `answer` is the ID that ShowBox must return for it.
struct BoxCase {
    const char* name;
    TBoxKind kind;
    const char* text;
    const char* caption;
    unsigned flags;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton press;
    int answer;
    const char* title;  // an empty caption shows the program's title
    Qt::WindowModality modality;
};

// For example, RefusalWithoutCaption passes an empty caption, so the box shows "Lurix", the title
// SetUp gave the application. Only the ownerless question is expected to be non-modal.
const BoxCase BoxCases[] = {
    {"RefusalWithoutCaption", TBoxKind::Application, "nelze otevrit", "", MB_OK | MB_ICONWARNING,
     QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, IDOK, "Lurix", Qt::ApplicationModal},
    {"NoticeWithCaption", TBoxKind::Application, "Uloženo", "Informace", MB_OK | MB_ICONINFORMATION,
     QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok, IDOK, "Informace", Qt::ApplicationModal},
    {"QuestionAnsweredYes", TBoxKind::OwnerlessQuestion, "Opravdu chcete vymazat celou optickou trasu ?", "Dotaz",
     MB_YESNO | MB_ICONQUESTION, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, IDYES,
     "Dotaz", Qt::NonModal},
    {"QuestionAnsweredNo", TBoxKind::OwnerlessQuestion, "Opravdu chcete vymazat celou optickou trasu ?", "Dotaz",
     MB_YESNO | MB_ICONQUESTION, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, IDNO,
     "Dotaz", Qt::NonModal},
    {"SimpleMessageHasNoIcon", TBoxKind::SimpleMessage, "Vybraný soubor obsahuje neplatna data!!\r\nVýpočet přerušen.",
     "Polmera", MB_OK, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, IDOK, "Polmera", Qt::ApplicationModal},
    {"ErrorBox", TBoxKind::Error, "'abc' is not a valid floating point value.", "Lurix", MB_OK | MB_ICONERROR,
     QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, IDOK, "Lurix", Qt::ApplicationModal},
};

// Gives each parameter its case name in gtest output, rather than a dump of the struct's bytes.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

struct BoxTest : QtInteractionTest, ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxTest, ShowsTheIconButtonsAndCaptionAndReturnsThePressedButton) {
    const BoxCase& c = GetParam();
    Show();
    // Proves that the queued action actually found a box. Without it, a ShowBox that returned the
    // expected answer without ever showing a box would pass.
    bool seen = false;
    WhenShown([&] {
        QMessageBox* box = ShownBox();
        if (!box) return ADD_FAILURE() << "no box is shown";
        seen = true;
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->standardButtons(), c.buttons);
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(box->text(), QtMultiLineText(c.text)) << "line ends as Qt writes them";
        EXPECT_EQ(box->windowModality(), c.modality);
        // Wide enough for the whole caption in a bold title beside the icon and three buttons.
        QFont title = box->font();
        title.setBold(true);
        EXPECT_GE(box->width(), QFontMetrics(title).horizontalAdvance(box->windowTitle()) + 4 * 20);
        // The click closes the box and ends its loop. ShowBox then maps the pressed button to a
        // dialog ID, for example QMessageBox::No to IDNO.
        QTest::mouseClick(box->button(c.press), Qt::LeftButton);
    });
    EXPECT_EQ(qt.ShowBox({c.kind, c.text, c.caption, c.flags}), c.answer);
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxTest, ::testing::ValuesIn(BoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FilterCase {
    const char* name;
    const char* filter;
    const char* expected;
};

// Each "description|pattern" pair becomes one Qt name filter, and pairs are joined with ";;". A
// description that already names its pattern is kept as it is; otherwise the pattern is appended
// in parentheses, with ";" between patterns turned into spaces. An empty filter gives an empty
// string.
TEST(QtFileFilter, TurnsDescriptionAndPatternPairsIntoQtsNameFilters) {
    const FilterCase cases[] = {
        {"DescriptionNamesItsPattern", "Komponenty (*.komp)|*.komp", "Komponenty (*.komp)"},
        {"PlainDescription", "Textový soubor|*.txt", "Textový soubor (*.txt)"},
        {"TwoEntriesSeveralPatterns", "Obrázky|*.bmp;*.gif|Vše|*.*", "Obrázky (*.bmp *.gif);;Vše (*.*)"},
        {"NoFilter", "", ""},
    };
    for (const FilterCase& c : cases) EXPECT_EQ(QtFileFilter(c.filter), QString::fromUtf8(c.expected)) << c.name;
}

// Strips a leading "*" and ".", so "*.trasa" becomes "trasa". A bare suffix or an empty one passes
// through unchanged.
TEST(QtDefaultSuffix, DropsTheWildcardAndTheDot) {
    const FilterCase cases[] = {
        {"WildcardAndDot", "*.trasa", "trasa"}, {"Dot", ".komp", "komp"}, {"Bare", "txt", "txt"}, {"None", "", ""}};
    for (const FilterCase& c : cases) EXPECT_EQ(QtDefaultSuffix(c.filter), QString::fromUtf8(c.expected)) << c.name;
}

// `defaultExt` is given with its wildcard, as the programs write it. `typed` carries no extension,
// so `chosen` is `typed` completed by `suffix`; for example "trasa1" becomes "trasa1.trasa".
struct FileDialogCase {
    const char* name;
    bool save;
    const char* filter;
    const char* defaultExt;
    const char* nameFilter;
    const char* suffix;
    const char* typed;
    const char* chosen;  // below the working directory
};

const FileDialogCase FileDialogCases[] = {
    {"SaveRoute", true, "Optická trasa (*.trasa)|*.trasa", "*.trasa", "Optická trasa (*.trasa)", "trasa", "trasa1",
     "trasa1.trasa"},
    {"OpenCatalogue", false, "Komponenty (*.komp)|*.komp", "*.komp", "Komponenty (*.komp)", "komp", "stdkmp",
     "stdkmp.komp"},
};

void PrintTo(const FileDialogCase& c, std::ostream* os) { *os << c.name; }

struct FileDialogTest : QtInteractionTest, ::testing::WithParamInterface<FileDialogCase> {};

// Without a desktop (the offscreen platform) Qt's own dialog shows, with the
// settings a desktop's dialog gets too.
TEST_P(FileDialogTest, ShowsTheFilterAndFolderAndAddsTheDefaultExtension) {
    const FileDialogCase& c = GetParam();
    // Gives the open case an existing file to pick, named without its extension.
    env.WriteFile("stdkmp.komp", "");
    TSaveDialog save(form);
    TOpenDialog open(form);
    // Both dialogs are built, but only the one the case selects is set up and executed. Binding
    // the save dialog to a TOpenDialog reference relies on it deriving from TOpenDialog.
    TOpenDialog& dialog = c.save ? save : open;
    dialog.Filter = c.filter;
    dialog.DefaultExt = c.defaultExt;
    Show();
    WhenShown([&] {
        auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!fd) return ADD_FAILURE() << "no file dialog is shown";
        EXPECT_TRUE(fd->testOption(QFileDialog::DontUseNativeDialog)) << "Qt's own dialog";
        EXPECT_EQ(fd->acceptMode(), c.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        EXPECT_EQ(fd->nameFilters(), QStringList{QString::fromUtf8(c.nameFilter)});
        EXPECT_EQ(fd->defaultSuffix(), QString::fromUtf8(c.suffix));
        // The expected FileName is built from env.Dir(), so the dialog must open in the working
        // directory for the chosen path to match.
        EXPECT_EQ(fd->directory().absolutePath(), QDir::currentPath());
        auto* name = fd->findChild<QLineEdit*>("fileNameEdit");
        // The dialog is rejected before returning, so that Execute comes back instead of waiting
        // for input that will never come.
        if (!name) {
            fd->reject();
            return ADD_FAILURE() << "no file name field";
        }
        QTest::keyClicks(name, c.typed);
        QTest::keyClick(name, Qt::Key_Return);
        // If Return did not accept the name, the dialog is rejected so the test cannot hang.
        // Execute then returns false and the ASSERT below stops the test.
        if (fd->isVisible()) {
            fd->reject();
            ADD_FAILURE() << "the dialog did not take the name";
        }
    });
    // An ASSERT, so the cancellation pass never runs after a failed first pass.
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, env.Dir() + "/" + c.chosen);

    // Closing the dialog without accepting a name is a cancel, so the second Execute must return
    // false.
    WhenShown([] {
        if (QWidget* fd = QApplication::activeModalWidget()) fd->close();
    });
    EXPECT_FALSE(dialog.Execute()) << "cancelled";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, FileDialogTest, ::testing::ValuesIn(FileDialogCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Builds a bsDialog form whose button carries mrOk, then shows the main form. The dialog therefore
// has a main window to be parented to.
struct ModalFormTest : QtInteractionTest {
    TForm* dialog = nullptr;
    TButton* ok = nullptr;
    void SetUp() override {
        QtInteractionTest::SetUp();
        Application->CreateForm(dialog);
        dialog->Name = "Form4";
        dialog->SetCaption("Zadej délku vlákna");
        dialog->SetClientSize(250, 100);
        dialog->BorderStyle = bsDialog;
        dialog->Position = poScreenCenter;
        ok = new TButton(dialog, dialog);
        ok->Name = "Button1";
        ok->SetCaption("Ok");
        ok->ModalResult = mrOk;
        ok->SetBounds(80, 60, 75, 25);
        Show();
    }
    // Ends the showing whatever happened, so a failing test cannot hang.
    void EndIfStillShown() {
        // Acts only while the form is still modal with no result. Setting a result ends the modal
        // loop, so ShowModal returns and the failure is reported instead of blocking.
        if (dialog->Modal() && dialog->ModalResult() == mrNone) {
            ADD_FAILURE() << "the modal form is still shown";
            dialog->SetModalResult(mrAbort);
        }
    }
    // The result this fixture uses to force the modal showing to end.
    static constexpr int mrAbort = 3;
};

TEST_F(ModalFormTest, TheFormsButtonEndsTheModalShowing) {
    WhenShown([&] {
        QWidget* w = FormWindow(*dialog);
        EXPECT_EQ(QApplication::activeModalWidget(), w) << "the other windows wait";
        EXPECT_EQ(w->parentWidget(), window) << "it belongs to the main window";
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Zadej délku vlákna"));
        QTest::mouseClick(w->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        EndIfStillShown();
    });
    // The button's ModalResult becomes the return value, and the window is hidden once the showing
    // ends.
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_FALSE(FormWindow(*dialog)->isVisible());
}

TEST_F(ModalFormTest, TheCloseBoxEndsTheModalShowingAsCancel) {
    WhenShown([&] {
        // The close box gives mrCancel. Because this form is not the main form, the application
        // keeps running.
        FormWindow(*dialog)->close();
        EndIfStillShown();
    });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_FALSE(Application->Terminated()) << "only the main form ends the program";
}

TEST_F(QtInteractionTest, TheMessageLoopRunsUntilTheMainFormIsClosed) {
    WhenShown([&] {
        EXPECT_TRUE(FormWindow(*form)->isVisible());
        FormWindow(*form)->close();
    });
    // Run blocks until the queued action closes the main form. Only then is the application marked
    // as terminated.
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
}

}  // namespace
