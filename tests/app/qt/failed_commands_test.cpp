// Main-window commands that cannot do their work leave the worksheet as it was: a Save
// As that wrote nothing, re-creating problems of a generator module this program does
// not carry (the mathematics examples of the start window), a file that throws while it
// is opened, and saving, page turning, zooming and printing that throw.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <cerrno>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "app/form_main.h"
#include "app/main_logic.h"
#include "app/print_dialog.h"
#include "app/start_window.h"
#include "dialog_test_app.h"
#include "document/col_file.h"
#include "document/files.h"
#include "document/worksheet.h"
#include "engine/engine.h"
#include "generators/dispatch.h"
#include "main_window_fakes.h"
#include "support/fake_surface.h"

using app::FormMain;

namespace {

const char kNoRecreable[] = "<ERROR: Cannot re-create the problem.> Perhaps its a wrong version.";

class OrdenFallida : public ::testing::Test {
protected:
    void SetUp() override {
        if (!dialog_test::HayWidgets()) GTEST_SKIP() << "no QApplication";
        motor_.emplace(true);
        doc = std::make_unique<document::Documento>();
        doc->TituloApp = app::TituloAplicacion();
        ASSERT_TRUE(dir.isValid());
        f = std::make_unique<FormMain>(*doc, e.srv);
        f->resize(1000, 800);
        f->show();
        f->Form_Resize();
    }
    void TearDown() override {
        f.reset();
        motor_.reset();
    }

    // A worksheet of chemistry problems (modules listed), composed and shown.
    void Llena(const std::vector<std::string>& modulos) {
        auto& c = doc->Coleccion;
        c = {};
        c.NumProblemas = static_cast<int>(modulos.size());
        c.ProIni = 1;
        c.ProSuf = ")";
        c.Ordena = false;  // re-creating the worksheet shuffles
        for (int i = 1; i <= c.NumProblemas; ++i) {
            auto& p = doc->Problemas[i];
            p = {};
            p.Modulo = modulos[static_cast<size_t>(i - 1)];
            p.Rutina = 2;
            p.SemillaA = static_cast<std::int16_t>(100 + i);
            p.SemillaB = static_cast<std::int16_t>(i);
            p.ItemsProblema = 3;
            p.TotalTipo = 1;
            p.IndiceTipo = 1;
            p.Enunciado = "Problem " + std::to_string(i) + " as it was made.&LF";
            p.Solucion = "Answer " + std::to_string(i) + "&LF";
        }
        ASSERT_TRUE(doc->ComponerColeccion(1));
        f->HayColeccion();
        ASSERT_GT(engine::Motor().NumMarcas, 0);
    }
    void Selecciona(int k) {
        const auto& m = engine::Motor();
        const double y = (m.MarcaIniY[k] + m.MarcaFinY[k]) / 2;
        f->Picture1_MouseMove(1500, y);
        f->Picture1_MouseDown(Qt::LeftButton, 1500, y);
        ASSERT_EQ(f->Seleccionadas(), 1);
    }
    std::string Ruta(const char* nombre) const { return dir.filePath(nombre).toStdString(); }
    // A saved worksheet whose second problem makes the page layout throw from now on;
    // its path.
    std::string ArchivoQueLanza() {
        Llena({"SUDE_CHEM_FIN", "SUDE_CHEM_FIN"});
        doc->Problemas[2].Enunciado = "THROWS when laid out.&LF";
        const std::string malo = Ruta("throws.col");
        doc->NombreArchivo = malo;
        EXPECT_TRUE(doc->SaveFile());
        const auto motorDePagina = doc->ComponePagina;
        doc->ComponePagina = [motorDePagina](const std::string& t, double& s, platform::Surface& sup) {
            if (t.find("THROWS") != std::string::npos) throw std::out_of_range("page");
            motorDePagina(t, s, sup);
        };
        return malo;
    }
    std::string Caption() const { return f->windowTitle().toStdString(); }

    main_test::Escritorio e;
    QTemporaryDir dir;
    std::optional<main_test::MotorDeVentana> motor_;
    std::unique_ptr<document::Documento> doc;
    std::unique_ptr<FormMain> f;
};

}  // namespace

