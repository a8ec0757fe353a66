// The main window: the Edit menu.

#include "app/form_main.h"

#include <QAction>

#include <algorithm>
#include <utility>

#include "app/app_dialogs.h"
#include "app/form_main_widgets.h"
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

// Menu items Mover0 to Mover3 go to the beginning, the end, one up and one down, matching the
// destino table in mnu_Edicion_Mover_Click. With no problems the method returns at once and leaves
// every item as it was.
void FormMain::mnu_Edicion_Click() {
    const int n = doc.Coleccion.NumProblemas;
    if (n == 0) return;
    int s = 0;
    // cuenta is the number of selected marks, and s is the problem of the last one found, counted
    // from 1. Example: with n=5 and only problem 1 selected, Cut and Copy are enabled but "to the
    // beginning" and "up" are then disabled.
    const int cuenta = Seleccionadas(&s);
    const bool alguna = cuenta > 0;
    for (const char* c : {"mnu_Edicion_Cut", "mnu_Edicion_Copy", "mnu_Edicion_Del", "mnu_Edicion_Mover0",
                          "mnu_Edicion_Mover1", "mnu_Edicion_Mover2", "mnu_Edicion_Mover3", "mnu_Edicion_REGEN1",
                          "mnu_Edicion_INS"})
        accion(c)->setEnabled(alguna);
    if (cuenta == 1 && s == 1) {
        accion("mnu_Edicion_Mover0")->setEnabled(false);
        accion("mnu_Edicion_Mover2")->setEnabled(false);
    }
    if (cuenta == 1 && s == n) {
        accion("mnu_Edicion_Mover1")->setEnabled(false);
        accion("mnu_Edicion_Mover3")->setEnabled(false);
    }
    for (const char* c : {"Cut", "Copy", "Del", "INS", "REGEN1"})
        accion(std::string("cmnu_Edicion_") + c)->setEnabled(alguna);
    // These run after the first and last checks above, so the context menu's move items inherit
    // those adjustments, not just the plain selection state.
    for (int i = 0; i < 4; ++i)
        accion("cmnu_Edicion_Mover" + std::to_string(i))
            ->setEnabled(accion("mnu_Edicion_Mover" + std::to_string(i))->isEnabled());
    // Undo, Redo and Paste are not decided here. Their context copies take the main item's enabled
    // state, and Undo and Redo also take its caption.
    for (const char* c : {"Undo", "Redo", "Paste"}) {
        QAction* twin = accion(std::string("mnu_Edicion_") + c);
        QAction* a = accion(std::string("cmnu_Edicion_") + c);
        a->setEnabled(twin->isEnabled());
        if (std::string(c) != "Paste") a->setText(twin->text());
    }
}

// Copy works only with exactly one selected problem whose index lies in 1..NumProblemas. Success
// also turns on Paste and toolbar slot 8, which Timer5_Timer keeps in step with Paste.
void FormMain::mnu_Edicion_Copy_Click() {
    int s = 0;
    if (doc.NumBloques == 0 || doc.Coleccion.NumProblemas == 0 || Seleccionadas(&s) != 1) return;
    if (s < 1 || s > doc.Coleccion.NumProblemas) return;
    srv.portapapeles->clear();
    srv.portapapeles->setText(TextoPortapapeles(std::as_const(doc).Problemas[static_cast<size_t>(s)]));
    accion("mnu_Edicion_Paste")->setEnabled(true);
    BotonActivo[8] = true;
    ActualizarBotones();
}

void FormMain::mnu_Edicion_Cut_Click() {
    // Each call re-checks the selection. Copy ignores doc.Ocupado while Del does not, so a busy
    // document gets copied but not deleted.
    mnu_Edicion_Copy_Click();
    mnu_Edicion_Del_Click();
}

