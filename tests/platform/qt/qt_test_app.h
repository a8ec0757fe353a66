// The Qt tests draw offscreen; QRawFont, QImage painting and QPrinter need one
// QGuiApplication in the process.
#pragma once

#include <QCoreApplication>
#include <QGuiApplication>

namespace qt_test {

inline void EnsureApp() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nombre[] = "test_qt";
    static char* argv[] = {nombre, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

}  // namespace qt_test
