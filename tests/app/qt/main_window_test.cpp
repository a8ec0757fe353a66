// The main window driven through its commands with fake desktop services: settings,
// selection on the page, the clipboard, undo and redo, dropped files, the save question
// and closing while busy.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QTimer>
#include <QWheelEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QDragEnterEvent>
#include <QUrl>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/button_art.h"
#include "app/form_main.h"
#include "app/main_logic.h"
#include "app/splash_window.h"
#include "app/start_window.h"
#include "dialog_test_app.h"
#include "document/worksheet.h"
#include "engine/engine.h"
#include "main_window_fakes.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_surface.h"
#include "support/qt_wait.h"
#include "support/removed_folder.h"

using app::FormMain;
using platform::Answer;

namespace {

// Each test gets fresh fake services in e, engine state through motor_, an empty document, and a
// window made only when the test calls Abre. Settings and fakes must be arranged before Abre,
// because the window reads them while it loads.
class VentanaPrincipal : public ::testing::Test {
protected:
    // File > Save As on a worksheet never saved: the names typed (in folder d) each time the
    // dialog shows, then Cancel; the answers given to the questions asked.
    void GuardaComo(const std::string& d, const std::vector<std::string>& tecleados,
                    std::deque<platform::Answer> respuestas) {
        // Clearing the name and marking the worksheet modified makes Save As behave as it does for
        // a sheet never saved. Each typed name becomes a full path in d. Once those answers run
        // out, the dialog fake answers Cancel, which ends any loop of repeated dialogs.
        doc->NombreArchivo.clear();
        doc->Modificado = true;
        e.dialogos.pedidos.clear();
        e.dialogos.respuestas.clear();
        for (const std::string& t : tecleados) e.dialogos.respuestas.push_back(d + t);
        e.mensajes.vistos.clear();
        e.mensajes.respuestas = std::move(respuestas);
        f->mnu_File_SaveAs_Click();
    }
    void SetUp() override {
        // Without a QApplication no widget can be made, so every test of this suite is skipped.
        if (!dialog_test::HayWidgets()) GTEST_SKIP() << "no QApplication";
        // No event loop runs inside a composition here, so no timer of the window fires.
        motor_.emplace(false);
        doc = std::make_unique<document::Documento>();
        // The title is set before any window exists, so the window title checks below compare
        // against the same value.
        doc->TituloApp = app::TituloAplicacion();
    }
    void TearDown() override {
        // The window goes first and the engine state second, as MotorDeVentana's own comment
        // requires.
        f.reset();
        motor_.reset();
    }

    FormMain& Abre() {
        // The window keeps *doc and e.srv. Both must outlive it, which the member order and
        // TearDown ensure.
        f = std::make_unique<FormMain>(*doc, e.srv);
        f->resize(1000, 800);
        f->show();
        // Form_Resize is called by hand after show, so the layout is computed for the 1000 by 800
        // size before any test reads positions.
        f->Form_Resize();
        return *f;
    }

    // A worksheet of n short problems, composed and shown.
    void Llena(int n) {
        auto& c = doc->Coleccion;
        // Resets the collection, then sets every problem 1..n. Problems are indexed from 1.
        // SemillaA = 100 + i and SemillaB = i give each problem distinct seeds that differ by 1
        // from one problem to the next; the re-create test relies on this.
        c = {};
        c.NumProblemas = n;
        c.ProIni = 1;
        c.ProSuf = ")";
        c.PosSol = 0;
        for (int i = 1; i <= n; ++i) {
            auto& p = doc->Problemas[i];
            p = {};
            p.Modulo = "SUDE_CHEM_FIN";
            p.Rutina = 2;
            p.SemillaA = static_cast<std::int16_t>(100 + i);
            p.SemillaB = static_cast<std::int16_t>(i);
            p.ItemsProblema = 3;
            p.TotalTipo = static_cast<std::int16_t>(n);
            p.IndiceTipo = static_cast<std::int16_t>(i);
            p.Enunciado = "Problem number " + std::to_string(i) + ": write the formula of water.&LF";
            p.Solucion = "H_2O&LF";
        }
        // Composing lays out the marks that Clic needs. NumMarcas > 0 confirms at least one band
        // exists before any test clicks.
        ASSERT_TRUE(doc->ComponerColeccion(1));
        f->HayColeccion();
        ASSERT_GT(engine::Motor().NumMarcas, 0);
    }

    // A click on the band of mark k, inside the edit area.
    void Clic(int k) {
        const auto& m = engine::Motor();
        // Marks are 0-based while problems are 1-based: Clic(1) hits the band of problem 2, as the
        // checks after each Clic show.
        const double y = (m.MarcaIniY[k] + m.MarcaFinY[k]) / 2;
        // The move comes before the press, as with a real mouse, so the window already has the
        // pointer over the band when the button goes down.
        f->Picture1_MouseMove(1500, y);
        f->Picture1_MouseDown(Qt::LeftButton, 1500, y);
    }
    int Seleccionado() const {
        int s = 0;
        // Seleccionadas returns how many problems are selected and writes one index through s.
        // This helper reports that index only when exactly one is selected, and 0 otherwise.
        return f->Seleccionadas(&s) == 1 ? s : 0;
    }
    std::string Enunciado(int i) const { return doc->Problemas[i].Enunciado; }

    // e is declared first, so it is destroyed last. The pointers in e.srv that the window holds
    // stay valid for as long as the window exists.
    main_test::Escritorio e;
    std::optional<main_test::MotorDeVentana> motor_;
    std::unique_ptr<document::Documento> doc;
    std::unique_ptr<FormMain> f;
};

}  // namespace

TEST_F(VentanaPrincipal, SettingsAreReadAtLoadAndWrittenAtClose) {
    const std::string A = app::kNombreAplicacion;
    // Mixed-case sections and keys are stored here; the fake lowercases them, and the window must
    // find them under whatever case it uses.
    e.ajustes.set(A, "Ver", "EdicBotones", "S");
    e.ajustes.set(A, "INI_WIN", "SHOW", "0");
    e.ajustes.set(A, "Reciente", "1Titulo", "one.col");
    e.ajustes.set(A, "Reciente", "1Archivo", "/w/one.col");
    e.ajustes.set(A, "Reciente", "2Titulo", "orphan caption");  // no path: stays hidden
    e.ajustes.set(A, "LastPath", "Path", "/w");
    Abre();
    EXPECT_TRUE(f->accion("mnu_Ver_BotEdic")->isChecked());
    EXPECT_FALSE(f->accion("mnu_Ver_WIN_INI")->isChecked());
    // The fixture started with InicioHecho false. A stored SHOW of "0" must make loading set it,
    // so the start window will not be offered.
    EXPECT_TRUE(app::InicioHecho);
    EXPECT_TRUE(f->accion("mnu_File_Reciente1")->isVisible());
    EXPECT_EQ(f->accion("mnu_File_Reciente1")->text(), "one.col");
    EXPECT_FALSE(f->accion("mnu_File_Reciente2")->isVisible());
    EXPECT_EQ(f->UltimaCarpeta, "/w");
    EXPECT_FALSE(f->menuEdicion()->menuAction()->isVisible());
    EXPECT_FALSE(f->accion("mnu_File_Save")->isEnabled());

    f->mnu_Ver_BotEdic_Click();
    f->mnu_Ver_WIN_INI_Click();
    // Unlike the other settings, which wait for Form_Unload, this one is written when the item is
    // clicked.
    EXPECT_EQ(e.ajustes.get(A, "INI_WIN", "SHOW", ""), "1");  // stored at once
    // two.col goes to the top of the recent list, so one.col moves to slot 2 and the orphan
    // caption moves to slot 3.
    f->ArchivoReciente("/w/two.col");
    f->UltimaCarpeta = "/x";
    f->Form_Unload();
    EXPECT_EQ(e.ajustes.get(A, "Ver", "EdicBotones", ""), "N");
    EXPECT_EQ(e.ajustes.get(A, "Reciente", "1Archivo", ""), "/w/two.col");
    EXPECT_EQ(e.ajustes.get(A, "Reciente", "2Archivo", ""), "/w/one.col");
    // A hidden item keeps its caption and moves down with the others.
    EXPECT_EQ(e.ajustes.get(A, "Reciente", "3Titulo", "x"), "orphan caption");
    EXPECT_EQ(e.ajustes.get(A, "Reciente", "3Archivo", "x"), "");
    EXPECT_EQ(e.ajustes.get(A, "LastPath", "Path", ""), "/x");
    // The default "x" shows that the entry was written as an empty string at unload, not merely
    // left absent.
    EXPECT_EQ(e.ajustes.get(A, "SYSEDU", "cmbtext", "x"), "");
}

TEST_F(VentanaPrincipal, DefaultsWithoutSettingsAndNoPrinter) {
    // No printer at all: the print button, 9, must start disabled.
    e.impresoras.nombres.clear();
    Abre();
    EXPECT_FALSE(f->accion("mnu_Ver_BotEdic")->isChecked());
    EXPECT_TRUE(f->accion("mnu_Ver_WIN_INI")->isChecked());
    EXPECT_FALSE(app::InicioHecho);
    EXPECT_FALSE(f->BotonActivo[9]);
    EXPECT_TRUE(f->BotonActivo[0] && f->BotonActivo[1] && f->BotonActivo[10] && f->BotonActivo[11]);
    // Without the editing-buttons setting, buttons 4 through 8 start hidden.
    for (int k = 4; k <= 8; ++k) EXPECT_FALSE(f->BotonVisible[k]);
}