void FormMain::mnu_Edicion_Del_Click() {
    int s = 0;
    if (doc.Ocupado || doc.NumBloques == 0 || doc.Coleccion.NumProblemas == 0 || Seleccionadas(&s) != 1) return;
    int n = doc.Coleccion.NumProblemas;
    if (s < 1 || s > n) return;
    doc.SetUNDO("delete");
    // The slots after s shift down by one. Example: n=4 and s=2 gives 2←3 and 3←4, and slot 4 is
    // left outside the new count of 3.
    for (int i = s; i < n; ++i) doc.Problemas[static_cast<size_t>(i)] = doc.Problemas[static_cast<size_t>(i + 1)];
    doc.Coleccion.NumProblemas = --n;
    // Removing the only problem drops the worksheet entirely instead of composing an empty one.
    if (n == 0) {
        doc.NoColeccion();
    } else {
        // Deleting the last problem leaves s one past the end: with n=4 and s=4, n becomes 3 and
        // the page is composed at problem 3.
        if (s > n) s = n;
        doc.ComponerColeccion(s);
    }
    AsignaCutCopy(false);
}

void FormMain::mnu_Edicion_INS_Click() {
    int s = 0;
    const int n = doc.Coleccion.NumProblemas;
    // n must stay below MaxProblemas because the shift below writes slot n+1.
    if (doc.Ocupado || doc.NumBloques == 0 || n <= 0 || n >= document::MaxProblemas || Seleccionadas(&s) != 1)
        return;
    if (s < 1 || s > n) return;
    // A problem whose module is missing is refused before SetUNDO, so no undo step is recorded for
    // it.
    if (!Recreable(std::as_const(doc).Problemas[static_cast<size_t>(s)])) return;
    doc.SetUNDO("insert another similar problem");
    // The copy runs from the top down so nothing is overwritten. Example: n=3 and s=2 gives 4←3,
    // then 3←2, leaving the original at 3 and a duplicate at 2 that is then regenerated with fresh
    // seeds.
    for (int j = n; j >= s; --j) doc.Problemas[static_cast<size_t>(j + 1)] = doc.Problemas[static_cast<size_t>(j)];
    doc.Coleccion.NumProblemas = n + 1;
    doc.Semillas.SemillaDelReloj();
    doc.NuevasSemillas(doc.Problemas[static_cast<size_t>(s)]);
    doc.RegenerarProblema(doc.Problemas[static_cast<size_t>(s)], s);
    AsignaCutCopy(false);
}

void FormMain::mnu_Edicion_Mover_Click(int index) {
    int s = 0;
    const int n = doc.Coleccion.NumProblemas;
    if (doc.Ocupado || doc.NumBloques == 0 || n == 0 || Seleccionadas(&s) != 1) return;
    if (index < 0 || index > 3) return;
    // Destinations by index. Example: n=5 and s=3 gives {1, 5, 2, 4}.
    const std::array<int, 4> destino = {1, n, s - 1, s + 1};
    const std::array<const char*, 4> desc = {"move to the beginning", "move to the end", "move up", "mover down"};
    const int t = destino[static_cast<size_t>(index)];
    doc.SetUNDO(desc[static_cast<size_t>(index)]);
    // The collection is recomposed at the destination only when MoverProblema reports a move.
    if (doc.MoverProblema(s, t)) doc.ComponerColeccion(t);
    AsignaCutCopy(false);
}

void FormMain::mnu_Edicion_Paste_Click() {
    const int n = doc.Coleccion.NumProblemas;
    // At least one problem must exist, and there must be room for one more.
    if (doc.Ocupado || doc.NumBloques == 0 || n == 0 || n + 1 > document::MaxProblemas) return;
    const std::string t = srv.portapapeles->text();
    if (t.empty()) return;
    // A clipboard that lacks the worksheet prefix also turns Paste off, so the item doesn't stay
    // offered for foreign text.
    if (!EmpiezaConPrefijo(t)) {
        accion("mnu_Edicion_Paste")->setEnabled(false);
        return;
    }
    // A text that is not one whole problem is refused: nothing changes.
    const auto p = LeeTextoPortapapeles(t);
    if (!p) return;
    // With no valid selection the problem is inserted at position 1. Otherwise it goes in before
    // the selected one, which moves down. Example: n=3 and s=2 gives 4←3, 3←2, and then slot 2 is
    // the pasted problem.
    int d = 1, s = 0;
    // The scroll position is taken before composing, because ComponerColeccion may change the
    // scrollbar.
    int scroll = VScroll1.value;
    const bool conSeleccion = Seleccionadas(&s) > 0;
    if (conSeleccion && s >= 1 && s <= n) d = s;
    doc.SetUNDO("paste");
    for (int j = n; j >= d; --j) doc.Problemas[static_cast<size_t>(j + 1)] = doc.Problemas[static_cast<size_t>(j)];
    doc.Coleccion.NumProblemas = n + 1;
    doc.Problemas[static_cast<size_t>(d)] = *p;
    AsignaCutCopy(false);
    doc.ComponerColeccion(d);
    if (conSeleccion && VScroll1.visible) {
        // min and max are ordered before clamping, so the call still works if the range is
        // reversed. The view returns to where the user was only when a selection existed.
        VScroll1.value = std::clamp(scroll, std::min(VScroll1.min, VScroll1.max), std::max(VScroll1.min, VScroll1.max));
        AplicaBarras();
        PonPagina(lienzo_->x(), VScroll1.value);
    }
}

