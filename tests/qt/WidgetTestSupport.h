#pragma once
// What the GUI tests share: one widget application on the offscreen platform, made
// before the first widget, and a fixture that shows a form through its peers.
#include "vcl/Forms.h"
#include "vcl/qt/Peers.h"
#include "vcl/testing/ScriptedUser.h"
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Texts in failure messages as a user reads them.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// Other test files of the binary may have made the application already.
inline QApplication& WidgetApp() {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "gui-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Made before the first test of the binary, so nothing else makes a plain GUI
// application first.
struct WidgetEnvironment : ::testing::Environment {
    void SetUp() override { WidgetApp(); }
};
inline ::testing::Environment* const TheWidgetEnvironment = ::testing::AddGlobalTestEnvironment(new WidgetEnvironment);

// A fresh application with a scripted user and an empty form; Show() gives the
// form its window. The windows go before the forms do.
struct FormFixture : ::testing::Test {
    QApplication& app = WidgetApp();
    TestEnvironment env;
    TForm* form = nullptr;
    QWidget* window = nullptr;

    void SetUp() override {
        Application->CreateForm(form);
        form->Name = "TestForm";
        form->SetClientSize(400, 300);
    }
    void TearDown() override { DetachAllPeers(); }

    QWidget* Show() {
        window = AttachPeers(*form);
        window->show();
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }
    // The widget that shows the control of that name.
    template <class W> W* Find(const char* name) const {
        W* w = window->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << "no widget for " << name;
        return w;
    }
};
