// Worksheets whose pictures share names, open at once in one program or in several
// running ones (one pictures folder): each draws and saves its own pictures, byte for
// byte, whatever is opened before, during or after it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "doc_fixtures.h"
#include "document/clipboard_text.h"
#include "document/col_file.h"
#include "document/files.h"
#include "engine/constructs/picture_lookup.h"
#include "support/fake_surface.h"

namespace fs = std::filesystem;

namespace {

using doc_test::Escribe;
using doc_test::Lee;
using doc_test::PaginaDeFilas;
using doc_test::VistaGrabadora;

std::string Img(const std::string& nombre, int mm = 20) {
    return "#IMG(DXMM=" + std::to_string(mm) + ":DYMM=" + std::to_string(mm) + ":'" + nombre + "'#IMG)";
}

// The picture names of a text's constructs, in order (the fixtures' constructs are plain).
std::vector<std::string> Nombres(const std::string& t) {
    std::vector<std::string> r;
    for (size_t p = t.find("#IMG("); p != std::string::npos; p = t.find("#IMG(", p + 5)) {
        const size_t a = t.find('\'', p), b = t.find('\'', a + 1);
        r.push_back(t.substr(a + 1, b - a - 1));
    }
    return r;
}

// The names of every construct of a worksheet's stored texts, in order.
std::vector<std::string> NombresHoja(const document::TipoColeccion& c, const std::vector<document::TipoProblema>& ps) {
    std::vector<std::string> r;
    auto suma = [&r](const std::string& t) {
        for (auto& n : Nombres(t)) r.push_back(n);
    };
    suma(c.Titulo);
    suma(c.ProPre);
    suma(c.ProSuf);
    for (const auto& p : ps) {
        suma(p.Enunciado);
        suma(p.Solucion);
    }
    return r;
}

std::vector<document::TipoProblema> Lista(const document::Documento& d) {
    return {d.Problemas.begin() + 1, d.Problemas.begin() + 1 + d.Coleccion.NumProblemas};
}

class ImagenesCompartidas : public doc_test::ArbolTemporal {
protected:
    ImagenesCompartidas() : ArbolTemporal("doc_pictures_test_", "ws") {}

    struct Hoja {
        VistaGrabadora vista;
        testing_support::FakeSurface pantalla;
        document::Documento d{&vista};
        PaginaDeFilas filas;
        Hoja() {
            d.Pantalla = &pantalla;
            d.ComponePagina = [this](const std::string& t, double& s, platform::Surface& sup) {
                if (t.find("THROWS") != std::string::npos) throw std::length_error("page");
                filas(t, s, sup);
            };
        }
    };

    // A worksheet file with that title and one problem per statement, carrying the pictures.
    static void EscribeHoja(const fs::path& ruta, const std::string& titulo, const std::vector<std::string>& enunciados,
                            const std::map<std::string, std::string>& imagenes) {
        document::TipoColeccion c;
        c.Titulo = titulo;
        c.ProIni = 1;
        c.ProSuf = ")";
        c.NumProblemas = static_cast<int>(enunciados.size());
        std::vector<document::TipoProblema> ps;
        for (size_t i = 0; i < enunciados.size(); ++i) {
            document::TipoProblema p;
            p.Modulo = "SUDE_CHEM_FOR";
            p.Rutina = 1;
            p.SemillaA = p.SemillaB = static_cast<std::int16_t>(i + 1);
            p.ItemsProblema = 5;
            p.TotalTipo = p.IndiceTipo = 1;
            p.Enunciado = enunciados[i];
            p.Solucion = "Answer&LF";
            ps.push_back(p);
        }
        const std::string texto = document::TextoCOL(c, ps);
        std::vector<document::ImagenCOL> lista;
        // A name the file holds in other letter case than its texts write it, as other
        // writers may have left it.
        for (const auto& n : document::NombresImagenes(texto))
            for (const auto& [nombre, datos] : imagenes)
                if (engine::IgualesSinMayusculas(nombre, n)) lista.push_back({nombre, datos});
        std::string bytes;
        ASSERT_TRUE(document::ArmaCOL(texto, lista, bytes));
        Escribe(ruta, bytes);
    }

