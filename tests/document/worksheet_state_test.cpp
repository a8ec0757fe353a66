#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <new>
#include <set>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "doc_fixtures.h"
#include "document/files.h"
#include "engine/motor.h"
#include "generators/dispatch.h"
#include "support/fake_surface.h"

namespace fs = std::filesystem;

namespace {

using doc_test::PaginaDeFilas;
using doc_test::VistaGrabadora;

struct Hoja {
    VistaGrabadora vista;
    testing_support::FakeSurface pantalla;
    document::Documento d{&vista};
    Hoja() {
        d.Pantalla = &pantalla;
        d.ComponePagina = PaginaDeFilas{};
        d.Semillas.Semilla(12345);
    }
    std::vector<std::string> Orden() const {
        std::vector<std::string> r;
        for (int i = 1; i <= d.Coleccion.NumProblemas; ++i) r.push_back(d.Problemas[i].Enunciado);
        return r;
    }
};

TEST(CodigoProblema, FieldsKeepTheirLastDigits) {
    struct Caso {
        int rutina, semB, semA, items, total, indice;
        const char* codigo;
    } casos[] = {
        {7, 45, 312, 6, 12, 3, "0070450312061203"},
        {899, 899, 8998, 1, 3, 1, "8998998998010301"},
        {1, 900, 8999, 1, 3, 2, "0019008999010302"},
        {1, 901, 9000, 1, 3, 3, "0019019000010303"},
        {12, 1005, 10001, 99, 120, 100, "0120050001992000"},
    };
    for (const auto& c : casos) {
        document::TipoProblema p;
        p.Rutina = static_cast<std::int16_t>(c.rutina);
        p.SemillaB = static_cast<std::int16_t>(c.semB);
        p.SemillaA = static_cast<std::int16_t>(c.semA);
        p.ItemsProblema = static_cast<std::int16_t>(c.items);
        p.TotalTipo = static_cast<std::int16_t>(c.total);
        p.IndiceTipo = static_cast<std::int16_t>(c.indice);
        EXPECT_EQ(document::CodigoProblema(p), c.codigo);
    }
}

TEST(Deshacer, SnapshotsAndCaptions) {
    Hoja h;
    doc_test::LlenaProblemas(h.d, 5);
    h.d.ComponerColeccion(0);
    EXPECT_EQ(h.d.CaptionUndo, "Cannot undo");

    h.d.SetUNDO("  move up  ");
    EXPECT_EQ(h.vista.deshacer, "Undo move up");
    EXPECT_TRUE(h.vista.hayDeshacer);
    EXPECT_EQ(h.vista.rehacer, "Cannot redo");
    ASSERT_TRUE(h.d.MoverProblema(3, 1));
    h.d.ComponerColeccion(1);
    const auto movido = h.Orden();

    h.d.Deshacer();
    EXPECT_EQ(h.Orden(), (std::vector<std::string>{"Statement 1", "Statement 2", "Statement 3", "Statement 4",
                                                   "Statement 5"}));
    EXPECT_EQ(h.vista.deshacer, "Cannot undo");
    EXPECT_FALSE(h.vista.hayDeshacer);
    EXPECT_EQ(h.vista.rehacer, "Redo move up");
    EXPECT_TRUE(h.vista.hayRehacer);
    h.d.Deshacer();  // nothing left to undo
    EXPECT_EQ(h.Orden()[0], "Statement 1");

    h.d.Rehacer();
    EXPECT_EQ(h.Orden(), movido);
    EXPECT_EQ(h.vista.deshacer, "Undo move up");
    EXPECT_EQ(h.vista.rehacer, "Cannot redo");
    EXPECT_FALSE(h.d.HayRedo);

    // Any new change clears the redo side.
    h.d.Deshacer();
    h.d.SetUNDO("delete");
    EXPECT_FALSE(h.d.HayRedo);
    EXPECT_EQ(h.vista.rehacer, "Cannot redo");

    // An empty description drops the snapshot but keeps the copies.
    h.d.SetUNDO("");
    EXPECT_FALSE(h.d.HayUndo);
    EXPECT_EQ(h.d.ProblemasUndo[1].Enunciado, "Statement 1");
}

TEST(Deshacer, UndoToAnEmptyWorksheetClearsIt) {
    Hoja h;
    h.d.SetUNDO("new Worksheet");  // snapshot of no worksheet
    doc_test::LlenaProblemas(h.d, 2);
    h.d.ComponerColeccion(1);
    h.pantalla.limpia();
    h.d.Deshacer();
    EXPECT_EQ(h.d.Coleccion.NumProblemas, 0);
    EXPECT_EQ(h.d.NumBloques, 0);
    EXPECT_EQ(h.vista.noColeccion, 1);
    EXPECT_FALSE(h.d.HayUndo);
    // The page picture is cleared: the old page does not stay in view.
    ASSERT_EQ(h.pantalla.llamadas.size(), 1u);
    const auto& borrado = h.pantalla.llamadas[0];
    EXPECT_EQ(borrado.tipo, testing_support::Llamada::CajaLlena);
    EXPECT_EQ(borrado.color, platform::Rgb(255, 255, 255));
    EXPECT_EQ(borrado.x, 0);
    EXPECT_EQ(borrado.y, 0);
    EXPECT_EQ(borrado.x2, h.pantalla.width());
    EXPECT_EQ(borrado.y2, h.pantalla.height());
    EXPECT_EQ(h.vista.etiquetas.back(), "");
}

TEST(MoverProblema, Orders) {
    struct Caso {
        int desde, hasta;
        bool movido;
        std::vector<int> orden;
    } casos[] = {
        {3, 1, true, {3, 1, 2, 4, 5}}, {1, 3, true, {2, 3, 1, 4, 5}}, {5, 4, true, {1, 2, 3, 5, 4}},
        {2, 6, false, {1, 2, 3, 4, 5}}, {0, 2, false, {1, 2, 3, 4, 5}}, {2, 2, false, {1, 2, 3, 4, 5}},
    };
    for (const auto& c : casos) {
        Hoja h;
        doc_test::LlenaProblemas(h.d, 5);
        EXPECT_EQ(h.d.MoverProblema(c.desde, c.hasta), c.movido);
        std::vector<std::string> esperado;
        for (int i : c.orden) esperado.push_back("Statement " + std::to_string(i));
        EXPECT_EQ(h.Orden(), esperado) << c.desde << "->" << c.hasta;
    }
}

document::TipoItemArbol Tipo(int rutina, bool marcado, int cantidad) {
    document::TipoItemArbol it;
    it.Nivel = 2;
    it.Rutina = static_cast<std::int16_t>(rutina);
    it.Modulo = "SUDE_CHEM_FIN";
    it.Modulo.resize(80, ' ');
    it.Marcado = marcado;
    it.Cantidad = static_cast<std::int16_t>(cantidad);
    it.ItemsProblema = 4;
    return it;
}

TEST(ArbolToVar, ChosenTypesBecomeProblemsWithConsecutiveSeeds) {
    Hoja h;
    h.d.NumItemsArbol = 4;
    h.d.Arbol[1] = Tipo(0, false, 0);
    h.d.Arbol[2] = Tipo(3, true, 3);
    h.d.Arbol[3] = Tipo(5, true, 0);  // chosen but no amount: unchosen
    h.d.Arbol[4] = Tipo(9, true, 2);
    h.d.Arbol_to_Var();
    ASSERT_EQ(h.d.Coleccion.NumProblemas, 5);
    EXPECT_FALSE(h.d.Arbol[3].Marcado);
    const int rutinas[] = {3, 3, 3, 9, 9};
    const int indices[] = {1, 2, 3, 1, 2};
    for (int i = 1; i <= 5; ++i) {
        const auto& p = h.d.Problemas[i];
        EXPECT_EQ(p.Rutina, rutinas[i - 1]);
        EXPECT_EQ(p.IndiceTipo, indices[i - 1]);
        EXPECT_EQ(p.TotalTipo, i <= 3 ? 3 : 2);
        EXPECT_EQ(p.Modulo, "SUDE_CHEM_FIN");
        EXPECT_EQ(p.ItemsProblema, 4);
        EXPECT_LT(h.d.Problemas[i == 4 ? 4 : 1].SemillaB, 900);
        EXPECT_LT(h.d.Problemas[i == 4 ? 4 : 1].SemillaA, 9000);
    }
    EXPECT_EQ(h.d.Problemas[2].SemillaA, h.d.Problemas[1].SemillaA + 1);
    EXPECT_EQ(h.d.Problemas[3].SemillaB, h.d.Problemas[1].SemillaB + 2);
    EXPECT_EQ(h.d.Problemas[5].SemillaA, h.d.Problemas[4].SemillaA + 1);

    // The same seed gives the same list; sorted worksheets keep the tree order.
    Hoja otra;
    otra.d.NumItemsArbol = 4;
    for (int i = 1; i <= 4; ++i) otra.d.Arbol[i] = h.d.Arbol[i];
    otra.d.Arbol[3] = Tipo(5, true, 0);
    otra.d.Arbol_to_Var();
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(otra.d.Problemas[i], h.d.Problemas[i]);

    h.d.NumItemsArbol = 1;
    h.d.Arbol_to_Var();
    EXPECT_EQ(h.d.Coleccion.NumProblemas, 0);
}

TEST(Barajar, KeepsTheSetAndTheTexts) {
    Hoja h;
    doc_test::LlenaProblemas(h.d, 40);
    h.d.Barajar();
    std::vector<int> rutinas;
    int cambiados = 0;
    for (int i = 1; i <= 40; ++i) {
        rutinas.push_back(h.d.Problemas[i].SemillaA);
        EXPECT_EQ(h.d.Problemas[i].Enunciado, "Statement " + std::to_string(i));  // texts stay
        if (h.d.Problemas[i].SemillaA != i) ++cambiados;
    }
    std::sort(rutinas.begin(), rutinas.end());
    for (int i = 1; i <= 40; ++i) EXPECT_EQ(rutinas[static_cast<size_t>(i - 1)], i);
    EXPECT_GT(cambiados, 0);

    Hoja una;
    doc_test::LlenaProblemas(una.d, 1);
    const auto antes = una.d.Problemas[1];
    una.d.Barajar();
    EXPECT_EQ(una.d.Problemas[1], antes);
}

TEST(Regenerar, NewSeedsSameTypeAndDetachedFromFile) {
    Hoja h;
    doc_test::LlenaProblemas(h.d, 3);
    h.d.ComponerColeccion(1);
    h.d.NombreArchivo = "/tmp/x.col";
    h.d.Modificado = false;
    auto& p = h.d.Problemas[2];
    const auto antes = p;
    h.d.NuevasSemillas(p);
    EXPECT_TRUE(p.SemillaA != antes.SemillaA || p.SemillaB != antes.SemillaB);
    EXPECT_LT(p.SemillaA, 9000);
    EXPECT_LT(p.SemillaB, 900);
    h.d.RegenerarProblema(p, 2);
    EXPECT_EQ(p.Rutina, antes.Rutina);
    EXPECT_EQ(p.Modulo, antes.Modulo);
    EXPECT_EQ(p.ItemsProblema, antes.ItemsProblema);
    EXPECT_NE(p.Enunciado, antes.Enunciado);  // made again by the generator
    EXPECT_TRUE(h.d.NombreArchivo.empty());
    EXPECT_TRUE(h.d.Modificado);
    EXPECT_FALSE(h.d.Ocupado);
    EXPECT_NE(h.d.Bloques[2].Texto.find(p.Enunciado), std::string::npos);
}

TEST(CrearColeccion, ProducesEveryProblemAndComposes) {
    Hoja h;
    h.d.NumItemsArbol = 2;
    h.d.Arbol[1] = Tipo(3, true, 4);
    h.d.Arbol[2] = Tipo(9, true, 2);
    h.d.Coleccion.Ordena = true;
    h.d.Arbol_to_Var();
    h.d.NombreArchivo = "/tmp/old.col";
    h.d.CrearColeccion(1);
    EXPECT_EQ(h.d.NumBloques, 6);
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(h.d.Problemas[i].Enunciado.empty());
    EXPECT_EQ(h.d.Problemas[5].Rutina, 9);  // sorted: tree order kept
    EXPECT_TRUE(h.d.NombreArchivo.empty());
    EXPECT_TRUE(h.d.Modificado);
    EXPECT_EQ(h.vista.trabajos, h.vista.finTrabajos);

    Hoja vacia;
    vacia.d.CrearColeccion(1);
    EXPECT_EQ(vacia.vista.trabajos, 0);
}

// Not sorted by topics: the list is shuffled before the problems are made, so every
// problem's texts are the ones its own code gives; seeds travel with their type.
TEST(CrearColeccion, UnsortedListIsShuffledThenProduced) {
    auto arma = [](Hoja& h, bool ordena) {
        h.d.Semillas.Semilla(777);
        h.d.NumItemsArbol = 3;
        h.d.Arbol[1] = Tipo(1, true, 6);
        h.d.Arbol[2] = Tipo(5, true, 6);
        h.d.Arbol[3] = Tipo(1, true, 6);
        h.d.Coleccion.Ordena = ordena;
        h.d.Arbol_to_Var();
    };
    Hoja ordenada, barajada, esperada;
    arma(ordenada, true);
    arma(barajada, false);
    arma(esperada, false);
    esperada.d.Barajar();  // what CrearColeccion must do first, from the same draws
    ordenada.d.CrearColeccion(1);
    barajada.d.CrearColeccion(1);

    std::vector<std::string> codigosOrdenados, codigosBarajados;
    int movidos = 0;
    for (int i = 1; i <= 18; ++i) {
        const auto& p = barajada.d.Problemas[i];
        EXPECT_EQ(document::CodigoProblema(p), document::CodigoProblema(esperada.d.Problemas[i])) << i;
        EXPECT_EQ(p.Modulo, esperada.d.Problemas[i].Modulo);
        std::string enunciado, solucion;
        generators::RecrearProblema(p.Modulo, document::CodigoProblema(p), enunciado, solucion);
        EXPECT_EQ(p.Enunciado, enunciado) << i;
        EXPECT_EQ(p.Solucion, solucion) << i;
        if (document::CodigoProblema(p) != document::CodigoProblema(ordenada.d.Problemas[i])) ++movidos;
        codigosOrdenados.push_back(document::CodigoProblema(ordenada.d.Problemas[i]));
        codigosBarajados.push_back(document::CodigoProblema(p));
    }
    EXPECT_GT(movidos, 0);
    std::sort(codigosOrdenados.begin(), codigosOrdenados.end());
    std::sort(codigosBarajados.begin(), codigosBarajados.end());
    EXPECT_EQ(codigosOrdenados, codigosBarajados);

    // Sorted: tree order, types in order and each type by its index, seeds consecutive.
    for (int i = 1; i <= 18; ++i) {
        const auto& p = ordenada.d.Problemas[i];
        EXPECT_EQ(p.Rutina, i <= 6 || i > 12 ? 1 : 5) << i;
        EXPECT_EQ(p.IndiceTipo, (i - 1) % 6 + 1) << i;
        if (p.IndiceTipo > 1) {
            EXPECT_EQ(p.SemillaA, ordenada.d.Problemas[i - 1].SemillaA + 1) << i;
            EXPECT_EQ(p.SemillaB, ordenada.d.Problemas[i - 1].SemillaB + 1) << i;
        }
    }
    // Seed B is drawn before seed A for the first problem of each type.
    document::FuenteSemillas fuente;
    fuente.Semilla(777);
    for (int i : {1, 7, 13}) {
        const int b = static_cast<int>(fuente.Siguiente() * 900.0);
        const int a = static_cast<int>(fuente.Siguiente() * 9000.0);
        EXPECT_EQ(ordenada.d.Problemas[i].SemillaB, b) << i;
        EXPECT_EQ(ordenada.d.Problemas[i].SemillaA, a) << i;
    }
}


// Everything a failed command must leave as it found it: the records, pieces and pages,
// the file name, the unsaved changes, undo and redo, and every picture already in the
// worksheet pictures folder byte for byte (the folder only grows: new files may appear).
struct Foto : doc_test::Registros {
    std::map<std::string, std::string> imagenes;
    bool operator==(const Foto&) const = default;

