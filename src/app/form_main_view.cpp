// The main window: the worksheet's view (controls, menus and buttons) and the page view.

#include "app/form_main.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "app/app_dialogs.h"
#include "app/form_main_widgets.h"
#include "app/splash_window.h"
#include "app/start_window.h"
#include "document/files.h"
#include "engine/motor.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_surface.h"

namespace app {

using platform::qt::FromQString;
using platform::qt::ToQString;

namespace {

platform::Icon IconoDe(document::Icono i) {
    switch (i) {
        case document::Icono::Exclamacion: return platform::Icon::Exclamation;
        case document::Icono::Critico: return platform::Icon::Critical;
        default: return platform::Icon::None;
    }
}

}  // namespace

// The worksheet's view

// While a worksheet is being composed the toolbar, the File and Help menus and the page
// buttons are off and the page's shadow is white; afterwards all comes back.
void FormMain::ControlesDeTrabajo(bool activos) {
    // palette() hands back a copy, so the colour is changed on that copy and set back; without
    // setPalette the shadow would keep its old colour.
    QPalette ps = sombra_->palette();
    ps.setColor(QPalette::Window, activos ? kColorSombra : QColor(Qt::white));
    sombra_->setPalette(ps);
    tbToolbar1_->setEnabled(activos);
    mnuFile_->setEnabled(activos);
    mnuHelp_->setEnabled(activos);
    imgLPage_->setEnabled(activos);
    imgRPage_->setEnabled(activos);
}

// The page picture is drawn and redrawn many times while a worksheet is composed; the
// page view shows only the finished page.
void FormMain::EmpiezaTrabajo() {
    // Invalidating the label clock makes the first EtiquetaPagina of the work show at once, since
    // the pace check needs a valid clock. The page picture is hidden with its updates off, so none
    // of the drawing in between reaches the screen.
    Puntero(true);
    trabajando_ = true;
    relojEtiqueta_.invalidate();
    lienzo_->setUpdatesEnabled(false);
    lienzo_->hide();
    ControlesDeTrabajo(false);
}

void FormMain::FinTrabajo() {
    // The held-back label is shown, and trabajando_ cleared, before the controls return. The Edit
    // and Collection menus are only ever shown here, when the collection has problems; otherwise
    // they stay as they were (NoColeccion hides them).
    TerminaEtiqueta();
    ControlesDeTrabajo(true);
    lienzo_->setUpdatesEnabled(true);
    lienzo_->show();
    lienzo_->update();
    if (doc.Coleccion.NumProblemas > 0) {
        mnuEdicion_->menuAction()->setVisible(true);
        mnuColec_->menuAction()->setVisible(true);
    }
    Puntero(false);
}

// The last page label of the work, held back by the pace of the progress label.
void FormMain::TerminaEtiqueta() {
    // trabajando_ is cleared even when nothing is pending, so later labels are shown as soon as
    // they come.
    trabajando_ = false;
    if (!etiquetaPendiente_) return;
    lbPage_->setText(ToQString(*etiquetaPendiente_));
    etiquetaPendiente_.reset();
}

void FormMain::Puntero(bool relojDeArena) {
    if (relojDeArena) setCursor(Qt::WaitCursor);
    else unsetCursor();
}

void FormMain::EtiquetaPagina(const std::string& texto) {
    // Outside a work every label is shown at once. During a work the first label starts the clock
    // and is shown; labels that come before kIntervaloEtiquetaMs has passed only replace the
    // pending one; the next label after the interval is shown, restarts the clock and drops the
    // pending text.
    if (trabajando_) {
        // Page after page while paginating: the label changes no more often than a
        // person can read it, and the last text is shown when the work ends.
        if (relojEtiqueta_.isValid() && relojEtiqueta_.elapsed() < kIntervaloEtiquetaMs) {
            etiquetaPendiente_ = texto;
            return;
        }
        relojEtiqueta_.start();
        etiquetaPendiente_.reset();
    }
    lbPage_->setText(ToQString(texto));
}

void FormMain::CaptionArchivo(const std::string& ruta) {
    QString t = ToQString(doc.TituloApp);
    // The application title alone for an empty path; otherwise it is followed by two spaces, a
    // dash, two spaces and NombreSinCarpeta of the path.
    if (!ruta.empty()) t += QStringLiteral("  -  ") + platform::qt::PathToQString(NombreSinCarpeta(ruta));
    setWindowTitle(t);
}

void FormMain::EstadoDeshacer(const std::string& deshacer, bool hayDeshacer, const std::string& rehacer,
                              bool hayRehacer) {
    // The menu item and its context-menu twin always get the same text and state.
    for (const char* n : {"mnu_Edicion_Undo", "cmnu_Edicion_Undo"}) {
        accion(n)->setText(ToQString(deshacer));
        accion(n)->setEnabled(hayDeshacer);
    }
    for (const char* n : {"mnu_Edicion_Redo", "cmnu_Edicion_Redo"}) {
        accion(n)->setText(ToQString(rehacer));
        accion(n)->setEnabled(hayRehacer);
    }
    // Indices 4 and 5 are Deshacer and Rehacer in kTags order; ActualizarBotones turns these flags
    // into enabled buttons.
    BotonActivo[4] = hayDeshacer;
    BotonActivo[5] = hayRehacer;
    // The two buttons say what they would undo or redo, or that they cannot.
    botones_[4]->setToolTip(ToQString(deshacer));
    botones_[5]->setToolTip(ToQString(rehacer));
    ActualizarBotones();
}

void FormMain::Mensaje(const std::string& texto, const std::string& titulo, document::Icono icono) {
    // With no message service the message is dropped; the box only ever offers Ok.
    if (srv.mensajes) srv.mensajes->show(texto, titulo, IconoDe(icono), platform::Buttons::Ok);
}

void FormMain::NoColeccion() {
    Puntero(false);
    TerminaEtiqueta();
    lienzo_->setUpdatesEnabled(true);
    ControlesDeTrabajo(true);
    lienzo_->show();
    mnuEdicion_->menuAction()->setVisible(false);
    mnuColec_->menuAction()->setVisible(false);
    for (const char* n : {"mnu_File_Print", "mnu_File_Repetir", "mnu_File_Save", "mnu_File_SaveAs"})
        accion(n)->setEnabled(false);
    // By kTags these are Guardar, Regenerar, Imprimir, Cortar, Copiar and Pegar. Buttons 4 to 8
    // (undo through paste) are also hidden.
    for (int k : {2, 3, 9, 6, 7, 8}) BotonActivo[static_cast<size_t>(k)] = false;
    for (int k = 4; k <= 8; ++k) BotonVisible[static_cast<size_t>(k)] = false;
    // With no marks, PintaSeleccion inverts nothing on the page picture.
    engine::Motor().NumMarcas = 0;
    if (pantalla_) pantalla_->clear();
    lienzo_->update();
    ActualizarBotones();
}

void FormMain::HayColeccion() {
    Puntero(false);
    tbToolbar1_->setEnabled(true);
    mnuFile_->setEnabled(true);
    mnuHelp_->setEnabled(true);
    imgLPage_->setEnabled(true);
    imgRPage_->setEnabled(true);
    mnuEdicion_->menuAction()->setVisible(true);
    mnuColec_->menuAction()->setVisible(true);
    for (const char* n : {"mnu_File_Print", "mnu_File_Repetir", "mnu_File_Save", "mnu_File_SaveAs"})
        accion(n)->setEnabled(true);
    for (int k : {2, 3, 9}) BotonActivo[static_cast<size_t>(k)] = true;
    // Cut and copy stay off until AsignaCutCopy sees a selection.
    BotonActivo[6] = BotonActivo[7] = false;
    // Paste is turned on only when the clipboard text starts with the prefix; otherwise the paste
    // button and menu item keep the state they had.
    if (srv.portapapeles && EmpiezaConPrefijo(srv.portapapeles->text())) {
        BotonActivo[8] = true;
        accion("mnu_Edicion_Paste")->setEnabled(true);
    }
    // The edit buttons (4 to 8) follow the check of the View menu item.
    const bool edic = accion("mnu_Ver_BotEdic")->isChecked();
    for (int k = 4; k <= 8; ++k) BotonVisible[static_cast<size_t>(k)] = edic;
    ActualizarBotones();
}

void FormMain::ActualizaMenusCheckeados() {
    const std::array<const char*, 4> n = {"mnu_COLEC_SinSol", "mnu_COLEC_SolDespPro", "mnu_COLEC_SolJuntasFinal",
                                          "mnu_COLEC_SolPagAparte"};
    // PosSol 0 to 3 checks the item at that place in n; any other value leaves all four unchecked.
    for (int m = 0; m < 4; ++m) accion(n[static_cast<size_t>(m)])->setChecked(doc.Coleccion.PosSol == m);
}

void FormMain::ActualizarBotones() {
    // Visible buttons are packed left to right in 60-pixel steps from x = 20, and hidden ones take
    // no room. With buttons 4 to 8 hidden, button 9 lands at 20 + 4 × 60 = 260. Only visible
    // buttons get their enabled state set.
    int x = 0;
    for (int k = 0; k < 12; ++k) {
        BotonBarra* b = botones_[static_cast<size_t>(k)];
        if (BotonVisible[static_cast<size_t>(k)]) {
            b->setGeometry(x + 20, 0, 60, 53);
            b->setEnabled(BotonActivo[static_cast<size_t>(k)]);
            x += 60;
        }
        b->setVisible(BotonVisible[static_cast<size_t>(k)]);
        b->update();
    }
}

void FormMain::ActualizaMenuReciente() {
    // The recent entries are read from index 1 to 9; index 0 of Titulo and Visible is not used
    // here.
    for (int i = 1; i <= 9; ++i) {
        QAction* a = accion("mnu_File_Reciente" + std::to_string(i));
        // The file's name, as the file system holds it.
        a->setText(platform::qt::PathToQString(Reciente.Titulo[static_cast<size_t>(i)]));
        a->setVisible(Reciente.Visible[static_cast<size_t>(i)]);
    }
    zep04_->setVisible(Reciente.SeparadorVisible);
}

void FormMain::ArchivoReciente(const std::string& ruta) {
    Reciente.Actualiza(ruta);
    ActualizaMenuReciente();
}

void FormMain::PaginaArriba() {
    // PonPagina takes the bar value as the page's top. When the vertical bar is hidden, the page
    // keeps the place Form_Resize gave it.
    VScroll1.value = VScroll1.min;
    AplicaBarras();
    if (VScroll1.visible) PonPagina(lienzo_->x(), VScroll1.value);
}

void FormMain::GuardarComo() { mnu_File_SaveAs_Click(); }

// ---------------------------------------------------------------------------------------
// Commands

bool FormMain::Orden(const std::function<void()>& orden) {
    // Every piece of window state a command can touch is copied before the command runs. Guardados
    // is a count of saves, kept so a save made inside a failed command can be told apart.
    try {
        // What of the window a command may change besides the worksheet.
        const QString titulo = windowTitle();
        const ListaReciente reciente = Reciente;
        const std::string carpeta = UltimaCarpeta;
        const bool anchoPendiente = AnchoPaginaPendiente;
        const Barra h = HScroll1, v = VScroll1;
        const std::string zoom = zoomElegido_;
        const unsigned long guardados = doc.Guardados();

        // Always a command of its own: one started while another waits in a dialog does
        // not take that one back with it.
        if (doc.Orden(orden, {}, true)) return true;

        // doc.Orden returned false: the command failed, so the copies are put back, each followed
        // by the call that shows it (recent menu, zoom checks, solution-position checks).
        setWindowTitle(titulo);
        Reciente = reciente;
        ActualizaMenuReciente();
        UltimaCarpeta = carpeta;
        AnchoPaginaPendiente = anchoPendiente;
        zoomElegido_ = zoom;
        MarcaZoom();
        ActualizaMenusCheckeados();
        // A save that went through before the failure stays done, and the window says
        // so as the disk does: the file's name in the caption and among the recent files.
        if (doc.Guardados() != guardados && !doc.NombreArchivo.empty()) {
            CaptionArchivo(doc.NombreArchivo);
            ArchivoReciente(doc.NombreArchivo);
        }
        // The page picture at the zoom it had, laid out and drawn where it was.
        HScroll1 = h;
        VScroll1 = v;
        CambiaPantalla();
        Form_Resize();
        // There is a page to draw only when the worksheet has both blocks and problems.
        if (doc.NumBloques > 0 && doc.Coleccion.NumProblemas > 0) DibujaPagina();
        AsignaCutCopy(Seleccionadas() > 0);
    } catch (...) {
        // Not even the window could be put back: it stays up as it is.
    }
    // False both when the command failed and when restoring the window threw.
    return false;
}

// ---------------------------------------------------------------------------------------
// Page view

void FormMain::CambiaPantalla() {
    const QSize tam = platform::qt::PageSizeForZoom(doc.Zoom);
    // Drawn at the screen's pixel ratio, so the page stays sharp on high-density screens.
    const qreal razon = devicePixelRatioF();
    // A new surface is made only when the page size for the zoom or the pixel ratio changed.
    if (!pantalla_ || pantalla_->sizePx() != tam || pantalla_->image().devicePixelRatio() != razon) {
        auto nueva = std::make_unique<platform::qt::ScreenSurface>(tam, razon);
        // The engine's page pointer is moved to the new surface before the old one is destroyed by
        // the move below; otherwise it would be left pointing at freed memory.
        if (engine::Motor().PaginaPantalla == pantalla_.get()) engine::Motor().PaginaPantalla = nueva.get();
        pantalla_ = std::move(nueva);
    }
    doc.Pantalla = pantalla_.get();
    engine::Motor().PantallaTwipsPorPixelX = platform::qt::kTwipsPorPixelPantalla;
    engine::Motor().PantallaTwipsPorPixelY = platform::qt::kTwipsPorPixelPantalla;
}

void FormMain::PonPagina(double izq, double arriba) {
    const QSize tam = platform::qt::PageSizeForZoom(doc.Zoom);
    // lround rounds halves away from zero, so 10.5 places the page at 11.
    lienzo_->setGeometry(static_cast<int>(std::lround(izq)), static_cast<int>(std::lround(arriba)), tam.width(),
                         tam.height());
    // The shadow is the page's size, two pixels right and down, so it shows as a dark border to
    // the right and below.
    sombra_->setGeometry(lienzo_->x() + 2, lienzo_->y() + 2, tam.width(), tam.height());
}

void FormMain::AplicaBarras() {
    // moviendoBarras_ is true for exactly the span in which the QScrollBars are set from HScroll1
    // and VScroll1.
    moviendoBarras_ = true;
    auto pon = [](QScrollBar* q, const Barra& b) {
        // The range and value are measured from min whichever way min and max lie: min 0, max
        // −3000, value −1200 gives range 0..3000 and value 1200.
        q->setRange(0, std::abs(b.min - b.max));
        q->setSingleStep(b.small);
        q->setPageStep(b.large);
        q->setValue(std::abs(b.min - b.value));
        q->setVisible(b.visible);
    };
    pon(hScroll_, HScroll1);
    pon(vScroll_, VScroll1);
    moviendoBarras_ = false;
}

void FormMain::Form_Resize() {
    // A window left with its top-left corner off screen is moved back to 0, unless it is
    // maximised.
    if (isVisible() && !isMaximized() && (x() < 0 || y() < 0)) move(std::max(0, x()), std::max(0, y()));
    const int w = area_->width(), h = area_->height();
    tbToolbar1_->setGeometry(0, 0, w, 55);
    picture2_->setGeometry(0, h - 25, w, 25);
    // The right-hand column runs between the 55-pixel toolbar and the 25-pixel bottom bar: with h
    // = 800 it is 720 high.
    picture3_->setGeometry(w - 20, 55, 20, std::max(0, h - 55 - 25));
    vScroll_->setGeometry(1, 0, 18, picture3_->height());

    EntradaDisposicion e;
    e.anchoVentana = w;
    e.altoInterior = h;
    e.toolbarTop = 0;
    e.toolbarAlto = 55;
    e.picture2Top = h - 25;
    e.picture3Ancho = 20;
    e.zoom = doc.Zoom;
    // CalculaDisposicion takes the current bars and returns the new bars, the page's place and the
    // horizontal bar's width.
    const Disposicion d = CalculaDisposicion(e, HScroll1, VScroll1);
    HScroll1 = d.h;
    VScroll1 = d.v;
    // The horizontal bar is never narrower than 20 pixels.
    if (HScroll1.visible) hScroll_->setGeometry(144, 2, std::max(20, static_cast<int>(d.hAncho)), 20);
    AplicaBarras();
    PonPagina(d.paginaIzq, d.paginaArriba);
    // The page, placed last, would otherwise cover the toolbar and the side and bottom bars.
    tbToolbar1_->raise();
    picture2_->raise();
    picture3_->raise();
    lienzo_->update();
}

void FormMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

void FormMain::MuestraPagina() {
    // The page is first scrolled to its top. While it is hidden and redrawn, the shadow turns
    // white so no dark block shows in its place; the dark shadow returns before the page is shown
    // again.
    PaginaArriba();
    QPalette ps = sombra_->palette();
    ps.setColor(QPalette::Window, Qt::white);
    sombra_->setPalette(ps);
    lienzo_->hide();
    DibujaPagina();
    ps.setColor(QPalette::Window, kColorSombra);
    sombra_->setPalette(ps);
    lienzo_->show();
    lienzo_->update();
    // Cut and copy go off after showing a new page.
    AsignaCutCopy(false);
}

// Drawing a page lets events run; the page view is not painted until the page is whole.
void FormMain::DibujaPagina() {
    // MostrarPagina lets events run; with updates off, a paint in between cannot show a half-drawn
    // page.
    lienzo_->setUpdatesEnabled(false);
    doc.MostrarPagina();
    lienzo_->setUpdatesEnabled(true);
    lienzo_->update();
}

void FormMain::ImgLPage_Click() {
    // Beeps when busy, when there are no pages, or when already on page 1.
    if (!doc.Ocupado && doc.NPaginas != 0 && doc.PaginaActual > 1) {
        --doc.PaginaActual;
        MuestraPagina();
    } else {
        QApplication::beep();
    }
}

void FormMain::ImgRPage_Click() {
    // Beeps when busy, when there are no pages, or when already on the last page.
    if (doc.PaginaActual < doc.NPaginas && !doc.Ocupado && doc.NPaginas != 0) {
        ++doc.PaginaActual;
        MuestraPagina();
    } else {
        QApplication::beep();
    }
}

void FormMain::MarcaZoom() {
    // zoomElegido_ holds an action's name, so at most one zoom item is checked; a zoom not in the
    // list checks none.
    for (const char* n : {"mnu_zoomANCHO", "mnu_zoom50", "mnu_zoom75", "mnu_zoom100", "mnu_zoom150", "mnu_zoom200"})
        accion(n)->setChecked(zoomElegido_ == n);
}

void FormMain::mnu_zoom_Click(double zoom) {
    // A zoom chosen while busy is dropped without a beep.
    if (doc.Ocupado) return;
    // 0.75 gives "mnu_zoom75" and 1.5 gives "mnu_zoom150".
    zoomElegido_ = "mnu_zoom" + std::to_string(std::lround(zoom * 100));
    MarcaZoom();
    doc.Zoom = zoom;
    // The surface is remade at the new size before Form_Resize lays it out and DibujaPagina draws
    // it.
    CambiaPantalla();
    Form_Resize();
    DibujaPagina();
    AsignaCutCopy(false);
}

void FormMain::mnu_zoomANCHO_Click() {
    if (doc.Ocupado) return;
    zoomElegido_ = "mnu_zoomANCHO";
    MarcaZoom();
    AnchoPaginaPendiente = false;
    // The zoom is fitted to the area's width less 20, the width of the right-hand column.
    doc.Zoom = ZoomAncho(area_->width(), 20);
    CambiaPantalla();
    Form_Resize();
    DibujaPagina();
    AsignaCutCopy(false);
}

bool FormMain::Form_KeyDown(int tecla, Qt::KeyboardModifiers mods) {
    // Shift+Space shows the programmer menu and its items, and returns false so the key still goes
    // on to its widget.
    if (tecla == Qt::Key_Space && mods == Qt::ShiftModifier) {
        for (const char* n : {"mnu_PROGRAMADOR_LISTATEMASUB", "mnu_PROGRAMADOR_LISTAASIG", "mnu_PROGRAMADOR_VERIDPROD",
                              "mnu_PROGRAMADOR_LISTAT_S_SIM"})
            accion(n)->setVisible(true);
        mnuProg_->menuAction()->setVisible(true);
        return false;
    }
    const bool nuestra = tecla == Qt::Key_Down || tecla == Qt::Key_Up || tecla == Qt::Key_Left ||
                         tecla == Qt::Key_Right || tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown ||
                         tecla == Qt::Key_Home || tecla == Qt::Key_End;
    // Keys other than the navigation keys are left to their widgets.
    if (!nuestra) return false;
    // While busy, navigation keys are swallowed and do nothing.
    if (doc.Ocupado) return true;
    switch (tecla) {
        case Qt::Key_Down:
        case Qt::Key_Up: {
            // FlechaVertical either moves the bar or, at the end of the page, turns the arrow into
            // a page change.
            const Accion a = FlechaVertical(VScroll1, tecla == Qt::Key_Down);
            if (a == Accion::PaginaSiguiente) ImgRPage_Click();
            else if (a == Accion::PaginaAnterior) ImgLPage_Click();
            else {
                AplicaBarras();
                PonPagina(lienzo_->x(), VScroll1.value);
            }
            break;
        }
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (HScroll1.visible) {
                FlechaHorizontal(HScroll1, tecla == Qt::Key_Right);
                AplicaBarras();
                PonPagina(HScroll1.value, lienzo_->y());
            }
            break;
        case Qt::Key_PageUp: ImgLPage_Click(); break;
        case Qt::Key_PageDown: ImgRPage_Click(); break;
        case Qt::Key_Home:
            if (doc.NPaginas == 0) {
                QApplication::beep();
                break;
            }
            // Home goes through ImgLPage_Click from page 2, so it lands on page 1 with the same
            // checks; with one page, 2 becomes 1.
            doc.PaginaActual = 2;
            ImgLPage_Click();
            break;
        case Qt::Key_End:
            if (doc.NPaginas == 0) {
                QApplication::beep();
                break;
            }
            // End goes through ImgRPage_Click from the page before the last: with 5 pages, 4
            // becomes 5; with 1 page, 0 becomes 1.
            doc.PaginaActual = static_cast<std::int16_t>(doc.NPaginas - 1);
            ImgRPage_Click();
            break;
        default: break;
    }
    return true;
}

void FormMain::MouseWheel(int keys, int rotation, int x, int y) {
    (void)keys;
    (void)x;
    (void)y;
    // The wheel scrolls only while the vertical bar shows; the keys and position are not used.
    if (!VScroll1.visible) return;
    Rueda(VScroll1, rotation);
    AplicaBarras();
    PonPagina(lienzo_->x(), VScroll1.value);
}

bool FormMain::eventFilter(QObject* obj, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(obj);
    // Only widgets of this window are filtered; all else goes to the base filter.
    if (!w || w->window() != this) return QMainWindow::eventFilter(obj, e);
    if (e->type() == QEvent::Wheel) {
        if (!Enganchado) return QMainWindow::eventFilter(obj, e);
        auto* we = static_cast<QWheelEvent*>(e);
        const int rot = we->angleDelta().y();
        // A purely horizontal wheel turn is swallowed without scrolling.
        if (rot == 0) return true;
        const QPoint g = we->globalPosition().toPoint();
        // Capturing by reference holds because Orden runs the command before it returns.
        Orden([&] { MouseWheel(static_cast<int>(we->buttons()), rot, g.x(), g.y()); });
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        bool usada = true;  // a key whose command failed is spent
        Orden([&] { usada = Form_KeyDown(ke->key(), ke->modifiers()); });
        // A key Form_KeyDown leaves alone (false) goes on to the base filter and its widget.
        if (usada) return true;
    }
    return QMainWindow::eventFilter(obj, e);
}

}  // namespace app
