#include <cerrno>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <cstdint>
#include <functional>
#include <set>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "doc_fixtures.h"
#include "document/col_file.h"
#include "document/files.h"
#include "engine/constructs/picture_lookup.h"
#include "engine/motor.h"
#include "support/fake_surface.h"

namespace fs = std::filesystem;

namespace {

using doc_test::Escribe;
using doc_test::Lee;
using doc_test::PaginaDeFilas;
using doc_test::VistaGrabadora;

// A scratch tree: prog/img (the program's pictures), temp (worksheet pictures), ws.
class ArchivoCOL : public doc_test::ArbolTemporal {
protected:
    ArchivoCOL() : ArbolTemporal("doc_file_test_", "ws") {}

    struct Hoja {
        VistaGrabadora vista;
        testing_support::FakeSurface pantalla;
        document::Documento d{&vista};
        Hoja() {
            d.Pantalla = &pantalla;
            d.ComponePagina = PaginaDeFilas{};
        }
    };

    // The worked example: one problem, answers after it, centred page numbers below.
    static void Ejemplo(document::Documento& d) {
        d.Coleccion = {};
        d.Coleccion.NumProblemas = 1;
        d.Coleccion.ProIni = 1;
        d.Coleccion.PosNumPag = 11;
        d.Coleccion.ColResPro = 16777215;
        d.Coleccion.Ordena = true;
        d.Coleccion.PagIni = 1;
        d.Coleccion.PosSol = 1;
        d.Coleccion.ProSuf = ")";
        auto& p = d.Problemas[1];
        p = {};
        p.Modulo = "SUDE_CHEM_FOR";
        p.Rutina = 7;
        p.SemillaB = 45;
        p.SemillaA = 312;
        p.ItemsProblema = 6;
        p.TotalTipo = 12;
        p.IndiceTipo = 3;
        p.Enunciado = "Name CH_4&LF";
        p.Solucion = "methane&LF";
    }

    static std::string TextoEjemplo(const std::string& enunciado, const std::string& bindir) {
        return "#CABECERA(#PROPARAM(SUDE_CHEM_FOR" + std::string(67, ' ') +
               "00704503120612030001\r\n#PROPARAM)#TITULO(#TITULO)#POSNUMPAG( 11#POSNUMPAG)"
               "#COLRESPRO( 16777215#COLRESPRO)#ORDENA(1#ORDENA)#PAGINI( 1#PAGINI)#POSSOL( 1#POSSOL)"
               "#PROPRE(#PROPRE)#PROSUF()#PROSUF)#PROINI( 1#PROINI)#BINDIR(" +
               bindir + "#BINDIR)#CABECERA)#PRO001(#ENU(" + enunciado + "#ENU)#SOL(methane&LF#SOL)#PRO001)";
    }

    // The names in a folder: a save leaves nothing beside the file it writes.
    static std::set<std::string> Entradas(const fs::path& carpeta) {
        std::set<std::string> r;
        for (const auto& e : fs::directory_iterator(carpeta)) r.insert(e.path().filename().string());
        return r;
    }

    // Every file below the scratch tree except the worksheet pictures folder.
    std::set<std::string> FueraDeTemp() const {
        std::set<std::string> r;
        for (auto& e : fs::recursive_directory_iterator(raiz)) {
            auto rel = fs::relative(e.path(), raiz).string();
            if (rel.rfind("temp", 0) != 0) r.insert(rel);
        }
        return r;
    }
};

TEST_F(ArchivoCOL, WorkedExampleIsByteExact) {
    Hoja h;
    Ejemplo(h.d);
    h.d.NombreArchivo = (raiz / "ws" / "example.col").string();
    h.d.Modificado = true;
    ASSERT_TRUE(h.d.SaveFile());
    EXPECT_FALSE(h.d.Modificado);
    EXPECT_EQ(Lee(h.d.NombreArchivo), TextoEjemplo("Name CH_4&LF", "00000000"));
    EXPECT_EQ(Entradas(raiz / "ws"), std::set<std::string>{"example.col"});
}

TEST_F(ArchivoCOL, PicturesAreEmbeddedOnceInFirstMetOrder) {
    Escribe(raiz / "prog" / "img" / "flask.png", std::string("\x89PNG\r\n\x1a\nFLASK", 13));
    // Each name is saved from the file the engine shows for it: the exact name, in img
    // or else in temp, before a name that differs only in case.
    Escribe(raiz / "temp" / "Flask.png", "CASE");
    Hoja h;
    Ejemplo(h.d);
    const std::string enu = "#IMG(DXMM=20:DYMM=20:'flask.png'#IMG) #img(DXMM=9:DYMM=9:'Flask.png'#img)"
                            " #IMG(DXMM=20:DYMM=20:'flask.png'#IMG)&LF";
    h.d.Problemas[1].Enunciado = enu;
    h.d.NombreArchivo = (raiz / "ws" / "pic.col").string();
    ASSERT_TRUE(h.d.SaveFile());
    std::string texto = TextoEjemplo(enu, "00000000");
    const size_t dir = texto.size() + 1;
    std::string pos = std::to_string(dir);
    pos.resize(8, ' ');
    texto = TextoEjemplo(enu, pos);
    auto entrada = [](std::string nombre, size_t p, size_t t) {
        nombre.resize(32, ' ');
        std::string a = std::to_string(p), b = std::to_string(t);
        a.resize(8, ' ');
        b.resize(8, ' ');
        return nombre + a + b;
    };
    const size_t primero = texto.size() + 2 * 48 + 1;
    const std::string esperado = texto + entrada("flask.png", primero, 13) + entrada("Flask.png", primero + 13, 4) +
                                 std::string("\x89PNG\r\n\x1a\nFLASK", 13) + "CASE";
    EXPECT_EQ(Lee(h.d.NombreArchivo), esperado);
}

TEST_F(ArchivoCOL, SaveOpenSaveRoundTripIsIdentical) {
    const std::string logo = std::string("GIF89a\0\1\2\3\xff", 11);
    Escribe(raiz / "prog" / "img" / "flask.png", "FLASKBYTES");
    Escribe(raiz / "temp" / "Logo.gif", logo);
    Hoja h;
    doc_test::LlenaProblemas(h.d, 3);
    auto& c = h.d.Coleccion;
    c.Titulo = "\xD3xidos \x96 \xE1" "cidos";
    c.PosNumPag = 13;
    c.PagIni = -3;
    c.ColResPro = 0x00FF8040;
    c.ProPre = "Ej. ";
    c.ProSuf = ".";
    c.ProIni = 7;
    c.PosSol = 2;
    c.Ordena = false;
    h.d.Problemas[1].Enunciado = "Nombra: H_2SO_4 \xB7 #IMG(DXMM=20:DYMM=20:'flask.png'#IMG)&LF";
    h.d.Problemas[2].Solucion = "\xE1" "cido sulf\xFArico&LF#IMG(DXMM=5:DYMM=5:'Logo.gif'#IMG)";
    h.d.Problemas[3].SemillaA = 8999;
    h.d.NombreArchivo = (raiz / "ws" / "a.col").string();
    ASSERT_TRUE(h.d.SaveFile());
    const std::string primero = Lee(h.d.NombreArchivo);

    // Opened where the worksheet's pictures are gone.
    fs::remove_all(raiz / "temp");
    Hoja otra;
    otra.d.TituloApp = "Sheets";
    ASSERT_TRUE(otra.d.OpenFile(h.d.NombreArchivo));
    EXPECT_EQ(otra.d.Coleccion, h.d.Coleccion);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(otra.d.Problemas[i], h.d.Problemas[i]) << i;
    EXPECT_EQ(Lee(raiz / "temp" / "Logo.gif"), logo);
    EXPECT_FALSE(otra.d.Modificado);
    EXPECT_EQ(otra.vista.captions.back(), h.d.NombreArchivo);
    EXPECT_EQ(otra.vista.hayColeccion, 1);
    EXPECT_FALSE(otra.d.HayUndo);
    EXPECT_GE(otra.d.NumBloques, 3);

    otra.d.NombreArchivo = (raiz / "ws" / "b.col").string();
    ASSERT_TRUE(otra.d.SaveFile());
    EXPECT_EQ(Lee(otra.d.NombreArchivo), primero);
}

TEST_F(ArchivoCOL, TextsHoldingTheFileTagsReadBackUnchanged) {
    // Tags of the file, tags already written with an extra "#", and near misses.
    // Long runs of "#", alone and inside tags, too.
    const std::string run(5000, '#');
    const std::string textos[] = {"A#TITULO)B #CABECERA) ##SOL(", "#PROSUF)", "x #SOL( y #PRO001) z #BINDIR(",
                                  "#T#ITULO) #T##ITULO) #S###OL(", "#BINDIR(00000000#BINDIR)#CABECERA)",
                                  "#P#ROPARAM)#PROPARAM(", "#SOL #ENU #P #P# x# #", "#PRO01) #PRO0011) #pro001)",
                                  run, run + "#TITULO)" + run + "#S" + run + "OL(" + run,
                                  "#E" + run + "NU)#PRO001)" + run + "#P" + run};
    for (const std::string& t : textos) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(document::TieneEtiqueta(document::ProtegeEtiquetas(t)));
        EXPECT_EQ(document::RestauraEtiquetas(document::ProtegeEtiquetas(t)), t);
        Hoja h;
        Ejemplo(h.d);
        h.d.Coleccion.Titulo = t;
        h.d.Coleccion.ProPre = t;
        h.d.Coleccion.ProSuf = t;
        h.d.Problemas[1].Enunciado = t;
        h.d.Problemas[1].Solucion = t;
        h.d.NombreArchivo = (raiz / "ws" / "tags.col").string();
        ASSERT_TRUE(h.d.SaveFile());
        Hoja otra;
        ASSERT_TRUE(otra.d.OpenFile(h.d.NombreArchivo));
        EXPECT_EQ(otra.d.Coleccion, h.d.Coleccion);
        EXPECT_EQ(otra.d.Problemas[1], h.d.Problemas[1]);
        // Saved again, nothing changes.
        const std::string antes = Lee(h.d.NombreArchivo);
        ASSERT_TRUE(otra.d.SaveFile());
        EXPECT_EQ(Lee(h.d.NombreArchivo), antes);
    }
}

