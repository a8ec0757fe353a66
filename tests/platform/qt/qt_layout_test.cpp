// The same page laid out by the engine at different zooms and on the printer: the text
// must break into the same lines and the same entries must fit, which holds only when
// the surfaces measure in exact proportion to the size.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/forwarding_surface.h"
#include "engine/engine.h"
#include "platform/qt/qt_picture_holder.h"
#include "platform/qt/qt_surface.h"
#include "engine/zoom_pages.h"
#include "qt_test_app.h"

using namespace platform::qt;

namespace {

// Passes everything on to a surface and notes each printed text with its pen.
class Registro : public platform::ForwardingSurface {
public:
    struct Texto {
        std::string texto;
        double x, y;
    };
    using ForwardingSurface::ForwardingSurface;
    std::vector<Texto> textos;

    void print(const std::string& t) override {
        textos.push_back({t, currentX(), currentY()});
        ForwardingSurface::print(t);
    }
};

struct Resultado {
    double zoom = 1;
    long bloque = 0;
    bool desbordada = false;
    std::vector<long> marcas;
    std::vector<double> ini, fin;
    std::vector<Registro::Texto> textos;
};

Resultado Anota(Registro& r, double zoom) {
    const auto& m = engine::Motor();
    Resultado res;
    res.zoom = zoom;
    res.bloque = m.BloqueActual;
    res.desbordada = m.PaginaDesbordada;
    for (long k = 0; k < m.NumMarcas; ++k) {
        res.marcas.push_back(m.MarcaBloque[static_cast<size_t>(k)]);
        res.ini.push_back(m.MarcaIniY[static_cast<size_t>(k)]);
        res.fin.push_back(m.MarcaFinY[static_cast<size_t>(k)]);
    }
    res.textos = r.textos;
    return res;
}

class PageLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        qt_test::EnsureApp();
        engine::InicializaSimbolosNumero();
        engine::InicializaSimbolos();
        auto& m = engine::Motor();
        m.ImgBOLN = &holder_;
        m.NumImpresoras = 1;
        m.PantallaTwipsPorPixelX = m.PantallaTwipsPorPixelY = kTwipsPorPixelPantalla;
        m.DejarEventos = nullptr;
    }
    void TearDown() override {
        auto& m = engine::Motor();
        m.PaginaPantalla = m.Impresora = nullptr;
        m.ImgBOLN = nullptr;
        m.Zoom = 1;
    }

    Resultado Pantalla(const std::string& texto, double zoom, double razon = 1.0) {
        ScreenSurface s(PageSizeForZoom(zoom), razon);
        Registro r(s);
        auto& m = engine::Motor();
        m.PaginaPantalla = &r;
        m.Impresora = nullptr;
        m.Zoom = zoom;
        double size = 12 * zoom;
        engine::ComponePagina(texto, size, r);
        return Anota(r, zoom);
    }

    Resultado Impresora(const std::string& texto) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir_.filePath(QStringLiteral("page.pdf")));
        PrinterSurface p(printer);
        Registro r(p);
        auto& m = engine::Motor();
        m.PaginaPantalla = nullptr;
        m.Impresora = &r;
        m.Zoom = 1;
        double size = 12;
        engine::ComponePagina(texto, size, r);
        Resultado res = Anota(r, 1);
        EXPECT_EQ(p.finish(), 1);
        return res;
    }

    // The layout at zoom z is the zoom-1 layout times z within one pixel: the same
    // entries fit, the lines break at the same places, and every printed text and every
    // mark's extent stands at z times its zoom-1 place.
    static void Compara(const Resultado& base, const Resultado& otro, const char* que) {
        SCOPED_TRACE(que);
        EXPECT_EQ(otro.bloque, base.bloque);
        EXPECT_EQ(otro.desbordada, base.desbordada);
        EXPECT_EQ(otro.marcas, base.marcas);
        const double z = otro.zoom / base.zoom;
        const double tol = kTwipsPorPixelPantalla;
        ASSERT_EQ(otro.ini.size(), base.ini.size());
        for (size_t k = 0; k < base.ini.size(); ++k) {
            if (base.ini[k] == engine::MarcaSinExtension) {
                EXPECT_EQ(otro.ini[k], engine::MarcaSinExtension) << "mark " << k;
                continue;
            }
            EXPECT_NEAR(otro.ini[k], base.ini[k] * z, tol) << "mark " << k;
            EXPECT_NEAR(otro.fin[k], base.fin[k] * z, tol) << "mark " << k;
        }
        ASSERT_EQ(otro.textos.size(), base.textos.size());
        for (size_t i = 0; i < base.textos.size(); ++i) {
            ASSERT_EQ(otro.textos[i].texto, base.textos[i].texto) << "piece " << i;
            ASSERT_NEAR(otro.textos[i].x, base.textos[i].x * z, tol) << "piece " << i << " '" << base.textos[i].texto << "'";
            ASSERT_NEAR(otro.textos[i].y, base.textos[i].y * z, tol) << "piece " << i << " '" << base.textos[i].texto << "'";
        }
    }

    static std::string Muestra() {
        std::ifstream f(std::string(SOURCE_DIR) + "/tests/engine/fixtures/sample-page.txt", std::ios::binary);
        std::string t;
        for (char c : std::string(std::istreambuf_iterator<char>(f), {}))
            if (c != '\r' && c != '\n') t += c;
        return t;
    }

    QtPictureHolder holder_;
    QTemporaryDir dir_;
};

}  // namespace