TEST_F(VentanaPrincipal, ClicksSelectOneProblemAtATime) {
    Abre();
    Llena(5);
    Clic(1);
    // Clic(1) is the second band, so problem 2 is selected.
    const int s = Seleccionado();
    EXPECT_EQ(s, 2);
    EXPECT_TRUE(f->BotonActivo[6] && f->BotonActivo[7]);
    // The page as drawn with problem 2 selected. Once the selection is cleared, the image must
    // differ from it.
    const QImage invertida = f->imagenPagina();

    Clic(3);  // another problem: only it stays selected
    EXPECT_EQ(Seleccionado(), 4);
    EXPECT_EQ(f->Seleccionadas(), 1);

    Clic(3);  // the same one again: deselected
    EXPECT_EQ(f->Seleccionadas(), 0);
    EXPECT_FALSE(f->BotonActivo[6] || f->BotonActivo[7]);
    EXPECT_NE(f->imagenPagina(), invertida);

    // Between two bands nothing changes; right of the edit area everything is cleared.
    Clic(0);
    const auto& m = engine::Motor();
    const double entre = (m.MarcaFinY[0] + m.MarcaIniY[1]) / 2;
    // Bands may touch, leaving no gap. The click between them is checked only when its midpoint
    // lies strictly between band 0's end and band 1's start.
    if (m.MarcaFinY[0] < entre && entre < m.MarcaIniY[1]) {
        f->Picture1_MouseDown(Qt::LeftButton, 1500, entre);
        EXPECT_EQ(Seleccionado(), 1);
    }
    // The widget width times 15, minus 30, lands just inside the canvas's right edge in the units
    // the mouse handlers take. That is right of the edit area, where the canvas tag must read
    // "Normal".
    f->Picture1_MouseMove(f->lienzo()->width() * 15.0 - 30, m.MarcaIniY[0] + 10);
    EXPECT_EQ(f->TagLienzo, "Normal");
    f->Picture1_MouseDown(Qt::LeftButton, f->lienzo()->width() * 15.0 - 30, m.MarcaIniY[0] + 10);
    EXPECT_EQ(f->Seleccionadas(), 0);
}

