// The main window: the File menu.

#include "app/form_main.h"

#include <QTimer>

#include <algorithm>
#include <utility>
#include <cmath>
#include <filesystem>
#include <optional>

#include "app/app_dialogs.h"
#include "app/form_main_widgets.h"
#include "app/main_logic.h"
#include "app/save_name.h"
#include "app/splash_window.h"
#include "app/start_window.h"
#include "document/files.h"
#include "engine/motor.h"
#include "generators/dispatch.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_surface.h"

namespace app {

using platform::qt::FromQString;
using platform::qt::ToQString;

void FormMain::mnu_File_New_Click() {
    if (doc.Ocupado) return;
    InicioHecho = true;
    timer6_->stop();
    if (!PreguntaGuardar()) return;
    Puntero(true);
    doc.ColeccionAceptada = false;
    doc.Semillas.SemillaDelReloj();
    doc.SetUNDO("new Worksheet");
    Enganchado = false;
    // The hourglass lasts until the wizard is up and taking input.
    QTimer::singleShot(0, this, [this] { Puntero(false); });
    if (asistente) asistente();
    Enganchado = true;
    Puntero(false);
    if (!doc.ColeccionAceptada || doc.Coleccion.NumProblemas == 0) {
        doc.SetUNDO("");
        ActualizarBotones();
        return;
    }
    doc.Arbol_to_Var();
    doc.CrearColeccion(1);
    if (doc.Coleccion.NumProblemas == 0) return;
    HayColeccion();
    ActualizarBotones();
}

void FormMain::mnu_File_Open_Click() {
    if (doc.Ocupado) return;
    if (!PreguntaGuardar()) return;
    platform::FileDialogRequest r;
    r.title = "Open";
    r.mustExist = true;
    r.folder = UltimaCarpeta.empty() ? CarpetaPrograma() : UltimaCarpeta;
    r.filter = "Worksheet (*.col)|*.col|All files  (*.*)|*.*";
    auto elegido = srv.dialogos->open(r);
    if (!elegido) return;
    Puntero(true);
    UltimaCarpeta = CarpetaDe(*elegido);
    // A file refused leaves the open worksheet with its undo and redo.
    const bool abierto = doc.OpenFile(*elegido);
    Puntero(false);
    if (abierto) doc.SetUNDO("");
    ActualizarBotones();
}

void FormMain::mnu_File_Reciente_Click(int index) {
    if (doc.Ocupado || index < 1 || index > 9) return;
    if (!PreguntaGuardar()) return;
    Puntero(true);
    const std::string ruta = Reciente.Archivo[static_cast<size_t>(index)];
    std::error_code ec;
    if (!ruta.empty() && std::filesystem::is_regular_file(ruta, ec)) {
        doc.OpenFile(ruta);
        Puntero(false);
    } else {
        Puntero(false);
        srv.mensajes->show("Error: File no exist.", "", platform::Icon::Exclamation, platform::Buttons::Ok);
    }
}

void FormMain::mnu_File_Save_Click() {
    if (doc.Ocupado || doc.NumBloques == 0 || doc.Coleccion.NumProblemas == 0) return;
    if (doc.NombreArchivo.empty()) {
        mnu_File_SaveAs_Click();
        return;
    }
    Puntero(true);
    doc.SaveFile();
    QString t = windowTitle();
    if (t.endsWith('*')) setWindowTitle(t.left(t.size() - 1));
    Puntero(false);
}

void FormMain::mnu_File_SaveAs_Click() {
    if (doc.Ocupado || doc.NumBloques == 0 || doc.Coleccion.NumProblemas == 0) return;
    platform::FileDialogRequest r;
    r.title = "Save Worksheet";
    r.folder = UltimaCarpeta.empty() ? CarpetaPrograma() : UltimaCarpeta;
    r.filter = "Worksheet (*.col)|*.col|All files (*.*)|*.*";
    if (!doc.NombreArchivo.empty()) {
        // Beside the worksheet, or in the nearest folder above it that the dialog can show.
        const std::string& archivo = Reciente.Archivo[1];
        const std::string carpeta = CarpetaDe(archivo), visible = platform::qt::CarpetaNombrable(carpeta);
        if (visible == carpeta) r.proposedName = archivo;
        else r.proposedName = (visible.empty() || visible == "/" ? visible : visible + "/") + NombreSinCarpeta(archivo);
    }
    // Every reader wants ".col": a name typed without it would save a file that never reopens.
    const auto elegido = NombreParaGuardar(*srv.dialogos, *srv.mensajes, r, ".col", ReglaExtension::SiNoTermina);
    if (!elegido) return;
    const std::string anterior = doc.NombreArchivo;
    const int guardadosAntes = guardadosComo_;
    doc.NombreArchivo = *elegido;
    UltimaCarpeta = CarpetaDe(*elegido);
    Puntero(true);
    if (doc.SaveFile()) {
        ++guardadosComo_;
        CaptionArchivo(doc.NombreArchivo);
        ArchivoReciente(doc.NombreArchivo);
    } else if (guardadosComo_ == guardadosAntes) {
        // Nothing was written under any name (a write-protected file leads into a
        // further Save As, which may have saved elsewhere): the worksheet keeps its file.
        doc.NombreArchivo = anterior;
    }
    Puntero(false);
}

void FormMain::mnu_File_Exit_Click() { close(); }

void FormMain::mnu_File_Repetir_Click() {
    if (doc.Coleccion.NumProblemas == 0 || doc.Ocupado) return;
    const int n = std::min(doc.Coleccion.NumProblemas, document::MaxProblemas);
    // Problems of a module this program does not carry are left as they are, and said so
    // once; with nothing else in the worksheet nothing changes at all.
    std::optional<document::TipoProblema> ajeno;
    int ajenos = 0;
    for (int i = 1; i <= n; ++i) {
        const auto& p = std::as_const(doc).Problemas[static_cast<size_t>(i)];
        if (generators::ModuloDisponible(p.Modulo)) continue;
        ++ajenos;
        if (!ajeno) ajeno = p;
    }
    if (ajenos == n) {
        Recreable(*ajeno);
        return;
    }
    doc.SetUNDO("re-create Worksheet");
    doc.Semillas.SemillaDelReloj();
    const int dA = static_cast<int>(std::floor(static_cast<double>(doc.Semillas.Siguiente()) * 9000));
    const int dB = static_cast<int>(std::floor(static_cast<double>(doc.Semillas.Siguiente()) * 900));
    for (int i = 1; i <= n; ++i) {
        auto& p = doc.Problemas[static_cast<size_t>(i)];
        if (!generators::ModuloDisponible(p.Modulo)) continue;
        int a = p.SemillaA + dA;
        if (a >= 9000) a -= 9000;
        int b = p.SemillaB + dB;
        if (b >= 900) b -= 900;
        p.SemillaA = static_cast<std::int16_t>(a);
        p.SemillaB = static_cast<std::int16_t>(b);
    }
    doc.CrearColeccion(0);
    AsignaCutCopy(false);
    if (ajeno) Recreable(*ajeno);
}

void FormMain::mnu_File_Print_Click() {
    if (doc.Ocupado || doc.NumBloques == 0 || doc.Coleccion.NumProblemas == 0) return;
    if (!srv.impresoras || srv.impresoras->deviceNames().empty()) return;
    if (imprimir) imprimir();
    if (srv.impresoras) botones_[9]->setToolTip(ToQString("Print (" + srv.impresoras->current() + ")"));
}

}  // namespace app
