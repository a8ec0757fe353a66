// The main window: the View, Worksheet and Help menus.

#include "app/form_main.h"

#include <QAction>

#include <filesystem>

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

// The click toggles the check. Edit buttons 4 to 8 show only when it is checked and the worksheet
// has problems.
void FormMain::mnu_Ver_BotEdic_Click() {
    QAction* a = accion("mnu_Ver_BotEdic");
    a->setChecked(!a->isChecked());
    const bool ver = a->isChecked() && doc.Coleccion.NumProblemas != 0;
    for (int k = 4; k <= 8; ++k) BotonVisible[static_cast<size_t>(k)] = ver;
    ActualizarBotones();
}

void FormMain::mnu_Ver_WIN_INI_Click() {
    QAction* a = accion("mnu_Ver_WIN_INI");
    a->setChecked(!a->isChecked());
    // Stores "1" or "0", which Form_Load reads to decide whether to offer the start window.
    srv.ajustes->set(kNombreAplicacion, "INI_WIN", "SHOW", a->isChecked() ? "1" : "0");
}

void FormMain::mnu_COLEC_Prop_Click() {
    if (doc.Ocupado || doc.NumBloques == 0 || doc.Coleccion.NumProblemas == 0) return;
    // The flag is cleared before the dialog, so only an explicit acceptance recomposes. Otherwise
    // the undo step is cleared again with "".
    doc.ColeccionAceptada = false;
    doc.SetUNDO("change properties of the Worksheet");
    if (propiedades) propiedades();
    if (doc.ColeccionAceptada) {
        doc.ComponerColeccion(0);
        ActualizaMenusCheckeados();
    } else {
        doc.SetUNDO("");
    }
    AsignaCutCopy(false);
}

void FormMain::Respuestas(int modo) {
    static const std::array<const char*, 4> desc = {"no answers", "answers after each problem",
                                                    "answers together at the end", "answers in a separate page"};
    if (doc.Ocupado || modo < 0 || modo > 3 || doc.Coleccion.NumProblemas == 0) return;
    // modo indexes both the undo description and PosSol. Choosing the current mode records no undo
    // step.
    if (doc.Coleccion.PosSol == modo) return;
    doc.SetUNDO(desc[static_cast<size_t>(modo)]);
    doc.Coleccion.PosSol = modo;
    doc.ComponerColeccion(0);
    ActualizaMenusCheckeados();
    AsignaCutCopy(false);
}

void FormMain::mnu_Help_Manual_Click() { AbreManual(this); }

void FormMain::MarcaVentanaInicio(bool marcado) { accion("mnu_Ver_WIN_INI")->setChecked(marcado); }

void FormMain::AjustaVista() {
    CambiaPantalla();
    Form_Resize();
    lienzo_->update();
}

void FormMain::mnu_Help_About_Click() { MuestraAcercaDe(this); }

void FormMain::Timer6_Timer() {
    // Acts as a one-shot timer: it stops itself and restarts only while a worksheet is busy.
    timer6_->stop();
    if (!Estado().LineaComandos.empty() || InicioHecho) return;
    // It fired while a worksheet is being composed (events run then): offer the start
    // window once the work is done.
    if (doc.Ocupado) {
        timer6_->start();
        return;
    }
    const std::string c = inicio ? inicio() : std::string();
    // "OPEN:" is five characters, and the path follows it. A path that is not a regular file is
    // dropped without a message.
    if (c.rfind("OPEN:", 0) == 0) {
        const std::string ruta = c.substr(5);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(ruta, ec)) return;
        if (doc.OpenFile(ruta)) doc.SetUNDO("");
        ActualizarBotones();
    } else if (c == "OPEN?:") {
        mnu_File_Open_Click();
    } else if (c == "WIZARD:") {
        mnu_File_New_Click();
    }
}

}  // namespace app