void FormMain::mnu_Edicion_REGEN1_Click() {
    int s = 0;
    if (doc.Ocupado || doc.NumBloques == 0 || doc.Coleccion.NumProblemas == 0 || Seleccionadas(&s) != 1) return;
    if (s < 1 || s > doc.Coleccion.NumProblemas) return;
    if (!Recreable(std::as_const(doc).Problemas[static_cast<size_t>(s)])) return;
    doc.SetUNDO("re-create problem");
    doc.Semillas.SemillaDelReloj();
    doc.NuevasSemillas(doc.Problemas[static_cast<size_t>(s)]);
    // The scroll and the page are both recorded before regenerating. The old scroll is restored
    // only if the regenerated problem left the same page current.
    const int scroll = VScroll1.value;
    const int pagina = doc.PaginaActual;
    doc.RegenerarProblema(doc.Problemas[static_cast<size_t>(s)], s);
    if (VScroll1.visible && doc.PaginaActual == pagina) {
        VScroll1.value = std::clamp(scroll, std::min(VScroll1.min, VScroll1.max), std::max(VScroll1.min, VScroll1.max));
        AplicaBarras();
        PonPagina(lienzo_->x(), VScroll1.value);
    }
    AsignaCutCopy(false);
}

// Returns true when the problem's module is available. Otherwise it asks the dispatcher to
// re-create the problem, takes its statement text without a trailing three-character "&LF", shows
// that as a warning when a message service exists, and returns false.
bool FormMain::Recreable(const document::TipoProblema& p) {
    if (generators::ModuloDisponible(p.Modulo)) return true;
    // The dispatcher's own words for such a problem, as a message instead of in its place.
    std::string enunciado, solucion;
    generators::RecrearProblema(p.Modulo, document::CodigoProblema(p), enunciado, solucion);
    if (enunciado.size() >= 3 && enunciado.compare(enunciado.size() - 3, 3, "&LF") == 0)
        enunciado.erase(enunciado.size() - 3);
    if (srv.mensajes) srv.mensajes->show(enunciado, "", platform::Icon::Exclamation, platform::Buttons::Ok);
    return false;
}

// The busy flag and the undo availability both guard the call. Afterwards Cut and Copy are
// switched off and the Edit menu is refreshed.
void FormMain::mnu_Edicion_Undo_Click() {
    if (doc.Ocupado || !doc.HayUndo) return;
    doc.Deshacer();
    AsignaCutCopy(false);
}

void FormMain::mnu_Edicion_Redo_Click() {
    if (doc.Ocupado || !doc.HayRedo) return;
    doc.Rehacer();
    AsignaCutCopy(false);
}

// Polls the clipboard. Paste and toolbar slot 8 change, and the buttons are redrawn, only when
// clipboard content appears or disappears, not on every tick.
void FormMain::Timer5_Timer() {
    if (!srv.portapapeles) return;
    QAction* paste = accion("mnu_Edicion_Paste");
    const bool e = paste->isEnabled();
    const bool hay = EmpiezaConPrefijo(srv.portapapeles->text());
    if (e && !hay) {
        paste->setEnabled(false);
        BotonActivo[8] = false;
        ActualizarBotones();
    } else if (!e && hay) {
        paste->setEnabled(true);
        BotonActivo[8] = true;
        ActualizarBotones();
    }
}

}  // namespace app
