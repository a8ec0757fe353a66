// Draws a markup page with the engine on the screen page surface and saves it as PNG.
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include <string>

#include "engine/engine.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_pdf_file.h"
#include "platform/qt/qt_picture_holder.h"
#include "platform/qt/qt_surface.h"

// Lays a markup page out with the engine on a screen page surface at zoom 1 and size 12, then
// saves that image as a PNG and returns true only when the save reports 0. It picks the offscreen
// Qt platform when none is set and creates the application before the picture holder and surface.
// The engine's shared state gets the holder, program and temp folders, pixel scale and one
// printer, and drops the holder and surface pointers before both are destroyed.
bool WritePagePng(const std::string& page, const std::string& file, int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    engine::InicializaSimbolosNumero();
    engine::InicializaSimbolos();
    platform::qt::QtPictureHolder holder;
    engine::EstadoMotor& m = engine::Motor();
    m.ImgBOLN = &holder;
    m.CarpetaPrograma = platform::qt::PathFromQString(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    m.CarpetaTemp = m.CarpetaPrograma + "/temp";
    m.PantallaTwipsPorPixelX = m.PantallaTwipsPorPixelY = platform::qt::kTwipsPorPixelPantalla;
    m.NumImpresoras = 1;
    platform::qt::ScreenSurface screen(platform::qt::PageSizeForZoom(1.0));
    m.PaginaPantalla = &screen;
    m.Impresora = nullptr;
    m.Zoom = 1.0;
    screen.clear();
    double size = 12;
    engine::ComponePagina(page, size, screen);
    const bool ok = platform::qt::GuardaPng(screen.image(), file) == 0;
    m.PaginaPantalla = nullptr;
    m.ImgBOLN = nullptr;
    return ok;
}