// The written form of each text, by hand: a tag the reader would cut at gets one "#"
// more after its first letter, and the reader takes exactly that one away again.
TEST(EtiquetasCOL, TextsAreWrittenWithTheirTagsGuarded) {
    const std::string run(20000, '#');
    struct Caso {
        std::string texto, escrito;
        bool tieneEtiqueta;
    };
    const Caso casos[] = {
        {"", "", false},
        {"####", "####", false},
        {"#TITULO)", "#T#ITULO)", true},
        {"####TITULO)", "####T#ITULO)", true},
        {"##SOL(", "##S#OL(", true},
        {"#T###ITULO(", "#T####ITULO(", false},
        {"#T####", "#T####", false},
        {"#TITULO #titulo) #Titulo) #T#", "#TITULO #titulo) #Titulo) #T#", false},
        {"#ENU(#E#NU)", "#E#NU(#E##NU)", true},
        {"#PRO001)#PRO01)#PRO0011(", "#P#RO001)#PRO01)#PRO0011(", true},
        {"#IMG('a'#IMG) #BINDIR(", "#IMG('a'#IMG) #B#INDIR(", true},
        {run, run, false},
        {run + "#CABECERA)", run + "#C#ABECERA)", true},
        {"#S" + run + "OL)" + run, "#S#" + run + "OL)" + run, false},
        {"#P" + run + "ROSUF(#P" + run, "#P#" + run + "ROSUF(#P" + run, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.substr(0, 40));
        EXPECT_EQ(document::ProtegeEtiquetas(c.texto), c.escrito);
        EXPECT_EQ(document::RestauraEtiquetas(c.escrito), c.texto);
        EXPECT_EQ(document::TieneEtiqueta(c.texto), c.tieneEtiqueta);
        EXPECT_FALSE(document::TieneEtiqueta(c.escrito));
    }
}

struct CasoMalo {
    const char* nombre;
    std::function<void(std::string&)> dana;
    const char* mensaje;
};