TEST_F(VentanaPrincipal, EditAreaShowsTheOwnPointerAndButtonsTheirOwnArt) {
    Abre();
    Llena(3);
    const auto& m = engine::Motor();
    f->Picture1_MouseMove(1500, m.MarcaIniY[0] + 10);
    // Inside the edit area the canvas uses its own bitmap pointer, whose hot spot must sit at (1,
    // 1).
    EXPECT_EQ(f->lienzo()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(f->lienzo()->cursor().hotSpot(), QPoint(1, 1));
    f->Picture1_MouseMove(f->lienzo()->width() * 15.0 - 30, m.MarcaIniY[0] + 10);
    EXPECT_EQ(f->lienzo()->cursor().shape(), Qt::ArrowCursor);

    auto mismo = [](QWidget* w, int k, int aspecto) {
        // Both images are converted to RGB32 so that a difference of pixel format alone cannot
        // fail the comparison. Sizes are compared first, then only the top 34 rows of each,
        // against art drawn with an empty caption.
        QImage visto = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage arte = app::ImagenBotonBarra(k, aspecto, "", w->devicePixelRatioF())
                          .toImage()
                          .convertToFormat(QImage::Format_RGB32);
        return visto.size() == arte.size() && visto.copy(0, 0, visto.width(), 34) == arte.copy(0, 0, arte.width(), 34);
    };
    f->BotonActivo[2] = false;
    // Button 2 is disabled by hand and the bar redrawn, so its disabled art can be checked next to
    // the normal art of button 0.
    f->ActualizarBotones();
    EXPECT_TRUE(mismo(f->botonBarra(2), 2, app::Desactivado));
    EXPECT_TRUE(mismo(f->botonBarra(0), 0, app::Normal));
}

#ifdef PROGRAM_DIR
TEST_F(VentanaPrincipal, UsersManualOpensThePdfBesideTheProgram) {
    Abre();
    const std::string antes = engine::Motor().CarpetaPrograma;
    // PROGRAM_DIR comes from the build. The engine's folder is restored right after the call,
    // before any ASSERT could end the test early.
    engine::Motor().CarpetaPrograma = PROGRAM_DIR;
    f->mnu_Help_Manual_Click();
    engine::Motor().CarpetaPrograma = antes;
    ASSERT_EQ(e.shell.abiertos.size(), 1u);
    const QFileInfo manual(QString::fromStdString(e.shell.abiertos[0]));
    EXPECT_EQ(manual.fileName(), "Manual_PMIRT17.pdf");
    EXPECT_TRUE(manual.isFile());
    // A size over 100000 bytes shows that the manual found is a real document and not an empty
    // placeholder.
    EXPECT_GT(manual.size(), 100000);
    EXPECT_TRUE(e.mensajes.vistos.empty());
}
#endif

// What the shell could not open is said, for the manual and every page of the Help menu,
// when its answer comes; what it opened is not.
TEST_F(VentanaPrincipal, HelpItemsReportWhatTheShellCouldNotOpen) {
    Abre();
    const std::string antes = engine::Motor().CarpetaPrograma;
    engine::Motor().CarpetaPrograma = "/nowhere";
    // The manual's path is the program folder plus "Manual_", the product id and ".pdf", so with
    // "/nowhere" the shell is asked for a file that does not exist.
    const std::string manual = std::string("/nowhere/Manual_") + app::IDPROD + ".pdf";
    struct Caso {
        const char* accion;
        std::string abierto, texto, titulo;
    };
    const std::string pagina = "Error: Unable to open the page ";
    const std::vector<Caso> casos = {
        {"mnu_Help_Manual", manual, "Cannot find/open file " + manual, "Error"},
        {"mnu_Ayuda_WEB", app::kPaginaInicio, pagina + app::kPaginaInicio, "Unable to open the page"},
        {"mnu_Ayuda_DONA", app::kPaginaDonacion, pagina + app::kPaginaDonacion, "Unable to open the page"},
        {"mnu_Help_More_GLOP", app::kProductosHermanos[3].pagina, pagina + app::kProductosHermanos[3].pagina,
         "Unable to open the page"},
    };
    // With espera set, the test expects each request to stay in the fake shell's pendientes until
    // Responde, so it can check that no message appears before the answer.
    e.shell.espera = true;
    // Every item is run twice. The first pass has the shell succeed, and no message may appear;
    // the second has it fail, and exactly one Ok box with an exclamation icon and that case's text
    // and title must follow.
    for (bool abre : {true, false}) {
        e.shell.resultado = abre;
        for (const Caso& c : casos) {
            e.mensajes.vistos.clear();
            e.shell.abiertos.clear();
            f->accion(c.accion)->trigger();
            EXPECT_EQ(e.shell.abiertos, std::vector<std::string>{c.abierto}) << c.accion;
            EXPECT_TRUE(e.mensajes.vistos.empty()) << c.accion << ": a message before the shell answered";
            ASSERT_EQ(e.shell.pendientes.size(), 1u) << c.accion;
            e.shell.Responde();
            if (abre) {
                EXPECT_TRUE(e.mensajes.vistos.empty()) << c.accion;
                continue;
            }
            ASSERT_EQ(e.mensajes.vistos.size(), 1u) << c.accion;
            EXPECT_EQ(e.mensajes.vistos[0].texto, c.texto);
            EXPECT_EQ(e.mensajes.vistos[0].titulo, c.titulo);
            EXPECT_EQ(e.mensajes.vistos[0].icono, platform::Icon::Exclamation);
            EXPECT_EQ(e.mensajes.vistos[0].botones, platform::Buttons::Ok);
        }
    }
    engine::Motor().CarpetaPrograma = antes;
}

TEST_F(VentanaPrincipal, CopyPasteUndoRedo) {
    Abre();
    Llena(4);
    // vaciados staying 0 shows that Copy did not even clear the clipboard.
    f->mnu_Edicion_Copy_Click();  // nothing selected: the clipboard is untouched
    EXPECT_EQ(e.portapapeles.vaciados, 0);

    Clic(2);
    // Clic(2) is the third band, so problem 3 is selected.
    ASSERT_EQ(Seleccionado(), 3);
    const auto copiado = doc->Problemas[3];
    f->mnu_Edicion_Copy_Click();
    EXPECT_EQ(e.portapapeles.texto, app::TextoPortapapeles(copiado));
    // A successful copy must enable Paste in the menu and on toolbar button 8.
    EXPECT_TRUE(f->accion("mnu_Edicion_Paste")->isEnabled());
    EXPECT_TRUE(f->BotonActivo[8]);

    // Clicking the selected band again deselects it, so a second click is needed to select problem
    // 3 once more.
    Clic(2);
    Clic(2);  // selected again after the deselecting click
    ASSERT_EQ(Seleccionado(), 3);
    f->mnu_Edicion_Paste_Click();
    ASSERT_EQ(doc->Coleccion.NumProblemas, 5);
    // The pasted copy sits beside the original, so problems 3 and 4 are both equal to it.
    EXPECT_EQ(doc->Problemas[3], copiado);
    EXPECT_EQ(doc->Problemas[4], copiado);
    EXPECT_EQ(f->accion("mnu_Edicion_Undo")->text(), "Undo paste");

    f->mnu_Edicion_Undo_Click();
    EXPECT_EQ(doc->Coleccion.NumProblemas, 4);
    // Undo brings the original fourth problem back to slot 4, with its own text.
    EXPECT_EQ(Enunciado(4), "Problem number 4: write the formula of water.&LF");
    EXPECT_EQ(f->accion("mnu_Edicion_Redo")->text(), "Redo paste");
    EXPECT_TRUE(f->BotonActivo[5]);
    // Only one change is kept, so after it is undone a second Undo has nothing left to undo.
    f->mnu_Edicion_Undo_Click();  // the second undo does nothing
    EXPECT_EQ(doc->Coleccion.NumProblemas, 4);

    f->mnu_Edicion_Redo_Click();
    EXPECT_EQ(doc->Coleccion.NumProblemas, 5);
    EXPECT_EQ(doc->Problemas[4], copiado);
    EXPECT_EQ(f->accion("mnu_Edicion_Undo")->text(), "Undo paste");

    // Nothing selected: the pasted problem becomes problem 1.
    f->mnu_Edicion_Paste_Click();
    EXPECT_EQ(doc->Coleccion.NumProblemas, 6);
    EXPECT_EQ(doc->Problemas[1], copiado);
}

TEST_F(VentanaPrincipal, StrangeClipboardTextsChangeNothing) {
    // Each text below is a good clipboard text damaged in one way: cut to 60 characters, cut at
    // 114 and ended with an "#ENU(" that never closes, or with characters 100 and 101 replaced by
    // "xx". None may add a problem or an undo step.
    Abre();
    Llena(3);
    const std::string bueno = app::TextoPortapapeles(doc->Problemas[1]);
    for (const std::string& t : {bueno.substr(0, 60), bueno.substr(0, 114) + "#ENU(no end",
                                 bueno.substr(0, 100) + "xx" + bueno.substr(102)}) {
        e.portapapeles.texto = t;
        f->mnu_Edicion_Paste_Click();
        EXPECT_EQ(doc->Coleccion.NumProblemas, 3) << t;
        EXPECT_FALSE(doc->HayUndo) << t;
    }
    // Another program's text: Paste is switched off.
    f->accion("mnu_Edicion_Paste")->setEnabled(true);
    // The good text with its first 18 characters replaced by a different header.
    e.portapapeles.texto = "tuvrade:nprob=001:" + bueno.substr(18);
    f->mnu_Edicion_Paste_Click();
    EXPECT_EQ(doc->Coleccion.NumProblemas, 3);
    EXPECT_FALSE(f->accion("mnu_Edicion_Paste")->isEnabled());

    // The watch follows the clipboard.
    e.portapapeles.texto = bueno;
    // Timer5 is the clipboard watch. Each tick enables or disables Paste and button 8 from what
    // the clipboard holds at that moment.
    f->Timer5_Timer();
    EXPECT_TRUE(f->accion("mnu_Edicion_Paste")->isEnabled());
    EXPECT_TRUE(f->BotonActivo[8]);
    e.portapapeles.texto.clear();
    f->Timer5_Timer();
    EXPECT_FALSE(f->accion("mnu_Edicion_Paste")->isEnabled());
    EXPECT_FALSE(f->BotonActivo[8]);
}

TEST_F(VentanaPrincipal, MoveDeleteAndMenuStates) {
    Abre();
    Llena(3);
    Clic(0);
    ASSERT_EQ(Seleccionado(), 1);
    // Opening the Edit menu refreshes its items for the selection. With the first problem
    // selected, "to the beginning" (0) and "up" (2) are off and "down" (3) is on, and the context
    // menu's items follow the same rules.
    f->mnu_Edicion_Click();
    EXPECT_FALSE(f->accion("mnu_Edicion_Mover0")->isEnabled());
    EXPECT_FALSE(f->accion("mnu_Edicion_Mover2")->isEnabled());
    EXPECT_TRUE(f->accion("mnu_Edicion_Mover3")->isEnabled());
    EXPECT_FALSE(f->accion("cmnu_Edicion_Mover2")->isEnabled());

    const std::string primero = Enunciado(1);
    // Moving the first problem down puts its text in slot 2.
    f->mnu_Edicion_Mover_Click(3);
    EXPECT_EQ(Enunciado(2), primero);
    f->mnu_Edicion_Undo_Click();
    EXPECT_EQ(Enunciado(1), primero);
    // The caption is pinned as the program spells it.
    EXPECT_EQ(f->accion("mnu_Edicion_Redo")->text(), "Redo mover down");

    // Delete down to nothing: the worksheet is emptied and cannot be undone.
    for (int n = 3; n >= 1; --n) {
        Clic(0);
        ASSERT_EQ(Seleccionado(), 1);
        f->mnu_Edicion_Del_Click();
        EXPECT_EQ(doc->Coleccion.NumProblemas, n - 1);
    }
    // An emptied worksheet keeps no undo, hides the Edit menu, disables Save and shows the plain
    // application title.
    EXPECT_FALSE(doc->HayUndo);
    EXPECT_FALSE(f->menuEdicion()->menuAction()->isVisible());
    EXPECT_FALSE(f->accion("mnu_File_Save")->isEnabled());
    EXPECT_EQ(f->windowTitle().toStdString(), app::TituloAplicacion());
}

TEST_F(VentanaPrincipal, AnswersModeAndEditingButtons) {
    Abre();
    Llena(2);
    // Llena set PosSol to 0, so asking for mode 0 changes nothing and records no undo step.
    f->Respuestas(0);  // already the mode: no undo step
    EXPECT_FALSE(doc->HayUndo);
    f->Respuestas(2);
    EXPECT_EQ(doc->Coleccion.PosSol, 2);
    EXPECT_TRUE(f->accion("mnu_COLEC_SolJuntasFinal")->isChecked());
    EXPECT_FALSE(f->accion("mnu_COLEC_SinSol")->isChecked());
    EXPECT_EQ(f->accion("mnu_Edicion_Undo")->text(), "Undo answers together at the end");

    // No setting was stored, so the editing buttons start hidden and this first click shows them.
    f->mnu_Ver_BotEdic_Click();  // show the editing buttons
    ASSERT_TRUE(f->BotonVisible[4]);
    const int conEdicion = f->botonBarra(9)->x();
    f->mnu_Ver_BotEdic_Click();
    // Hiding the editing buttons again moves the print button 300 pixels to the left.
    EXPECT_EQ(f->botonBarra(9)->x(), conEdicion - 300);
}

TEST_F(VentanaPrincipal, DroppedFilesAndTheSaveQuestion) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string a = dir.path().toStdString() + "/a.col";
    const std::string b = dir.path().toStdString() + "/b.col";
    Abre();
    Llena(2);
    doc->NombreArchivo = b;
    // b and a are written with the same worksheet. The document ends up named a and marked
    // modified, so any drop will raise the save question.
    ASSERT_TRUE(doc->SaveFile());
    doc->NombreArchivo = a;
    ASSERT_TRUE(doc->SaveFile());
    doc->Modificado = true;

    // A drop is accepted only when its first path is a .col file; an empty list is refused.
    EXPECT_FALSE(FormMain::AceptaArrastre({"/x/readme.txt", b}));
    EXPECT_FALSE(FormMain::AceptaArrastre({}));
    EXPECT_TRUE(FormMain::AceptaArrastre({b, "/x/readme.txt"}));
    // Nothing in this drop is a worksheet, so nothing is asked and nothing is opened.
    f->Picture1_OLEDragDrop({"/x/readme.txt", "/x/pic.png"});
    EXPECT_TRUE(e.mensajes.vistos.empty());
    EXPECT_EQ(doc->NombreArchivo, a);

    struct Caso {
        Answer respuesta;
        bool abre;
    } casos[] = {{Answer::Cancel, false}, {Answer::No, true}};
    // Cancel keeps worksheet a; No opens b without saving. Either way no dropped file is left
    // pending.
    for (const auto& c : casos) {
        doc->NombreArchivo = a;
        doc->Modificado = true;
        e.mensajes.vistos.clear();
        e.mensajes.respuestas = {c.respuesta};
        f->Picture1_OLEDragDrop({"/x/readme.txt", b});
        ASSERT_EQ(e.mensajes.vistos.size(), 1u);
        EXPECT_EQ(e.mensajes.vistos[0].texto, "Do you want to save changes to " + a + "?");
        EXPECT_EQ(e.mensajes.vistos[0].botones, platform::Buttons::YesNoCancel);
        EXPECT_EQ(doc->NombreArchivo, c.abre ? b : a);
        EXPECT_TRUE(f->ArchivosPendientes.empty());
    }

    // Yes on a worksheet never saved: Save As is offered; cancelling it keeps everything.
    doc->NombreArchivo.clear();
    doc->Modificado = true;
    e.mensajes.vistos.clear();
    e.mensajes.respuestas = {Answer::Yes};
    f->Picture1_OLEDragDrop({a});
    EXPECT_EQ(e.mensajes.vistos.at(0).texto, "Do you want to save changes to ?");
    EXPECT_EQ(e.dialogos.pedidos.back().title, "Save Worksheet");
    EXPECT_TRUE(doc->NombreArchivo.empty());
    EXPECT_TRUE(doc->Modificado);

    // Several files: the first here, the others in new processes.
    doc->Modificado = false;
    f->Picture1_OLEDragDrop({a, "/x/n.txt", b, "/x/c.COL"});
    EXPECT_EQ(doc->NombreArchivo, a);
    EXPECT_EQ(e.otrosProcesos, (std::vector<std::string>{b, "/x/c.COL"}));
    // The recent item shows only the file name, not the folder.
    EXPECT_EQ(f->accion("mnu_File_Reciente1")->text(), "a.col");
}

