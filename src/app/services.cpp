#include "app/services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include "app/main_logic.h"
#include "app/print_dialog.h"
#include "engine/motor.h"
#include "platform/process.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_fonts.h"

namespace app {

Servicios& Escritorio() {
    static Servicios* s = [] {
        auto* r = new Servicios;
        auto* ajustes = new platform::qt::QtSettingsStore;
        ajustes->AcogeAjustesDeQt();
        r->ajustes = ajustes;
        r->portapapeles = new platform::qt::QtClipboard;
        r->impresoras = new platform::qt::QtPrinters(kImpresoraPdf());
        r->shell = new platform::qt::QtShell;
        r->dialogos = new platform::qt::QtFileDialogs;
        r->mensajes = new platform::qt::QtMessageBoxes(kNombreAplicacion);
        r->eventos = new platform::qt::QtEvents;
        // The program and the file by their bytes: neither may be a name Qt can spell.
        r->abrirEnOtroProceso = [](const std::string& ruta) {
            std::string programa = platform::RutaEsteProceso();
            if (programa.empty()) programa = platform::qt::PathFromQString(QCoreApplication::applicationFilePath());
            platform::LanzaDesligado(programa, {ruta});
        };
        return r;
    }();
    return *s;
}

void DejarEventos() {
    // The engine asks after every line it draws, thousands of times for one worksheet:
    // running the events each time would cost more than the work itself.
    static QElapsedTimer reloj;
    if (reloj.isValid() && reloj.elapsed() < kIntervaloEventosMs) return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    reloj.start();
}

std::string CarpetaPrograma() {
    const std::string& c = engine::Motor().CarpetaPrograma;
    if (!c.empty()) return c;
    return platform::qt::DataFolder();
}

}  // namespace app
