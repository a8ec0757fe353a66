#include <gtest/gtest.h>

#include <algorithm>

#include "engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;
using testing_support::FakeSurface;
using testing_support::Llamada;

namespace {

constexpr double kMargen = 16 / 25.4 * 1440;
constexpr double kH = FakeSurface::kAlto * 240;   // text height at 12 points
constexpr double kPaso = kH + kH / 5;             // one plain line

std::string Lineas(int n, const std::string& texto = "x") {
    std::string r;
    for (int i = 0; i < n; ++i) r += (i ? "&LF" : "") + texto;
    return r;
}

class PageDriver : public EngineTest {
protected:
    void Compone(const std::string& texto, double size = 12) {
        s.limpia();
        ComponePagina(texto, size, s);
    }
    std::vector<double> YDeTextos() const {
        std::vector<double> r;
        for (const auto& l : s.llamadas)
            if (l.tipo == Llamada::Texto) r.push_back(l.y);
        return r;
    }
};

TEST_F(PageDriver, Outcomes) {
    struct Caso {
        const char* que;
        std::string texto;
        long bloque;
        bool desbordada;
        long marcas;
    } casos[] = {
        {"empty page", "", 0, false, 0},
        {"fits, no marks", Lineas(45), 0, false, 0},
        {"one line too many", Lineas(46), 0, true, 0},
        {"fits with marks", "#MARK=001a&LF#MARK=002b", 2, false, 2},
        {"overflow inside an entry",
         "#MARK=001" + Lineas(20) + "&LF#MARK=002" + Lineas(20) + "&LF#MARK=003" + Lineas(20), -3, true, 3},
        {"overflow on the mark line itself", Lineas(45) + "&LF#MARK=007x", -7, true, 1},
        {"overflow before the first mark", Lineas(60) + "&LF#MARK=001x", 0, true, 0},
        {"text ending in &LF adds a line", Lineas(45) + "&LF", 0, true, 0},
    };
    for (const auto& c : casos) {
        Compone(c.texto);
        const auto& m = Motor();
        EXPECT_EQ(m.BloqueActual, c.bloque) << c.que;
        EXPECT_EQ(m.PaginaDesbordada, c.desbordada) << c.que;
        EXPECT_EQ(m.NumMarcas, c.marcas) << c.que;
    }
}

TEST_F(PageDriver, MarkExtents) {
    Compone("#MARK=001a&LF#MARK=002b&LFc");
    const auto& m = Motor();
    ASSERT_EQ(m.NumMarcas, 2);
    EXPECT_EQ(m.MarcaBloque[0], 1);
    EXPECT_EQ(m.MarcaBloque[1], 2);
    EXPECT_NEAR(m.MarcaIniY[0], kMargen, 1e-6);
    EXPECT_NEAR(m.MarcaIniY[1], kMargen + kPaso, 1e-6);
    EXPECT_NEAR(m.MarcaFinY[0], kMargen + kPaso - kH / 8, 1e-6);
    EXPECT_NEAR(m.MarcaFinY[1], kMargen + 3 * kPaso + kH + kH, 1e-6);
}

TEST_F(PageDriver, MarksOnlyAtLineStarts) {
    Compone("#MARK=001a#MARK=002b");  // a mark inside a line is no entry
    const auto& m = Motor();
    EXPECT_EQ(m.NumMarcas, 1);
    EXPECT_EQ(m.BloqueActual, 1);
    EXPECT_NEAR(m.MarcaIniY[0], kMargen, 1e-6);
    EXPECT_EQ(s.textoImpreso(), "ab");
}

TEST_F(PageDriver, MoreMarksThanATableHoldsAreCountedUpToItsSize) {
    std::string t;
    for (int i = 0; i < 600; ++i) t += (i ? "&LF#MARK=" : "#MARK=") + std::to_string(100 + i % 900).substr(0, 3) + "x";
    double size = 1;  // small text: everything fits
    Motor().AltoPagina = 1e9;
    ComponePagina(t, size, s);
    EXPECT_EQ(Motor().NumMarcas, MaxMarcas);
}

TEST_F(PageDriver, CarriageReturnLineFeedPairsVanish) {
    Compone("a\r\nb&LFc");
    const auto y = YDeTextos();
    ASSERT_EQ(y.size(), 3u);
    EXPECT_EQ(y[0], y[1]);
    EXPECT_NEAR(y[2] - y[0], kPaso, 1e-6);
}

TEST_F(PageDriver, EmptyLinesAdvanceTheText) {
    Compone("a&LF&LFb&LF");
    const auto y = YDeTextos();
    ASSERT_EQ(y.size(), 2u);
    EXPECT_NEAR(y[1] - y[0], 2 * kPaso, 1e-6);
    // The final empty line counts too: the page ends one more step further down.
    Compone("#MARK=001a&LF&LFb&LF");
    EXPECT_NEAR(Motor().MarcaFinY[0], kMargen + 4 * kPaso + kH + kH, 1e-6);
}

TEST_F(PageDriver, WrappedLinesContinueBelow) {
    // 10096 twips of text width hold 82 characters of 122 twips.
    Compone(Lineas(1, std::string(50, 'a') + " " + std::string(50, 'b')));
    const auto y = YDeTextos();
    ASSERT_EQ(y.size(), 101u);
    EXPECT_EQ(y[50], y[0]);          // the blank stays on the first line
    EXPECT_NEAR(y[51] - y[0], kPaso, 1e-6);
    EXPECT_EQ(s.textoImpreso(), std::string(50, 'a') + " " + std::string(50, 'b'));
}

TEST_F(PageDriver, UnbreakableLastElementLeavesNoBlankLine) {
    Compone(std::string(83, 'a') + "&LFz");
    const auto y = YDeTextos();
    ASSERT_EQ(y.size(), 84u);
    EXPECT_NEAR(y.back() - y.front(), kPaso, 1e-6);
}

TEST_F(PageDriver, SizeZeroIsFivePointsWrittenBack) {
    double size = 0;
    ComponePagina("x", size, s);
    EXPECT_DOUBLE_EQ(size, 5);
    EXPECT_DOUBLE_EQ(s.llamadas.back().tamano, 5);

    // At another zoom the replacement follows it; a negative size is replaced too.
    auto& m = Motor();
    m.Zoom = 2;
    FakeSurface grande(796 * 2 * 15, 1125 * 2 * 15);
    m.PaginaPantalla = &grande;
    size = -3;
    ComponePagina("x", size, grande);
    EXPECT_DOUBLE_EQ(size, 10);
    EXPECT_DOUBLE_EQ(grande.llamadas.back().tamano, 10);
}

TEST_F(PageDriver, IndentFromLsan) {
    Compone("&LSAN=10:x&LFy");
    const auto& l = s.llamadas;
    ASSERT_EQ(l.size(), 2u);
    EXPECT_NEAR(Motor().SangriaIzq, 0.73 * 10 / 25.4 * 1440, 1e-9);
    EXPECT_NEAR(l[0].x, kMargen + 413.8582677 + 1, 1e-6);
    EXPECT_NEAR(l[1].x, l[0].x, 1e-9);  // it holds for the following lines
    EXPECT_EQ(s.textoImpreso(), "xy");  // the code itself is not drawn
}

TEST_F(PageDriver, IndentFollowsTheTextSizeAndTheZoom) {
    struct Caso {
        const char* que;
        double zoom, size;
        std::string texto;
        double sangria;
    } casos[] = {
        {"12 points", 1, 12, "&LSAN=10:x", 413.8582677},
        {"24 points: twice as far", 1, 24, "&LSAN=10:x", 2 * 413.8582677},
        {"text made larger by &FS on the line before", 1, 12, "&FS=24:x&LF&LSAN=10:y", 2 * 413.8582677},
        {"zoom 2 with the text grown with it", 2, 24, "&LSAN=10:x", 2 * 413.8582677},
        {"zoom 0.5 with the text shrunk with it", 0.5, 6, "&LSAN=10:x", 0.5 * 413.8582677},
        {"a later code replaces the indent", 1, 12, "&LSAN=10:x&LFb&LSAN=5:", 413.8582677 / 2},
        {"no number", 1, 12, "&LSAN=:x", 0},
    };
    for (const auto& c : casos) {
        auto& m = Motor();
        m.Zoom = c.zoom;
        FakeSurface pagina(796 * c.zoom * 15, 1125 * c.zoom * 15);
        m.PaginaPantalla = &pagina;
        double size = c.size;
        ComponePagina(c.texto, size, pagina);
        EXPECT_NEAR(m.SangriaIzq, c.sangria, 1e-6) << c.que;
        const auto& ultimo = pagina.llamadas.back();
        EXPECT_NEAR(ultimo.x, m.MargenIzq + c.sangria + c.zoom, 1e-6) << c.que;
    }
}

TEST_F(PageDriver, WrapsAtTheHyphenChance) {
    // 60 + 1 + 40 characters do not fit the 82 a line holds: the line breaks at "&_",
    // whose hyphen is drawn at the end of the first part.
    Compone(std::string(60, 'a') + "&_" + std::string(40, 'b'));
    EXPECT_EQ(s.textoImpreso(), std::string(60, 'a') + "-" + std::string(40, 'b'));
    const auto y = YDeTextos();
    ASSERT_EQ(y.size(), 101u);
    EXPECT_EQ(y[60], y[0]);
    EXPECT_NEAR(y[61] - y[0], kPaso, 1e-6);
    // Unbroken, the chance draws nothing.
    Compone("ab&_cd");
    EXPECT_EQ(s.textoImpreso(), "abcd");
}

TEST_F(PageDriver, MarkExtentsFollowTheLineBoxes) {
    // A tall first entry: the second mark's top is the top of its own line, below the
    // whole box of the line before, and the first mark ends h / 8 above it.
    auto& m = Motor();
    Compone("#MARK=001#COC(a#N)(b#COC)");
    const TipoCaja primera = m.Caja(1);
    EXPECT_GT(primera.Ascenso, 0);
    Compone("#MARK=001#COC(a#N)(b#COC)&LF#MARK=002c");
    const TipoCaja segunda = m.Caja(1);
    ASSERT_EQ(m.NumMarcas, 2);
    const double arriba2 = kMargen + primera.Ascenso + primera.Descenso + kH / 5;
    EXPECT_NEAR(m.MarcaIniY[0], kMargen, 1e-6);
    EXPECT_NEAR(m.MarcaIniY[1], arriba2, 1e-6);
    EXPECT_NEAR(m.MarcaFinY[0], arriba2 - kH / 8, 1e-6);
    EXPECT_NEAR(m.MarcaFinY[1], arriba2 + segunda.Ascenso + segunda.Descenso + kH / 5 + segunda.Descenso + kH, 1e-6);
}

TEST_F(PageDriver, AfterAnOverflowOnlyDrawnMarksHaveExtents) {
    auto& m = Motor();
    // The second entry's mark line does not fit: it has no extent (whatever the page
    // before left), and the first entry ends with the last line drawn.
    m.MarcaIniY[1] = 4000;
    m.MarcaFinY[1] = 5000;
    Compone("#MARK=001a&LF" + Lineas(44) + "&LF#MARK=002b");
    EXPECT_EQ(m.BloqueActual, -2);
    EXPECT_EQ(m.NumMarcas, 2);
    EXPECT_NEAR(m.MarcaIniY[0], kMargen, 1e-6);
    EXPECT_NEAR(m.MarcaFinY[0], kMargen + 45 * kPaso, 1e-6);
    EXPECT_EQ(m.MarcaIniY[1], MarcaSinExtension);
    EXPECT_EQ(m.MarcaFinY[1], MarcaSinExtension);
    // An entry cut inside: its mark ends with its last line drawn, not below the page.
    Compone("#MARK=001a&LF#MARK=002b&LF" + Lineas(60));
    EXPECT_EQ(m.BloqueActual, -2);
    EXPECT_NEAR(m.MarcaIniY[1], kMargen + kPaso, 1e-6);
    EXPECT_NEAR(m.MarcaFinY[1], kMargen + 45 * kPaso, 1e-6);
    EXPECT_LE(m.MarcaFinY[1], m.AltoPagina - m.MargenInf);
}

TEST_F(PageDriver, ConstructsBeyondTheTablesGoOnOnTheNextLine) {
    // More constructs than the box table holds in one line: nothing is lost, the line
    // breaks before the construct that finds no room, and nothing overflows.
    struct Caso {
        const char* que;
        std::string construccion;
        int veces;
        char letra;  // printed once by each construct
    } casos[] = {
        {"51 fractions", "#COC(1#N)(f#COC)", 51, 'f'},
        {"70 stacked texts of five boxes", "#TST(s#TS)(#ST1(b#ST1)#ST2(c#ST2)#ST3(d#ST3)#TST)", 70, 's'},
        {"a fraction of fractions beside others", "#COC(#COC(1#N)(f#COC)#N)(#COC(1#N)(f#COC)#COC)", 45, 'f'},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        std::string texto;
        for (int i = 0; i < c.veces; ++i) texto += c.construccion;
        Compone("&FS=4:" + texto + "word");
        EXPECT_FALSE(Motor().PaginaDesbordada);
        const std::string impreso = s.textoImpreso();
        const long esperados = c.veces * static_cast<long>(std::count(c.construccion.begin(), c.construccion.end(), c.letra));
        EXPECT_EQ(std::count(impreso.begin(), impreso.end(), c.letra), esperados);
        EXPECT_EQ(impreso.substr(impreso.size() - 4), "word");
        EXPECT_EQ(impreso.find("ERROR"), std::string::npos);
    }
}

TEST_F(PageDriver, GeometryByZoomAndSurface) {
    auto& m = Motor();
    m.Zoom = 2;
    FakeSurface grande(796 * 2 * 15, 1125 * 2 * 15);
    m.PaginaPantalla = &grande;
    double size = 24;
    ComponePagina("x", size, grande);
    EXPECT_NEAR(m.AnchoPagina, 2 * (11940 - 30), 1e-9);
    EXPECT_NEAR(m.MargenIzq, 2 * kMargen, 1e-9);

    // The printer is laid out as the screen page at zoom 1.
    m.Zoom = 1;
    FakeSurface impresora(11940, 16875, true);
    m.Impresora = &impresora;
    size = 12;
    ComponePagina("x", size, impresora);
    EXPECT_NEAR(m.AnchoPagina, 11910, 1e-9);
    EXPECT_NEAR(m.MargenSup, kMargen, 1e-9);

    // With no printer installed, another surface keeps the previous page.
    m.NumImpresoras = 0;
    FakeSurface otra(100, 100, true);
    ComponePagina("x", size, otra);
    EXPECT_NEAR(m.AnchoPagina, 11910, 1e-9);
}

TEST_F(PageDriver, SameBreaksAtEveryZoom) {
    std::string texto;
    for (int i = 0; i < 30; ++i)
        texto += "#MARK=" + std::to_string(100 + i) + "Item " + std::to_string(i) + " H_2SO_4 &alfa &SP=50:" +
                 std::string(static_cast<size_t>(40 + i * 3), 'w') + " end&LF";
    std::vector<long> resultados;
    for (double zoom : {0.5, 1.0, 2.0}) {
        auto& m = Motor();
        m.Zoom = zoom;
        FakeSurface pagina(796 * zoom * 15, 1125 * zoom * 15);
        m.PaginaPantalla = &pagina;
        double size = 12 * zoom;
        ComponePagina(texto, size, pagina);
        resultados.push_back(m.BloqueActual);
    }
    EXPECT_LT(resultados[0], 0);
    EXPECT_EQ(resultados[0], resultados[1]);
    EXPECT_EQ(resultados[1], resultados[2]);
}

}  // namespace