// Files dropped from a file manager come as URLs; each is the file of the bytes its
// percent-encoding holds, a folder whose name is not UTF-8 included, so it opens.
TEST_F(VentanaPrincipal, ADroppedFileIsTheOneItsUrlNames) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder's name ends in the single byte 0xE9, which is not valid UTF-8. It is created
    // after its BorraAlFinal is declared.
    const std::string carpeta = dir.path().toStdString() + "/caf\xE9";
    testing_support::BorraAlFinal borra(carpeta);
    std::filesystem::create_directory(carpeta);
    // b's name holds a valid two-byte UTF-8 sequence and a space, both of which are
    // percent-encoded in a URL.
    const std::string a = carpeta + "/a.col", b = dir.path().toStdString() + "/Qu\xC3\xADmica b.col";
    Abre();
    Llena(2);
    for (const std::string& r : {a, b}) {
        doc->NombreArchivo = r;
        ASSERT_TRUE(doc->SaveFile());
    }
    // Both files are saved, then the worksheet is emptied, so opening a is what brings the two
    // problems back.
    doc->NoColeccion();

    // As the desktop's list of URLs carries them: every byte beyond ASCII percent-encoded.
    QMimeData datos;
    // a is percent-encoded by hand, leaving only '/' unescaped, so the 0xE9 byte travels as %E9. b
    // goes through QUrl::fromLocalFile. Each line ends with CRLF, as a URI list does.
    datos.setData("text/uri-list", "file://" + QByteArray::fromStdString(a).toPercentEncoding("/") + "\r\n" +
                                       QUrl::fromLocalFile(QString::fromStdString(b)).toEncoded() + "\r\n");
    const QPointF dentro(20, 20);
    QDragEnterEvent entra(dentro.toPoint(), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f->lienzo(), &entra);
    // The drop is only delivered if the enter event is accepted.
    EXPECT_TRUE(entra.isAccepted());
    QDropEvent suelta(dentro, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f->lienzo(), &suelta);
    // The drop may be handled after the event returns, so the test waits until either a file is
    // open or a message has been shown.
    ASSERT_TRUE(testing_support::EsperaHasta([&] { return !doc->NombreArchivo.empty() || !e.mensajes.vistos.empty(); }));
    EXPECT_EQ(doc->NombreArchivo, a);
    EXPECT_EQ(doc->Coleccion.NumProblemas, 2);
    EXPECT_EQ(e.otrosProcesos, std::vector<std::string>{b});
    EXPECT_TRUE(e.mensajes.vistos.empty());

    // A file on another machine is named as Qt names it, and a URL of no file is none.
    EXPECT_EQ(platform::qt::RutaDeUrl(QUrl("file://server/share/caf%E9.col")), "//server/share/caf\xE9.col");
    EXPECT_EQ(platform::qt::RutaDeUrl(QUrl("https://example.org/a.col")), "");
}

TEST_F(VentanaPrincipal, OpenSaveAsAndRecentFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string a = dir.path().toStdString() + "/a.col";
    const std::string sinExtension = dir.path().toStdString() + "/plain";
    Abre();
    Llena(2);
    e.dialogos.respuestas = {a};
    // The worksheet has never been saved, so Save behaves as Save As, and the queued answer a
    // completes it.
    f->mnu_File_Save_Click();  // never saved: Save As
    EXPECT_EQ(e.dialogos.pedidos.back().filter, "Worksheet (*.col)|*.col|All files (*.*)|*.*");
    EXPECT_EQ(doc->NombreArchivo, a);
    EXPECT_FALSE(doc->Modificado);
    EXPECT_EQ(f->windowTitle().toStdString(), app::TituloAplicacion() + "  -  a.col");
    // Saving also records the folder used and puts the file first in the recent list.
    EXPECT_EQ(f->UltimaCarpeta, dir.path().toStdString());
    EXPECT_EQ(f->Reciente.Archivo[1], a);

    // A name typed without ".col" gets it, so the saved file reopens from the recent list.
    struct Caso {
        std::string tecleado, guardado;
    };
    const std::string d = dir.path().toStdString();
    // "/plain" gains ".col"; "/Upper.COL" is kept, because the extension check ignores case;
    // "/name.v2" has a different extension, so ".col" is added after it.
    for (const Caso& c : {Caso{"/plain", "/plain.col"}, Caso{"/Upper.COL", "/Upper.COL"},
                          Caso{"/name.v2", "/name.v2.col"}}) {
        const std::string propuesto = f->Reciente.Archivo[1];
        e.dialogos.respuestas = {d + c.tecleado};
        f->mnu_File_SaveAs_Click();
        // The dialog proposes the file saved last, which is the current first recent entry.
        EXPECT_EQ(e.dialogos.pedidos.back().proposedName, propuesto);
        EXPECT_EQ(doc->NombreArchivo, d + c.guardado);
        EXPECT_EQ(f->Reciente.Archivo[1], d + c.guardado);
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(d + c.guardado))) << c.guardado;
        if (c.tecleado != c.guardado) {
            EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(d + c.tecleado)));
        }
        const std::string enunciado = Enunciado(2);
        // The text changed only in memory. Reopening from the recent list must bring back the text
        // on disk, with no message, which proves the file was both saved and readable.
        doc->Problemas[2].Enunciado = "not in the file";
        const size_t mensajes = e.mensajes.vistos.size();
        f->mnu_File_Reciente_Click(1);
        EXPECT_EQ(e.mensajes.vistos.size(), mensajes) << c.guardado;
        EXPECT_EQ(doc->Coleccion.NumProblemas, 2) << c.guardado;
        EXPECT_EQ(Enunciado(2), enunciado) << c.guardado;
    }

    // Open refuses a file without .col; the worksheet stays.
    ASSERT_TRUE(QFile::copy(QString::fromStdString(a), QString::fromStdString(sinExtension)));
    e.dialogos.respuestas = {sinExtension};
    f->mnu_File_Open_Click();
    EXPECT_EQ(e.dialogos.pedidos.back().filter, "Worksheet (*.col)|*.col|All files  (*.*)|*.*");
    EXPECT_TRUE(e.dialogos.pedidos.back().mustExist);
    EXPECT_EQ(e.mensajes.vistos.back().texto, "This is not a worksheet file (.col).");
    EXPECT_EQ(doc->Coleccion.NumProblemas, 2);

    // A recent entry whose file is gone.
    f->ArchivoReciente(dir.path().toStdString() + "/gone.col");
    f->mnu_File_Reciente_Click(1);
    EXPECT_EQ(e.mensajes.vistos.back().texto, "Error: File no exist.");
    EXPECT_EQ(e.mensajes.vistos.back().icono, platform::Icon::Exclamation);
}

// Whatever dialog gave the name, the question is about the file that would be replaced:
// the name with ".col". No keeps that file as it was and brings the dialog back there.
TEST_F(VentanaPrincipal, SaveAsAsksBeforeReplacingTheFileWithTheExtension) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string d = dir.path().toStdString();
    const std::string viejo = "not a worksheet, but the user's file\r\n";
    // Reads a whole file. "(none)" stands for a file that could not be opened.
    auto Contenido = [](const std::string& ruta) {
        QFile f(QString::fromStdString(ruta));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(none)");
    };
    const std::string pregunta = "sheet.col already exists.\r\nDo you want to replace it?";
    struct Caso {
        const char* que;
        std::vector<std::string> tecleados;  // one name for each time the dialog shows
        std::vector<Answer> respuestas;
        std::string guardado;  // empty: nothing saved
    };
    const std::vector<Caso> casos = {
        {"yes", {"/sheet"}, {Answer::Yes}, "/sheet.col"},
        {"with the extension typed", {"/sheet.col"}, {Answer::Yes}, "/sheet.col"},
        {"no, then another name", {"/sheet", "/other"}, {Answer::No}, "/other.col"},
        {"no, then cancelled", {"/sheet"}, {Answer::No}, ""},
    };
    Abre();
    Llena(2);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Each case starts from the same disk state: no other.col, and a sheet.col holding text
        // that is not a worksheet.
        for (const char* n : {"/sheet.col", "/other.col"}) QFile::remove(QString::fromStdString(d + n));
        {
            QFile f(QString::fromStdString(d + "/sheet.col"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(viejo.data(), static_cast<qint64>(viejo.size()));
        }
        // For the "no, then cancelled" case only one name is queued, so the dialog that comes back
        // after No is answered Cancel by the fake.
        GuardaComo(d, c.tecleados, {c.respuestas.begin(), c.respuestas.end()});

        ASSERT_EQ(e.mensajes.vistos.size(), 1u);
        EXPECT_EQ(e.mensajes.vistos[0].texto, pregunta);
        EXPECT_EQ(e.mensajes.vistos[0].titulo, "Save Worksheet");
        EXPECT_EQ(e.mensajes.vistos[0].botones, platform::Buttons::YesNo);
        EXPECT_TRUE(e.mensajes.vistos[0].defectoNo);
        // After No the dialog comes back at the name refused.
        ASSERT_EQ(e.dialogos.pedidos.size(), c.respuestas[0] == Answer::No ? 2u : 1u);
        if (e.dialogos.pedidos.size() == 2) {
            EXPECT_EQ(e.dialogos.pedidos[1].proposedName, d + "/sheet.col");
        }
        EXPECT_EQ(doc->NombreArchivo, c.guardado.empty() ? std::string() : d + c.guardado);
        EXPECT_EQ(doc->Modificado, c.guardado.empty());
        if (c.guardado == "/sheet.col") {
            // Only a case that saved to sheet.col may replace the old text; every other case must
            // leave it byte for byte.
            EXPECT_NE(Contenido(d + "/sheet.col"), viejo);
        } else {
            EXPECT_EQ(Contenido(d + "/sheet.col"), viejo);
        }
        // Typing "/sheet" must never create a file without the extension.
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(d + "/sheet")));
    }
}

