// The Qt tests draw offscreen; QRawFont, QImage painting and QPrinter need one
// application object in the process, and the window tests need it to be a QApplication.
#pragma once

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

}  // namespace qt_test
