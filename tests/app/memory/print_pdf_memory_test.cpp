// Printing to a PDF file with little memory to spare: at every limit in turn, from
// none at all to enough, the program goes on, the file the print was to replace stays as
// it was, nothing is left beside it, and the user is told that the file was not written;
// or the print went through whole.
//
// Its own program: every allocation of the process, Qt's included (its containers take
// memory from malloc, not from operator new), passes through the malloc below, which
// refuses what would take the memory in use beyond a limit, as an address space limit
// does.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "print_road.h"

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);
}

namespace {
// Once armed: the memory taken since (less what was given back, also of what was taken
// before), the most it came to, the limit, and how many allocations it refused.
std::atomic<bool> g_armada{false};
std::atomic<long> g_vivos{0};
std::atomic<long> g_pico{0};
std::atomic<long> g_limite{0};
std::atomic<long> g_fallidas{0};

bool Cabe(long mas) {
    if (!g_armada.load(std::memory_order_relaxed)) return true;
    if (g_vivos.load(std::memory_order_relaxed) + mas <= g_limite.load(std::memory_order_relaxed)) return true;
    g_fallidas.fetch_add(1, std::memory_order_relaxed);
    errno = ENOMEM;
    return false;
}

void Cuenta(void* p, long signo) {
    if (!p || !g_armada.load(std::memory_order_relaxed)) return;
    const long v = g_vivos.fetch_add(signo * static_cast<long>(malloc_usable_size(p))) +
                   signo * static_cast<long>(malloc_usable_size(p));
    long pico = g_pico.load(std::memory_order_relaxed);
    while (v > pico && !g_pico.compare_exchange_weak(pico, v)) {
    }
}
}  // namespace

extern "C" void* malloc(std::size_t n) {
    if (!Cabe(static_cast<long>(n))) return nullptr;
    void* p = __libc_malloc(n);
    Cuenta(p, 1);
    return p;
}
extern "C" void* calloc(std::size_t n, std::size_t m) {
    if (!Cabe(static_cast<long>(n * m))) return nullptr;
    void* p = __libc_calloc(n, m);
    Cuenta(p, 1);
    return p;
}
extern "C" void* realloc(void* q, std::size_t n) {
    const long antes = q ? static_cast<long>(malloc_usable_size(q)) : 0;
    if (n > 0 && !Cabe(static_cast<long>(n) - antes)) return nullptr;
    Cuenta(q, -1);
    void* p = __libc_realloc(q, n);
    if (!p && n > 0) Cuenta(q, 1);  // refused by the system: the old block stays
    Cuenta(p, 1);
    return p;
}
extern "C" void free(void* p) {
    Cuenta(p, -1);
    __libc_free(p);
}