// A folder of the name with ".col" is never offered for replacing: the message names it
// and the dialog comes back at the name typed; the folder stays as it was.
TEST_F(VentanaPrincipal, SaveAsRefusesAFolderOfTheName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string d = dir.path().toStdString();
    const QString carpeta = dir.filePath("sheet.col");
    ASSERT_TRUE(QDir().mkdir(carpeta));
    const QByteArray dentro("kept inside the folder\r\n");
    {
        QFile archivo(carpeta + "/inside.txt");
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(dentro);
    }
    struct Caso {
        const char* que;
        std::vector<std::string> tecleados;  // one name for each time the dialog shows; then Cancel
        std::string guardado;                // empty: nothing saved
    };
    const std::vector<Caso> casos = {
        {"then another name", {"/sheet", "/other"}, "/other.col"},
        {"then cancelled", {"/sheet"}, ""},
        {"with the extension typed, then cancelled", {"/sheet.col"}, ""},
    };
    Abre();
    Llena(2);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Only other.col is removed between cases. The folder sheet.col stays through all of them,
        // so each case meets it.
        QFile::remove(QString::fromStdString(d + "/other.col"));
        // No answers are queued: the folder warning has only Ok, which the fake answers when its
        // queue is empty.
        GuardaComo(d, c.tecleados, {});

        ASSERT_EQ(e.mensajes.vistos.size(), 1u);
        EXPECT_EQ(e.mensajes.vistos[0].texto, "sheet.col is a folder.\r\nPlease, select a different file name");
        EXPECT_EQ(e.mensajes.vistos[0].titulo, "Save Worksheet");
        EXPECT_EQ(e.mensajes.vistos[0].icono, platform::Icon::Exclamation);
        EXPECT_EQ(e.mensajes.vistos[0].botones, platform::Buttons::Ok);
        ASSERT_EQ(e.dialogos.pedidos.size(), 2u);
        // After this warning the dialog proposes the name as typed, not the name with ".col",
        // unlike after No to the replace question.
        EXPECT_EQ(e.dialogos.pedidos[1].proposedName, d + c.tecleados[0]);
        EXPECT_EQ(doc->NombreArchivo, c.guardado.empty() ? std::string() : d + c.guardado);
        EXPECT_EQ(doc->Modificado, c.guardado.empty());
        EXPECT_EQ(QFileInfo::exists(QString::fromStdString(d + "/other.col")), !c.guardado.empty());
        EXPECT_TRUE(QFileInfo(carpeta).isDir());
        // The folder must still hold exactly inside.txt, with the same bytes.
        EXPECT_EQ(QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"inside.txt"});
        QFile archivo(carpeta + "/inside.txt");
        ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
        EXPECT_EQ(archivo.readAll(), dentro);
    }
}

TEST_F(VentanaPrincipal, ClosingWhileBusyAsksAndMayEndAtOnce) {
    Abre();
    int terminado = 0;
    // The hook stands in for ending the process, so the test can count calls without the program
    // ending.
    f->terminarProceso = [&] { ++terminado; };
    EXPECT_TRUE(f->Form_QueryUnload());
    EXPECT_TRUE(e.mensajes.vistos.empty());

    doc->Ocupado = true;
    e.mensajes.respuestas = {Answer::No};
    // Busy and No: the close is refused after one question whose default button is No.
    EXPECT_FALSE(f->Form_QueryUnload());
    ASSERT_EQ(e.mensajes.vistos.size(), 1u);
    EXPECT_EQ(e.mensajes.vistos[0].texto,
              "This application is busy.\r\nDo you want to abort it now?.\r\nYou can lost or damage some files.\r\n"
              "Press 'Yes' to abort now.\r\nPress 'No' to wait.");
    EXPECT_TRUE(e.mensajes.vistos[0].defectoNo);
    EXPECT_EQ(terminado, 0);
    e.mensajes.respuestas = {Answer::Yes};
    // Yes must call the hook at once, exactly one time.
    f->Form_QueryUnload();
    EXPECT_EQ(terminado, 1);

    // While busy no command starts a second composition and no drop opens a file.
    const int avisos = static_cast<int>(e.mensajes.vistos.size());
    f->Picture1_OLEDragDrop({"/x/a.col"});
    f->mnu_File_Open_Click();
    f->mnu_File_New_Click();
    EXPECT_EQ(static_cast<int>(e.mensajes.vistos.size()), avisos);
    EXPECT_TRUE(e.dialogos.pedidos.empty());
    // Busy is cleared before the fixture tears the window down.
    doc->Ocupado = false;
}

TEST_F(VentanaPrincipal, PageKeysTurnPagesAndStopAtTheEnds) {
    Abre();
    // Forty problems fill more than one page, so the keys have pages to turn.
    Llena(40);
    ASSERT_GT(doc->NPaginas, 1);
    f->mnu_zoom_Click(2.0);
    ASSERT_TRUE(f->VScroll1.visible);
    // At zoom 2 the page is 1592 by 2250 pixels, taller than the window, so the vertical bar
    // appears.
    EXPECT_EQ(f->rectPagina().size(), QSize(1592, 2250));
    int pulsaciones = 0;
    // Down first scrolls within page 1, keeping the page's y equal to the bar's value, and turns
    // to page 2 only when the bar can go no further. The limit of 200 presses keeps the loop from
    // running forever if the page never turns.
    while (doc->PaginaActual == 1 && pulsaciones < 200) {
        f->Form_KeyDown(Qt::Key_Down, Qt::NoModifier);
        ++pulsaciones;
        if (doc->PaginaActual == 1) {
            EXPECT_EQ(f->rectPagina().y(), f->VScroll1.value);
        }
    }
    EXPECT_EQ(doc->PaginaActual, 2);
    // A turned page starts at its top, so the value is back at min. Going up lands on page 1 at
    // min too.
    EXPECT_EQ(f->VScroll1.value, f->VScroll1.min);  // the next page starts at its top
    f->Form_KeyDown(Qt::Key_Up, Qt::NoModifier);
    EXPECT_EQ(doc->PaginaActual, 1);
    EXPECT_EQ(f->VScroll1.value, f->VScroll1.min);

    f->Form_KeyDown(Qt::Key_End, Qt::NoModifier);
    EXPECT_EQ(doc->PaginaActual, doc->NPaginas);
    // PageDown on the last page stays there.
    f->Form_KeyDown(Qt::Key_PageDown, Qt::NoModifier);
    EXPECT_EQ(doc->PaginaActual, doc->NPaginas);
    f->Form_KeyDown(Qt::Key_Home, Qt::NoModifier);
    EXPECT_EQ(doc->PaginaActual, 1);

    // The wheel scrolls, never turns a page.
    f->MouseWheel(0, -120, 0, 0);
    EXPECT_EQ(f->VScroll1.value, f->VScroll1.min - 60);
    f->MouseWheel(0, 120, 0, 0);
    f->MouseWheel(0, 120, 0, 0);
    EXPECT_EQ(f->VScroll1.value, f->VScroll1.min);
    EXPECT_EQ(doc->PaginaActual, 1);

    doc->Ocupado = true;  // keys do nothing while busy
    f->Form_KeyDown(Qt::Key_PageDown, Qt::NoModifier);
    EXPECT_EQ(doc->PaginaActual, 1);
    doc->Ocupado = false;

    // At 0.5 the page fits, so the bar is hidden and the check mark moves to the 50% item.
    f->mnu_zoom_Click(0.5);
    EXPECT_FALSE(f->VScroll1.visible);
    EXPECT_TRUE(f->accion("mnu_zoom50")->isChecked());
    EXPECT_FALSE(f->accion("mnu_zoom200")->isChecked());
    f->Form_KeyDown(Qt::Key_Down, Qt::NoModifier);  // hidden bar: the arrow turns the page
    EXPECT_EQ(doc->PaginaActual, 2);
}

