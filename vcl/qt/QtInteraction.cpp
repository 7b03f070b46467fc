#include "vcl/qt/QtInteraction.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/Windows.h"
#include "vcl/qt/Peers.h"
#include "vcl/qt/QtConvert.h"
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QUrl>

namespace {

constexpr int IDABORT = 3, IDRETRY = 4, IDIGNORE = 5;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x2, MB_RETRYCANCEL = 0x5;

QMessageBox::Icon BoxIcon(unsigned flags) {
    switch (flags & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons BoxButtons(unsigned flags) {
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_ABORTRETRYIGNORE: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    case MB_RETRYCANCEL: return QMessageBox::Retry | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
    }
}

int BoxResult(QMessageBox::StandardButton b) {
    switch (b) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Abort: return IDABORT;
    case QMessageBox::Retry: return IDRETRY;
    case QMessageBox::Ignore: return IDIGNORE;
    default: return IDCANCEL;
    }
}

// The window a box or dialog belongs to: the modal one if any, else the active one,
// else the main form's.
QWidget* OwnerWindow() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    if (Application && Application->MainForm()) {
        QWidget* w = FormWindow(*Application->MainForm());
        if (w && w->isVisible()) return w;
    }
    return nullptr;
}

// The room a title bar takes besides its caption: the window icon and up to three buttons.
constexpr int TitleBarExtras = 100;

// The platform widens a box to show its whole caption; a short text would leave
// the title bar too narrow for it.
void FitCaption(QMessageBox& mb, const QString& caption) {
    auto* grid = qobject_cast<QGridLayout*>(mb.layout());
    if (!grid || caption.isEmpty()) return;
    QFont title = mb.font();
    title.setBold(true);
    const int width = QFontMetrics(title).horizontalAdvance(caption) + TitleBarExtras;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

void CentreOnScreen(QWidget* w) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    w->ensurePolished();
    w->adjustSize();
    w->move(screen->availableGeometry().center() - QPoint(w->width() / 2, w->height() / 2));
}

// The desktop's own file dialog where it has one; Qt shows its own where the desktop
// offers none. The platforms without a desktop get Qt's own always, as a native one
// could not be shown there.
bool NativeFileDialogs() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace

int QtInteraction::ShowBox(const TBoxRequest& box) {
    const bool ownerless = box.Kind == TBoxKind::OwnerlessQuestion;
    QMessageBox mb(ownerless ? nullptr : OwnerWindow());
    // A box without caption text shows the program's title rather than a bare title bar.
    QString caption = QtText(box.Caption);
    if (caption.isEmpty() && Application) caption = QtText(Application->Title());
    mb.setWindowTitle(caption);
    mb.setTextFormat(Qt::PlainText);
    mb.setText(QtMultiLineText(box.Text));
    mb.setIcon(box.Kind == TBoxKind::SimpleMessage ? QMessageBox::NoIcon : BoxIcon(box.Flags));
    mb.setStandardButtons(box.Kind == TBoxKind::SimpleMessage ? QMessageBox::Ok : BoxButtons(box.Flags));
    FitCaption(mb, caption);
    if (ownerless || box.Kind == TBoxKind::SimpleMessage || !mb.parentWidget()) CentreOnScreen(&mb);

    if (ownerless && !QApplication::activeModalWidget()) {
        // Without an owner the program's windows stay usable while the question waits.
        mb.setWindowModality(Qt::NonModal);
        QEventLoop loop;
        QObject::connect(&mb, &QMessageBox::finished, &loop, &QEventLoop::quit);
        mb.show();
        loop.exec();
    } else {
        mb.setWindowModality(Qt::ApplicationModal);
        mb.exec();
    }
    return BoxResult(mb.standardButton(mb.clickedButton()));
}

QString QtFileFilter(const std::string& filter) {
    const QStringList parts = QtText(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed().replace(QLatin1Char(';'), QLatin1Char(' '));
        // A description that already names its patterns is kept as it is.
        if (!description.endsWith("(" + patterns + ")")) description += " (" + patterns + ")";
        filters << description;
    }
    return filters.join(QLatin1String(";;"));
}

QString QtDefaultSuffix(const std::string& defaultExt) {
    QString suffix = QtText(defaultExt).trimmed();
    if (suffix.startsWith(QLatin1String("*"))) suffix.remove(0, 1);
    if (suffix.startsWith(QLatin1String("."))) suffix.remove(0, 1);
    return suffix;
}

std::optional<std::string> QtInteraction::ChooseFile(const TOpenDialog& dialog, bool save) {
    QFileDialog fd(OwnerWindow(), QtText(dialog.Title));
    fd.setOption(QFileDialog::DontUseNativeDialog, !NativeFileDialogs());
    fd.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    fd.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QString filter = QtFileFilter(dialog.Filter);
    if (!filter.isEmpty()) fd.setNameFilter(filter);
    fd.setDefaultSuffix(QtDefaultSuffix(dialog.DefaultExt));
    fd.setDirectory(QDir::currentPath());
    if (!dialog.FileName.empty()) fd.selectFile(QtText(dialog.FileName));
    if (fd.exec() != QDialog::Accepted || fd.selectedFiles().isEmpty()) return std::nullopt;
    return StdText(fd.selectedFiles().front());
}

void QtInteraction::ShowModal(TForm& form) {
    QPointer<QWidget> window = ShowFormWindow(form, true);
    QEventLoop loop;
    ModalLoops[&form] = &loop;
    // The form's OnShow may have ended the showing already.
    if (form.ModalResult() == mrNone && !(Application && Application->Terminated()))
        loop.exec(QEventLoop::DialogExec);
    ModalLoops.erase(&form);
    if (window) {
        window->hide();
        window->setWindowModality(Qt::NonModal);
    }
}

void QtInteraction::EndModal(TForm& form) {
    auto it = ModalLoops.find(&form);
    if (it != ModalLoops.end()) it->second->quit();
}

void QtInteraction::RunMessageLoop(TForm& mainForm) {
    ShowFormWindow(mainForm, false);
    if (Application && Application->Terminated()) return;
    QApplication::exec();
}

void QtInteraction::Quit() {
    for (auto& [form, loop] : ModalLoops) loop->quit();
    QCoreApplication::quit();
}

bool QtInteraction::OpenDocument(const std::string& path) {
    // The path goes to the desktop's opener as one URL, never through a shell.
    const QString file = QFileInfo(QtText(path)).absoluteFilePath();
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}