namespace {

using print_road::Eleccion;

const std::string kPdf = app::kImpresoraPdf();

void Arma(long limite) {
    g_vivos = 0;
    g_pico = 0;
    g_fallidas = 0;
    g_limite = limite;
    g_armada = true;
}
void Desarma() { g_armada = false; }

// The user's message boxes: memory is there again by the time one is shown (the failed
// print's own allocations have been given back), so that a message can be seen at all.
class MensajesConMemoria : public platform::MessageBoxes {
public:
    explicit MensajesConMemoria(platform::MessageBoxes& m) : m_(m) {}
    platform::Answer show(const std::string& text, const std::string& title, platform::Icon icon,
                          platform::Buttons buttons, bool defaultNo) override {
        Desarma();
        return m_.show(text, title, icon, buttons, defaultNo);
    }

private:
    platform::MessageBoxes& m_;
};

class ImpresionSinMemoria : public print_road::Impresion {
protected:
    void SetUp() override {
        Impresion::SetUp();
        e_.srv.mensajes = &mensajes_;
    }
    MensajesConMemoria mensajes_{e_.mensajes};
};

// A PDF file that replaces an existing one, with the memory the print may take from the
// first page on limited, until a message is shown.
TEST_F(ImpresionSinMemoria, APrintThatRunsOutOfMemoryKeepsTheFileItWasToReplaceAndSaysSo) {
    AbreEjemplo();
    const QString pdf = dir_.filePath("ws1.pdf");
    const QByteArray viejo("the user's own ws1.pdf\r\n");
    document::Documento& doc = document::Actual();
    long armarCon = -1;  // nothing armed
    const print_road::PaginaEnganchada arma(doc, [&armarCon](platform::Surface& sup) {
        if (sup.isPrinter() && armarCon >= 0 && !g_armada) {
            Arma(armarCon);
            armarCon = -1;
        }
    });
    // Disarmed before the composer is put back, however the test ends.
    struct Desarmada {
        ~Desarmada() { Desarma(); }
    } desarmada;
    const std::string noEscrito = "The file " + pdf.toStdString() + " could not be written.";

    // One print to PDF; the most memory it took once armed, how many allocations failed.
    struct Resultado {
        long pico, fallidas;
    };
    auto Imprime = [&](long limite, const QString& paginas) -> Resultado {
        {
            QFile f(pdf);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(viejo);
        }
        e_.dialogos.respuestas = {pdf.toStdString()};
        e_.mensajes.vistos.clear();
        e_.mensajes.respuestas = {platform::Answer::Yes};  // replace ws1.pdf
        armarCon = limite;
        const bool cerrado = print_road::Impresion::Imprime({kPdf, "1", false, paginas});
        Desarma();
        armarCon = -1;
        EXPECT_TRUE(cerrado);
        return {g_pico.load(), g_fallidas.load()};
    };

    // Both pages (memory runs short as the second sheet begins), and the first alone (as
    // the file ends).
    for (const auto& [paginas, hojas] : {std::pair{QString(), 2}, std::pair{QStringLiteral("1"), 1}}) {
        SCOPED_TRACE("pages " + paginas.toStdString());
        // The whole print, memory to spare: how much it takes.
        const auto inicio = std::chrono::steady_clock::now();
        const long pico = Imprime(1L << 40, paginas).pico;
        const auto unaVez = std::chrono::steady_clock::now() - inicio;
        ASSERT_EQ(print_road::PaginasPdf(pdf), hojas);

        // From no memory at all to that and more than the printer keeps in reserve for Qt.
        std::vector<long> limites;
        const long hasta = pico + (20L << 20);
        for (long l = 0; l <= hasta; l += std::max(hasta / 40, 1L)) limites.push_back(l);
        for (long l = 1; l < 64; l += 4) limites.push_back(l * 1024);  // memory runs out early in the page
        std::printf("a print takes %ld KB at most; %zu cases, one print %.0f ms\n", pico / 1024, limites.size(),
                    std::chrono::duration<double, std::milli>(unaVez).count());

        int fallidas = 0, completas = 0;
        for (long limite : limites) {
            SCOPED_TRACE("limit " + std::to_string(limite) + " bytes");
            const Resultado r = Imprime(limite, paginas);
            const auto& vistos = e_.mensajes.vistos;
            ASSERT_FALSE(vistos.empty());
            EXPECT_EQ(vistos[0].texto, "ws1.pdf already exists.\r\nDo you want to replace it?");
            EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).filter("ws1"), QStringList{"ws1.pdf"})
                << "nothing beside it";
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray ahora = f.readAll();
            if (ahora == viejo) {
                ++fallidas;
                EXPECT_GT(r.fallidas, 0);
                ASSERT_EQ(vistos.size(), 2u);
                EXPECT_EQ(vistos[1].texto, noEscrito);
                EXPECT_EQ(vistos[1].icono, platform::Icon::Exclamation);
            } else {
                // Went through: the whole file, and nothing said.
                ++completas;
                EXPECT_EQ(vistos.size(), 1u) << vistos.back().texto;
                EXPECT_EQ(print_road::PaginasPdf(pdf), hojas);
                EXPECT_NE(print_road::Salida("qpdf", {"--check", pdf}).find("No syntax or stream encoding errors"),
                          std::string::npos);
            }
            EXPECT_EQ(doc.PaginaActual, 1);
            EXPECT_EQ(doc.NPaginas, 2);
        }
        EXPECT_GT(fallidas, 0);
        EXPECT_GT(completas, 0);
        std::printf("%d failed prints, %d went through\n", fallidas, completas);
    }

    // And the program prints again as it did.
    Imprime(1L << 40, {});
    EXPECT_EQ(print_road::PaginasPdf(pdf), 2);
    EXPECT_EQ(e_.mensajes.vistos.size(), 1u);
}

}  // namespace