TEST_F(VentanaPrincipal, WheelOverThePageScrollsWhileHooked) {
    Abre();
    Llena(3);
    f->mnu_zoom_Click(2.0);
    ASSERT_TRUE(f->VScroll1.visible);
    auto rueda = [&](int delta) {
        // A real wheel event with only an angle delta, sent to the canvas the way Qt would deliver
        // it.
        QWheelEvent ev(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(f->lienzo(), &ev);
    };
    rueda(-120);
    EXPECT_EQ(f->VScroll1.value, f->VScroll1.min - 60);
    EXPECT_EQ(f->rectPagina().y(), f->VScroll1.value);
    // While the window is inactive, the canvas ignores the wheel and the bar stays where it was.
    f->Form_Deactivate();  // another window has the wheel now
    rueda(-120);
    EXPECT_EQ(f->VScroll1.value, f->VScroll1.min - 60);
    f->Form_Activate();
    rueda(120);
    EXPECT_EQ(f->VScroll1.value, f->VScroll1.min);
}

TEST_F(VentanaPrincipal, ReCreateShiftsEverySeedByTheSameAmount) {
    Abre();
    Llena(6);
    doc->Coleccion.Ordena = true;  // no shuffle, so the order can be compared
    // Seeds of 8999 and 9000 next to each other check that shifted seeds may pass 8999 without
    // breaking the spacing between neighbours.
    doc->Problemas[3].SemillaA = 8999;
    doc->Problemas[4].SemillaA = 9000;  // consecutive seeds may pass 8999
    doc->NombreArchivo = "/w/old.col";
    f->mnu_File_Repetir_Click();
    EXPECT_EQ(f->accion("mnu_Edicion_Undo")->text(), "Undo re-create Worksheet");
    EXPECT_TRUE(doc->NombreArchivo.empty());
    EXPECT_TRUE(doc->Modificado);
    for (int i = 1; i < 6; ++i) {
        const auto& p = doc->Problemas[i];
        const auto& q = doc->Problemas[i + 1];
        const int antesA = doc->ProblemasUndo[i + 1].SemillaA - doc->ProblemasUndo[i].SemillaA;
        // C++ % keeps the sign of the left operand, so the extra + 9000 and % 9000 bring the
        // result into 0..8999. A difference of -9000 gives 0 and passes; -1 gives 8999 and fails.
        EXPECT_EQ(((q.SemillaA - p.SemillaA - antesA) % 9000 + 9000) % 9000, 0) << i;
        // Llena set SemillaB = i, so neighbours started 1 apart, and after the shift they must
        // still be 1 apart modulo 900.
        EXPECT_EQ(((q.SemillaB - p.SemillaB - 1) % 900 + 900) % 900, 0) << i;
        EXPECT_LT(p.SemillaA, 9000 + 9000);
    }
    f->mnu_Edicion_Undo_Click();
    // Undo restores the original seeds, including the 9000 set above.
    EXPECT_EQ(doc->Problemas[4].SemillaA, 9000);
}

TEST_F(VentanaPrincipal, CommandLineFilesOpenAtActivation) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string a = dir.path().toStdString() + "/first sheet.col";
    {
        // The window is built on *doc, so it is destroyed before doc is replaced below.
        Abre();
        Llena(2);
        doc->NombreArchivo = a;
        ASSERT_TRUE(doc->SaveFile());
        f.reset();
    }
    doc = std::make_unique<document::Documento>();
    app::Estado().LineaComandos = {a, "/x/notes.txt", "/x/second.col"};
    Abre();
    // Of the three command-line paths, only the two .col files are kept as pending.
    EXPECT_EQ(f->ArchivosPendientes.size(), 2u);
    // Activation opens the first pending file here and hands the other to another process.
    f->Form_Activate();
    EXPECT_EQ(doc->NombreArchivo, a);
    EXPECT_EQ(doc->Coleccion.NumProblemas, 2);
    EXPECT_EQ(e.otrosProcesos, (std::vector<std::string>{"/x/second.col"}));
    EXPECT_TRUE(f->ArchivosPendientes.empty());
    EXPECT_TRUE(f->menuEdicion()->menuAction()->isVisible());
    // The pending list was emptied, so a second activation must open nothing.
    f->Form_Activate();  // a later activation opens nothing again
    EXPECT_EQ(e.otrosProcesos.size(), 1u);
    app::Estado().LineaComandos.clear();
}

TEST_F(VentanaPrincipal, NewWorksheetRunsTheWizardAndBuildsIt) {
    Abre();
    Llena(2);
    const auto antes = doc->Problemas[1];
    doc->Modificado = true;
    doc->NombreArchivo.clear();

    // Cancel in the save question: no wizard.
    int vecesAsistente = 0;
    // The hook stands in for the wizard and only counts how often it runs.
    f->asistente = [&] { ++vecesAsistente; };
    e.mensajes.respuestas = {Answer::Cancel};
    f->mnu_File_New_Click();
    EXPECT_EQ(e.mensajes.vistos.back().texto, "Do you want to save changes to ?");
    EXPECT_EQ(vecesAsistente, 0);
    // Even a New cancelled at the save question is expected to count the start as done.
    EXPECT_TRUE(app::InicioHecho);

    // The wizard cancelled: the old worksheet stays, its undo is gone.
    e.mensajes.respuestas = {Answer::No};
    // The question is answered No and the wizard returns without accepting, so the old worksheet
    // stays but its undo is dropped.
    f->mnu_File_New_Click();
    EXPECT_EQ(vecesAsistente, 1);
    EXPECT_EQ(doc->Coleccion.NumProblemas, 2);
    EXPECT_EQ(doc->Problemas[1], antes);
    EXPECT_FALSE(doc->HayUndo);
    EXPECT_EQ(f->accion("mnu_Edicion_Undo")->text(), "Cannot undo");

    // Finished with one problem type of three problems.
    f->asistente = [&] {
        // Plays a wizard that finishes: one marked item of 3 problems, sorted, and accepted. New
        // must then compose those problems from it.
        auto& a = doc->Arbol[1];
        a = {};
        a.Marcado = true;
        a.Cantidad = 3;
        a.Rutina = 2;
        a.ItemsProblema = 4;
        a.Modulo = "SUDE_CHEM_FIN";
        doc->NumItemsArbol = 1;
        doc->Coleccion.NumProblemas = 3;
        doc->Coleccion.Ordena = true;
        doc->ColeccionAceptada = true;
    };
    e.mensajes.respuestas = {Answer::No};
    f->mnu_File_New_Click();
    ASSERT_EQ(doc->Coleccion.NumProblemas, 3);
    // Ordena is set, so problem 2's SemillaA follows problem 1's by 1.
    EXPECT_EQ(doc->Problemas[2].SemillaA, doc->Problemas[1].SemillaA + 1);
    EXPECT_FALSE(doc->Problemas[3].Enunciado.empty());
    EXPECT_GE(doc->NPaginas, 1);
    EXPECT_TRUE(doc->HayUndo);
    EXPECT_EQ(f->accion("mnu_Edicion_Undo")->text(), "Undo new Worksheet");
    EXPECT_TRUE(f->menuColec()->menuAction()->isVisible());
    EXPECT_TRUE(f->BotonActivo[2] && f->BotonActivo[3]);

    f->mnu_Edicion_Undo_Click();  // back to the two problems of before
    EXPECT_EQ(doc->Coleccion.NumProblemas, 2);
    EXPECT_EQ(doc->Problemas[1], antes);
}

TEST_F(VentanaPrincipal, PropertiesAcceptedRecomposeCancelledDropTheUndo) {
    Abre();
    Llena(2);
    f->propiedades = [&] { doc->Coleccion.Titulo = "New title"; doc->ColeccionAceptada = true; };
    f->mnu_COLEC_Prop_Click();
    // Accepted properties record an undo step and recompose; the "#MARK" text in the first block
    // shows the page was built again.
    EXPECT_EQ(f->accion("mnu_Edicion_Undo")->text(), "Undo change properties of the Worksheet");
    EXPECT_NE(doc->Bloques[1].Texto.find("#MARK"), std::string::npos);
    // A cancelled dialog drops the undo. The title set by the earlier accepted run stays.
    f->propiedades = [&] { doc->ColeccionAceptada = false; };
    f->mnu_COLEC_Prop_Click();
    EXPECT_FALSE(doc->HayUndo);
    EXPECT_EQ(doc->Coleccion.Titulo, "New title");
}

TEST_F(VentanaPrincipal, FullWorksheetTakesNoPasteOrInsert) {
    Abre();
    Llena(2);
    Clic(0);
    ASSERT_EQ(Seleccionado(), 1);
    e.portapapeles.texto = app::TextoPortapapeles(doc->Problemas[2]);
    // Only the count is faked as full. Paste and Insert must then do nothing, show no message and
    // record no undo.
    doc->Coleccion.NumProblemas = 500;  // as if full; the page still shows two
    f->mnu_Edicion_Paste_Click();
    f->mnu_Edicion_INS_Click();
    EXPECT_EQ(doc->Coleccion.NumProblemas, 500);
    EXPECT_FALSE(doc->HayUndo);
    EXPECT_TRUE(e.mensajes.vistos.empty());
    doc->Coleccion.NumProblemas = 2;

    f->mnu_Edicion_INS_Click();  // room again: a new problem of the same type before it
    ASSERT_EQ(doc->Coleccion.NumProblemas, 3);
    EXPECT_EQ(doc->Problemas[1].Modulo, doc->Problemas[2].Modulo);
    EXPECT_EQ(doc->Problemas[1].Rutina, doc->Problemas[2].Rutina);
    EXPECT_EQ(f->accion("mnu_Edicion_Undo")->text(), "Undo insert another similar problem");
}