TEST_F(PageLayoutTest, SamplePageBreaksAlikeAtEveryZoomAndOnThePrinter) {
    const std::string texto = Muestra();
    ASSERT_FALSE(texto.empty());
    const Resultado uno = Pantalla(texto, 1.0);
    ASSERT_EQ(uno.marcas, (std::vector<long>{1, 2, 3}));
    EXPECT_EQ(uno.bloque, 3);
    EXPECT_GT(uno.textos.size(), 50u);
    Compara(uno, Pantalla(texto, 0.5), "zoom 0.5");
    Compara(uno, Pantalla(texto, 2.0), "zoom 2");
    Compara(uno, Impresora(texto), "printer");
}

TEST_F(PageLayoutTest, TwicePixelRatioDrawsFinerWithTheSameLayout) {
    const std::string texto = Muestra();
    Compara(Pantalla(texto, 1.0), Pantalla(texto, 1.0, 2.0), "pixel ratio 2");

    ScreenSurface fina(PageSizeForZoom(1.0), 2.0), normal(PageSizeForZoom(1.0));
    EXPECT_EQ(fina.sizePx(), PageSizeForZoom(1.0));
    EXPECT_EQ(fina.width(), normal.width());
    EXPECT_EQ(fina.height(), normal.height());
    for (ScreenSurface* s : {&fina, &normal}) {
        auto& m = engine::Motor();
        m.PaginaPantalla = s;
        m.Zoom = 1;
        double size = 12;
        engine::ComponePagina(texto, size, *s);
    }
    const QImage a = fina.image(), b = normal.image();
    EXPECT_EQ(a.size(), b.size() * 2);
    // Drawn, not enlarged: the fine page has more edge pixels than twice the normal one
    // would give when its pixels were only doubled.
    auto cambios = [](const QImage& img) {
        long n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 1; x < img.width(); ++x) n += img.pixel(x, y) != img.pixel(x - 1, y);
        return n;
    };
    EXPECT_GT(cambios(a), cambios(b) * 2 + cambios(b) / 4);
}

TEST_F(PageLayoutTest, OverflowingPageStopsAtTheSameEntry) {
    // Entries of wrapping text until the page is full.
    std::string texto = "&FS=14:&+BA long worksheet&-B&FS=12:";
    for (int k = 1; k <= 40; ++k) {
        char marca[16];
        std::snprintf(marca, sizeof marca, "#MARK=%03d", k);
        texto += "&LF&LF";
        texto += marca;
        texto += "&+B" + std::to_string(k) + ".&-B Name the compound CH_3-CH_2-CH_2-OH and write the formula of ";
        texto += "iron(III) sulfate, Fe_2(SO_4)_3; the ion Fe^3^+ has lost three electrons";
        for (int i = 0; i < k % 4; ++i) texto += " and one more clause that makes the entry wrap again";
        texto += ".";
    }
    const Resultado uno = Pantalla(texto, 1.0);
    ASSERT_TRUE(uno.desbordada);
    ASSERT_LT(uno.bloque, 0);
    Compara(uno, Pantalla(texto, 0.5), "zoom 0.5");
    Compara(uno, Pantalla(texto, 2.0), "zoom 2");
    Compara(uno, Impresora(texto), "printer");
}

TEST_F(PageLayoutTest, PagesOfEveryKindScaleWithTheZoom) {
    for (const auto& pagina : testing_support::PaginasDeZoom()) {
        SCOPED_TRACE(pagina.nombre);
        const Resultado uno = Pantalla(pagina.texto, 1.0);
        ASSERT_TRUE(uno.desbordada);
        for (double z : {0.5, 0.75, 1.5, 2.0}) Compara(uno, Pantalla(pagina.texto, z), ("zoom " + std::to_string(z)).c_str());
        Compara(uno, Impresora(pagina.texto), "printer");
    }
}
