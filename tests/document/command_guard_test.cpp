// The guard every command runs under survives the faults it guards against: memory that
// runs out at any allocation, in the command or while it is being put right; a command
// inside another that fails while the enclosing one holds references into the worksheet;
// writes that no step announced; and a save that went through before the failure.
#include <cerrno>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "doc_fixtures.h"
#include "document/col_file.h"
#include "document/files.h"
#include "document/worksheet.h"

// Every allocation of this test program passes here: once armed, the allocations from
// a chosen one on fail, as when memory runs out (or that one alone).
namespace {
std::atomic<bool> g_armada{false};
std::atomic<bool> g_unaSola{false};
std::atomic<long> g_quedan{0};
std::atomic<long> g_fallidas{0};
// Larger allocations than this fail, whether or not the count is armed.
std::atomic<std::size_t> g_mayor{static_cast<std::size_t>(-1)};

void* Reserva(std::size_t n) {
    if (n > g_mayor.load(std::memory_order_relaxed)) {
        g_fallidas.fetch_add(1, std::memory_order_relaxed);
        throw std::bad_alloc();
    }
    if (g_armada.load(std::memory_order_relaxed)) {
        const long quedan = g_quedan.fetch_sub(1, std::memory_order_relaxed);
        if (quedan == 0 || (quedan < 0 && !g_unaSola.load(std::memory_order_relaxed))) {
            g_fallidas.fetch_add(1, std::memory_order_relaxed);
            throw std::bad_alloc();
        }
    }
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return Reserva(n); }
void* operator new[](std::size_t n) { return Reserva(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return Reserva(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return Reserva(n);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;
using doc_test::PaginaDeFilas;
using doc_test::VistaGrabadora;

// Memory runs out from the n-th allocation on (0: the very next one) until disarmed;
// with `unaSola`, for that allocation alone.
struct SinMemoria {
    explicit SinMemoria(long n, bool unaSola = false) {
        g_fallidas = 0;
        g_quedan = n;
        g_unaSola = unaSola;
        g_armada = true;
    }
    ~SinMemoria() { Desarma(); }
    static void Desarma() { g_armada = false; }
    static long Fallidas() { return g_fallidas; }
};

// Memory is short for anything larger than `bytes` until the end of the scope: a file
// too large for the memory there is.
struct SinMemoriaPara {
    explicit SinMemoriaPara(std::size_t bytes) {
        g_fallidas = 0;
        g_mayor = bytes;
    }
    ~SinMemoriaPara() { g_mayor = static_cast<std::size_t>(-1); }
};

struct Hoja {
    VistaGrabadora vista;
    PaginaDeFilas filas;
    document::Documento d{&vista};
    Hoja() {
        d.ComponePagina = [this](const std::string& t, double& s, platform::Surface& sup) { filas(t, s, sup); };
    }
};

class Guarda : public doc_test::ArbolTemporal {
protected:
    Guarda() : ArbolTemporal("doc_guard_test_", "temp") {}
    void Imagen(const std::string& nombre, const std::string& datos) const {
        std::filesystem::create_directories(raiz / "temp");
        std::ofstream(raiz / "temp" / nombre, std::ios::binary) << datos;
    }
    // The hidden names in a folder (none when there is no folder).
    static std::vector<std::string> Escondidos(const fs::path& carpeta) {
        std::vector<std::string> r;
        std::error_code ec;
        for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec))
            if (it->path().filename().string().rfind(".~", 0) == 0) r.push_back(it->path().filename().string());
        return r;
    }

    // A worksheet saved once and changed since, so that it has something to undo.
    void Prepara(Hoja& h) {
        doc_test::LlenaProblemas(h.d, 4);
        ASSERT_TRUE(h.d.ComponerColeccion(1));
        h.d.NombreArchivo = (raiz / "kept.col").string();
        ASSERT_TRUE(h.d.SaveFile());
        h.d.SetUNDO("move up");
        ASSERT_TRUE(h.d.MoverProblema(4, 1));
        ASSERT_TRUE(h.d.ComponerColeccion(1));
    }
};

// Memory runs out from each allocation of a command on in turn, in the command and then
// in everything that puts it right. The command never throws out of the guard, the
// worksheet is as it was, and the guard's own bookkeeping is whole: a later command
// works, and a later failure is put right as well.
TEST_F(Guarda, MemoryRunningOutAnywhereLeavesTheWorksheetAndTheGuardWhole) {
    // A message that needs memory to be kept (a capture too large to be stored in place).
    const std::string largo(200, 'r');
    // A file to open whose picture's name another worksheet's picture holds.
    const std::string otro = (raiz / "other.col").string();
    {
        Hoja fuente;
        doc_test::LlenaProblemas(fuente.d, 2);
        fuente.d.Problemas[1].Enunciado = "#IMG(DXMM=20:DYMM=20:'pic.bmp'#IMG)&LF";
        Imagen("pic.bmp", "THE OTHER FILE'S PICTURE");
        fuente.d.NombreArchivo = otro;
        ASSERT_TRUE(fuente.d.SaveFile());
    }
    Imagen("pic.bmp", "THIS WORKSHEET'S PICTURE");
    struct Caso {
        const char* nombre;
        std::function<void(document::Documento&, int&)> orden;
    };
    const Caso casos[] = {
        {"re-create a problem",
         [&](document::Documento& d, int& avisos) {
             d.Orden(
                 [&] {
                     d.SetUNDO("re-create problem");
                     d.NuevasSemillas(d.Problemas[2]);
                     d.RegenerarProblema(d.Problemas[2], 2);
                 },
                 [&avisos, largo](int) { avisos += largo.empty() ? 0 : 1; });
         }},
        {"a step with its message inside a command",
         [&](document::Documento& d, int& avisos) {
             d.Orden([&] {
                 d.SetUNDO("paste");
                 d.Orden(
                     [&] {
                         for (int j = 4; j >= 1; --j) d.Problemas[j + 1] = d.Problemas[j];
                         d.Coleccion.NumProblemas = 5;
                         d.Problemas[1].Enunciado = "Pasted&LF";
                         d.ComponerColeccion(1);
                     },
                     [&avisos, largo](int) { avisos += largo.empty() ? 0 : 1; });
             });
         }},
        {"undo", [](document::Documento& d, int&) { d.Deshacer(); }},
        {"open", [&](document::Documento& d, int&) { d.OpenFile(otro); }},
        {"save",
         [](document::Documento& d, int&) {
             d.Problemas[3].Enunciado = "Changed in the command&LF";
             d.SaveFile();
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        long n = 0;
        for (;; ++n) {
            SCOPED_TRACE("allocation " + std::to_string(n));
            Hoja h;
            Prepara(h);
            if (HasFatalFailure()) return;
            const doc_test::Registros antes(h.d);
            std::string disco;
            ASSERT_TRUE(document::LeeArchivo(raiz / "kept.col", disco));
            int avisos = 0;
            bool escapo = false;
            // One command around the case, as the window runs every command.
            const std::function<void()> orden = [&] { c.orden(h.d, avisos); };
            {
                SinMemoria sin(n);
                try {
                    h.d.Orden(orden);
                } catch (...) {
                    escapo = true;
                }
            }
            const bool fallo = SinMemoria::Fallidas() > 0;
            EXPECT_FALSE(escapo);
            if (!fallo) break;  // the command needed fewer allocations: all were tried
            EXPECT_TRUE(doc_test::Registros(h.d) == antes);
            std::string ahora;
            ASSERT_TRUE(document::LeeArchivo(raiz / "kept.col", ahora));
            EXPECT_EQ(ahora, disco);
            // Pictures may have been placed, but nothing half written stays, beside the
            // worksheet or the pictures, and the picture already there is unchanged.
            EXPECT_EQ(Escondidos(raiz), std::vector<std::string>{});
            for (const auto& n : Escondidos(raiz / "temp")) EXPECT_EQ(n, ".~parts");
            EXPECT_EQ(Escondidos(document::CarpetaPartes()), std::vector<std::string>{});
            std::string pic;
            ASSERT_TRUE(document::LeeArchivo(raiz / "temp" / "pic.bmp", pic));
            EXPECT_EQ(pic, "THIS WORKSHEET'S PICTURE");

            // The guard is whole: a command runs as one of its own and changes what it changes,
            int paginas = 0;
            EXPECT_TRUE(h.d.Orden([&] {
                h.d.SetUNDO("answers together at the end");
                h.d.Coleccion.PosSol = 2;
                ASSERT_TRUE(h.d.ComponerColeccion(0));
                paginas = h.d.NPaginas;
            }));
            EXPECT_EQ(h.d.Coleccion.PosSol, 2);
            EXPECT_TRUE(h.d.HayUndo);
            // and one that fails later is put right from where it started.
            const doc_test::Registros despues(h.d);
            EXPECT_FALSE(h.d.Orden([&] {
                h.d.Problemas[1].Enunciado = "Lost&LF";
                h.d.Coleccion.NumProblemas = 1;
                throw std::runtime_error("fails");
            }));
            EXPECT_TRUE(doc_test::Registros(h.d) == despues);
            EXPECT_EQ(h.d.NPaginas, paginas);
        }
        EXPECT_GT(n, 10);  // the sweep did go through the command
    }
}

// A worksheet open before, and a good file with a picture of its own to open over it: at
// every allocation of the open, memory runs out from there on (until a message is shown:
// a box needs memory of its own), or for that allocation alone. The open runs as a
// command of its own, and inside one as the window runs it. It never ends without a
// word: the file opens, or the box says memory ran out, its text made before memory did;
// the worksheet open before then stays as it was.
TEST_F(Guarda, AnOpenThatRunsOutOfMemoryAtAnyStepSaysSo) {
    struct VistaConMemoria : VistaGrabadora {
        void Mensaje(const std::string& t, const std::string& ti, document::Icono i) override {
            SinMemoria::Desarma();
            VistaGrabadora::Mensaje(t, ti, i);
        }
    };
    struct HojaConMemoria {
        VistaConMemoria vista;
        PaginaDeFilas filas;
        document::Documento d{&vista};
        HojaConMemoria() {
            d.ComponePagina = [this](const std::string& t, double& s, platform::Surface& sup) { filas(t, s, sup); };
        }
    };
    const std::string otro = (raiz / "other.col").string();
    {
        Hoja fuente;
        doc_test::LlenaProblemas(fuente.d, 2);
        fuente.d.Coleccion.Titulo = "Other";
        fuente.d.Problemas[1].Enunciado = "#IMG(DXMM=20:DYMM=20:'own.bmp'#IMG)&LF";
        Imagen("own.bmp", "THE OTHER FILE'S PICTURE");
        fuente.d.NombreArchivo = otro;
        ASSERT_TRUE(fuente.d.SaveFile());
    }
    const std::string sinMemoria = "We are sorry, can't open the file.\r\n" + otro + "\r\nError number = " +
                                   std::to_string(ENOMEM) + "\r\n" + document::DescripcionError(ENOMEM);
    for (const bool unaSola : {false, true}) {
        for (const bool dentro : {false, true}) {
            SCOPED_TRACE(std::string(unaSola ? "that allocation alone" : "from there on") +
                         (dentro ? ", inside a command" : ", a command of its own"));
            long n = 0;
            for (;; ++n) {
                SCOPED_TRACE("allocation " + std::to_string(n));
                fs::remove_all(raiz / "temp");
                HojaConMemoria h;
                doc_test::LlenaProblemas(h.d, 4);
                ASSERT_TRUE(h.d.ComponerColeccion(1));
                h.d.NombreArchivo = (raiz / "kept.col").string();
                h.d.Modificado = true;
                const doc_test::Registros antes(h.d);
                bool abierto = false, escapo = false;
                // Armed as the open begins (inside the window's command, once that has
                // begun), disarmed once everything has come back.
                std::optional<SinMemoria> sin;
                const std::function<void()> abre = [&] {
                    sin.emplace(n, unaSola);
                    abierto = h.d.OpenFile(otro);
                };
                try {
                    if (dentro) h.d.Orden(abre, {}, true);
                    else abre();
                } catch (...) {
                    escapo = true;
                }
                sin.reset();
                EXPECT_FALSE(escapo);
                EXPECT_FALSE(h.d.Ocupado);
                if (SinMemoria::Fallidas() == 0) {
                    // The open needed fewer allocations: all were tried.
                    EXPECT_TRUE(abierto);
                    break;
                }
                if (abierto) {
                    EXPECT_EQ(h.d.NombreArchivo, otro);
                    EXPECT_EQ(h.d.Coleccion.Titulo, "Other");
                    EXPECT_EQ(h.vista.mensajes.size(), 0u);
                    continue;
                }
                ASSERT_EQ(h.vista.mensajes.size(), 1u);
                EXPECT_EQ(h.vista.mensajes[0].texto, sinMemoria);
                EXPECT_EQ(h.vista.mensajes[0].icono, document::Icono::Critico);
                EXPECT_TRUE(doc_test::Registros(h.d) == antes);
            }
            EXPECT_GT(n, 20);  // the sweep did go through the open
            std::printf("%ld allocation points\n", n);
        }
    }
}

// A worksheet file that memory is short for is not called bad: the box says memory ran
// out, and the open worksheet stays as it was.
TEST_F(Guarda, AnOpenThatMemoryIsShortForIsToldAsSuch) {
    Hoja h;
    Prepara(h);
    if (HasFatalFailure()) return;
    const std::string archivo = (raiz / "kept.col").string();
    const doc_test::Registros antes(h.d);
    bool abierto = true;
    {
        SinMemoriaPara sin(fs::file_size(archivo));  // the file's bytes do not fit
        h.d.Orden([&] { abierto = h.d.OpenFile(archivo); });
    }
    EXPECT_FALSE(abierto);
    EXPECT_GT(SinMemoria::Fallidas(), 0);
    ASSERT_FALSE(h.vista.mensajes.empty());
    EXPECT_EQ(h.vista.mensajes.back().texto, "We are sorry, can't open the file.\r\n" + archivo +
                                                 "\r\nError number = " + std::to_string(ENOMEM) + "\r\n" +
                                                 document::DescripcionError(ENOMEM));
    EXPECT_TRUE(doc_test::Registros(h.d) == antes);
}

// A command started inside another as one of its own (an event while the other waits in
// a dialog) that fails puts the worksheet back in place: the references the enclosing
// command holds into it stay valid, and what it writes through them stays written.
TEST_F(Guarda, AFailedInnerCommandLeavesTheOuterOnesReferencesValid) {
    Hoja h;
    Prepara(h);
    const document::TipoProblema segundo = h.d.Problemas[2];
    bool interna = true;
    ASSERT_TRUE(h.d.Orden([&] {
        h.d.SetUNDO("re-create problem");
        document::TipoProblema& p = h.d.Problemas[1];
        document::TipoBloque& b = h.d.Bloques[1];
        interna = h.d.Orden(
            [&] {
                h.d.Problemas[2].Enunciado = "Changed by the inner command&LF";
                h.d.Bloques[1].Texto = "changed";
                throw std::runtime_error("fails");
            },
            {}, true);
        p.Enunciado = "Written by the outer command&LF";
        b.Pagina = 1;
    }));
    EXPECT_FALSE(interna);
    EXPECT_EQ(std::as_const(h.d).Problemas[1].Enunciado, "Written by the outer command&LF");
    EXPECT_EQ(std::as_const(h.d).Problemas[2], segundo);
    EXPECT_NE(std::as_const(h.d).Bloques[1].Texto, "changed");
}

// Whatever writes the arrays, by element, by iterator, undo copies or pieces, without a
// step announcing it first: a failed command puts it back.
TEST_F(Guarda, WritesNoStepAnnouncedArePutBack) {
    const std::vector<std::pair<const char*, std::function<void(document::Documento&)>>> escrituras = {
        {"element", [](document::Documento& d) { d.Problemas[2].Solucion = "x"; }},
        {"iterator", [](document::Documento& d) { (d.Problemas.begin() + 3)->Enunciado = "y"; }},
        {"undo copy", [](document::Documento& d) { d.ProblemasUndo[1].Modulo = "z"; }},
        {"redo copy", [](document::Documento& d) { d.ProblemasRedo[1].Rutina = 99; }},
        {"piece", [](document::Documento& d) { d.Bloques[1].Texto = "w"; }},
    };
    for (const auto& [nombre, escribe] : escrituras) {
        SCOPED_TRACE(nombre);
        Hoja h;
        Prepara(h);
        const doc_test::Registros antes(h.d);
        const std::vector<document::TipoProblema> deshacer = h.d.ProblemasUndo;
        const std::vector<document::TipoProblema> rehacer = h.d.ProblemasRedo;
        EXPECT_FALSE(h.d.Orden([&] {
            escribe(h.d);
            throw std::runtime_error("fails");
        }));
        EXPECT_TRUE(doc_test::Registros(h.d) == antes);
        EXPECT_TRUE(h.d.ProblemasUndo == deshacer);
        EXPECT_TRUE(h.d.ProblemasRedo == rehacer);
    }
}

// A save that went through inside a command that fails later stays done: the worksheet
// goes back but keeps the file's name, and is unsaved only when what it goes back to
// differs from what the file now holds.
TEST_F(Guarda, ASaveInsideACommandThatFailsLaterStaysRecorded) {
    struct Caso {
        const char* nombre;
        bool cambiaAntes;  // the command changed the worksheet before saving it
        bool modificado;   // after going back
    };
    const Caso casos[] = {
        {"saved as it was", false, false},
        {"changed, then saved", true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Hoja h;
        Prepara(h);
        ASSERT_TRUE(h.d.Modificado);
        const std::string nuevo = (raiz / (std::string(c.nombre) + ".col")).string();
        const std::vector<document::TipoProblema> problemas = h.d.Problemas;
        const unsigned long guardados = h.d.Guardados();
        EXPECT_FALSE(h.d.Orden([&] {
            if (c.cambiaAntes) {
                h.d.SetUNDO("paste");
                h.d.Problemas[1].Enunciado = "Pasted&LF";
                ASSERT_TRUE(h.d.ComponerColeccion(1));
            }
            h.d.NombreArchivo = nuevo;
            ASSERT_TRUE(h.d.SaveFile());
            throw std::runtime_error("fails after the save");
        }));
        EXPECT_EQ(h.d.Guardados(), guardados + 1);
        EXPECT_EQ(h.d.NombreArchivo, nuevo);
        EXPECT_EQ(h.d.Modificado, c.modificado);
        EXPECT_TRUE(h.d.Problemas == problemas);
        std::string bytes;
        ASSERT_TRUE(document::LeeArchivo(nuevo, bytes));
        document::ContenidoCOL leido;
        ASSERT_EQ(document::LeeCOL(bytes, leido), document::FalloCOL::Ninguno);
        EXPECT_EQ(leido.problemas[0].Enunciado == std::as_const(h.d).Problemas[1].Enunciado, !c.modificado);
    }
}

}  // namespace