TEST_F(ArchivoCOL, DamagedAndHostileFilesChangeNothing) {
    Escribe(raiz / "prog" / "img" / "flask.png", "FLASKBYTES");
    Hoja fuente;
    Ejemplo(fuente.d);
    fuente.d.Problemas[1].Enunciado = "#IMG(DXMM=20:DYMM=20:'flask.png'#IMG)&LF";
    fuente.d.NombreArchivo = (raiz / "ws" / "good.col").string();
    ASSERT_TRUE(fuente.d.SaveFile());
    const std::string bueno = Lee(fuente.d.NombreArchivo);
    const size_t dir = bueno.find("FLASKBYTES") - 48;  // the one directory entry
    auto campo = [dir](std::string& f, size_t col, size_t ancho, std::string v) {
        v.resize(ancho, ' ');
        f.replace(dir + col, ancho, v);
    };
    auto cambia = [](std::string de, std::string a) {
        return [de, a](std::string& f) {
            size_t p = f.find(de);
            ASSERT_NE(p, std::string::npos) << de;
            f.replace(p, de.size(), a);
        };
    };
    std::vector<document::TipoProblema> muchos(501, fuente.d.Problemas[1]);
    const std::string con501 = document::TextoCOL(fuente.d.Coleccion, muchos);

    const CasoMalo casos[] = {
        {"truncated_header", [](std::string& f) { f.resize(150); }, "Bad file."},
        {"truncated_body", [](std::string& f) { f.resize(f.find("#PRO001)")); }, "Bad file."},
        {"empty_file", [](std::string& f) { f.clear(); }, "Bad file."},
        {"record_short", cambia("SUDE_CHEM_FOR ", "SUDE_CHEM_FOR"), "Error: Bad file."},
        {"no_records", [](std::string& f) { f.erase(20, 102); }, "Error: Bad file."},
        {"501_records", [&](std::string& f) { f = con501; }, "Bad file."},
        {"code_not_digits", cambia("0070450312061203", "00704503120612x3"), "Bad file."},
        // A module holding the file's own tags would not write back as it reads.
        {"module_with_tag", cambia("SUDE_CHEM_FOR           ", "#BINDIR(00000000#BINDIR)"), "Bad file."},
        {"module_with_title_tag", cambia("SUDE_CHEM_FOR", "#TITULO)     "), "Bad file."},
        {"number_overflows", cambia("#PAGINI( 1#", "#PAGINI( 99999999999#"), "Bad file."},
        {"missing_answer_tag", cambia("#SOL(", "#SOX("), "Bad file."},
        {"negative_size", [&](std::string& f) { campo(f, 40, 8, "-5"); }, "Bad file."},
        {"huge_size", [&](std::string& f) { campo(f, 40, 8, "99999999"); }, "Bad file."},
        {"size_past_end", [&](std::string& f) { campo(f, 40, 8, "11"); }, "Bad file."},
        {"directory_past_end", cambia("#BINDIR(" + std::to_string(dir + 1), "#BINDIR(9999999"), "Bad file."},
        // A position near the largest 64-bit number: no sum with it may wrap round.
        {"directory_19_digits", cambia("#BINDIR(" + std::to_string(dir + 1), "#BINDIR(9223372036854775790"),
         "Bad file."},
        {"directory_not_whole", [&](std::string& f) { campo(f, 32, 8, std::to_string(dir + 1 + 47)); }, "Bad file."},
        {"traversal_name", [&](std::string& f) { campo(f, 0, 32, "../evil.png"); }, "Bad file."},
        {"separator_name", [&](std::string& f) { campo(f, 0, 32, "sub/evil.png"); }, "Bad file."},
        {"backslash_name", [&](std::string& f) { campo(f, 0, 32, "..\\evil.png"); }, "Bad file."},
        {"dot_name", [&](std::string& f) { campo(f, 0, 32, ".evil"); }, "Bad file."},
        {"control_name", [&](std::string& f) { campo(f, 0, 32, "ev\x01il.png"); }, "Bad file."},
        {"empty_name", [&](std::string& f) { campo(f, 0, 32, ""); }, "Bad file."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove_all(raiz / "temp");
        Hoja h;
        h.d.TituloApp = "Sheets";
        ASSERT_TRUE(h.d.OpenFile(fuente.d.NombreArchivo));
        h.d.Modificado = true;
        const auto coleccion = h.d.Coleccion;
        const auto problema = h.d.Problemas[1];
        const int bloques = h.d.NumBloques;
        fs::remove_all(raiz / "temp");

        std::string malo = bueno;
        c.dana(malo);
        const fs::path ruta = raiz / "ws" / (std::string(c.nombre) + ".col");
        Escribe(ruta, malo);
        const auto antes = FueraDeTemp();
        // The box names the file it refused.
        const std::string mensaje = std::string(c.mensaje) + "\r\n" + ruta.string();
        EXPECT_FALSE(h.d.OpenFile(ruta.string()));
        ASSERT_FALSE(h.vista.mensajes.empty());
        EXPECT_EQ(h.vista.mensajes.back().texto, mensaje);
        EXPECT_EQ(h.d.Coleccion, coleccion);
        EXPECT_EQ(h.d.Problemas[1], problema);
        EXPECT_EQ(h.d.NumBloques, bloques);
        EXPECT_EQ(h.d.NombreArchivo, fuente.d.NombreArchivo);
        EXPECT_TRUE(h.d.Modificado);
        EXPECT_FALSE(h.d.Ocupado);
        EXPECT_EQ(h.vista.trabajos, h.vista.finTrabajos);
        EXPECT_EQ(h.vista.noColeccion, 0);
        EXPECT_EQ(FueraDeTemp(), antes);
        EXPECT_FALSE(fs::exists(raiz / "temp"));

        // Opened with no worksheet, the window comes back without one.
        Hoja vacia;
        vacia.d.SetUNDO("new Worksheet");
        EXPECT_FALSE(vacia.d.OpenFile(ruta.string()));
        EXPECT_EQ(vacia.vista.mensajes.back().texto, mensaje);
        EXPECT_EQ(vacia.vista.trabajos, vacia.vista.finTrabajos);
        EXPECT_EQ(vacia.vista.noColeccion, 1);
        EXPECT_EQ(vacia.d.Coleccion.NumProblemas, 0);
        EXPECT_TRUE(vacia.d.HayUndo);
        EXPECT_FALSE(fs::exists(raiz / "temp"));
    }
}

// A file that reads but fails while it is put in place (its page layout throws) is
// refused like a bad file: the worksheet open before stays as it was, its page drawn
// again, and the engine is left with no trial surface of the failed layout.
TEST_F(ArchivoCOL, AFileFailingOnceReadIsRefusedAndTheWorksheetStays) {
    Hoja fuente;
    Ejemplo(fuente.d);
    fuente.d.NombreArchivo = (raiz / "ws" / "good.col").string();
    ASSERT_TRUE(fuente.d.SaveFile());
    fuente.d.Problemas[1].Enunciado = "THROWS&LF";
    fuente.d.NombreArchivo = (raiz / "ws" / "throws.col").string();
    ASSERT_TRUE(fuente.d.SaveFile());
    const std::string malo = fuente.d.NombreArchivo;
    auto lanza = [](PaginaDeFilas& filas) {
        return [&filas](const std::string& t, double& s, platform::Surface& sup) {
            if (t.find("THROWS") != std::string::npos) throw std::length_error("page");
            filas(t, s, sup);
        };
    };

    Hoja h;
    ASSERT_TRUE(h.d.OpenFile((raiz / "ws" / "good.col").string()));
    h.d.Modificado = true;
    PaginaDeFilas filas;
    h.d.ComponePagina = lanza(filas);
    const auto coleccion = h.d.Coleccion;
    const auto problema = h.d.Problemas[1];
    const int bloques = h.d.NumBloques, paginas = h.d.NPaginas;
    EXPECT_FALSE(h.d.OpenFile(malo));
    ASSERT_FALSE(h.vista.mensajes.empty());
    EXPECT_EQ(h.vista.mensajes.back().texto, "Bad file.\r\n" + malo);
    EXPECT_EQ(h.vista.mensajes.back().titulo, "Error");
    EXPECT_EQ(h.vista.mensajes.back().icono, document::Icono::Exclamacion);
    EXPECT_EQ(h.d.Coleccion, coleccion);
    EXPECT_EQ(h.d.Problemas[1], problema);
    EXPECT_EQ(h.d.NumBloques, bloques);
    EXPECT_EQ(h.d.NPaginas, paginas);
    EXPECT_EQ(h.d.NombreArchivo, (raiz / "ws" / "good.col").string());
    EXPECT_TRUE(h.d.Modificado);
    EXPECT_FALSE(h.d.Ocupado);
    EXPECT_EQ(h.vista.trabajos, h.vista.finTrabajos);
    EXPECT_EQ(h.vista.noColeccion, 0);
    ASSERT_FALSE(filas.textos.empty());
    EXPECT_NE(filas.textos.back().find("Name CH_4"), std::string::npos);  // the old page, drawn again
    EXPECT_EQ(engine::Motor().PaginaPantalla, &h.pantalla);

    // Opened with no worksheet, the window comes back without one.
    Hoja vacia;
    PaginaDeFilas otras;
    vacia.d.ComponePagina = lanza(otras);
    engine::Motor().PaginaPantalla = nullptr;
    EXPECT_FALSE(vacia.d.OpenFile(malo));
    EXPECT_EQ(vacia.vista.mensajes.back().texto, "Bad file.\r\n" + malo);
    EXPECT_EQ(vacia.d.Coleccion.NumProblemas, 0);
    EXPECT_TRUE(vacia.d.NombreArchivo.empty());
    EXPECT_FALSE(vacia.d.Ocupado);
    EXPECT_EQ(vacia.vista.trabajos, vacia.vista.finTrabajos);
    EXPECT_EQ(vacia.vista.noColeccion, 1);
    EXPECT_EQ(engine::Motor().PaginaPantalla, &vacia.pantalla);
    engine::Motor().PaginaPantalla = nullptr;
}

// What older or hand-edited files may carry and the reader lets pass.
TEST_F(ArchivoCOL, ToleratedVariationsOpen) {
    Hoja fuente;
    Ejemplo(fuente.d);
    Escribe(raiz / "prog" / "img" / "flask.png", "FLASKBYTES");
    fuente.d.Problemas[1].Enunciado = "#IMG(DXMM=20:DYMM=20:'flask.png'#IMG)&LF";
    fuente.d.NombreArchivo = (raiz / "ws" / "good.col").string();
    ASSERT_TRUE(fuente.d.SaveFile());
    const std::string bueno = Lee(fuente.d.NombreArchivo);
    fs::remove(raiz / "prog" / "img" / "flask.png");
    const size_t tag = bueno.find("#BINDIR(");
    struct Caso {
        const char* nombre;
        std::function<void(std::string&)> cambia;
        bool imagen;  // the picture is taken out
    } casos[] = {
        {"as_written", [](std::string&) {}, true},
        {"trailing_bytes", [](std::string& f) { f += "TRAILING"; }, true},
        {"wrong_printed_number", [](std::string& f) { f.replace(f.find("0001\r\n"), 4, "0042"); }, true},
        {"opening_tag_unchecked", [](std::string& f) { f.replace(f.find("#PAGINI("), 8, "xxxxxxxx"); }, true},
        {"directory_field_zero", [tag](std::string& f) { f.replace(tag + 8, 8, "0       "); }, false},
        {"no_closing_bindir", [tag](std::string& f) { f.replace(tag + 16, 8, "########"); }, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove_all(raiz / "temp");
        std::string f = bueno;
        c.cambia(f);
        const fs::path ruta = raiz / "ws" / (std::string(c.nombre) + ".col");
        Escribe(ruta, f);
        Hoja h;
        ASSERT_TRUE(h.d.OpenFile(ruta.string()));
        EXPECT_EQ(h.d.Problemas[1].Enunciado, "#IMG(DXMM=20:DYMM=20:'flask.png'#IMG)&LF");
        EXPECT_EQ(h.d.Problemas[1].Solucion, "methane&LF");
        EXPECT_EQ(h.d.Coleccion.ProIni, 1);
        EXPECT_EQ(fs::exists(raiz / "temp" / "flask.png"), c.imagen);
        if (c.imagen) {
            EXPECT_EQ(Lee(raiz / "temp" / "flask.png"), "FLASKBYTES");
        }
    }
}

TEST_F(ArchivoCOL, ANonWorksheetFileIsRefusedWithAMessage) {
    Hoja h;
    Ejemplo(h.d);
    h.d.NombreArchivo = (raiz / "ws" / "keep.col").string();
    ASSERT_TRUE(h.d.SaveFile());
    fs::copy_file(h.d.NombreArchivo, raiz / "ws" / "keep.col.bak");
    EXPECT_FALSE(h.d.OpenFile((raiz / "ws" / "keep.col.bak").string()));
    EXPECT_EQ(h.vista.mensajes.size(), 1u);
    EXPECT_EQ(h.d.NombreArchivo, (raiz / "ws" / "keep.col").string());
    EXPECT_TRUE(h.d.OpenFile((raiz / "ws" / "KEEP.COL").string()) || !fs::exists(raiz / "ws" / "KEEP.COL"));
}

// A worksheet file the system will not let be read is not called bad: the box says what
// the system says, and the open worksheet stays.
TEST_F(ArchivoCOL, AFileThatCannotBeReadIsToldAsWhatItIs) {
    fs::create_directories(raiz / "ws" / "folder.col");
    const struct {
        std::string ruta;
        int error;
    } casos[] = {
        {(raiz / "ws" / "missing.col").string(), ENOENT},
        {(raiz / "ws" / "folder.col").string(), EISDIR},
    };
    Hoja h;
    Ejemplo(h.d);
    h.d.NombreArchivo = (raiz / "ws" / "keep.col").string();
    ASSERT_TRUE(h.d.SaveFile());
    const auto coleccion = h.d.Coleccion;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta);
        EXPECT_FALSE(h.d.OpenFile(c.ruta));
        ASSERT_FALSE(h.vista.mensajes.empty());
        EXPECT_EQ(h.vista.mensajes.back().texto, "We are sorry, can't open the file.\r\n" + c.ruta +
                                                     "\r\nError number = " + std::to_string(c.error) + "\r\n" +
                                                     document::DescripcionError(c.error));
        EXPECT_EQ(h.vista.mensajes.back().icono, document::Icono::Critico);
        EXPECT_EQ(h.d.Coleccion, coleccion);
        EXPECT_EQ(h.d.NombreArchivo, (raiz / "ws" / "keep.col").string());
    }
}

