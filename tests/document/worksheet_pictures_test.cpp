// Worksheets whose pictures share names, open at once in one program or in several
// running ones (one pictures folder): each draws and saves its own pictures, byte for
// byte, whatever is opened before, during or after it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cerrno>
#include <cctype>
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

    // Opens the worksheet, which must draw those bytes, and saves it as `guardado`, which
    // must show them from its own pictures.
    static void DibujaYGuarda(const fs::path& ruta, const fs::path& guardado, const std::vector<std::string>& bytes) {
        Hoja h;
        ASSERT_TRUE(h.d.OpenFile(ruta.string()));
        EXPECT_EQ(Dibujadas(h.d), bytes);
        h.d.NombreArchivo = guardado.string();
        ASSERT_TRUE(h.d.SaveFile());
        EXPECT_EQ(Guardadas(guardado), bytes);
    }
};

// Four worksheets, opened one after the other in separate programs (documents) sharing
// one pictures folder, each checked after every step: what each construct draws, what a
// save writes, and the pages made of its own texts.
//   A: PIC1.PNG in a problem, LOGO.PNG in the title (on every page), a 32-character name.
//   B: its own PIC1.PNG, and a PIC1~1.PNG of its own too (a name of the kind earlier versions gave).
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

// Puts the system's own calls back into the placer when a test has put others in.
struct LlamadasRestauradas {
    ~LlamadasRestauradas() { document::Llamadas() = document::LlamadasDelSistema(); }
};

std::function<int(const fs::path&, const std::string&)> EscribeFalla(int error) {
    return [error](const fs::path&, const std::string&) { return error; };
}
std::function<int(const fs::path&, const fs::path&)> NombraFalla(int error) {
    return [error](const fs::path&, const fs::path&) { return error; };
}

// The files of a folder and their bytes (its folders aside).
std::map<std::string, std::string> Contenido(const fs::path& carpeta) {
    std::map<std::string, std::string> r;
    std::error_code ec;
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec))
        if (!it->is_directory()) r[it->path().filename().string()] = Lee(it->path());
    return r;
}

// What the placer left half written: the files in its folder of parts.
std::map<std::string, std::string> Partes() { return Contenido(document::CarpetaPartes()); }

// A good worksheet whose picture the system will not take (disk full, a folder that
// cannot be written, no hard links nor a rename that replaces nothing, a file where the
// folder should be) is not called bad: the box names the picture and the system's
// reason, the worksheet open before stays as it was, and nothing is left half-written.
// One without pictures still opens.
TEST_F(ImagenesCompartidas, PicturesTheSystemWillNotTakeAreToldAsTheyAre) {
    const fs::path con = raiz / "ws" / "with.col", sin = raiz / "ws" / "without.col";
    EscribeHoja(con, "With", {Img("PIC1.PNG") + "&LF"}, {{"PIC1.PNG", "PIC1"}});
    EscribeHoja(sin, "Without", {"Plain&LF"}, {});
    struct Caso {
        const char* nombre;
        std::function<void()> pon;
        int error;
    };
    const Caso casos[] = {
        {"disk full", [] { document::Llamadas().escribeNuevo = EscribeFalla(ENOSPC); }, ENOSPC},
        {"a folder that cannot be written", [] { document::Llamadas().escribeNuevo = EscribeFalla(EACCES); }, EACCES},
        // The last way tried is the one whose failure is told.
        {"no hard links, no rename without replacing",
         [] {
             document::Llamadas().enlaza = NombraFalla(EPERM);
             document::Llamadas().renombraSinReemplazar = NombraFalla(EINVAL);
         },
         EINVAL},
        {"a file where the folder should be", [this] { Escribe(raiz / "temp", "NOT A FOLDER"); }, ENOTDIR},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove_all(raiz / "temp");
        LlamadasRestauradas restauradas;
        Hoja h;
        h.d.TituloApp = "ChemSheets";
        ASSERT_TRUE(h.d.OpenFile(sin.string()));
        c.pon();
        EXPECT_FALSE(h.d.OpenFile(con.string()));
        ASSERT_FALSE(h.vista.mensajes.empty());
        EXPECT_EQ(h.vista.mensajes.back().texto, "We are sorry, can't open the file.\r\n" + con.string() +
                                                     "\r\nCannot store image PIC1.PNG\r\nError number = " +
                                                     std::to_string(c.error) + "\r\n" +
                                                     document::DescripcionError(c.error));
        EXPECT_EQ(h.vista.mensajes.back().titulo, "ChemSheets");
        EXPECT_EQ(h.d.NombreArchivo, sin.string());
        EXPECT_EQ(h.d.Coleccion.Titulo, "Without");
        EXPECT_FALSE(h.d.Modificado);
        EXPECT_EQ(Contenido(raiz / "temp").size(), 0u);
        EXPECT_EQ(Partes().size(), 0u);
        fs::remove_all(raiz / "temp");
        Hoja otra;
        EXPECT_TRUE(otra.d.OpenFile(sin.string()));
    }
}

