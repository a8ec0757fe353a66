#include "app/app_dialogs.h"

#include <QPointer>

#include "app/developer_listings.h"
#include "app/form_main.h"
#include "app/print_dialog.h"
#include "app/splash_window.h"
#include "app/start_window.h"
#include "wizard/frm_prop_col.h"
#include "wizard/frm_wizard.h"

namespace app {

namespace {
QPointer<FormSplash>& Splash() {
    static QPointer<FormSplash> s;
    return s;
}
}  // namespace

void MuestraAsistente(FormMain* f) {
    wizard::FrmWizard::Ejecutar(f, *f->srv.ajustes, *f->srv.mensajes, kNombreAplicacion);
}

void MuestraPropiedades(FormMain* f) { wizard::FrmPropCol::Mostrar(f, f->doc); }

std::string MuestraInicio(FormMain* f) {
    return FormIniOpt::Ejecuta(f, *f->srv.ajustes, CarpetaPrograma(),
                               [f](bool marcado) { f->MarcaVentanaInicio(marcado); });
}

void MuestraAcercaDe(FormMain* f) { FormSplash::AcercaDe(f, *f->srv.shell, *f->srv.mensajes); }

void MuestraSplash(std::function<void()> mostrarPrincipal) {
    Servicios& s = Escritorio();
    auto* splash = new FormSplash(false, *s.shell, *s.mensajes, std::move(mostrarPrincipal));
    splash->setAttribute(Qt::WA_DeleteOnClose);
    Splash() = splash;
    splash->show();
}

void CierraSplash() {
    if (Splash()) Splash()->close();
}

QWidget* SplashInicio() { return Splash().data(); }

void ImprimeColeccion(FormMain* f) {
    ParametrosImpresion par;
    if (!frmImprimir::Ejecuta(f, par, *f->srv.impresoras, *f->srv.mensajes, *f->srv.eventos, f->doc.PaginaActual))
        return;
    Imprimir(par, f->srv.impresoras->current(), *f->srv.dialogos, *f->srv.mensajes, f->UltimaCarpeta,
             [f] { f->AjustaVista(); });
    f->AjustaVista();
}

void ListadoProgramador(FormMain* f, int i) {
    auto& c = *f->srv.portapapeles;
    auto& m = *f->srv.mensajes;
    switch (i) {
        case 0: mnu_PROGRAMADOR_LISTAASIG_Click(c, m); break;
        case 1: mnu_PROGRAMADOR_LISTAT_S_SIM_Click(c, m); break;
        case 2: mnu_PROGRAMADOR_LISTATEMASUB_Click(c, m); break;
        case 3: mnu_PROGRAMADOR_VERIDPROD_Click(c, m, DatosPrograma()); break;
        default: break;
    }
}

void AbrePaginaWeb(FormMain* f, const std::string& direccion) {
    AbrirPaginaWeb(direccion, *f->srv.shell, *f->srv.mensajes);
}

void AbreManual(FormMain* f) { AbrirManual(CarpetaPrograma(), *f->srv.shell, *f->srv.mensajes); }

}  // namespace app
