#include "vcl/qt/QtMain.h"
#include "vcl/Forms.h"
#include "vcl/qt/Icons.h"
#include "vcl/qt/Peers.h"
#include "vcl/qt/QtInteraction.h"
#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

static bool Constructing = false;

// Qt gives up with a fatal message when the display cannot be opened; say what
// the user can do instead of aborting with a core dump.
static void StartupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg && Constructing) {
        // Qt's warnings before this one have named the display it tried.
        std::fprintf(stderr, "No display could be opened.\n"
                             "Start the program from a desktop session, or under xvfb-run.\n");
        std::_Exit(1);
    }
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg) std::abort();
}

static bool HaveDisplay() {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

int QtMain(int argc, char** argv, int (*winMain)()) {
    if (!HaveDisplay()) {
        std::fprintf(stderr, "No display: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"
                             "Start the program from a desktop session, or under xvfb-run.\n");
        return 1;
    }
    QtMessageHandler previous = qInstallMessageHandler(StartupMessages);
    Constructing = true;
    QApplication app(argc, argv);
    Constructing = false;
    qInstallMessageHandler(previous);
    // Qt takes the machine's locale for the C library; the programs' own
    // conversions set their decimal comma themselves and printf stays with the point.
    std::setlocale(LC_NUMERIC, "C");
    // Windows are closed by their forms, and the program ends with its main form.
    app.setQuitOnLastWindowClosed(false);
    PrepareIconTheme();
    // The programs speak Czech, so the toolkit's own buttons and dialogs do too
    // ("Ano", "Ne", "Uložit"), where the translation is installed.
    QTranslator czech;
    if (czech.load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&czech);
    // The forms were laid out for the narrow sans-serif face of the original platform;
    // a face with Arial's widths fits their labels and grid columns, where one is installed.
    QFont::insertSubstitutions(QStringLiteral("Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});

    auto interaction = std::make_unique<QtInteraction>();
    Application = new TApplication();
    Application->SetInteraction(interaction.get());
    int result = winMain();
    DetachAllPeers();
    delete Application;
    Application = nullptr;
    return result;
}