    Foto(const document::Documento& d, const fs::path& carpetaImagenes) : Registros(d) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(carpetaImagenes, ec)) {
            std::string datos;
            document::LeeArchivo(e.path(), datos);
            imagenes[e.path().filename().string()] = datos;
        }
    }
};

// The page layout throws the next `fallos` times it is asked.
struct LayoutFallido {
    int fallos = 0;
    PaginaDeFilas filas;
    auto Funcion() {
        return [this](const std::string& t, double& s, platform::Surface& sup) {
            if (fallos > 0) {
                --fallos;
                throw std::bad_alloc();
            }
            filas(t, s, sup);
        };
    }
};

class OrdenFallida : public doc_test::ArbolTemporal {
protected:
    OrdenFallida() : ArbolTemporal("doc_rollback_test_", "temp") {}
    void Imagen(const std::string& nombre, const std::string& datos) const {
        std::ofstream(raiz / "temp" / nombre, std::ios::binary) << datos;
    }
};

// Whatever step of a command throws below the document (a text the engine or a
// generator cannot take, memory running out), the program goes on with the worksheet
// exactly as the command found it, its page drawn again and the window back; the same
// command then works. Opening a file with a picture named like the open worksheet's
// changes no picture there: the pictures folder only gains the file's own.
TEST_F(OrdenFallida, AFailedCommandLeavesEverythingAsItWas) {
    // The file to open: a picture named like the open worksheet's, with other bytes,
    // and one of its own.
    const std::string otro = (raiz / "other.col").string();
    {
        Hoja fuente;
        doc_test::LlenaProblemas(fuente.d, 2);
        fuente.d.Problemas[1].Enunciado = "#IMG(DXMM=20:DYMM=20:'pic.bmp'#IMG)#IMG(DXMM=9:DYMM=9:'fresh.bmp'#IMG)&LF";
        Imagen("pic.bmp", "THE OTHER FILE'S PICTURE");
        Imagen("fresh.bmp", "A PICTURE OF ITS OWN");
        fuente.d.NombreArchivo = otro;
        ASSERT_TRUE(fuente.d.SaveFile());
        fs::remove(raiz / "temp" / "fresh.bmp");
    }
    Imagen("pic.bmp", "THIS WORKSHEET'S PICTURE");

    struct Caso {
        const char* nombre;
        int fallos;          // 2: its page cannot be drawn again either
        bool trasDeshacer;   // run after an Undo (Redo has something to do)
        std::function<void(document::Documento&)> orden;
        std::string mensaje;  // the message the failed step gives, if any
    };
    // The layout below throws as memory running out does: an open says so, not that a
    // good file is bad.
    const std::string sinMemoria = "We are sorry, can't open the file.\r\n" + otro + "\r\nError number = " +
                                   std::to_string(ENOMEM) + "\r\n" + document::DescripcionError(ENOMEM);
    // The edit commands run as the window runs them: one command, undo step first.
    const Caso casos[] = {
        {"open", 1, false, [&](document::Documento& d) { d.OpenFile(otro); }, sinMemoria},
        {"paste", 1, false,
         [](document::Documento& d) {
             d.Orden([&] {
                 d.SetUNDO("paste");
                 for (int j = 3; j >= 1; --j) d.Problemas[j + 1] = d.Problemas[j];
                 d.Coleccion.NumProblemas = 4;
                 d.Problemas[1].Enunciado = "Pasted&LF";
                 d.ComponerColeccion(1);
             });
         },
         {}},
        {"paste, page not drawn again", 2, false,
         [](document::Documento& d) {
             d.Orden([&] {
                 d.SetUNDO("paste");
                 d.Problemas[4] = d.Problemas[1];
                 d.Coleccion.NumProblemas = 4;
                 d.ComponerColeccion(4);
             });
         },
         {}},
        {"compose: answers together", 1, false,
         [](document::Documento& d) {
             d.Orden([&] {
                 d.SetUNDO("answers together at the end");
                 d.Coleccion.PosSol = 2;
                 d.ComponerColeccion(0);
             });
         },
         {}},
        {"re-create problem", 1, false,
         [](document::Documento& d) {
             d.Orden([&] {
                 d.SetUNDO("re-create problem");
                 d.NuevasSemillas(d.Problemas[2]);
                 d.RegenerarProblema(d.Problemas[2], 2);
             });
         },
         {}},
        {"re-create worksheet", 1, false,
         [](document::Documento& d) {
             d.Orden([&] {
                 d.SetUNDO("re-create Worksheet");
                 d.Problemas[1].SemillaA = 77;
                 d.CrearColeccion(0);
             });
         },
         {}},
        {"new worksheet", 1, false,
         [](document::Documento& d) {
             d.Orden([&] {
                 d.SetUNDO("new Worksheet");
                 d.NumItemsArbol = 1;
                 d.Arbol[1] = Tipo(3, true, 2);
                 d.Arbol_to_Var();
                 d.CrearColeccion(1);
             });
         },
         {}},
        {"undo", 1, false, [](document::Documento& d) { d.Deshacer(); }, {}},
        {"undo, page not drawn again", 2, false, [](document::Documento& d) { d.Deshacer(); }, {}},
        {"redo", 1, true, [](document::Documento& d) { d.Rehacer(); }, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Imagen("pic.bmp", "THIS WORKSHEET'S PICTURE");
        fs::remove(raiz / "temp" / "fresh.bmp");
        // A worksheet saved once, changed since (so there is something to undo), with
        // a picture of its own in the pictures folder.
        Hoja h;
        LayoutFallido f;
        h.d.ComponePagina = f.Funcion();
        doc_test::LlenaProblemas(h.d, 3);
        h.d.Problemas[3].Enunciado = "#IMG(DXMM=20:DYMM=20:'pic.bmp'#IMG)&LF";
        ASSERT_TRUE(h.d.ComponerColeccion(1));
        h.d.NombreArchivo = (raiz / "kept.col").string();
        h.d.SetUNDO("move up");
        ASSERT_TRUE(h.d.MoverProblema(3, 1));
        ASSERT_TRUE(h.d.ComponerColeccion(1));
        ASSERT_TRUE(h.d.Modificado);
        if (c.trasDeshacer) {
            h.d.Deshacer();
            ASSERT_TRUE(h.d.HayRedo);
        }
        const Foto antes(h.d, raiz / "temp");
        const size_t mensajes = h.vista.mensajes.size();
        const int noColeccion = h.vista.noColeccion;

        f.fallos = c.fallos;
        c.orden(h.d);
        EXPECT_EQ(f.fallos, 0);  // the fault did happen
        Foto ahora(h.d, raiz / "temp");
        for (const auto& [nombre, datos] : antes.imagenes) EXPECT_EQ(ahora.imagenes[nombre], datos) << nombre;
        ahora.imagenes = antes.imagenes;
        EXPECT_TRUE(ahora == antes);
        EXPECT_EQ(h.d.NombreArchivo, antes.nombre);
        EXPECT_EQ(h.d.Coleccion, antes.coleccion);
        EXPECT_EQ(h.d.HayUndo, antes.hayDeshacer);
        EXPECT_EQ(h.d.HayRedo, antes.hayRehacer);
        EXPECT_TRUE(h.d.Modificado);
        // Its own picture is the one its name still shows.
        std::string propia;
        const auto ruta = document::BuscaImagen("pic.bmp");
        EXPECT_TRUE(ruta && document::LeeArchivo(*ruta, propia));
        EXPECT_EQ(propia, "THIS WORKSHEET'S PICTURE");
        EXPECT_FALSE(h.d.Ocupado);
        // The window shows what the worksheet holds again.
        EXPECT_EQ(h.vista.deshacer, h.d.CaptionUndo);
        EXPECT_EQ(h.vista.hayDeshacer, h.d.HayUndo);
        EXPECT_EQ(h.vista.rehacer, h.d.CaptionRedo);
        EXPECT_EQ(h.vista.hayRehacer, h.d.HayRedo);
        EXPECT_EQ(h.vista.trabajos, h.vista.finTrabajos);
        EXPECT_EQ(h.vista.noColeccion, noColeccion);
        if (!c.mensaje.empty()) {
            ASSERT_EQ(h.vista.mensajes.size(), mensajes + 1);
            EXPECT_EQ(h.vista.mensajes.back().texto, c.mensaje);
        } else {
            EXPECT_EQ(h.vista.mensajes.size(), mensajes);
        }
        if (c.fallos == 1) {
            ASSERT_FALSE(f.filas.textos.empty());
            EXPECT_NE(f.filas.textos.back().find("pic.bmp"), std::string::npos);  // its page, drawn again
        } else {
            EXPECT_EQ(engine::Motor().NumMarcas, 0);  // left blank until the next page turn
        }

        // Nothing is left half done: the same command works now.
        c.orden(h.d);
        EXPECT_FALSE(Foto(h.d, raiz / "temp") == antes);
        EXPECT_FALSE(h.d.Ocupado);
        EXPECT_EQ(h.vista.trabajos, h.vista.finTrabajos);
    }
}

// A save that throws (memory running out while the file is made) gives the save's
// failure message with the system's code and changes nothing: the file on disk, the
// name, the unsaved changes.
TEST_F(OrdenFallida, ASaveThatThrowsSaysSoAndKeepsTheFile) {
    Hoja h;
    doc_test::LlenaProblemas(h.d, 2);
    ASSERT_TRUE(h.d.ComponerColeccion(1));
    const std::string ruta = (raiz / "kept.col").string();
    h.d.NombreArchivo = ruta;
    ASSERT_TRUE(h.d.SaveFile());
    std::string guardado;
    ASSERT_TRUE(document::LeeArchivo(ruta, guardado));
    h.d.Problemas[1].Enunciado = "Changed since&LF";
    ASSERT_TRUE(h.d.ComponerColeccion(1));
    ASSERT_TRUE(h.d.Modificado);
    h.d.EscribeArchivo = [](const fs::path&, const std::string&, int&) -> bool {
        throw std::bad_alloc();
    };
    const Foto antes(h.d, raiz / "temp");
    auto entradas = [this] {
        std::set<std::string> r;
        for (const auto& e : fs::directory_iterator(raiz)) r.insert(e.path().filename().string());
        return r;
    };
    const std::set<std::string> junto = entradas();
    EXPECT_FALSE(h.d.SaveFile());
    ASSERT_FALSE(h.vista.mensajes.empty());
    EXPECT_EQ(h.vista.mensajes.back().texto, "We are sorry, can't save the file.\r\nError number = " +
                                                 std::to_string(ENOMEM) + "\r\n" + document::DescripcionError(ENOMEM));
    EXPECT_EQ(h.vista.mensajes.back().icono, document::Icono::Critico);
    EXPECT_TRUE(Foto(h.d, raiz / "temp") == antes);
    std::string ahora;
    ASSERT_TRUE(document::LeeArchivo(ruta, ahora));
    EXPECT_EQ(ahora, guardado);
    EXPECT_EQ(entradas(), junto) << "nothing left beside the file";
    EXPECT_FALSE(h.d.Ocupado);
}

}  // namespace