TEST_F(VentanaPrincipal, DragsOfOtherThingsAreRefused) {
    Abre();
    auto arrastra = [&](QMimeData& datos) {
        QDragEnterEvent ev(QPoint(50, 50), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        // The event starts refused, so only the canvas's own handler can accept it.
        ev.setAccepted(false);
        QApplication::sendEvent(f->lienzo(), &ev);
        return ev.isAccepted();
    };
    QMimeData texto;
    texto.setText("some selected text");
    EXPECT_FALSE(arrastra(texto));
    QMimeData imagen;
    // The first URL is not a worksheet, so the drag is refused even though the second one is.
    imagen.setUrls({QUrl::fromLocalFile("/x/picture.png"), QUrl::fromLocalFile("/x/sheet.col")});
    EXPECT_FALSE(arrastra(imagen));
    QMimeData hoja;
    // An uppercase .COL first is enough for the drag to be accepted.
    hoja.setUrls({QUrl::fromLocalFile("/x/Sheet.COL"), QUrl::fromLocalFile("/x/picture.png")});
    EXPECT_TRUE(arrastra(hoja));
}

TEST_F(VentanaPrincipal, AToolbarPressReleasedOutsideRunsNothing) {
    Abre();
    int veces = 0;
    f->asistente = [&] { ++veces; };
    // Button 1 runs the wizard hook when clicked, so counting the hook's calls counts the button's
    // clicks.
    QWidget* nueva = f->botonBarra(1);
    auto raton = [&](QEvent::Type t, QPointF p) {
        QMouseEvent ev(t, p, nueva->mapToGlobal(p), Qt::LeftButton,
                       t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(nueva, &ev);
    };
    // The press starts inside the button, the pointer moves out to x 200, and the button is
    // released there, which must run nothing.
    raton(QEvent::MouseButtonPress, {30, 20});
    raton(QEvent::MouseMove, {200, 20});
    raton(QEvent::MouseButtonRelease, {200, 20});
    EXPECT_EQ(veces, 0);
    // A release at (31, 21), still inside the button, does run it once.
    raton(QEvent::MouseButtonPress, {30, 20});
    raton(QEvent::MouseButtonRelease, {31, 21});
    EXPECT_EQ(veces, 1);
}

// A menu or message box closing over a button leaves Qt without a leave for it: the
// button shows its normal look as soon as the cursor is found elsewhere, and keeps its
// hover look while the cursor stays on it.
TEST_F(VentanaPrincipal, AToolbarButtonLeftWithoutALeaveShowsItsNormalLook) {
    Abre();
    Llena(2);
    // Processing events here may run the start window's timer, so the hook makes it return no
    // command.
    f->inicio = [] { return std::string(); };  // the events run here bring no start window
    QWidget* boton = f->botonBarra(3);  // Re-create, under the Help menu's first row
    ASSERT_TRUE(boton->isEnabled());
    auto aspecto = [&](int a) {
        // Compares the whole button image, caption included, against the art for look a.
        const QImage visto = boton->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return visto == app::ImagenBotonBarra(3, a, "Re-create", boton->devicePixelRatioF())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    };
    // The button's own timer. Its ticks are counted to know that it has checked the pointer
    // several times.
    auto* reloj = boton->findChild<QTimer*>();
    ASSERT_NE(reloj, nullptr);
    int vueltas = 0;
    QObject::connect(reloj, &QTimer::timeout, [&] { ++vueltas; });
    // Processes events until the condition holds or 30 seconds pass, then returns the condition's
    // final value.
    auto espera = [](const std::function<bool()>& hecho) {
        QElapsedTimer t;
        t.start();
        while (!hecho() && t.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return hecho();
    };

    const QPoint dentro = boton->mapToGlobal(QPoint(30, 20));
    // The real pointer is moved over the button and an enter event sent, so the timer starts and
    // finds the pointer still there.
    QCursor::setPos(dentro);
    QEnterEvent entra(QPointF(30, 20), QPointF(30, 20), QPointF(dentro));
    QApplication::sendEvent(boton, &entra);
    ASSERT_TRUE(espera([&] { return vueltas >= 3; }));
    EXPECT_TRUE(aspecto(app::Encima));

    // Elsewhere in the window (the page), with no leave event.
    QCursor::setPos(f->lienzo()->mapToGlobal(QPoint(200, 200)));
    EXPECT_TRUE(espera([&] { return aspecto(app::Normal); }));
    EXPECT_FALSE(reloj->isActive());
}

TEST_F(VentanaPrincipal, StartCommandIsCarriedOut) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string ejemplo = dir.path().toStdString() + "/Example Chemistry.col";
    Abre();
    Llena(2);
    doc->NombreArchivo = ejemplo;
    ASSERT_TRUE(doc->SaveFile());
    // The example is saved to disk and the worksheet emptied, so only a successful OPEN brings its
    // two problems back.
    doc->NoColeccion();

    std::string orden;
    int veces = 0, asistentes = 0;
    // The hook stands in for the start window. It marks the start done as it closes and returns
    // the command set for the case.
    f->inicio = [&] {
        ++veces;
        app::InicioHecho = true;  // as the start window does when it closes
        return orden;
    };
    f->asistente = [&] { ++asistentes; };

    struct Caso {
        std::string orden;
        bool abre;
        int dialogos, asistentes;
    } casos[] = {
        {"OPEN:" + dir.path().toStdString() + "/missing.col", false, 0, 0},
        {"", false, 0, 0},
        {"OPEN?:", false, 1, 0},
        {"WIZARD:", false, 0, 1},
        {"OPEN:" + ejemplo, true, 0, 0},
    };
    for (const auto& c : casos) {
        orden = c.orden;
        // Each case resets the start to not done, so Timer6 offers the window again.
        app::InicioHecho = false;
        doc->NoColeccion();
        e.dialogos.pedidos.clear();
        asistentes = 0;
        const int antes = veces;
        f->Timer6_Timer();
        EXPECT_EQ(veces, antes + 1) << c.orden;
        EXPECT_EQ(doc->Coleccion.NumProblemas, c.abre ? 2 : 0) << c.orden;
        EXPECT_EQ(static_cast<int>(e.dialogos.pedidos.size()), c.dialogos) << c.orden;
        EXPECT_EQ(asistentes, c.asistentes) << c.orden;
    }
    EXPECT_FALSE(doc->HayUndo);

    // Once done, or with files on the command line, the window is not offered.
    const int antes = veces;
    // The last case left the start done, so this tick must not call the hook. The next tick has
    // files on the command line, which must also keep the window from being offered.
    f->Timer6_Timer();
    app::InicioHecho = false;
    app::Estado().LineaComandos = {"/x/a.col"};
    f->Timer6_Timer();
    app::Estado().LineaComandos.clear();
    EXPECT_EQ(veces, antes);
}

TEST_F(VentanaPrincipal, PrintNeedsAWorksheetAndAPrinter) {
    Abre();
    int veces = 0;
    // Printing is replaced by a hook that also switches the current printer, so the tooltip check
    // below sees the new name.
    f->imprimir = [&] {
        ++veces;
        e.impresoras.actual = "Second printer";
    };
    f->mnu_File_Print_Click();  // nothing composed
    EXPECT_EQ(veces, 0);
    Llena(2);
    e.impresoras.nombres.clear();
    f->mnu_File_Print_Click();  // no printer
    EXPECT_EQ(veces, 0);
    e.impresoras.nombres = {"Office laser", "Second printer"};
    // Toolbar button 9 prints, and its tooltip then names the printer now current.
    f->PicToolB_Click(9);
    EXPECT_EQ(veces, 1);
    EXPECT_EQ(f->botonBarra(9)->toolTip(), "Print (Second printer)");
}

// Every worksheet change names itself on Undo, in the menu and on the toolbar button;
// after Undo the same name moves to Redo and the Undo button says it cannot.
TEST_F(VentanaPrincipal, UndoAndRedoNameEachChangeInMenuAndToolbar) {
    Abre();
    struct Caso {
        const char* descripcion;
        std::function<void()> orden;
    };
    const std::vector<Caso> casos = {
        {"move to the beginning", [&] { f->mnu_Edicion_Mover_Click(0); }},
        {"move to the end", [&] { f->mnu_Edicion_Mover_Click(1); }},
        {"move up", [&] { f->mnu_Edicion_Mover_Click(2); }},
        {"mover down", [&] { f->mnu_Edicion_Mover_Click(3); }},
        {"delete", [&] { f->mnu_Edicion_Del_Click(); }},
        {"insert another similar problem", [&] { f->mnu_Edicion_INS_Click(); }},
        {"re-create problem", [&] { f->mnu_Edicion_REGEN1_Click(); }},
        {"paste", [&] {
             f->mnu_Edicion_Copy_Click();
             f->mnu_Edicion_Paste_Click();
         }},
        {"answers after each problem", [&] { f->Respuestas(1); }},
        {"answers in a separate page", [&] { f->Respuestas(3); }},
        {"re-create Worksheet", [&] { f->mnu_File_Repetir_Click(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descripcion);
        // Every case starts from three fresh problems with no undo, with problem 2 selected. Move
        // up and move to the beginning therefore have room to act.
        Llena(3);
        doc->SetUNDO("");
        EXPECT_EQ(f->botonBarra(4)->toolTip(), "Cannot undo");
        EXPECT_EQ(f->botonBarra(5)->toolTip(), "Cannot redo");
        Clic(1);
        ASSERT_EQ(Seleccionado(), 2);
        c.orden();
        const QString deshacer = QString("Undo ") + c.descripcion;
        EXPECT_EQ(f->accion("mnu_Edicion_Undo")->text(), deshacer);
        EXPECT_EQ(f->botonBarra(4)->toolTip(), deshacer);
        EXPECT_TRUE(f->BotonActivo[4]);
        EXPECT_EQ(f->botonBarra(5)->toolTip(), "Cannot redo");
        EXPECT_FALSE(f->BotonActivo[5]);

        f->mnu_Edicion_Undo_Click();
        const QString rehacer = QString("Redo ") + c.descripcion;
        EXPECT_EQ(f->accion("mnu_Edicion_Redo")->text(), rehacer);
        EXPECT_EQ(f->botonBarra(5)->toolTip(), rehacer);
        EXPECT_TRUE(f->BotonActivo[5]);
        EXPECT_EQ(f->accion("mnu_Edicion_Undo")->text(), "Cannot undo");
        EXPECT_EQ(f->botonBarra(4)->toolTip(), "Cannot undo");
        EXPECT_FALSE(f->BotonActivo[4]);

        // The context menu copies both captions when it opens.
        f->mnu_Edicion_Click();
        EXPECT_EQ(f->accion("cmnu_Edicion_Redo")->text(), rehacer);
        EXPECT_EQ(f->accion("cmnu_Edicion_Undo")->text(), "Cannot undo");

        f->mnu_Edicion_Redo_Click();
        EXPECT_EQ(f->accion("mnu_Edicion_Undo")->text(), deshacer);
        EXPECT_EQ(f->botonBarra(5)->toolTip(), "Cannot redo");
    }
}

// Open, a recent file, New, closing and a drop all ask the same question about unsaved
// changes: Cancel stops, No goes on, Yes saves first and goes on only when the save
// happened (a never-saved worksheet whose Save As is cancelled stops).
TEST_F(VentanaPrincipal, EveryCommandAsksTheSameSaveQuestion) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string a = dir.path().toStdString() + "/a.col";
    const std::string b = dir.path().toStdString() + "/b.col";
    Abre();
    Llena(2);
    doc->NombreArchivo = b;
    ASSERT_TRUE(doc->SaveFile());
    int asistentes = 0;
    f->asistente = [&] { ++asistentes; };

    struct Orden {
        const char* nombre;
        // Each command returns whether it went past the save question: open shows a dialog titled
        // "Open", where a Save As would be titled "Save Worksheet"; recent and drop open b; new
        // runs the wizard; close returns the close answer.
        std::function<bool()> siguio;  // runs the command; true when it went past the question
    };
    const std::vector<Orden> ordenes = {
        {"open", [&] {
             // The queue is cleared first, so any dialog the command shows is cancelled.
             const size_t antes = e.dialogos.pedidos.size();
             e.dialogos.respuestas.clear();
             f->mnu_File_Open_Click();
             return e.dialogos.pedidos.size() > antes && e.dialogos.pedidos.back().title == "Open";
         }},
        {"recent", [&] {
             f->ArchivoReciente(b);
             f->mnu_File_Reciente_Click(1);
             return doc->NombreArchivo == b;
         }},
        {"new", [&] {
             const int antes = asistentes;
             f->mnu_File_New_Click();
             return asistentes > antes;
         }},
        {"close", [&] { return f->Form_QueryUnload(); }},
        {"drop", [&] {
             f->Picture1_OLEDragDrop({b});
             return doc->NombreArchivo == b;
         }},
    };
    struct Caso {
        Answer respuesta;
        bool conNombre;  // the worksheet has a file name
        bool sigue;
        bool guardado;
    };
    // Cancel stops; No goes on without saving; Yes with a name saves a and goes on; Yes without a
    // name offers Save As, which is cancelled, so nothing is saved and the command stops.
    const Caso casos[] = {
        {Answer::Cancel, true, false, false},
        {Answer::No, true, true, false},
        {Answer::Yes, true, true, true},
        {Answer::Yes, false, false, false},
    };
    for (const auto& o : ordenes) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(o.nombre) + " answer " + std::to_string(static_cast<int>(c.respuesta)) +
                         (c.conNombre ? " named" : " unnamed"));
            Llena(2);
            doc->NombreArchivo = c.conNombre ? a : "";
            doc->Modificado = true;
            // a is removed before each case, so its existence afterwards shows whether Yes saved.
            QFile::remove(QString::fromStdString(a));
            e.mensajes.vistos.clear();
            e.mensajes.respuestas = {c.respuesta};
            e.dialogos.respuestas = {std::nullopt};  // a Save As offered is cancelled
            const bool siguio = o.siguio();
            ASSERT_FALSE(e.mensajes.vistos.empty());
            EXPECT_EQ(e.mensajes.vistos[0].texto, "Do you want to save changes to " + (c.conNombre ? a : "") + "?");
            EXPECT_EQ(e.mensajes.vistos[0].botones, platform::Buttons::YesNoCancel);
            EXPECT_EQ(e.mensajes.vistos[0].icono, platform::Icon::Question);
            EXPECT_EQ(siguio, c.sigue);
            EXPECT_EQ(QFileInfo::exists(QString::fromStdString(a)), c.guardado);
            if (!c.sigue) {
                EXPECT_TRUE(doc->Modificado);
                EXPECT_EQ(doc->NombreArchivo, c.conNombre ? a : "");
                EXPECT_EQ(doc->Coleccion.NumProblemas, 2);
            }
        }
    }
}

