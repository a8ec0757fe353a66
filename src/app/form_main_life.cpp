// The main window: start-up, activation, the save question and closing.

#include "app/form_main.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QShowEvent>
#include <QTimer>


#include "app/app_dialogs.h"
#include "app/form_main_widgets.h"
#include "app/splash_window.h"
#include "app/start_window.h"
#include "document/files.h"
#include "engine/motor.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_surface.h"

namespace app {

using platform::qt::FromQString;
using platform::qt::ToQString;

namespace {

// PreguntaGuardar appends the file name and "?" to this text.
constexpr const char* kPreguntaGuardar = "Do you want to save changes to ";

}  // namespace

// Life of the window

void FormMain::Form_Load() {
    // The window stays disabled while it is set up and is enabled again near the end of this
    // method.
    setEnabled(false);
    auto& aj = *srv.ajustes;
    // A stored "0" marks the start window as done, so Form_Activate never starts timer6 and
    // Timer6_Timer returns without offering it.
    if (aj.get(kNombreAplicacion, "INI_WIN", "SHOW", "1") == "0") {
        InicioHecho = true;
        accion("mnu_Ver_WIN_INI")->setChecked(false);
    } else {
        accion("mnu_Ver_WIN_INI")->setChecked(true);
    }
    if (std::string(EDICION) == "TEQA") {
        accion("mnu_Ayuda_WEB")->setVisible(false);
        accion("mnu_Ayuda_DONA")->setVisible(false);
    }
    accion("mnu_File_Repetir")->setVisible(false);
    for (const char* n : {"mnu_PROGRAMADOR_LISTATEMASUB", "mnu_PROGRAMADOR_LISTAASIG", "mnu_PROGRAMADOR_VERIDPROD",
                          "mnu_PROGRAMADOR_LISTAT_S_SIM"})
        accion(n)->setVisible(false);
    mnuProg_->menuAction()->setVisible(false);

    doc.NumBloques = 0;
    doc.Coleccion.NumProblemas = 0;
    doc.Zoom = 1.0;
    AnchoPaginaPendiente = true;
    CambiaPantalla();

    BotonVisible.fill(true);
    BotonActivo.fill(true);
    // Every button starts visible and active, except slots 2 to 7, which start inactive.
    for (int k = 2; k <= 7; ++k) BotonActivo[static_cast<size_t>(k)] = false;

    // The check is set to the opposite of the wanted state and then toggled by the click handler.
    // A stored "N" (the default) ends unchecked, and "S" ends checked, which mirrors what
    // Form_Unload saves.
    accion("mnu_Ver_BotEdic")->setChecked(aj.get(kNombreAplicacion, "Ver", "EdicBotones", "N") == "N");
    mnu_Ver_BotEdic_Click();

    CaptionArchivo("");
    tbToolbar1_->setGeometry(0, 0, 4000, 55);
    mnuEdicion_->menuAction()->setVisible(false);
    mnuColec_->menuAction()->setVisible(false);

    if (srv.eventos) {
        srv.eventos->runPending();
        srv.eventos->runPending();
    }

    const auto impresoras = srv.impresoras ? srv.impresoras->deviceNames() : std::vector<std::string>{};
    // The printer count goes to Motor. With no printers, toolbar slot 9 is made inactive instead
    // of being given a tooltip.
    engine::Motor().NumImpresoras = static_cast<int>(impresoras.size());
    if (!impresoras.empty()) {
        botones_[9]->setToolTip(ToQString("Print (" + srv.impresoras->current() + ")"));
    } else {
        BotonActivo[9] = false;
    }
    lbPage_->setText("Pag. 1/1");
    doc.NombreArchivo.clear();

    Reciente = ListaReciente{};
    // Recent entries 1 to 9 are read. Any entry with a file name becomes visible and also shows
    // the separator.
    for (int i = 1; i <= 9; ++i) {
        const std::string n = std::to_string(i);
        Reciente.Titulo[static_cast<size_t>(i)] = aj.getPath(kNombreAplicacion, "Reciente", n + "Titulo", "");
        Reciente.Archivo[static_cast<size_t>(i)] = aj.getPath(kNombreAplicacion, "Reciente", n + "Archivo", "");
        if (!Reciente.Archivo[static_cast<size_t>(i)].empty()) {
            Reciente.Visible[static_cast<size_t>(i)] = true;
            Reciente.SeparadorVisible = true;
        }
    }
    ActualizaMenuReciente();
    UltimaCarpeta = aj.getPath(kNombreAplicacion, "LastPath", "Path", "");

    ArchivosPendientes.clear();
    // Files named on the command line are only queued here. OpenDRAGDROPFiles_Command opens them
    // when the window is activated.
    if (!Estado().LineaComandos.empty()) ArchivosPendientes = ProcesaCommand(Estado().LineaComandos);
    if (srv.eventos) srv.eventos->runPending();
    setEnabled(true);
    Enganchado = true;

    // Paste starts off and is enabled only if the clipboard already holds text with the worksheet
    // prefix.
    accion("mnu_Edicion_Paste")->setEnabled(false);
    if (srv.portapapeles && EmpiezaConPrefijo(srv.portapapeles->text())) {
        accion("mnu_Edicion_Paste")->setEnabled(true);
        BotonActivo[8] = true;
    }
    doc.NoColeccion();
    VScroll1.visible = false;
    Form_Resize();
}

// Runs the pending width zoom, closes the splash and opens queued files. The start-window timer
// starts only when there was no command line and the start is not yet done.
void FormMain::Form_Activate() {
    if (AnchoPaginaPendiente) mnu_zoomANCHO_Click();
    CierraSplash();
    Enganchado = true;
    OpenDRAGDROPFiles_Command();
    if (Estado().LineaComandos.empty() && !InicioHecho) timer6_->start();
}

void FormMain::Form_Deactivate() { Enganchado = false; }

void FormMain::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::ActivationChange) return;
    // Qt calls us in the middle of switching the active window and goes on to tell the
    // other windows afterwards. The activation closes the splash and composes pages,
    // letting events run, so it waits until Qt has finished the switch.
    const bool activa = isActiveWindow();
    // primera is true only on the first activation. activada_ is also set by the fallback in
    // showEvent, so only one of the two paths does the first-time work.
    const bool primera = activa && !activada_;
    if (activa) activada_ = true;
    QMetaObject::invokeMethod(
        this,
        [this, activa, primera] {
            // The window is painted before the first work that may keep it busy.
            if (primera) repaint();
            // activa is captured when the event arrives, so the queued call reflects the switch
            // that caused it rather than a later state.
            Orden([this, activa] { activa ? Form_Activate() : Form_Deactivate(); });
        },
        Qt::QueuedConnection);
}

