// The main window: selection on the page, toolbar clicks and dropped files.

#include "app/form_main.h"

#include <QCursor>
#include <QMenu>

#include <algorithm>
#include <utility>
#include <cmath>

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

// Only the first min(NumMarcas, MaxMarcas) marks are scanned. s receives the absolute Problema of
// the last selected mark's block, or 0 if that block is out of range, and is left untouched when
// nothing is selected. Example: with marks 2 and 5 selected, the result is 2 and s comes from mark
// 5.
int FormMain::Seleccionadas(int* s) const {
    const auto& m = engine::Motor();
    const long n = std::min<long>(m.NumMarcas, engine::MaxMarcas);
    int cuenta = 0;
    for (long k = 0; k < n; ++k) {
        const auto i = static_cast<size_t>(k);
        if (!m.MarcaSeleccionada[i]) continue;
        ++cuenta;
        if (s) {
            const long b = m.MarcaBloque[i];
            int p = 0;
            if (b >= 1 && b <= doc.NumBloques && b < static_cast<long>(doc.Bloques.size()))
                p = std::abs(std::as_const(doc).Bloques[static_cast<size_t>(b)].Problema);
            *s = p;
        }
    }
    return cuenta;
}

void FormMain::AsignaCutCopy(bool activo) {
    // Sets toolbar slots 6 and 7 together.
    BotonActivo[6] = BotonActivo[7] = activo;
    ActualizarBotones();
    // The menu items' keys follow the selection without the menu being opened.
    mnu_Edicion_Click();
}

void FormMain::Deselecciona() {
    auto& m = engine::Motor();
    const long n = std::min<long>(m.NumMarcas, engine::MaxMarcas);
    for (long k = 0; k < n; ++k) m.MarcaSeleccionada[static_cast<size_t>(k)] = 0;
}

void FormMain::Picture1_MouseMove(double x, double y) {
    (void)y;
    if (engine::Motor().NumMarcas == 0 || doc.Coleccion.NumProblemas == 0) {
        TagLienzo = "Normal";
        lienzo_->unsetCursor();
        return;
    }
    // The cursor changes only when the state changes. TagLienzo is also what lets MouseDown select
    // a mark.
    if (EnZonaEdicion(x)) {
        if (TagLienzo == "Normal") {
            TagLienzo = "Edición";
            lienzo_->setCursor(PunteroEdicion(lienzo_->devicePixelRatioF()));
        }
    } else if (TagLienzo != "Normal") {
        TagLienzo = "Normal";
        lienzo_->unsetCursor();
    }
}

void FormMain::Picture1_MouseDown(Qt::MouseButton boton, double x, double y) {
    (void)x;
    if (engine::Motor().NumMarcas == 0 || doc.Coleccion.NumProblemas == 0) return;
    // A right click opens the context menu and leaves the selection as it is.
    if (boton == Qt::RightButton) {
        cmnuEdicion_->popup(QCursor::pos());
        return;
    }
    // A left click outside the edit zone clears every mark.
    if (TagLienzo == "Normal") {
        Deselecciona();
        lienzo_->update();
        AsignaCutCopy(false);
        return;
    }
    const int k = MarcaEn(y);
    if (k < 0) return;
    auto& m = engine::Motor();
    const auto i = static_cast<size_t>(k);
    // Clicking a selected mark unselects it. Clicking any other mark makes it the only selection,
    // and any nonzero value counts as selected in Seleccionadas, so Cut and Copy are enabled only
    // when exactly one mark is selected.
    if (m.MarcaSeleccionada[i]) {
        m.MarcaSeleccionada[i] = 0;
        lienzo_->update();
        AsignaCutCopy(false);
    } else {
        Deselecciona();
        m.MarcaSeleccionada[i] = -1;
        lienzo_->update();
        AsignaCutCopy(true);
    }
}

bool FormMain::AceptaArrastre(const std::vector<std::string>& nombres) {
    // Only the first name is checked.
    return !nombres.empty() && EsArchivoCol(nombres.front());
}

void FormMain::Picture1_OLEDragDrop(const std::vector<std::string>& nombres) {
    if (nombres.empty()) return;
    ArchivosPendientes = ArchivosSoltados(nombres);
    OpenDRAGDROPFiles_Command();
}

void FormMain::PicToolB_Click(int k) {
    const std::string tag = kTags[static_cast<size_t>(k)];
    if (tag == "Nueva") mnu_File_New_Click();
    else if (tag == "Abrir") mnu_File_Open_Click();
    else if (tag == "Guardar") mnu_File_Save_Click();
    else if (tag == "Imprimir") mnu_File_Print_Click();
    else if (tag == "Deshacer") mnu_Edicion_Undo_Click();
    else if (tag == "Rehacer") mnu_Edicion_Redo_Click();
    else if (tag == "Cortar") mnu_Edicion_Cut_Click();
    else if (tag == "Copiar") mnu_Edicion_Copy_Click();
    else if (tag == "Pegar") mnu_Edicion_Paste_Click();
    else if (tag == "Regenerar") {
        // With exactly one selected problem, only that problem is re-created. Otherwise the whole
        // worksheet is.
        if (Seleccionadas() == 1) mnu_Edicion_REGEN1_Click();
        else mnu_File_Repetir_Click();
    } else if (tag == "Zoom") mnuZoom_->popup(QCursor::pos());
    else if (tag == "Ayuda") mnuHelp_->popup(QCursor::pos());
}

}  // namespace app