// A good worksheet followed by zero bytes (sparse, so the disk holds none of them):
// trailing bytes are tolerated up to the largest file the format holds, and one byte
// more has the file refused by its size, before anything is read or allocated.
TEST_F(ArchivoCOL, AFileLargerThanTheFormatHoldsIsRefusedUnread) {
    Hoja fuente;
    Ejemplo(fuente.d);
    fuente.d.NombreArchivo = (raiz / "ws" / "good.col").string();
    ASSERT_TRUE(fuente.d.SaveFile());
    const auto pequeno = fs::file_size(fuente.d.NombreArchivo);
    std::string datos;
    EXPECT_TRUE(document::LeeArchivo(fuente.d.NombreArchivo, datos, pequeno));
    EXPECT_EQ(datos.size(), pequeno);
    std::string nada;
    EXPECT_FALSE(document::LeeArchivo(fuente.d.NombreArchivo, nada, pequeno - 1));

    const fs::path grande = raiz / "ws" / "big.col";
    fs::copy_file(fuente.d.NombreArchivo, grande);
    fs::resize_file(grande, document::kMaxBytesCOL + 1);
    EXPECT_FALSE(document::LeeArchivo(grande, nada, document::kMaxBytesCOL));
    EXPECT_LT(nada.capacity(), 4096u);  // nothing of it was taken into memory

    Hoja h;
    ASSERT_TRUE(h.d.OpenFile(fuente.d.NombreArchivo));
    h.d.Modificado = true;
    const auto coleccion = h.d.Coleccion;
    EXPECT_FALSE(h.d.OpenFile(grande.string()));
    ASSERT_FALSE(h.vista.mensajes.empty());
    EXPECT_EQ(h.vista.mensajes.back().texto, "Bad file.\r\n" + grande.string());
    EXPECT_EQ(h.d.Coleccion, coleccion);
    EXPECT_EQ(h.d.NombreArchivo, fuente.d.NombreArchivo);
    EXPECT_TRUE(h.d.Modificado);
    EXPECT_EQ(h.vista.trabajos, h.vista.finTrabajos);

    // At the bound itself the worksheet opens, its trailing bytes ignored.
    fs::resize_file(grande, document::kMaxBytesCOL);
    EXPECT_TRUE(h.d.OpenFile(grande.string()));
    EXPECT_EQ(h.d.Problemas[1], fuente.d.Problemas[1]);
    // The writer makes no file the reader would refuse.
    std::string salida;
    EXPECT_FALSE(document::ArmaCOL(std::string(document::kMaxBytesCOL + 1, 'x'), {}, salida));
    EXPECT_TRUE(salida.empty());
}

