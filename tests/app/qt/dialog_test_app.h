// The dialog tests make widgets, which need a QApplication (not only the
// QGuiApplication of the drawing tests). A global environment makes it before the first
// test of the program runs, so it is there whatever order the tests run in.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

namespace dialog_test {

class AppWidgets : public ::testing::Environment {
public:
    void SetUp() override {
        if (QCoreApplication::instance()) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nombre[] = "test_qt";
        static char* argv[] = {nombre, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
};

// True when widgets can be made in this process.
inline bool HayWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

inline ::testing::Environment* const kEntorno = ::testing::AddGlobalTestEnvironment(new AppWidgets);

}  // namespace dialog_test
