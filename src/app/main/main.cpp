// Start-up: the engine's tables, the folders, the splash window and the main window.
#include <QApplication>
#include <QEventLoop>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/app_dialogs.h"
#include "app/form_main.h"
#include "app/main_logic.h"
#include "app/services.h"
#include "document/files.h"
#include "document/worksheet.h"
#include "engine/engine.h"
#include "platform/files.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_picture_holder.h"

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(app::kNombreAplicacion);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The splash window may close before the main window is shown: that must not end
    // the program.
    QApplication::setQuitOnLastWindowClosed(false);

    engine::InicializaSimbolosNumero();
    auto& doc = document::Actual();
    doc.TituloApp = app::TituloAplicacion();

    auto& motor = engine::Motor();
    static platform::qt::QtPictureHolder imagenes;
    motor.ImgBOLN = &imagenes;
    // The folders are paths, as the file system names them.
    motor.CarpetaPrograma = platform::qt::DataFolder();
    motor.CarpetaTemp = platform::CarpetaDatosAplicacion(app::kNombreAplicacion) + "/temp";
    std::error_code ec;
    std::filesystem::create_directories(motor.CarpetaTemp, ec);
    motor.DejarEventos = app::DejarEventos;

    app::Servicios& srv = app::Escritorio();
    app::Estado().Idioma =
        app::CargaIdiomaLAC(motor.CarpetaPrograma, srv.ajustes->get(app::kNombreAplicacion, "SYSEDU", "cmbtext", ""));
    engine::InicializaSimbolos();
    document::BorraPartesAbandonadas();

    // The files named on the command line, each by its bytes: what the application took
    // for itself is no longer in argv.
    app::Estado().LineaComandos.assign(argv + std::min(argc, 1), argv + argc);

    app::FormMain* principal = nullptr;
    app::MuestraSplash([&principal] {
        if (principal && !principal->isVisible()) principal->show();
    });
    app::FormMain ventana(doc, srv);
    principal = &ventana;
    if (auto* d = dynamic_cast<platform::qt::QtFileDialogs*>(srv.dialogos)) d->setOwner(&ventana);
    if (auto* m = dynamic_cast<platform::qt::QtMessageBoxes*>(srv.mensajes)) m->setOwner(&ventana);
    ventana.resize(1000, 800);
    ventana.show();
    QApplication::restoreOverrideCursor();
    QApplication::setQuitOnLastWindowClosed(true);
    return aplicacion.exec();
}