    // The bytes each construct of the open worksheet draws, in order: the file the engine
    // loads for its name.
    static std::vector<std::string> Dibujadas(const document::Documento& d) {
        std::vector<std::string> r;
        for (const auto& n : NombresHoja(d.Coleccion, Lista(d))) {
            const auto ruta = document::BuscaImagen(n);
            r.push_back(ruta ? Lee(*ruta) : "(no file for " + n + ")");
        }
        return r;
    }

    // The bytes each construct of a saved file shows from the file's own pictures.
    static std::vector<std::string> Guardadas(const fs::path& ruta) {
        document::ContenidoCOL c;
        EXPECT_EQ(document::LeeCOL(Lee(ruta), c), document::FalloCOL::Ninguno) << ruta;
        std::map<std::string, std::string> dir;
        for (const auto& im : c.imagenes) EXPECT_TRUE(dir.emplace(im.nombre, im.datos).second) << im.nombre;
        std::vector<std::string> r;
        std::set<std::string> usadas;
        for (const auto& n : NombresHoja(c.coleccion, c.problemas)) {
            r.push_back(dir.count(n) ? dir[n] : "(not in the file: " + n + ")");
            usadas.insert(n);
        }
        EXPECT_EQ(usadas.size(), dir.size()) << ruta;
        return r;
    }
};

// Four worksheets, opened one after the other in separate programs (documents) sharing
// one pictures folder, each checked after every step: what each construct draws, what a
// save writes, and the pages made of its own texts.
//   A: PIC1.PNG in a problem, LOGO.PNG in the title (on every page), a 32-character name.
//   B: its own PIC1.PNG, and a PIC1~1.PNG of its own too: B's PIC1.PNG cannot take that name.
//   C: FLASK.PNG named like a program picture of other bytes; ATOM.PNG like one of the same
//      bytes; HUGE.PNG like a very large file already in the folder (only its size is read);
//      LOGO.PNG with A's very bytes (shared).
//   D: its texts write "pic1.png", its file holds "PIC1.PNG".
TEST_F(ImagenesCompartidas, EachWorksheetDrawsAndSavesItsOwnPictures) {
    const std::string largo = "ABCDEFGHIJKLMNOPQRSTUVWXYZ12.PNG";  // 32 characters
    Escribe(raiz / "prog" / "img" / "FLASK.PNG", "PROGRAM'S FLASK");
    Escribe(raiz / "prog" / "img" / "ATOM.PNG", "PROGRAM'S ATOM");
    Escribe(raiz / "temp" / "HUGE.PNG", "");
    fs::resize_file(raiz / "temp" / "HUGE.PNG", std::uintmax_t{1} << 40);  // sparse: no disk used

    const fs::path a = raiz / "ws" / "A.col", b = raiz / "ws" / "B.col", c = raiz / "ws" / "C.col",
                   d = raiz / "ws" / "D.col", b2 = raiz / "ws" / "B2.col";
    EscribeHoja(a, "Sheet A " + Img("LOGO.PNG", 5), {Img("PIC1.PNG") + "&LF", "Two " + Img(largo) + "&LF"},
                {{"PIC1.PNG", "A:PIC1"}, {"LOGO.PNG", "A:LOGO"}, {largo, "A:LONG"}});
    const std::vector<std::string> propiasA = {"A:LOGO", "A:PIC1", "A:LONG"};
    EscribeHoja(b, "Sheet B", {Img("PIC1.PNG") + "&LF", Img("PIC1~1.PNG") + " " + Img(largo) + "&LF"},
                {{"PIC1.PNG", "B:PIC1"}, {"PIC1~1.PNG", "B:PIC1~1"}, {largo, "B:LONG"}});
    const std::vector<std::string> propiasB = {"B:PIC1", "B:PIC1~1", "B:LONG"};
    EscribeHoja(c, "Sheet C", {Img("FLASK.PNG") + Img("ATOM.PNG") + "&LF", Img("HUGE.PNG") + Img("LOGO.PNG") + "&LF"},
                {{"FLASK.PNG", "C:FLASK"}, {"ATOM.PNG", "PROGRAM'S ATOM"}, {"HUGE.PNG", "C:HUGE"}, {"LOGO.PNG", "A:LOGO"}});
    const std::vector<std::string> propiasC = {"C:FLASK", "PROGRAM'S ATOM", "C:HUGE", "A:LOGO"};
    EscribeHoja(d, "Sheet D", {Img("pic1.png") + "&LF"}, {{"PIC1.PNG", "D:PIC1"}});
    // B with other bytes again, and a problem whose page cannot be laid out: refused once
    // its pictures are placed.
    EscribeHoja(b2, "Sheet B2", {Img("PIC1.PNG") + Img(largo) + "&LF", "THROWS&LF"},
                {{"PIC1.PNG", "B2:PIC1"}, {largo, "B2:LONG"}});

    struct Abierta {
        std::unique_ptr<Hoja> h;
        std::vector<std::string> propias;
    };
    std::vector<Abierta> abiertas;
    auto abre = [&](const fs::path& ruta, const std::vector<std::string>& propias) {
        abiertas.push_back({std::make_unique<Hoja>(), propias});
        Hoja& h = *abiertas.back().h;
        ASSERT_TRUE(h.d.OpenFile(ruta.string())) << ruta;
        // Another name is no change of the worksheet.
        EXPECT_FALSE(h.d.Modificado);
    };
    int guardados = 0;

    struct Paso {
        const char* nombre;
        std::function<void()> hace;
    };
    const Paso pasos[] = {
        {"A opens", [&] { abre(a, propiasA); }},
        {"B opens in another program", [&] { abre(b, propiasB); }},
        {"A opens again (its pictures are shared)",
         [&] {
             const auto antes = std::distance(fs::directory_iterator(raiz / "temp"), fs::directory_iterator());
             abre(a, propiasA);
             EXPECT_EQ(std::distance(fs::directory_iterator(raiz / "temp"), fs::directory_iterator()), antes);
         }},
        {"C opens", [&] { abre(c, propiasC); }},
        {"D opens", [&] { abre(d, {"D:PIC1"}); }},
        {"B as saved, renamed pictures and all, opens the same", [&] {
             const fs::path guardado = raiz / "ws" / "B again.col";
             abiertas[1].h->d.NombreArchivo = guardado.string();
             ASSERT_TRUE(abiertas[1].h->d.SaveFile());
             abre(guardado, propiasB);
         }},
        {"a problem of B copied in its program, pasted into A's",
         [&] {
             auto& de = abiertas[1].h->d;
             auto& en = abiertas[0].h->d;
             const auto p = document::LeeTextoPortapapeles(document::TextoPortapapeles(de.Problemas[1]));
             ASSERT_TRUE(p);
             en.Orden([&] {
                 en.SetUNDO("paste");
                 for (int j = en.Coleccion.NumProblemas; j >= 1; --j) en.Problemas[j + 1] = en.Problemas[j];
                 ++en.Coleccion.NumProblemas;
                 en.Problemas[1] = *p;
                 en.ComponerColeccion(1);
             });
             abiertas[0].propias = {"A:LOGO", "B:PIC1", "A:PIC1", "A:LONG"};
         }},
        {"B2 is refused after its pictures were placed",
         [&] {
             Hoja h;
             EXPECT_FALSE(h.d.OpenFile(b2.string()));
             ASSERT_FALSE(h.vista.mensajes.empty());
             EXPECT_EQ(h.vista.mensajes.back().texto, "Bad file.\r\n" + b2.string());
             // ... also by a program with A open: A stays, its pictures too.
             auto& en = *abiertas[2].h;
             EXPECT_FALSE(en.d.OpenFile(b2.string()));
             EXPECT_EQ(en.d.NombreArchivo, a.string());
         }},
    };
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.nombre);
        paso.hace();
        for (size_t k = 0; k < abiertas.size(); ++k) {
            SCOPED_TRACE("program " + std::to_string(k + 1) + ": " + abiertas[k].h->d.NombreArchivo);
            auto& d = abiertas[k].h->d;
            EXPECT_EQ(Dibujadas(d), abiertas[k].propias);
            // Its page, turned to and back, is made of its texts as they are now.
            d.PaginaActual = 1;
            d.MostrarPagina();
            ASSERT_FALSE(abiertas[k].h->filas.textos.empty());
            const std::vector<std::string> enHoja = NombresHoja(d.Coleccion, Lista(d));
            for (const auto& n : Nombres(abiertas[k].h->filas.textos.back()))
                EXPECT_NE(std::find(enHoja.begin(), enHoja.end(), n), enHoja.end()) << n;
            const fs::path guardado = raiz / "ws" / ("saved" + std::to_string(++guardados) + ".col");
            const std::string nombre = d.NombreArchivo;
            d.NombreArchivo = guardado.string();
            ASSERT_TRUE(d.SaveFile());
            d.NombreArchivo = nombre;
            EXPECT_EQ(Guardadas(guardado), abiertas[k].propias);
        }
    }
    // The program's own pictures and the large file are as they were.
    EXPECT_EQ(Lee(raiz / "prog" / "img" / "FLASK.PNG"), "PROGRAM'S FLASK");
    EXPECT_EQ(fs::file_size(raiz / "temp" / "HUGE.PNG"), std::uintmax_t{1} << 40);
}