// On a file system without hard links a picture goes in by a rename that replaces
// nothing: the worksheet opens and draws its own bytes, and another worksheet's picture
// of that name, placed the same way, takes the name made from its bytes.
TEST_F(ImagenesCompartidas, WithoutHardLinksPicturesArePlacedByARenameThatReplacesNothing) {
    LlamadasRestauradas restauradas;
    const int errores[] = {EPERM, EXDEV, ENOTSUP};
    for (const int error : errores) {
        SCOPED_TRACE(error);
        fs::remove_all(raiz / "temp");
        document::Llamadas().enlaza = NombraFalla(error);
        const fs::path a = raiz / "ws" / "a.col", b = raiz / "ws" / "b.col";
        EscribeHoja(a, "A", {Img("PIC1.PNG") + "&LF"}, {{"PIC1.PNG", "A:PIC1"}});
        EscribeHoja(b, "B", {Img("PIC1.PNG") + "&LF"}, {{"PIC1.PNG", "B:PIC1"}});
        Hoja ha, hb;
        ASSERT_TRUE(ha.d.OpenFile(a.string()));
        ASSERT_TRUE(hb.d.OpenFile(b.string()));
        EXPECT_EQ(Dibujadas(ha.d), std::vector<std::string>{"A:PIC1"});
        EXPECT_EQ(Dibujadas(hb.d), std::vector<std::string>{"B:PIC1"});
        EXPECT_EQ(Contenido(raiz / "temp"),
                  (std::map<std::string, std::string>{{"PIC1.PNG", "A:PIC1"},
                                                      {document::NombreConHuella("PIC1.PNG", "B:PIC1"), "B:PIC1"}}));
        EXPECT_EQ(Partes().size(), 0u);
    }
}

// Picture names beyond ASCII (cp1252 in the worksheet): each file is placed under the
// UTF-8 form of its name, the lookup the page draws through finds that very file, and a
// save writes the bytes back under the worksheet's own names.
TEST_F(ImagenesCompartidas, NamesBeyondAsciiArePlacedDrawnAndSaved) {
    const std::string bar = "B\xE4r.PNG", quimica = "qu\xEDmica.png", euro = "\x80uro ni\xF1o.png";
    const fs::path ruta = raiz / "ws" / "letters.col";
    EscribeHoja(ruta, "Letters " + Img(bar), {Img(quimica) + "&LF", Img(euro) + "&LF"},
                {{bar, "BAR"}, {quimica, "QUIMICA"}, {euro, "EURO"}});
    Hoja h;
    ASSERT_TRUE(h.d.OpenFile(ruta.string()));
    EXPECT_EQ(Contenido(raiz / "temp"),
              (std::map<std::string, std::string>{{"B\xC3\xA4r.PNG", "BAR"},
                                                  {"qu\xC3\xADmica.png", "QUIMICA"},
                                                  {"\xE2\x82\xACuro ni\xC3\xB1o.png", "EURO"}}));
    EXPECT_EQ(Dibujadas(h.d), (std::vector<std::string>{"BAR", "QUIMICA", "EURO"}));
    const fs::path guardado = raiz / "ws" / "letters saved.col";
    h.d.NombreArchivo = guardado.string();
    ASSERT_TRUE(h.d.SaveFile());
    EXPECT_EQ(Guardadas(guardado), (std::vector<std::string>{"BAR", "QUIMICA", "EURO"}));
    EXPECT_EQ(Lee(guardado), Lee(ruta)) << "the same worksheet saved is the same file";
}

// A file listing one picture name twice draws and saves the first entry's bytes.
TEST_F(ImagenesCompartidas, APictureNameListedTwiceKeepsItsFirstEntry) {
    const fs::path ruta = raiz / "ws" / "twice.col", guardado = raiz / "ws" / "twice saved.col";
    document::TipoColeccion c;
    c.Titulo = "Twice";
    c.ProIni = 1;
    c.NumProblemas = 1;
    document::TipoProblema p;
    p.Modulo = "SUDE_CHEM_FOR";
    p.Rutina = 1;
    p.ItemsProblema = 5;
    p.TotalTipo = p.IndiceTipo = 1;
    p.Enunciado = Img("PIC1.PNG") + "&LF";
    std::string bytes;
    ASSERT_TRUE(document::ArmaCOL(document::TextoCOL(c, {p}), {{"PIC1.PNG", "FIRST"}, {"PIC1.PNG", "SECOND"}}, bytes));
    Escribe(ruta, bytes);
    DibujaYGuarda(ruta, guardado, {"FIRST"});
}

