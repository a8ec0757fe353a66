// The Qt tests draw offscreen; QRawFont, QImage painting and QPrinter need one
// application object in the process, and the window tests need it to be a QApplication.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QApplication>

namespace qt_test {

inline void EnsureApp() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nombre[] = "test_qt";
    static char* argv[] = {nombre, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

// True when widgets can be made in this process.
inline bool HayWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// The application object is made before the first test of the program runs, so it is
// there whatever order the tests run in.
class Entorno : public ::testing::Environment {
public:
    void SetUp() override { EnsureApp(); }
};
inline ::testing::Environment* const kEntorno = ::testing::AddGlobalTestEnvironment(new Entorno);

}  // namespace qt_test