// The View > Zoom items chosen as a user does: one check mark, the page sized by the
// zoom, centred when it fits and at 8 with the horizontal bar when it is wider.
TEST_F(VentanaPrincipal, ZoomItemsSizeThePageAndKeepOneCheckMark) {
    Abre();
    Llena(3);
    const std::vector<std::string> items = {"mnu_zoomANCHO", "mnu_zoom50", "mnu_zoom75",
                                            "mnu_zoom100", "mnu_zoom150", "mnu_zoom200"};
    struct Caso {
        const char* item;
        double zoom;  // 0: fit to page width
    };
    // 200% and "Fit to page width" are chosen twice each, to check that choosing the same item
    // again keeps it checked alone.
    const Caso casos[] = {{"mnu_zoom50", 0.5},   {"mnu_zoom75", 0.75}, {"mnu_zoom100", 1.0}, {"mnu_zoom150", 1.5},
                          {"mnu_zoom200", 2.0},  {"mnu_zoom200", 2.0}, {"mnu_zoomANCHO", 0}, {"mnu_zoomANCHO", 0}};
    const int ancho = f->centralWidget()->width();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.item);
        f->accion(c.item)->trigger();
        // With a central width of 1000, fitting gives (1000 - 48) / 796, about 1.196. The page is
        // then about 952 pixels wide, which fits in 1000 - 28 = 972, so it is centred at x 10.
        const double z = c.zoom > 0 ? c.zoom : (ancho - 20 - 28) / 796.0;
        EXPECT_DOUBLE_EQ(doc->Zoom, z);
        for (const auto& n : items) EXPECT_EQ(f->accion(n)->isChecked(), n == c.item) << n;
        const QRect r = f->rectPagina();
        EXPECT_EQ(r.size(), platform::qt::PageSizeForZoom(z));
        const double a = ancho - 20 - 8;
        // With that width, 100% (796) fits and is centred at (972 - 796) / 2 = 88. 150% (1194)
        // does not fit, so the horizontal bar shows and the page starts at 8.
        if (a > 796 * z) {
            EXPECT_FALSE(f->HScroll1.visible);
            EXPECT_NEAR(r.x(), (a - 796 * z) / 2, 1.0);
        } else {
            EXPECT_TRUE(f->HScroll1.visible);
            EXPECT_EQ(r.x(), 8);
            EXPECT_EQ(f->HScroll1.min, 8);
        }
        // Only "Fit to page width" takes back the fitting still due at activation.
        if (c.zoom == 0) {
            EXPECT_FALSE(f->AnchoPaginaPendiente);
        }
    }

    // The fitted zoom is not computed again when the window is resized.
    const double ajustado = doc->Zoom;
    // Resizing keeps the zoom fitted earlier. Only choosing the item again fits to the new width.
    f->resize(700, 600);
    f->Form_Resize();
    EXPECT_DOUBLE_EQ(doc->Zoom, ajustado);
    f->accion("mnu_zoomANCHO")->trigger();
    EXPECT_DOUBLE_EQ(doc->Zoom, (f->centralWidget()->width() - 48) / 796.0);
}

// Commands that generate problems again leave a worksheet without a file name, so the
// next Save asks for one; commands that only rearrange keep it. All mark it modified.
TEST_F(VentanaPrincipal, RegeneratingDropsTheFileNameRearrangingKeepsIt) {
    Abre();
    struct Caso {
        const char* nombre;
        std::function<void()> orden;
        bool conservaNombre;
    };
    const std::vector<Caso> casos = {
        {"insert", [&] { f->mnu_Edicion_INS_Click(); }, false},
        {"re-create problem", [&] { f->mnu_Edicion_REGEN1_Click(); }, false},
        {"re-create worksheet", [&] { f->PicToolB_Click(3); }, false},  // one selected: only that problem
        {"re-create all", [&] {
             // The move and click at x 15000, y 0 fall outside the edit area and clear the
             // selection, so re-create applies to the whole worksheet.
             f->Picture1_MouseMove(15000, 0);
             f->Picture1_MouseDown(Qt::LeftButton, 15000, 0);  // outside the edit area: nothing selected
             f->PicToolB_Click(3);
         }, false},
        {"delete", [&] { f->mnu_Edicion_Del_Click(); }, true},
        {"move down", [&] { f->mnu_Edicion_Mover_Click(3); }, true},
        {"paste", [&] {
             f->mnu_Edicion_Copy_Click();
             f->mnu_Edicion_Paste_Click();
         }, true},
        {"answers", [&] { f->Respuestas(2); }, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Llena(3);
        doc->NombreArchivo = "/w/kept.col";
        doc->Modificado = false;
        Clic(1);
        ASSERT_EQ(Seleccionado(), 2);
        c.orden();
        EXPECT_TRUE(doc->Modificado);
        EXPECT_EQ(doc->NombreArchivo, c.conservaNombre ? "/w/kept.col" : "");
        // Every one of these commands recomposes, which must leave no problem selected.
        EXPECT_FALSE(f->BotonActivo[6] || f->BotonActivo[7]);  // nothing selected after recomposing
        EXPECT_EQ(Seleccionado(), 0);
    }
}

// File > New shows the hourglass while the wizard is being made and puts the normal
// pointer back as soon as the wizard takes input, not only when it has closed.
TEST_F(VentanaPrincipal, HourglassOnlyUntilTheWizardIsUp) {
    Abre();
    Qt::CursorShape alEmpezar = Qt::ArrowCursor, yaArriba = Qt::WaitCursor;
    f->asistente = [&] {
        // The hook stands in for the wizard: it records the pointer as the wizard starts, lets
        // pending events run as the wizard's own loop would, and records the pointer again.
        alEmpezar = f->cursor().shape();
        QCoreApplication::processEvents();  // the wizard's own event loop runs
        yaArriba = f->cursor().shape();
    };
    f->mnu_File_New_Click();
    EXPECT_EQ(alEmpezar, Qt::WaitCursor);
    EXPECT_EQ(yaArriba, Qt::ArrowCursor);
    EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor);
}
