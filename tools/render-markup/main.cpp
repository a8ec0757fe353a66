// render-markup: lays out a Windows-1252 markup file with the engine and writes its pages
// as PNG images of the screen page or as a PDF through the printer surface, then lists
// what the engine reported for each page (BloqueActual and the problem marks).
//
//   render-markup [--zoom Z] [--folder DIR] [--png PREFIX] [--pdf FILE] MARKUP-FILE
//
// Pictures are looked up in the img and temp folders of DIR (by default the folder of the
// tool itself), as the program looks them up beside itself.
//
// Line ends in the file are ignored (lines of the page are separated by "&LF"), so a page
// can be written one markup line per file line. Each page is first laid out only to be
// measured; when it overflows, the page is drawn with the entries that fit whole and the
// next page starts at the entry ("#MARK=" line) that did not fit, as a worksheet's pages
// are cut. A page without marks is one page.
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPrinter>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/forwarding_surface.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_pdf_file.h"
#include "platform/qt/qt_picture_holder.h"
#include "platform/qt/qt_surface.h"

namespace {

constexpr int kMaxPaginas = 1000;

int Uso() {
    std::fprintf(stderr, "usage: render-markup [--zoom Z] [--folder DIR] [--png PREFIX] [--pdf FILE] MARKUP-FILE\n");
    return 2;
}

std::vector<std::string> Lineas(const std::string& texto) {
    std::vector<std::string> r;
    size_t desde = 0;
    for (;;) {
        size_t p = texto.find("&LF", desde);
        if (p == std::string::npos) {
            r.push_back(texto.substr(desde));
            return r;
        }
        r.push_back(texto.substr(desde, p - desde));
        desde = p + 3;
    }
}

std::string Junta(const std::vector<std::string>& lineas, size_t desde, size_t hasta = std::string::npos) {
    std::string r;
    for (size_t i = desde; i < lineas.size() && i < hasta; ++i) {
        if (i > desde) r += "&LF";
        r += lineas[i];
    }
    return r;
}

bool EsMarca(const std::string& linea) { return linea.compare(0, 5, "#MARK") == 0; }
long IndiceMarca(const std::string& linea) { return static_cast<long>(engine::Val(engine::Medio(linea, 6, 3))); }

void Informa(int pagina, const std::string& salida) {
    const engine::EstadoMotor& m = engine::Motor();
    std::printf("page %d: BloqueActual %ld%s, %ld mark%s%s%s\n", pagina, m.BloqueActual,
                m.PaginaDesbordada ? " (overflow)" : "", m.NumMarcas, m.NumMarcas == 1 ? "" : "s",
                salida.empty() ? "" : " -> ", salida.c_str());
    for (long k = 0; k < m.NumMarcas; ++k) {
        const auto i = static_cast<size_t>(k);
        std::printf("  mark %03ld: %.1f .. %.1f twips\n", m.MarcaBloque[i], m.MarcaIniY[i], m.MarcaFinY[i]);
    }
}

// Lays the text out page after page: prueba(texto) lays a page out unseen, and
// dibuja(texto, pagina) draws the page that is kept. Returns false when the pages could
// not be cut.
bool Pagina(const std::vector<std::string>& lineas, const std::function<void(const std::string&)>& prueba,
            const std::function<void(const std::string&, int)>& dibuja) {
    size_t inicio = 0;
    for (int pagina = 1; pagina <= kMaxPaginas; ++pagina) {
        const std::string todo = Junta(lineas, inicio);
        prueba(todo);
        const engine::EstadoMotor& m = engine::Motor();
        if (!m.PaginaDesbordada) {
            dibuja(todo, pagina);
            return true;
        }
        const long siguiente = -m.BloqueActual;
        if (siguiente <= 0) {
            std::printf("the page overflowed before its first mark: the rest is not shown\n");
            dibuja(todo, pagina);
            return true;
        }
        size_t j = inicio;
        while (j < lineas.size() && !(EsMarca(lineas[j]) && IndiceMarca(lineas[j]) == siguiente)) ++j;
        if (j == lineas.size()) {
            std::fprintf(stderr, "render-markup: no entry %03ld to continue with\n", siguiente);
            return false;
        }
        if (j == inicio) {
            // The entry alone is taller than a page: show it cut and go on after it.
            std::printf("entry %03ld does not fit on a page by itself\n", siguiente);
            for (++j; j < lineas.size() && !EsMarca(lineas[j]); ++j) {}
        }
        dibuja(Junta(lineas, inicio, j), pagina);
        if (j == lineas.size()) return true;
        inicio = j;
    }
    std::printf("stopped after %d pages\n", kMaxPaginas);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    double zoom = 1.0;
    std::string png, pdf, entrada, carpeta;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--zoom") == 0 && i + 1 < argc) {
            zoom = std::atof(argv[++i]);
        } else if (std::strcmp(a, "--folder") == 0 && i + 1 < argc) {
            carpeta = argv[++i];
        } else if (std::strcmp(a, "--png") == 0 && i + 1 < argc) {
            png = argv[++i];
        } else if (std::strcmp(a, "--pdf") == 0 && i + 1 < argc) {
            pdf = argv[++i];
        } else if (a[0] == '-' && a[1] != '\0') {
            return Uso();
        } else if (entrada.empty()) {
            entrada = a;
        } else {
            return Uso();
        }
    }
    if (entrada.empty() || (png.empty() && pdf.empty())) return Uso();
    if (!(zoom >= 0.1 && zoom <= 8)) {
        std::fprintf(stderr, "render-markup: the zoom must lie between 0.1 and 8\n");
        return 2;
    }

    std::ifstream f(entrada, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "render-markup: cannot read %s\n", entrada.c_str());
        return 1;
    }
    std::string texto;
    for (char c : std::string(std::istreambuf_iterator<char>(f), {}))
        if (c != '\r' && c != '\n') texto += c;
    const std::vector<std::string> lineas = Lineas(texto);

    // Nothing is shown on a display: draw offscreen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    engine::InicializaSimbolosNumero();
    engine::InicializaSimbolos();
    platform::qt::QtPictureHolder holder;
    engine::EstadoMotor& m = engine::Motor();
    m.ImgBOLN = &holder;
    m.CarpetaPrograma = carpeta.empty() ? platform::qt::PathFromQString(
                                              QDir::toNativeSeparators(QCoreApplication::applicationDirPath()))
                                        : carpeta;
    m.CarpetaTemp = m.CarpetaPrograma + "/temp";
    m.PantallaTwipsPorPixelX = m.PantallaTwipsPorPixelY = platform::qt::kTwipsPorPixelPantalla;
    m.NumImpresoras = 1;

    bool ok = true;
    if (!png.empty()) {
        platform::qt::ScreenSurface pantalla(platform::qt::PageSizeForZoom(zoom));
        m.PaginaPantalla = &pantalla;
        m.Impresora = nullptr;
        m.Zoom = zoom;
        // Trial pages are only measured on the page that is drawn.
        platform::SoloMedida medida(pantalla);
        auto compone = [&](platform::Surface& s, const std::string& t) {
            m.PaginaPantalla = &s;
            double size = 12 * zoom;
            engine::ComponePagina(t, size, s);
        };
        ok = Pagina(lineas, [&](const std::string& t) { compone(medida, t); }, [&](const std::string& t, int pagina) {
                 pantalla.clear();
                 compone(pantalla, t);
                 const std::string archivo = png + "-" + std::to_string(pagina) + ".png";
                 if (platform::qt::GuardaPng(pantalla.image(), archivo) != 0) {
                     std::fprintf(stderr, "render-markup: cannot write %s\n", archivo.c_str());
                     ok = false;
                 }
                 Informa(pagina, archivo);
             }) && ok;
        m.PaginaPantalla = nullptr;
    }
    if (!pdf.empty()) {
        // Put in its place once whole, as the program's PDF prints are.
        platform::qt::PdfEnCurso archivo(pdf, "");
        platform::qt::PrinterSurface& impresora = archivo.hoja();
        // Trial pages are only measured, on a second printer of the same kind that keeps
        // its own font and pen state, as the printed pages keep theirs; it never opens.
        QPrinter prueba(QPrinter::HighResolution);
        prueba.setOutputFormat(QPrinter::PdfFormat);
        platform::qt::PrinterSurface ensayo(prueba);
        platform::SoloMedida medida(ensayo);
        m.Zoom = 1.0;  // the printer always prints at full size
        auto enImpresora = [&](platform::Surface& s, const std::string& t) {
            m.Impresora = &s;
            double size = 12;
            engine::ComponePagina(t, size, s);
        };
        ok = Pagina(lineas, [&](const std::string& t) { enImpresora(medida, t); }, [&](const std::string& t, int pagina) {
                 impresora.newPage();
                 enImpresora(impresora, t);
                 Informa(pagina, pagina == 1 ? pdf : std::string());
             }) && ok;
        if (!archivo.Termina()) {
            std::fprintf(stderr, "render-markup: cannot write %s\n", pdf.c_str());
            ok = false;
        } else if (impresora.pagesSent() == 0) {
            std::printf("nothing was drawn: no PDF page written\n");
        }
        m.Impresora = nullptr;
    }
    return ok ? 0 : 1;
}