// A picture the file format cannot hold is refused by its size before it is read (one
// far larger than memory, had it been read, would give another error), with the message
// of a file too large; so are pictures that together hold more than the format does. The
// worksheet file on disk keeps its content.
TEST_F(ArchivoCOL, PicturesLargerThanTheFileHoldsAreRefusedUnread) {
    constexpr std::uintmax_t kMax8 = 99999999;
    struct Caso {
        const char* nombre;
        std::vector<std::uintmax_t> tamanos;
    };
    const Caso casos[] = {
        {"one byte past a picture's bound", {kMax8 + 1}},
        {"far beyond memory", {std::uintmax_t{1} << 40}},
        {"three that fit alone", {kMax8 / 2 + 1, kMax8 / 2 + 1, 10}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove_all(raiz / "temp");
        Hoja h;
        Ejemplo(h.d);
        for (size_t i = 0; i < c.tamanos.size(); ++i) {
            const std::string n = "BIG" + std::to_string(i) + ".PNG";
            Escribe(raiz / "temp" / n, "");
            fs::resize_file(raiz / "temp" / n, c.tamanos[i]);  // sparse: no disk used
            h.d.Problemas[1].Enunciado += "#IMG(DXMM=5:DYMM=5:'" + n + "'#IMG)";
        }
        const fs::path ruta = raiz / "ws" / "kept.col";
        Escribe(ruta, "OLD CONTENT");
        h.d.NombreArchivo = ruta.string();
        h.d.Modificado = true;
        EXPECT_FALSE(h.d.SaveFile());
        ASSERT_EQ(h.vista.mensajes.size(), 1u);
        EXPECT_EQ(h.vista.mensajes[0].texto, "We are sorry, can't save the file.\r\nError number = 27\r\n" +
                                                 document::DescripcionError(27));
        EXPECT_TRUE(h.d.Modificado);
        EXPECT_EQ(Lee(ruta), "OLD CONTENT");
        EXPECT_EQ(Entradas(raiz / "ws"), std::set<std::string>{"kept.col"});
    }
}

TEST_F(ArchivoCOL, FailedSavesKeepTheOldFile) {
    Hoja h;
    Ejemplo(h.d);
    const fs::path ruta = raiz / "ws" / "old.col";
    Escribe(ruta, "OLD CONTENT");

    // The file being written cannot be made: its folder is gone, or is a file.
    Escribe(raiz / "ws" / "plain.txt", "x");
    const struct {
        fs::path ruta;
        int error;
    } sinCarpeta[] = {{raiz / "ws" / "gone" / "a.col", ENOENT}, {raiz / "ws" / "plain.txt" / "a.col", ENOTDIR}};
    for (const auto& c : sinCarpeta) {
        SCOPED_TRACE(c.ruta);
        h.d.NombreArchivo = c.ruta.string();
        h.d.Modificado = true;
        EXPECT_FALSE(h.d.SaveFile());
        EXPECT_TRUE(h.d.Modificado);
        ASSERT_FALSE(h.vista.mensajes.empty());
        EXPECT_EQ(h.vista.mensajes.back().texto, "We are sorry, can't save the file.\r\nError number = " +
                                                     std::to_string(c.error) + "\r\n" +
                                                     document::DescripcionError(c.error));
        EXPECT_EQ(h.vista.mensajes.back().icono, document::Icono::Critico);
    }
    EXPECT_EQ(Lee(raiz / "ws" / "plain.txt"), "x");
    EXPECT_EQ(Lee(ruta), "OLD CONTENT");

    // A missing picture: nothing is written at all.
    h.d.NombreArchivo = ruta.string();
    h.d.Problemas[1].Enunciado = "#IMG(DXMM=5:DYMM=5:'missing.png'#IMG)";
    EXPECT_FALSE(h.d.SaveFile());
    EXPECT_EQ(h.vista.mensajes.back().texto, "Error: Cannot save the file.\r\nCannot find image missing.png");
    EXPECT_EQ(Lee(ruta), "OLD CONTENT");
    EXPECT_EQ(Entradas(raiz / "ws"), (std::set<std::string>{"old.col", "plain.txt"}));

    // A name the directory cannot hold whole.
    const std::string largo(33, 'n');
    Escribe(raiz / "temp" / largo, "P");
    h.d.Problemas[1].Enunciado = "#IMG(DXMM=5:DYMM=5:'" + largo + "'#IMG)";
    EXPECT_FALSE(h.d.SaveFile());
    EXPECT_EQ(Lee(ruta), "OLD CONTENT");

    // A good save replaces it, and leaves nothing beside it.
    h.d.Problemas[1].Enunciado = "ok";
    EXPECT_TRUE(h.d.SaveFile());
    EXPECT_EQ(Lee(ruta), TextoEjemplo("ok", "00000000"));
    EXPECT_EQ(Entradas(raiz / "ws"), (std::set<std::string>{"old.col", "plain.txt"}));
}

// A worksheet whose file name takes all the bytes a name may have (255) saves, saves
// again over itself, and opens; nothing is left beside it. In UTF-8 too, where the
// name's letters take two bytes each.
TEST_F(ArchivoCOL, AFileNameOfTheLongestLengthSavesAndOpens) {
    std::string dosBytes;
    for (int i = 0; i < 125; ++i) dosBytes += "\xC3\xA9";
    for (const std::string& nombre : {std::string(251, 'n') + ".col", dosBytes + "n.col"}) {
        ASSERT_EQ(nombre.size(), 255u);
        fs::remove_all(raiz / "ws");
        fs::create_directories(raiz / "ws");
        const fs::path ruta = raiz / "ws" / nombre;
        Hoja h;
        Ejemplo(h.d);
        h.d.NombreArchivo = ruta.string();
        ASSERT_TRUE(h.d.SaveFile());
        h.d.Problemas[1].Enunciado = "Saved again&LF";
        ASSERT_TRUE(h.d.SaveFile());
        for (const auto& m : h.vista.mensajes) ADD_FAILURE() << m.texto;
        EXPECT_EQ(Entradas(raiz / "ws"), std::set<std::string>{nombre});
        Hoja otra;
        ASSERT_TRUE(otra.d.OpenFile(ruta.string()));
        EXPECT_EQ(otra.d.Problemas[1].Enunciado, "Saved again&LF");
    }
}

// Programs saving the same worksheet file at once, many times over: every save goes
// through, and whoever reads the file meanwhile finds one whole worksheet, one of
// theirs; nothing is left beside it.
TEST_F(ArchivoCOL, ProgramsSavingTheSameFileAtOnceEachWriteItWhole) {
    constexpr int kProgramas = 4, kVeces = 25;
    // A picture makes the file large enough for a write to take a while.
    Escribe(raiz / "prog" / "img" / "big.png", std::string(1 << 19, 'P'));
    const fs::path ruta = raiz / "ws" / "shared.col";
    std::set<std::string> titulos;
    for (int k = 0; k < kProgramas; ++k) titulos.insert("Program " + std::to_string(k));
    std::vector<pid_t> hijos = doc_test::ProgramasALaVez(kProgramas, [&](int k) {
        Hoja h;
        Ejemplo(h.d);
        h.d.Coleccion.Titulo = "Program " + std::to_string(k);
        h.d.Problemas[1].Enunciado = "#IMG(DXMM=20:DYMM=20:'big.png'#IMG)&LF";
        h.d.NombreArchivo = ruta.string();
        for (int i = 0; i < kVeces; ++i)
            if (!h.d.SaveFile()) return 1;
        return 0;
    });
    ASSERT_EQ(hijos.size(), static_cast<size_t>(kProgramas));
    // Read over and over until every program has ended.
    int lecturas = 0, enMarcha = kProgramas;
    while (enMarcha > 0) {
        std::string bytes;
        if (document::LeeArchivo(ruta, bytes)) {
            ++lecturas;
            document::ContenidoCOL c;
            ASSERT_EQ(document::LeeCOL(bytes, c), document::FalloCOL::Ninguno) << "read " << lecturas;
            EXPECT_EQ(titulos.count(c.coleccion.Titulo), 1u) << c.coleccion.Titulo;
            ASSERT_EQ(c.imagenes.size(), 1u);
            EXPECT_EQ(c.imagenes[0].datos.size(), std::size_t{1} << 19);
        }
        for (pid_t& pid : hijos) {
            int estado = 0;
            if (pid <= 0 || ::waitpid(pid, &estado, WNOHANG) != pid) continue;
            EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "status " << estado;
            pid = 0;
            --enMarcha;
        }
    }
    EXPECT_GT(lecturas, 0);
    EXPECT_EQ(Entradas(raiz / "ws"), std::set<std::string>{"shared.col"});
    Hoja h;
    ASSERT_TRUE(h.d.OpenFile(ruta.string()));
    EXPECT_EQ(titulos.count(h.d.Coleccion.Titulo), 1u);
}

// A save the system stops half way, by its limit on the size of a file: the program is
// killed there (SIGXFSZ), or, the signal ignored, the write is refused (EFBIG). The old
// file stays byte for byte and nothing is seen beside it; the refused save says so with
// the system's error, and leaves nothing at all.
TEST_F(ArchivoCOL, ASaveStoppedHalfWayKeepsTheOldFile) {
    const fs::path ruta = raiz / "ws" / "kept.col";
    {
        Hoja h;
        Ejemplo(h.d);
        h.d.NombreArchivo = ruta.string();
        ASSERT_TRUE(h.d.SaveFile());
    }
    const std::string viejo = Lee(ruta);
    constexpr rlim_t kLimite = 4096;
    const struct {
        const char* nombre;
        bool ignoraSenal;
    } casos[] = {{"killed", false}, {"refused", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::set<std::string> antes = Entradas(raiz / "ws");
        int tubo[2];
        ASSERT_EQ(::pipe(tubo), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(tubo[0]);
            const rlimit sinCore{0, 0}, limite{kLimite, kLimite};
            ::setrlimit(RLIMIT_CORE, &sinCore);
            if (c.ignoraSenal) std::signal(SIGXFSZ, SIG_IGN);
            Hoja h;
            Ejemplo(h.d);
            h.d.Coleccion.Titulo.assign(4 * kLimite, 'T');
            h.d.NombreArchivo = ruta.string();
            ::setrlimit(RLIMIT_FSIZE, &limite);
            const bool guardado = h.d.SaveFile();
            for (const auto& m : h.vista.mensajes)
                if (::write(tubo[1], m.texto.data(), m.texto.size()) < 0) ::_exit(4);
            ::_exit(guardado ? 0 : 1);
        }
        ::close(tubo[1]);
        std::string mensaje;
        char pieza[256];
        for (ssize_t n; (n = ::read(tubo[0], pieza, sizeof pieza)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            ASSERT_GT(n, 0);
            mensaje.append(pieza, static_cast<size_t>(n));
        }
        ::close(tubo[0]);
        int estado = 0;
        ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
        if (c.ignoraSenal) {
            EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 1) << "status " << estado;
            EXPECT_EQ(mensaje, "We are sorry, can't save the file.\r\nError number = " + std::to_string(EFBIG) +
                                   "\r\n" + document::DescripcionError(EFBIG));
            EXPECT_EQ(Entradas(raiz / "ws"), antes);
        } else {
            EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGXFSZ) << "status " << estado;
            for (const auto& n : Entradas(raiz / "ws")) {
                if (n != "kept.col") {
                    EXPECT_EQ(n.rfind(".~", 0), 0u) << n << " is seen beside the file";
                }
            }
        }
        EXPECT_EQ(Lee(ruta), viejo);
    }
}

// A worksheet the user made read-only is write-protected: the save is refused with the
// write-protected message, Save As is offered, and the file keeps its content.
TEST_F(ArchivoCOL, WriteProtectedFileIsNotReplaced) {
    Hoja h;
    Ejemplo(h.d);
    const fs::path ruta = raiz / "ws" / "locked.col";
    Escribe(ruta, "LOCKED CONTENT");
    fs::permissions(ruta, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    h.d.NombreArchivo = ruta.string();
    h.d.Modificado = true;
    EXPECT_FALSE(h.d.SaveFile());
    EXPECT_TRUE(h.d.Modificado);
    EXPECT_EQ(Lee(ruta), "LOCKED CONTENT");
    EXPECT_EQ(Entradas(raiz / "ws"), std::set<std::string>{"locked.col"});
    ASSERT_EQ(h.vista.mensajes.size(), 1u);
    EXPECT_EQ(h.vista.mensajes[0].texto, "We are sorry, can't save the file: Write-protected. \r\nFilename: " +
                                             ruta.string() + "\r\n\r\nPlease, select a different file name");
    EXPECT_EQ(h.vista.mensajes[0].icono, document::Icono::Critico);
    EXPECT_EQ(h.vista.guardarComo, 1);

    // Writable again, the same save goes through.
    fs::permissions(ruta, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(h.d.SaveFile());
    EXPECT_EQ(Lee(ruta), TextoEjemplo("Name CH_4&LF", "00000000"));
}

// Several files answer to a name when case is ignored: the worksheet saves, and on
// opening replaces, the one the engine draws.
TEST_F(ArchivoCOL, PicturesAreTheOnesTheEngineDraws) {
    const char* const variantes[] = {"aTom.png", "Atom.png", "atOm.png", "ATOM.png", "atoM.png"};
    for (const char* v : variantes) Escribe(raiz / "temp" / v, std::string("BYTES OF ") + v);
    const std::string temp = (raiz / "temp").string(), prog = (raiz / "prog").string();
    const std::string mostrada = engine::BuscaImagen("atom.png", prog, temp);
    ASSERT_EQ(fs::path(mostrada).filename(), "ATOM.png");

    Hoja h;
    Ejemplo(h.d);
    h.d.Problemas[1].Enunciado = "#IMG(DXMM=20:DYMM=20:'atom.png'#IMG)&LF";
    h.d.NombreArchivo = (raiz / "ws" / "case.col").string();
    ASSERT_TRUE(h.d.SaveFile());
    const std::string guardado = Lee(h.d.NombreArchivo);
    EXPECT_EQ(guardado.substr(guardado.size() - 17), "BYTES OF ATOM.png");

    // Opened with other bytes under that name: the engine then shows those bytes.
    std::string otro = guardado;
    otro.replace(otro.size() - 17, 17, "WORKSHEET'S BYTES");
    Escribe(raiz / "ws" / "other.col", otro);
    Hoja abre;
    ASSERT_TRUE(abre.d.OpenFile((raiz / "ws" / "other.col").string()));
    EXPECT_EQ(Lee(engine::BuscaImagen("atom.png", prog, temp)), "WORKSHEET'S BYTES");
    for (const char* v : variantes)
        if (std::string(v) != "ATOM.png") {
            EXPECT_EQ(Lee(raiz / "temp" / v), std::string("BYTES OF ") + v);
        }
}

// Files whose texts were stored without guarding the tags read as they always have: a
// statement holding "#SOL(" is cut there (its last five characters before it go too).
TEST(LeeCOL, StatementHoldingTheAnswerTagIsCutThere) {
    struct Caso {
        std::string enunciado, esperado, solucion;
    } casos[] = {
        {"Name CH_4&LF", "Name CH_4&LF", "methane&LF"},
        {"", "", "methane&LF"},
        {"Names of #SOL( these", "Name", " these#ENU)#SOL(methane&LF"},
        {"Name #SOL(x", "", "x#ENU)#SOL(methane&LF"},
        {"ab #SOL(x", "", "x#ENU)#SOL(methane&LF"},
        {"#SOL(", "", "#ENU)#SOL(methane&LF"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.enunciado);
        const std::string f = "#CABECERA(#PROPARAM(SUDE_CHEM_FOR" + std::string(67, ' ') +
                              "00704503120612030001\r\n#PROPARAM)#TITULO(#TITULO)#POSNUMPAG( 11#POSNUMPAG)"
                              "#COLRESPRO( 16777215#COLRESPRO)#ORDENA(1#ORDENA)#PAGINI( 1#PAGINI)#POSSOL( 1#POSSOL)"
                              "#PROPRE(#PROPRE)#PROSUF()#PROSUF)#PROINI( 1#PROINI)#BINDIR(00000000#BINDIR)#CABECERA)"
                              "#PRO001(#ENU(" + c.enunciado + "#ENU)#SOL(methane&LF#SOL)#PRO001)";
        document::ContenidoCOL contenido;
        ASSERT_EQ(document::LeeCOL(f, contenido), document::FalloCOL::Ninguno);
        ASSERT_EQ(contenido.problemas.size(), 1u);
        EXPECT_EQ(contenido.problemas[0].Enunciado, c.esperado);
        EXPECT_EQ(contenido.problemas[0].Solucion, c.solucion);
    }
    // A piece that does not open with its statement tag is still refused.
    document::ContenidoCOL contenido;
    const std::string roto = "#CABECERA(#PROPARAM(SUDE_CHEM_FOR" + std::string(67, ' ') +
                             "00704503120612030001\r\n#PROPARAM)#TITULO(#TITULO)#POSNUMPAG( 0#POSNUMPAG)"
                             "#COLRESPRO( 0#COLRESPRO)#ORDENA(1#ORDENA)#PAGINI( 1#PAGINI)#POSSOL( 1#POSSOL)"
                             "#PROPRE(#PROPRE)#PROSUF(#PROSUF)#PROINI( 1#PROINI)#CABECERA)#PRO001(#SOL(abcdef#SOL)#PRO001)";
    EXPECT_EQ(document::LeeCOL(roto, contenido), document::FalloCOL::ArchivoMalo);
}

// The decimal number fits 32 bits, however many zeros it has in front.
bool Cabe32(const std::string& v) {
    const size_t signo = v[0] == '-' ? 1 : 0;
    const size_t a = std::min(v.find_first_not_of('0', signo), v.size());
    if (v.size() - a > 10) return false;
    const long long n = std::stoll(v);
    return n >= INT32_MIN && n <= INT32_MAX;
}

// Every number a file holds, at the edges of what it may be, with any number of digits:
// read back as it stands or refused as a bad file, never a crash.
TEST(LeeCOL, NumbersAtTheirEdgesReadBackOrAreRefused) {
    document::TipoColeccion c;
    c.NumProblemas = 1;
    c.ProIni = 1;
    c.PosNumPag = 11;
    c.ColResPro = 16777215;
    c.Ordena = true;
    c.PagIni = 1;
    c.PosSol = 1;
    document::TipoProblema p;
    p.Modulo = "SUDE_CHEM_FOR";
    p.Rutina = 7;
    p.Enunciado = "#IMG(DXMM=20:DYMM=20:'flask.png'#IMG)&LF";
    p.Solucion = "methane&LF";
    std::string bueno;
    ASSERT_TRUE(document::ArmaCOL(document::TextoCOL(c, {p}), {{"flask.png", "FLASKBYTES"}}, bueno));
    const size_t entrada = bueno.find("FLASKBYTES") - 48;
    const std::string posicion = std::to_string(entrada + 1);

    const std::vector<std::string> bordes = {"0",
                                             "-0",
                                             "-1",
                                             "2147483647",
                                             "-2147483648",
                                             "2147483648",
                                             "-2147483649",
                                             "4294967296",
                                             "9223372036854775759",
                                             "9223372036854775790",
                                             "9223372036854775807",
                                             "9223372036854775808",
                                             "-9223372036854775808",
                                             "18446744073709551616",
                                             "99999999999999999999",
                                             "000000000000000000000000000001",
                                             "000000009223372036854775799"};
    auto entre = [](std::string f, const std::string& tag, const std::string& v) {
        const size_t a = f.find("#" + tag + "(") + tag.size() + 2;
        f.replace(a, f.find("#" + tag + ")") - a, v);
        return f;
    };

    // The header's numbers are 32-bit: within that they read back, beyond it the file is
    // bad. (A file without pictures: the header's length may change.)
    const std::string sinImagenes = document::TextoCOL(c, {p});
    for (const char* tag : {"POSNUMPAG", "COLRESPRO", "ORDENA", "PAGINI", "POSSOL", "PROINI"}) {
        for (const std::string& v : bordes) {
            for (const std::string& escrito : {v, " " + v}) {
                SCOPED_TRACE(std::string(tag) + " = '" + escrito + "'");
                document::ContenidoCOL leido;
                const auto fallo = document::LeeCOL(entre(sinImagenes, tag, escrito), leido);
                const bool cabe = Cabe32(v);
                if (!cabe) {
                    EXPECT_EQ(fallo, document::FalloCOL::ArchivoMalo);
                    continue;
                }
                ASSERT_EQ(fallo, document::FalloCOL::Ninguno);
                const auto n = static_cast<std::int32_t>(std::stoll(v));
                const auto& l = leido.coleccion;
                const std::int32_t valor = std::string(tag) == "POSNUMPAG"   ? l.PosNumPag
                                           : std::string(tag) == "COLRESPRO" ? l.ColResPro
                                           : std::string(tag) == "ORDENA"    ? (l.Ordena ? 1 : 0)
                                           : std::string(tag) == "PAGINI"    ? l.PagIni
                                           : std::string(tag) == "POSSOL"    ? l.PosSol
                                                                             : l.ProIni;
                EXPECT_EQ(valor, std::string(tag) == "ORDENA" ? (n == 1 ? 1 : 0) : n);
                // And it is written back the same way.
                std::string otra;
                ASSERT_TRUE(document::ArmaCOL(document::TextoCOL(l, leido.problemas), leido.imagenes, otra));
                document::ContenidoCOL releido;
                ASSERT_EQ(document::LeeCOL(otra, releido), document::FalloCOL::Ninguno);
                EXPECT_EQ(releido.coleccion, l);
            }
        }
    }

    // The picture directory's position, of any length: 0 is no pictures, the true one
    // takes the picture out, any other one is bad.
    for (const std::string& v : bordes) {
        SCOPED_TRACE("BINDIR = '" + v + "'");
        document::ContenidoCOL leido;
        const auto fallo = document::LeeCOL(entre(bueno, "BINDIR", v), leido);
        if (v == "0" || v == "-0") {
            ASSERT_EQ(fallo, document::FalloCOL::Ninguno);
            EXPECT_TRUE(leido.imagenes.empty());
        } else {
            EXPECT_EQ(fallo, document::FalloCOL::ArchivoMalo);
        }
    }
    {
        document::ContenidoCOL leido;
        std::string campo = "  " + posicion;  // blanks on either side, as long as the field written
        campo.resize(8, ' ');
        ASSERT_EQ(document::LeeCOL(entre(bueno, "BINDIR", campo), leido), document::FalloCOL::Ninguno);
        ASSERT_EQ(leido.imagenes.size(), 1u);
        EXPECT_EQ(leido.imagenes[0].datos, "FLASKBYTES");
    }

    // The directory's own eight-character fields: where the bytes start and their size.
    // Only the values written read; a file without the closing tag reads the position
    // from the eight characters after the opening one.
    const std::string sinCierre = [&] {
        std::string f = bueno;
        f.replace(f.find("#BINDIR)"), 8, "########");
        return f;
    }();
    const std::string inicio = std::to_string(entrada + 48 + 1);
    for (const std::string& v : {std::string("0"), std::string("-1"), std::string("-9999999"), std::string("99999999"),
                                 std::string("1"), posicion, inicio, std::string("10")}) {
        for (size_t columna : {32u, 40u}) {
            SCOPED_TRACE("column " + std::to_string(columna + 1) + " = '" + v + "'");
            std::string f = bueno;
            std::string campo = v;
            campo.resize(8, ' ');
            f.replace(entrada + columna, 8, campo);
            // A size below the one written leaves bytes over, which a file may have.
            const bool escrito = columna == 32 ? v == inicio : (v == "0" || v == "1" || v == "10");
            document::ContenidoCOL leido;
            EXPECT_EQ(document::LeeCOL(f, leido), escrito ? document::FalloCOL::Ninguno : document::FalloCOL::ArchivoMalo);
        }
        SCOPED_TRACE("#BINDIR( field = '" + v + "'");
        std::string f = sinCierre;
        std::string campo = v;
        campo.resize(8, ' ');
        f.replace(f.find("#BINDIR(") + 8, 8, campo);
        document::ContenidoCOL leido;
        const auto fallo = document::LeeCOL(f, leido);
        if (v == "0" || v == posicion) EXPECT_EQ(fallo, document::FalloCOL::Ninguno);
        else EXPECT_EQ(fallo, document::FalloCOL::ArchivoMalo);
    }

    // The problem code's columns hold digits only, each read within its width.
    {
        std::string f = bueno;
        f.replace(f.find("0070000000000000"), 16, "9999999999999999");
        document::ContenidoCOL leido;
        ASSERT_EQ(document::LeeCOL(f, leido), document::FalloCOL::Ninguno);
        EXPECT_EQ(document::CodigoProblema(leido.problemas[0]), "9999999999999999");
        for (const char* malo : {"-999999999999999", "99999999999999 9", "+099999999999999"}) {
            SCOPED_TRACE(malo);
            f = bueno;
            f.replace(f.find("0070000000000000"), 16, malo);
            EXPECT_EQ(document::LeeCOL(f, leido), document::FalloCOL::ArchivoMalo);
        }
    }
}

// Two pictures of one worksheet whose names differ only in case come back each with
// its own bytes, as the engine finds them.
TEST_F(ArchivoCOL, PicturesDifferingInCaseKeepTheirOwnBytes) {
    Escribe(raiz / "prog" / "img" / "Cell.png", "UPPER CELL");
    Escribe(raiz / "prog" / "img" / "cell.png", "LOWER CELL");
    Hoja h;
    Ejemplo(h.d);
    h.d.Problemas[1].Enunciado = "#IMG(DXMM=5:DYMM=5:'Cell.png'#IMG) #IMG(DXMM=5:DYMM=5:'cell.png'#IMG)&LF";
    h.d.NombreArchivo = (raiz / "ws" / "cells.col").string();
    ASSERT_TRUE(h.d.SaveFile());
    fs::remove_all(raiz / "prog" / "img");
    fs::create_directories(raiz / "prog" / "img");

    Hoja abre;
    ASSERT_TRUE(abre.d.OpenFile(h.d.NombreArchivo));
    const std::string temp = (raiz / "temp").string(), prog = (raiz / "prog").string();
    EXPECT_EQ(Lee(engine::BuscaImagen("Cell.png", prog, temp)), "UPPER CELL");
    EXPECT_EQ(Lee(engine::BuscaImagen("cell.png", prog, temp)), "LOWER CELL");
    abre.d.NombreArchivo = (raiz / "ws" / "again.col").string();
    ASSERT_TRUE(abre.d.SaveFile());
    EXPECT_EQ(Lee(abre.d.NombreArchivo), Lee(h.d.NombreArchivo));
}

TEST(NombreImagen, BareNamesOnly) {
    for (const char* bueno : {"flask.png", "a", "FLASK.JPG", "with space.png", "\xE1tomo.png"})
        EXPECT_TRUE(document::NombreImagenValido(bueno)) << bueno;
    for (const char* malo : {"", "../a.png", "a/b", "a\\b", ".hidden", "..", "c:x", "x..", " lead", "trail ",
                             "0123456789012345678901234567890123", "a\x7f"})
        EXPECT_FALSE(document::NombreImagenValido(malo)) << malo;
}

}  // namespace