// A worksheet whose pictures cannot be put into the pictures folder (here a file stands
// where the folder would be) would draw and save none of them, or another's: it is
// refused, and the worksheet open before stays. One without pictures still opens.
TEST_F(ImagenesCompartidas, AWorksheetWhosePicturesCannotBePlacedIsRefused) {
    const fs::path con = raiz / "ws" / "with.col", sin = raiz / "ws" / "without.col";
    EscribeHoja(con, "With", {Img("PIC1.PNG") + "&LF"}, {{"PIC1.PNG", "PIC1"}});
    EscribeHoja(sin, "Without", {"Plain&LF"}, {});
    Hoja h;
    ASSERT_TRUE(h.d.OpenFile(sin.string()));
    Escribe(raiz / "temp", "NOT A FOLDER");
    EXPECT_FALSE(h.d.OpenFile(con.string()));
    ASSERT_FALSE(h.vista.mensajes.empty());
    EXPECT_EQ(h.vista.mensajes.back().texto, "Bad file.\r\n" + con.string());
    EXPECT_EQ(h.d.NombreArchivo, sin.string());
    EXPECT_EQ(h.d.Coleccion.Titulo, "Without");
    EXPECT_EQ(Lee(raiz / "temp"), "NOT A FOLDER");
    Hoja otra;
    EXPECT_TRUE(otra.d.OpenFile(sin.string()));
}