// The name a picture takes when its own holds other bytes comes from its bytes alone
// (64-bit FNV-1a): the same every time, with no limit on how many names are taken.
TEST_F(ImagenesCompartidas, ANameTakenByOtherBytesGivesOneMadeFromThePicture) {
    // Known FNV-1a values: "" and "a" and "foobar".
    EXPECT_EQ(document::NombreConHuella("PIC1.PNG", ""), "PIC1~CBF29CE484222325.PNG");
    EXPECT_EQ(document::NombreConHuella("PIC1.PNG", "a"), "PIC1~AF63DC4C8601EC8C.PNG");
    EXPECT_EQ(document::NombreConHuella("PIC1.PNG", "foobar"), "PIC1~85944171F73967E8.PNG");
    // Shortened to 32 characters, the extension kept while it leaves room.
    EXPECT_EQ(document::NombreConHuella("ABCDEFGHIJKLMNOPQRSTUVWXYZ12.PNG", "a"), "ABCDEFGHIJK~AF63DC4C8601EC8C.PNG");
    EXPECT_EQ(document::NombreConHuella("NOEXTENSION", "a"), "NOEXTENSION~AF63DC4C8601EC8C");
    EXPECT_EQ(document::NombreConHuella("A.EXTENSIONTOOLONG", "a"), "A.EXTENSIONTOOL~AF63DC4C8601EC8C");
    EXPECT_NE(document::NombreConHuella("PIC1.PNG", "a", 1), document::NombreConHuella("PIC1.PNG", "a"));

    // The name and a thousand and more versions of it, all other bytes.
    Escribe(raiz / "temp" / "PIC1.PNG", "OTHER");
    for (int i = 1; i <= 1100; ++i) Escribe(raiz / "temp" / ("PIC1~" + std::to_string(i) + ".PNG"), "OTHER");
    const std::string huella = document::NombreConHuella("PIC1.PNG", "MINE");
    ASSERT_TRUE(document::NombreImagenValido(huella));
    for (int vez = 0; vez < 2; ++vez) {
        int error = -1;
        EXPECT_EQ(document::ColocaImagen("PIC1.PNG", "MINE", {}, error), huella);
        EXPECT_EQ(error, 0);
    }
    EXPECT_EQ(Lee(raiz / "temp" / huella), "MINE");
    EXPECT_EQ(Contenido(raiz / "temp").size(), 1102u) << "placed once";
    EXPECT_EQ(Partes().size(), 0u);
    // A name the worksheet uses, in any case, is never given.
    std::string minusculas = huella;
    for (char& ch : minusculas) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    int error = -1;
    const auto otra = document::ColocaImagen("PIC1.PNG", "MINE", {minusculas}, error);
    ASSERT_TRUE(otra);
    EXPECT_EQ(*otra, document::NombreConHuella("PIC1.PNG", "MINE", 1));
    // A worksheet whose picture meets the name taken opens, and saves its own bytes.
    const fs::path ruta = raiz / "ws" / "taken.col", guardado = raiz / "ws" / "taken saved.col";
    EscribeHoja(ruta, "Taken", {Img("PIC1.PNG") + "&LF"}, {{"PIC1.PNG", "SHEET"}});
    DibujaYGuarda(ruta, guardado, {"SHEET"});
}

// A process that has ended, its number not given to another yet.
pid_t Terminado() {
    const pid_t hijo = ::fork();
    if (hijo == 0) ::_exit(0);
    int estado = 0;
    EXPECT_EQ(::waitpid(hijo, &estado, 0), hijo);
    return hijo;
}