// A Save As that writes nothing changes neither the caption, nor the file name, nor the
// recent files; one that is sent on to another name by a write-protected file ends with
// that other name.
TEST_F(OrdenFallida, FailedSaveAsKeepsTheWorksheetsFile) {
    Llena({"SUDE_CHEM_FIN", "SUDE_CHEM_FIN"});
    const std::string a = Ruta("a.col");
    const std::string sinCarpeta = Ruta("missing/b.col");
    const std::string protegido = Ruta("locked.col");
    const std::string otro = Ruta("other.col");

    // Never saved: the failed save leaves it unnamed.
    e.dialogos.respuestas = {sinCarpeta};
    f->mnu_File_SaveAs_Click();
    EXPECT_EQ(e.mensajes.vistos.back().texto.rfind("We are sorry, can't save the file.", 0), 0u);
    EXPECT_TRUE(doc->NombreArchivo.empty());
    EXPECT_EQ(Caption(), app::TituloAplicacion());
    EXPECT_TRUE(f->Reciente.Archivo[1].empty());
    EXPECT_TRUE(doc->Modificado);

    e.dialogos.respuestas = {a};
    f->mnu_File_SaveAs_Click();
    ASSERT_EQ(doc->NombreArchivo, a);
    const std::string tituloGuardado = app::TituloAplicacion() + "  -  a.col";
    ASSERT_EQ(Caption(), tituloGuardado);
    doc->Modificado = true;

    // Saved once: the failed save keeps that file, and the next Save still goes there.
    e.dialogos.respuestas = {sinCarpeta};
    f->mnu_File_SaveAs_Click();
    EXPECT_EQ(doc->NombreArchivo, a);
    EXPECT_EQ(Caption(), tituloGuardado);
    EXPECT_EQ(f->Reciente.Archivo[1], a);
    EXPECT_TRUE(f->Reciente.Archivo[2].empty());
    EXPECT_TRUE(doc->Modificado);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(sinCarpeta)));

    // A write-protected file: the further Save As is cancelled, so nothing changes.
    {
        QFile bloqueado(QString::fromStdString(protegido));
        ASSERT_TRUE(bloqueado.open(QIODevice::WriteOnly));
        bloqueado.write("old");
    }
    std::filesystem::permissions(protegido, std::filesystem::perms::owner_read);
    e.dialogos.respuestas = {protegido};
    e.mensajes.respuestas = {platform::Answer::Yes};  // replace it
    f->mnu_File_SaveAs_Click();
    EXPECT_EQ(e.mensajes.vistos.back().texto.rfind("We are sorry, can't save the file: Write-protected.", 0), 0u);
    EXPECT_EQ(doc->NombreArchivo, a);
    EXPECT_EQ(Caption(), tituloGuardado);
    EXPECT_EQ(f->Reciente.Archivo[1], a);

    // ... and when the further Save As writes elsewhere, that file is the worksheet's.
    e.dialogos.respuestas = {protegido, otro};
    e.mensajes.respuestas = {platform::Answer::Yes};
    f->mnu_File_SaveAs_Click();
    EXPECT_EQ(doc->NombreArchivo, otro);
    EXPECT_EQ(Caption(), app::TituloAplicacion() + "  -  other.col");
    EXPECT_EQ(f->Reciente.Archivo[1], otro);
    EXPECT_EQ(f->Reciente.Archivo[2], a);
    EXPECT_TRUE(f->Reciente.Archivo[3].empty());
    EXPECT_FALSE(doc->Modificado);
}