// Programs placing pictures at the same time under the same names: each gets a name whose
// file holds exactly its own bytes, never a half-written or replaced one.
TEST_F(ImagenesCompartidas, ProgramsPlacingTheSameNameAtOnceKeepTheirOwnBytes) {
    constexpr int kNombres = 150;
    auto datos = [](int programa, int i) {
        return std::string(static_cast<size_t>(200000 + i), static_cast<char>('a' + programa)) + std::to_string(i);
    };
    std::vector<pid_t> hijos;
    int arranque[2];
    ASSERT_EQ(::pipe(arranque), 0);
    for (int programa = 0; programa < 3; ++programa) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(arranque[1]);
            char c;
            if (::read(arranque[0], &c, 1) != 0) ::_exit(3);  // all start when the pipe closes
            for (int i = 0; i < kNombres; ++i) {
                // The third program places the first one's bytes: it may share its file.
                const std::string propios = datos(programa % 2, i);
                const auto nombre = document::ColocaImagen("RACE" + std::to_string(i) + ".PNG", propios, {});
                if (!nombre) ::_exit(1);
                std::string hay;
                const auto ruta = document::BuscaImagen(*nombre);
                if (!ruta || !document::LeeArchivo(*ruta, hay) || hay != propios) ::_exit(2);
            }
            ::_exit(0);
        }
        hijos.push_back(pid);
    }
    ::close(arranque[0]);
    ::close(arranque[1]);
    for (pid_t pid : hijos) {
        int estado = 0;
        ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "status " << estado;
    }
    // Two pictures per name: one file each, whole, and no file being written left behind.
    std::map<std::string, std::string> archivos;
    for (const auto& e : fs::directory_iterator(raiz / "temp")) archivos[e.path().filename().string()] = Lee(e.path());
    EXPECT_EQ(archivos.size(), 2u * kNombres);
    for (int i = 0; i < kNombres; ++i) {
        const std::string n = "RACE" + std::to_string(i);
        ASSERT_TRUE(archivos.count(n + ".PNG") && archivos.count(n + "~1.PNG")) << n;
        EXPECT_EQ((std::set<std::string>{archivos[n + ".PNG"], archivos[n + "~1.PNG"]}),
                  (std::set<std::string>{datos(0, i), datos(1, i)}))
            << n;
    }
}

}  // namespace