// Files being written that a program killed half way left behind in the folder of
// parts go at the next start, once their process has ended; a running process's stay,
// and so does whatever is not named as a part file is. The pictures folder itself is
// not read: a part file there (as earlier versions left them) stays too.
TEST_F(ImagenesCompartidas, PartFilesOfAnEndedProgramAreRemoved) {
    const std::string muerto = std::to_string(Terminado()), vivo = std::to_string(::getpid());
    const fs::path partes = document::CarpetaPartes();
    ASSERT_EQ(partes, raiz / "temp" / ".~parts");
    const std::vector<std::string> abandonadas = {
        ".~PIC1.PNG." + muerto + ".1.part",
        ".~A.B.C.PNG." + muerto + ".12.part",
        ".~" + std::string(200, 'n') + "." + muerto + ".18446744073709551615.part",
    };
    const std::vector<std::string> quedan = {
        ".~PIC1.PNG." + vivo + ".7.part",     // running
        ".~PIC1.PNG.1.3.part",                // the first process runs as long as the system
        ".~PIC1.PNG.0.3.part",                // no process of its own
        "PIC1.PNG",                           // not a part file
        ".~odd.part",                         // no process nor count
        ".~PIC1.PNG.x.1.part",                // a process that is no number
        ".~." + muerto + ".1.part",           // no name
        "~PIC1.PNG." + muerto + ".1.part",    // not hidden
        ".~PIC1.PNG." + muerto + ".1.partx",  // another ending
        ".~PIC1.PNG." + muerto + ".1.PART",
        ".~PIC1.PNG." + muerto + "..part",    // no count
        ".~PIC1.PNG.1" + muerto + "0000000000.1.part",  // too many digits for a process
    };
    for (const auto& n : abandonadas) Escribe(partes / n, "half");
    for (const auto& n : quedan) Escribe(partes / n, "other");
    fs::create_directory(partes / (".~DIR." + muerto + ".1.part"));  // a folder, not a file
    Escribe(raiz / "temp" / abandonadas[0], "earlier version");
    Escribe(raiz / "temp" / "PIC1.PNG", "whole");

    EXPECT_EQ(document::BorraPartesAbandonadas(), static_cast<int>(abandonadas.size()));
    std::map<std::string, std::string> esperadas;
    for (const auto& n : quedan) esperadas[n] = "other";
    EXPECT_EQ(Partes(), esperadas);
    EXPECT_TRUE(fs::is_directory(partes / (".~DIR." + muerto + ".1.part")));
    EXPECT_EQ(Contenido(raiz / "temp"),
              (std::map<std::string, std::string>{{abandonadas[0], "earlier version"}, {"PIC1.PNG", "whole"}}));

    // Nothing to do without a folder of parts: none is made.
    fs::remove_all(partes);
    EXPECT_EQ(document::BorraPartesAbandonadas(), 0);
    EXPECT_FALSE(fs::exists(partes));
}

// Another user's part files are that user's: they stay even when their process ended.
// (Only the superuser can give a file to another user.)
TEST_F(ImagenesCompartidas, PartFilesOfAnotherUserStay) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to make another user's file";
    const std::string muerto = std::to_string(Terminado());
    const fs::path otro = document::CarpetaPartes() / (".~PIC1.PNG." + muerto + ".1.part");
    const fs::path mio = document::CarpetaPartes() / (".~PIC2.PNG." + muerto + ".1.part");
    Escribe(otro, "another user's");
    Escribe(mio, "mine");
    ASSERT_EQ(::chown(otro.c_str(), 65534, 65534), 0);
    EXPECT_EQ(document::BorraPartesAbandonadas(), 1);
    EXPECT_EQ(Partes(), (std::map<std::string, std::string>{{otro.filename().string(), "another user's"}}));
}

// Programs placing pictures at the same time under the same names: each gets a name whose
// file holds exactly its own bytes, never a half-written or replaced one.
TEST_F(ImagenesCompartidas, ProgramsPlacingTheSameNameAtOnceKeepTheirOwnBytes) {
    constexpr int kNombres = 150;
    auto datos = [](int programa, int i) {
        return std::string(static_cast<size_t>(200000 + i), static_cast<char>('a' + programa)) + std::to_string(i);
    };
    const std::vector<pid_t> hijos = doc_test::ProgramasALaVez(3, [&](int programa) {
        for (int i = 0; i < kNombres; ++i) {
            // The third program places the first one's bytes: it may share its file.
            const std::string propios = datos(programa % 2, i);
            int error = 0;
            const auto nombre = document::ColocaImagen("RACE" + std::to_string(i) + ".PNG", propios, {}, error);
            if (!nombre || error != 0) return 1;
            std::string hay;
            const auto ruta = document::BuscaImagen(*nombre);
            if (!ruta || !document::LeeArchivo(*ruta, hay) || hay != propios) return 2;
        }
        return 0;
    });
    ASSERT_EQ(hijos.size(), 3u);
    for (pid_t pid : hijos) {
        int estado = 0;
        ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "status " << estado;
    }
    // Two pictures per name: one file each, whole, and no file being written left behind.
    std::map<std::string, std::string> archivos = Contenido(raiz / "temp");
    EXPECT_EQ(archivos.size(), 2u * kNombres);
    EXPECT_EQ(Partes().size(), 0u);
    for (int i = 0; i < kNombres; ++i) {
        const std::string n = "RACE" + std::to_string(i);
        // Whichever program came first keeps the name; the other's bytes go under the
        // name made from them.
        // (Looked for before it is read: reading through [] would make the name.)
        ASSERT_TRUE(archivos.count(n + ".PNG")) << n;
        const std::string ganador = archivos.at(n + ".PNG");
        const std::string otro = ganador == datos(0, i) ? datos(1, i) : datos(0, i);
        const std::string huella = document::NombreConHuella(n + ".PNG", otro);
        ASSERT_TRUE(archivos.count(n + ".PNG") && archivos.count(huella)) << n;
        EXPECT_EQ((std::set<std::string>{ganador, archivos[huella]}), (std::set<std::string>{datos(0, i), datos(1, i)}))
            << n;
    }
}

}  // namespace