// Re-creating a problem whose module is not carried gives the dispatcher's message and
// changes nothing: no undo step, same texts and seeds, still tied to its file.
TEST_F(OrdenFallida, ProblemsOfAModuleNotCarriedAreKept) {
    Llena({"SUDE_MATH_ARI", "SUDE_CHEM_FIN", "sude_math_cal"});
    doc->SetUNDO("");
    doc->NombreArchivo = Ruta("maths.col");
    doc->Modificado = false;
    const std::vector<document::TipoProblema> antes = doc->Problemas;
    const int bloques = doc->NumBloques;

    struct Caso {
        const char* nombre;
        int marca;  // problem selected (mark index), -1 none
        std::function<void()> orden;
    };
    const Caso casos[] = {
        {"re-create this problem", 0, [&] { f->mnu_Edicion_REGEN1_Click(); }},
        {"insert another similar problem", 2, [&] { f->mnu_Edicion_INS_Click(); }},
        {"toolbar re-create with one selected", 0, [&] { f->PicToolB_Click(3); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Selecciona(c.marca);
        const size_t vistos = e.mensajes.vistos.size();
        c.orden();
        ASSERT_EQ(e.mensajes.vistos.size(), vistos + 1);
        EXPECT_EQ(e.mensajes.vistos.back().texto, kNoRecreable);
        EXPECT_EQ(e.mensajes.vistos.back().icono, platform::Icon::Exclamation);
        EXPECT_EQ(doc->Coleccion.NumProblemas, 3);
        EXPECT_EQ(doc->Problemas, antes);
        EXPECT_EQ(doc->NumBloques, bloques);
        EXPECT_FALSE(doc->HayUndo);
        EXPECT_FALSE(doc->Modificado);
        EXPECT_EQ(doc->NombreArchivo, Ruta("maths.col"));
    }

    // The whole worksheet: the chemistry problem is made again, the others keep their
    // texts and seeds wherever the shuffle puts them; one message, and undo brings all back.
    doc->Semillas.Semilla(99);
    const size_t vistos = e.mensajes.vistos.size();
    f->mnu_File_Repetir_Click();
    ASSERT_EQ(e.mensajes.vistos.size(), vistos + 1);
    EXPECT_EQ(e.mensajes.vistos.back().texto, kNoRecreable);
    ASSERT_EQ(doc->Coleccion.NumProblemas, 3);
    int ajenos = 0;
    for (int i = 1; i <= 3; ++i) {
        const auto& p = doc->Problemas[i];
        if (p.Modulo == "SUDE_CHEM_FIN") {
            EXPECT_EQ(p.Enunciado.find("as it was made"), std::string::npos);
            continue;
        }
        ++ajenos;
        const int origen = p.Modulo == "SUDE_MATH_ARI" ? 1 : 3;
        EXPECT_EQ(p.Enunciado, antes[origen].Enunciado) << i;
        EXPECT_EQ(p.Solucion, antes[origen].Solucion) << i;
        EXPECT_EQ(document::CodigoProblema(p), document::CodigoProblema(antes[origen])) << i;
    }
    EXPECT_EQ(ajenos, 2);
    EXPECT_TRUE(doc->HayUndo);
    f->mnu_Edicion_Undo_Click();
    EXPECT_EQ(doc->Problemas[2], antes[2]);

    // Nothing but problems of modules not carried: nothing happens beyond the message.
    Llena({"SUDE_MATH_CAL", "SUDE_MATH_CAL"});
    doc->SetUNDO("");
    doc->Modificado = false;
    const std::vector<document::TipoProblema> soloAjenos = doc->Problemas;
    f->PicToolB_Click(3);  // nothing selected: the whole worksheet
    EXPECT_EQ(e.mensajes.vistos.back().texto, kNoRecreable);
    EXPECT_EQ(doc->Problemas, soloAjenos);
    EXPECT_FALSE(doc->HayUndo);
    EXPECT_FALSE(doc->Modificado);
}

// A file that throws while it is opened (here its page layout) does not end the program:
// the bad-file box, and the worksheet, its file, caption, recent files and window stay
// as they were, ready for the next command.
TEST_F(OrdenFallida, AFileThatThrowsWhileOpenedIsABadFile) {
    Llena({"SUDE_CHEM_FIN", "SUDE_CHEM_FIN"});
    doc->Problemas[2].Enunciado = "THROWS when laid out.&LF";
    const std::string malo = Ruta("throws.col");
    doc->NombreArchivo = malo;
    ASSERT_TRUE(doc->SaveFile());
    Llena({"SUDE_CHEM_FIN"});
    doc->NombreArchivo = Ruta("kept.col");
    ASSERT_TRUE(doc->SaveFile());
    e.dialogos.respuestas = {Ruta("kept.col")};
    f->mnu_File_Open_Click();
    ASSERT_EQ(doc->NombreArchivo, Ruta("kept.col"));
    doc->SetUNDO("");

    const auto motorDePagina = doc->ComponePagina;
    doc->ComponePagina = [motorDePagina](const std::string& t, double& s, platform::Surface& sup) {
        if (t.find("THROWS") != std::string::npos) throw std::out_of_range("page");
        motorDePagina(t, s, sup);
    };
    const auto coleccion = doc->Coleccion;
    const std::vector<document::TipoProblema> problemas = doc->Problemas;
    const int bloques = doc->NumBloques, paginas = doc->NPaginas;
    const std::string caption = Caption();
    const size_t vistos = e.mensajes.vistos.size();

    e.dialogos.respuestas = {malo};
    f->mnu_File_Open_Click();
    ASSERT_EQ(e.mensajes.vistos.size(), vistos + 1);
    EXPECT_EQ(e.mensajes.vistos.back().texto, "Bad file.\r\n" + malo);
    EXPECT_EQ(e.mensajes.vistos.back().titulo, "Error");
    EXPECT_EQ(e.mensajes.vistos.back().icono, platform::Icon::Exclamation);
    EXPECT_EQ(doc->Coleccion, coleccion);
    EXPECT_EQ(doc->Problemas, problemas);
    EXPECT_EQ(doc->NumBloques, bloques);
    EXPECT_EQ(doc->NPaginas, paginas);
    EXPECT_EQ(doc->NombreArchivo, Ruta("kept.col"));
    EXPECT_EQ(Caption(), caption);
    EXPECT_EQ(f->Reciente.Archivo[1], Ruta("kept.col"));
    EXPECT_FALSE(doc->Ocupado);
    for (QAction* menu : f->menuBar()->actions()) {
        if (menu->menu()) {
            EXPECT_TRUE(menu->menu()->isEnabled()) << menu->text().toStdString();
        }
    }
    EXPECT_GT(engine::Motor().NumMarcas, 0);  // its page is drawn again

    // The program goes on: the same file opens once its pages can be laid out.
    doc->ComponePagina = motorDePagina;
    e.dialogos.respuestas = {malo};
    f->mnu_File_Open_Click();
    EXPECT_EQ(doc->NombreArchivo, malo);
    EXPECT_EQ(doc->Coleccion.NumProblemas, 2);
}

// The open that fails after the save question was answered Yes keeps that save: the
// worksheet stays as it was, but named after the file it now is on disk, unmodified,
// with that file in the caption and first among the recent files.
TEST_F(OrdenFallida, ASaveBeforeAnOpenThatThrowsStaysDone) {
    const std::string malo = ArchivoQueLanza();
    Llena({"SUDE_CHEM_FIN"});
    doc->NombreArchivo.clear();
    doc->Modificado = true;
    const std::vector<document::TipoProblema> problemas = doc->Problemas;

    // Save changes? Yes; Save As: saved.col; then the file to open, which throws.
    const std::string guardado = Ruta("saved.col");
    e.mensajes.respuestas = {platform::Answer::Yes};
    e.dialogos.respuestas = {guardado, malo};
    EXPECT_FALSE(f->Orden([&] { f->mnu_File_Open_Click(); }));
    EXPECT_EQ(e.mensajes.vistos.back().texto, "Bad file.\r\n" + malo);
    EXPECT_EQ(doc->Problemas, problemas);
    EXPECT_EQ(doc->NombreArchivo, guardado);
    EXPECT_FALSE(doc->Modificado);
    EXPECT_EQ(Caption(), doc->TituloApp + "  -  saved.col");
    EXPECT_EQ(f->Reciente.Archivo[1], guardado);
    std::string bytes;
    ASSERT_TRUE(document::LeeArchivo(guardado, bytes));
    document::ContenidoCOL leido;
    ASSERT_EQ(document::LeeCOL(bytes, leido), document::FalloCOL::Ninguno);
    ASSERT_EQ(leido.problemas.size(), 1u);
    EXPECT_EQ(leido.problemas[0], problemas[1]);
}

// Pasting a problem whose text makes the page layout throw does not end the program
// either: the worksheet is the one pasted into, shown, with the window ready.
TEST_F(OrdenFallida, APasteThatThrowsLeavesTheWorksheet) {
    Llena({"SUDE_CHEM_FIN", "SUDE_CHEM_FIN"});
    doc->SetUNDO("");
    auto pegado = doc->Problemas[1];
    pegado.Enunciado = "THROWS when laid out.&LF";
    e.portapapeles.texto = app::TextoPortapapeles(pegado);
    const auto motorDePagina = doc->ComponePagina;
    int lanzados = 0;
    doc->ComponePagina = [motorDePagina, &lanzados](const std::string& t, double& s, platform::Surface& sup) {
        if (t.find("THROWS") != std::string::npos) {
            ++lanzados;
            throw std::length_error("page");
        }
        motorDePagina(t, s, sup);
    };
    const auto coleccion = doc->Coleccion;
    const auto primero = doc->Problemas[1], segundo = doc->Problemas[2];
    const int bloques = doc->NumBloques;

    f->Orden([&] { f->mnu_Edicion_Paste_Click(); });  // as the Edit menu runs it
    EXPECT_EQ(lanzados, 1);
    EXPECT_EQ(doc->Coleccion, coleccion);
    EXPECT_EQ(doc->Problemas[1], primero);
    EXPECT_EQ(doc->Problemas[2], segundo);
    EXPECT_EQ(doc->NumBloques, bloques);
    EXPECT_FALSE(doc->Ocupado);
    EXPECT_FALSE(doc->HayUndo);
    for (QAction* menu : f->menuBar()->actions()) {
        if (menu->menu()) {
            EXPECT_TRUE(menu->menu()->isEnabled()) << menu->text().toStdString();
        }
    }
    EXPECT_GT(engine::Motor().NumMarcas, 0);
}

// The start window's two mathematics examples are mathematics worksheets: problems of
// modules this program does not carry, written with fractions, powers, roots and
// integrals; they open and show like any worksheet.
TEST_F(OrdenFallida, MathematicsExamplesOpenAsMathematics) {
    struct Caso {
        int opcion;
        std::vector<const char*> construcciones;
    };
    const Caso casos[] = {
        {0, {"#COC(", "#POT(", "#SQR(", "#CUR(", "#RAD("}},
        {1, {"#COC(", "#POT(", "#SQR(", "#RAD(", "#INT("}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.opcion);
        const std::string ruta = app::RutaEjemplo(c.opcion, SOURCE_DIR);
        ASSERT_TRUE(doc->OpenFile(ruta));
        ASSERT_GT(doc->Coleccion.NumProblemas, 0);
        EXPECT_NE(doc->Coleccion.Titulo.find("Mathematics"), std::string::npos);
        std::string todo;
        for (int i = 1; i <= doc->Coleccion.NumProblemas; ++i) {
            const auto& p = doc->Problemas[i];
            EXPECT_FALSE(generators::ModuloDisponible(p.Modulo)) << p.Modulo;
            EXPECT_EQ(p.Enunciado.find("<ERROR"), std::string::npos);
            todo += p.Enunciado + p.Solucion;
        }
        for (const char* k : c.construcciones) EXPECT_NE(todo.find(k), std::string::npos) << k;
        EXPECT_EQ(f->windowTitle().toStdString(),
                  app::TituloAplicacion() + "  -  " + std::filesystem::path(ruta).filename().string());
        EXPECT_GE(doc->NPaginas, 1);
    }
    // The chemistry example stays chemistry.
    ASSERT_TRUE(doc->OpenFile(app::RutaEjemplo(2, SOURCE_DIR)));
    for (int i = 1; i <= doc->Coleccion.NumProblemas; ++i)
        EXPECT_TRUE(generators::ModuloDisponible(doc->Problemas[i].Modulo));
}

// Saving, turning a page, zooming and printing that throw below the window (memory
// running out) do not end the program: each started as the user starts it, the
// worksheet, its page and zoom, its file and unsaved changes stay as they were, the
// window is ready for the next command, and only the save says so (with its own
// message: printer faults are not reported).
TEST_F(OrdenFallida, SavePageTurnZoomAndPrintThatThrowChangeNothing) {
    std::vector<std::string> modulos(60, "SUDE_CHEM_FIN");
    Llena(modulos);
    ASSERT_GE(doc->NPaginas, 2);
    const std::string ruta = Ruta("kept.col");
    doc->NombreArchivo = ruta;
    ASSERT_TRUE(doc->SaveFile());
    f->CaptionArchivo(ruta);
    ASSERT_EQ(Caption(), doc->TituloApp + "  -  kept.col");
    QFile archivo(QString::fromStdString(ruta));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray guardado = archivo.readAll();
    archivo.close();
    doc->SetUNDO("move up");
    ASSERT_TRUE(doc->MoverProblema(2, 1));
    ASSERT_TRUE(doc->ComponerColeccion(1));
    ASSERT_TRUE(doc->Modificado);

    const auto motorDePagina = doc->ComponePagina;
    int fallos = 0;
    doc->ComponePagina = [motorDePagina, &fallos](const std::string& t, double& s, platform::Surface& sup) {
        if (fallos > 0) {
            --fallos;
            throw std::bad_alloc();
        }
        motorDePagina(t, s, sup);
    };
    const auto escribe = doc->EscribeArchivo;
    testing_support::FakeSurface papel;
    f->imprimir = [&] {
        app::ParametrosImpresion par;
        par.ImpAceptado = true;
        par.ImpPaginas.fill(true);
        app::ImprimirPaginas(par, *doc, papel, {}, {}, [&] { f->AjustaVista(); });
    };
    auto tecla = [&](int k) {
        QKeyEvent ev(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(f->lienzo(), &ev);
    };
    std::vector<std::pair<QAction*, bool>> zoomAntes;
    for (const char* n : {"mnu_zoomANCHO", "mnu_zoom50", "mnu_zoom75", "mnu_zoom100", "mnu_zoom150", "mnu_zoom200"})
        zoomAntes.emplace_back(f->accion(n), f->accion(n)->isChecked());

    struct Caso {
        const char* nombre;
        std::function<void()> falla;  // makes the step below throw
        std::function<void()> orden;
        bool mensaje;
    };
    const Caso casos[] = {
        {"save", [&] { doc->EscribeArchivo = [](const std::filesystem::path&, const std::string&, int&) -> bool {
                           throw std::bad_alloc();
                       }; },
         [&] { f->accion("mnu_File_Save")->trigger(); }, true},
        {"next page (key)", [&] { fallos = 1; }, [&] { tecla(Qt::Key_PageDown); }, false},
        {"last page (key)", [&] { fallos = 1; }, [&] { tecla(Qt::Key_End); }, false},
        {"zoom 150 %", [&] { fallos = 1; }, [&] { f->accion("mnu_zoom150")->trigger(); }, false},
        {"fit to width", [&] { fallos = 1; }, [&] { f->accion("mnu_zoomANCHO")->trigger(); }, false},
        {"print, first page", [&] { fallos = 1; }, [&] { f->accion("mnu_File_Print")->trigger(); }, false},
        {"print, second page", [&] { fallos = 3; }, [&] { f->accion("mnu_File_Print")->trigger(); }, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto coleccion = doc->Coleccion;
        const std::vector<document::TipoProblema> problemas = doc->Problemas;
        const int bloques = doc->NumBloques, paginas = doc->NPaginas, pagina = doc->PaginaActual;
        const double zoom = doc->Zoom;
        const std::string caption = Caption();
        const size_t vistos = e.mensajes.vistos.size();

        c.falla();
        c.orden();
        doc->EscribeArchivo = escribe;
        EXPECT_EQ(fallos, 0);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(doc->Coleccion, coleccion);
        EXPECT_EQ(doc->Problemas, problemas);
        EXPECT_EQ(doc->NumBloques, bloques);
        EXPECT_EQ(doc->NPaginas, paginas);
        EXPECT_EQ(doc->PaginaActual, pagina);
        EXPECT_EQ(doc->Zoom, zoom);
        EXPECT_EQ(doc->NombreArchivo, ruta);
        EXPECT_TRUE(doc->Modificado);
        EXPECT_TRUE(doc->HayUndo);
        EXPECT_EQ(doc->Impresora, nullptr);
        EXPECT_EQ(Caption(), caption);
        EXPECT_FALSE(doc->Ocupado);
        for (const auto& [a, marcada] : zoomAntes) EXPECT_EQ(a->isChecked(), marcada) << a->text().toStdString();
        for (QAction* menu : f->menuBar()->actions()) {
            if (menu->menu()) {
                EXPECT_TRUE(menu->menu()->isEnabled()) << menu->text().toStdString();
            }
        }
        EXPECT_GT(engine::Motor().NumMarcas, 0);  // its page is drawn again
        ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
        EXPECT_EQ(archivo.readAll(), guardado);
        archivo.close();
        if (c.mensaje) {
            ASSERT_EQ(e.mensajes.vistos.size(), vistos + 1);
            EXPECT_EQ(e.mensajes.vistos.back().texto, "We are sorry, can't save the file.\r\nError number = " +
                                                          std::to_string(ENOMEM) + "\r\n" +
                                                          document::DescripcionError(ENOMEM));
            EXPECT_EQ(e.mensajes.vistos.back().icono, platform::Icon::Critical);
        } else {
            EXPECT_EQ(e.mensajes.vistos.size(), vistos);
        }
    }

    // The program goes on: the same commands work now.
    tecla(Qt::Key_PageDown);
    EXPECT_EQ(doc->PaginaActual, 2);
    f->accion("mnu_zoom150")->trigger();
    EXPECT_EQ(doc->Zoom, 1.5);
    f->accion("mnu_File_Print")->trigger();
    EXPECT_GT(papel.llamadas.size(), 0u);
    f->accion("mnu_File_Save")->trigger();
    EXPECT_FALSE(doc->Modificado);
}