void FormMain::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Without a window manager the window may never be activated: the first showing
    // then does what the first activation does.
    QTimer::singleShot(200, this, [this] {
        // If no activation has come within 200 ms, the first showing does the first activation's
        // work itself.
        if (!activada_ && isVisible()) {
            activada_ = true;
            repaint();
            Orden([this] { Form_Activate(); });
        }
    });
}

// Returns true when there are no changes or the user answers No, and false on Cancel. On Yes it
// saves: a save with no file name goes through Save As, and if that is cancelled the document
// stays modified and the answer is false.
bool FormMain::PreguntaGuardar() {
    if (!doc.Modificado) return true;
    const auto r = srv.mensajes->show(kPreguntaGuardar + doc.NombreArchivo + "?", "", platform::Icon::Question,
                                      platform::Buttons::YesNoCancel);
    if (r == platform::Answer::Cancel) return false;
    if (r == platform::Answer::Yes) {
        mnu_File_Save_Click();
        if (doc.Modificado) return false;
    }
    return true;
}

// The queue is emptied on every path. A busy document or a refused save discards the files, the
// first file opens in this window, and the rest are handed to another process.
void FormMain::OpenDRAGDROPFiles_Command() {
    if (ArchivosPendientes.empty()) return;
    if (doc.Ocupado) {
        ArchivosPendientes.clear();
        return;
    }
    if (!PreguntaGuardar()) {
        ArchivosPendientes.clear();
        return;
    }
    std::vector<std::string> lista;
    lista.swap(ArchivosPendientes);
    std::string primero = lista[0];
    // A name containing '~' is replaced by what HallaNombreLargo returns, when that is not empty.
    if (primero.find('~') != std::string::npos) {
        std::string largo = document::HallaNombreLargo(primero);
        if (!largo.empty()) primero = largo;
    }
    doc.OpenFile(primero);
    for (size_t i = 1; i < lista.size(); ++i) AbreArchivoOtroProceso(lista[i]);
}

void FormMain::AbreArchivoOtroProceso(const std::string& ruta) {
    if (srv.abrirEnOtroProceso) srv.abrirEnOtroProceso(ruta);
}

// Closing proceeds only when the save question passes and the document is idle. While it is busy,
// a Yes still returns false after calling terminarProceso, so this close request is refused.
bool FormMain::Form_QueryUnload() {
    if (!PreguntaGuardar()) return false;
    if (!doc.Ocupado) return true;
    const auto r = srv.mensajes->show(TextoOcupado(), "", platform::Icon::Exclamation, platform::Buttons::YesNo, true);
    if (r != platform::Answer::Yes) return false;
    if (terminarProceso) terminarProceso();
    return false;
}

// Writes the same keys Form_Load reads: the edit-button check, the nine recent entries and the
// last folder.
void FormMain::Form_Unload() {
    auto& aj = *srv.ajustes;
    aj.set(kNombreAplicacion, "Ver", "EdicBotones", accion("mnu_Ver_BotEdic")->isChecked() ? "S" : "N");
    for (int i = 1; i <= 9; ++i) {
        const std::string n = std::to_string(i);
        aj.setPath(kNombreAplicacion, "Reciente", n + "Titulo", Reciente.Titulo[static_cast<size_t>(i)]);
        aj.setPath(kNombreAplicacion, "Reciente", n + "Archivo", Reciente.Archivo[static_cast<size_t>(i)]);
    }
    aj.setPath(kNombreAplicacion, "LastPath", "Path", UltimaCarpeta);
    aj.set(kNombreAplicacion, "SYSEDU", "cmbtext", Estado().Idioma.TextoCombo);
}

void FormMain::closeEvent(QCloseEvent* e) {
    bool cerrar = false;
    // cerrar is read as soon as Orden returns. While it stays false the close is ignored and the
    // window stays open.
    Orden([&] { cerrar = Form_QueryUnload(); });
    if (!cerrar) {
        e->ignore();
        return;
    }
    Form_Unload();
    // Both timers are stopped so neither fires on a closing window.
    timer5_->stop();
    timer6_->stop();
    e->accept();
}

}  // namespace app
