#include <gtest/gtest.h>

#include "engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;
using testing_support::FakeSurface;
using testing_support::Llamada;

namespace {

struct Impreso {
    std::string texto, fuente;
    double tamano;
};

std::vector<Impreso> Impresos(const FakeSurface& s) {
    std::vector<Impreso> r;
    for (const auto& l : s.llamadas)
        if (l.tipo == Llamada::Texto) r.push_back({l.texto, l.fuente, l.tamano});
    return r;
}

std::string Une(const std::vector<Impreso>& v) {
    std::string r;
    for (const auto& i : v) r += "[" + i.texto + "|" + i.fuente.substr(0, 2) + "|" + std::to_string(static_cast<int>(i.tamano)) + "]";
    return r;
}

TEST_F(EngineTest, RecognitionOfElements) {
    struct Caso {
        std::string markup, esperado;
    } casos[] = {
        {"&pix", "[p|Sy|12][x|Ti|12]"},
        {"&PIC", "[\xAA|Sy|12]"},
        {"&Pi", "[P|Sy|12]"},
        {"&vacio", "[\xC6|Sy|12]"},
        {"&union", "[U|MT|12]"},
        {"H_2O", "[H|Ti|12][2|Ti|8][O|Ti|12]"},
        {"x^^y", "[x|Ti|12][^|Ti|12][y|Ti|12]"},
        {"a__b", "[a|Ti|12][_|Ti|12][b|Ti|12]"},
        {"##1", "[#|Ti|12][1|Ti|12]"},
        {"&E-12", "[\xD7" "10|Ti|12][\x96" "12|Ti|8]"},
        {"&E+3", "[\xD7" "10|Ti|12][3|Ti|8]"},
        {"&Eab", "[\xD7" "10|Ti|12][|Ti|8][a|Ti|12][b|Ti|12]"},
        {"a-b", "[a|Ti|12][\x96|Ti|12][b|Ti|12]"},
        {"a&_b", "[a|Ti|12][b|Ti|12]"},   // a break chance inside draws nothing
        {"a&_", "[a|Ti|12][-|Ti|12]"},     // at the end it draws the hyphen
        {"#XYZ1", "[X|Ti|12][Y|Ti|12][Z|Ti|12][1|Ti|12]"},  // a lone "#" is dropped
        {"&Zq", "[Z|Ti|12][q|Ti|12]"},
        {"a&&b", "[a|Ti|12][&|Ti|12][b|Ti|12]"},
        {"a& b", "[a|Ti|12][ |Ti|12][b|Ti|12]"},
        {"&FN=Arial:&alfab", "[a|Sy|12][b|Ar|12]"},
        {"&FS=24:a&FS=6:b", "[a|Ti|24][b|Ti|6]"},
        {"&FS=0:a", "[a|Ti|1]"},            // sizes are kept sane
        {"&FS=99999:a", "[a|Ti|400]"},
        {"ab&FS=20", "[a|Ti|12][b|Ti|12]"}, // a value code without ":" ends the text
    };
    for (const auto& c : casos) {
        s.limpia();
        s.setFontName("Times New Roman");
        s.setFontSize(12);
        Dibuja(c.markup);
        EXPECT_EQ(Une(Impresos(s)), c.esperado) << c.markup;
    }
}

TEST_F(EngineTest, UnbalancedConstructDrawsRedError) {
    Dibuja("a#COC(b");
    bool rojo = false;
    for (const auto& l : s.llamadas)
        if (l.tipo == Llamada::Texto && l.texto.find('*') != std::string::npos) rojo = rojo || l.color == 255;
    EXPECT_NE(s.textoImpreso().find("*ERROR*"), std::string::npos);
    EXPECT_TRUE(rojo);
    EXPECT_EQ(s.foreColor(), 0u);  // black again afterwards
}

TEST_F(EngineTest, DigitsAndSignsStayUprightInItalics) {
    Dibuja("&+Ix2+");
    const auto& l = s.llamadas;
    ASSERT_EQ(l.size(), 3u);
    EXPECT_TRUE(l[0].cursiva);
    EXPECT_FALSE(l[1].cursiva);
    EXPECT_FALSE(l[2].cursiva);
    EXPECT_TRUE(s.fontItalic());
}

TEST_F(EngineTest, BoxesOfPlainText) {
    const TipoCaja vacia = Mide("");
    EXPECT_DOUBLE_EQ(vacia.Ancho, 0);
    EXPECT_DOUBLE_EQ(vacia.Ascenso, 0);
    EXPECT_DOUBLE_EQ(vacia.Eje, 0.574 * h);
    EXPECT_DOUBLE_EQ(vacia.Descenso, h);

    EXPECT_DOUBLE_EQ(Mide("ab").Ancho, 2 * 120 + 4);        // one twip each side of each character
    EXPECT_DOUBLE_EQ(Mide("+").Ancho, 120 + 0.08 * h);
    EXPECT_DOUBLE_EQ(Mide("H_2").Descenso, 1.1 * h);        // a subscript deepens the box
    EXPECT_DOUBLE_EQ(Mide("H^2").Descenso, h);
}

TEST_F(EngineTest, SignShiftsBySizeClass) {
    // 12 points on the fake is h = 276 twips: size class 2.
    Dibuja("+", 0, 0);
    EXPECT_NEAR(s.llamadas[0].y, 0.070 * h, 1e-6);
    EXPECT_NEAR(s.llamadas[0].x, 0.04 * h, 1e-9);
    s.limpia();
    s.setFontSize(4);  // h = 92: class 1
    Dibuja("-", 0, 0);
    EXPECT_NEAR(s.llamadas[0].y, -0.012 * 92, 1e-6);
}

TEST_F(EngineTest, BondsDrawLines) {
    Dibuja("C&=C", 0, 0);
    int lineas = 0;
    for (const auto& l : s.llamadas) lineas += l.tipo == Llamada::Linea;
    EXPECT_EQ(lineas, 2);
    s.limpia();
    Dibuja("C&#C", 0, 0);
    lineas = 0;
    for (const auto& l : s.llamadas) lineas += l.tipo == Llamada::Linea;
    EXPECT_EQ(lineas, 3);
}

TEST_F(EngineTest, WrapsAtBlankAtBreakChanceOrAfterElement) {
    auto& m = Motor();
    m.AnchoPagina = 907.0866 * 2 + 124 * 10;  // room for ten characters
    std::string ajuste;
    Mide("abcd efghijkl", &ajuste);
    EXPECT_EQ(ajuste, "abcd ");
    Mide("abcd&_efghijkl", &ajuste);
    EXPECT_EQ(ajuste, "abcd&_");
    Mide("abcdefghijklmn", &ajuste);
    EXPECT_EQ(ajuste, "abcdefghijk");   // the character that made it too wide
    Mide("abcdefgh", &ajuste);
    EXPECT_EQ(ajuste, "");
}

TEST_F(EngineTest, TabStopRestartsWidth) {
    auto& m = Motor();
    const double util = m.AnchoPagina - m.MargenIzq - m.MargenDer;
    EXPECT_DOUBLE_EQ(Mide("abc&SP=50:d").Ancho, util / 2 + 122);
}

TEST_F(EngineTest, FilledRectangleTakesNoWidth) {
    Motor().ColorFondo = 0;
    Dibuja("&BC=Rojo:&FF=REC,20,5.5:x", 500, 600);
    const auto& l = s.llamadas;
    ASSERT_EQ(l[0].tipo, Llamada::CajaLlena);
    EXPECT_EQ(l[0].color, 255u);
    EXPECT_NEAR(l[0].x2 - l[0].x, 20 / 25.4 * 1440, 1e-6);
    EXPECT_NEAR(l[1].x, 501, 1e-9);  // the text starts where the rectangle did
    s.limpia();
    Dibuja("&FF=REC,0,0:&FF=ELL,3,3:&FF=REC:", 500, 600);
    ASSERT_EQ(s.llamadas.size(), 2u);
    EXPECT_DOUBLE_EQ(s.llamadas[0].x, 0);
    EXPECT_DOUBLE_EQ(s.llamadas[0].x2, s.width());
    EXPECT_DOUBLE_EQ(s.llamadas[0].y2, s.height());
    EXPECT_DOUBLE_EQ(s.llamadas[1].x2, s.width());  // "&FF=REC:" without sizes reads them as 0
}

TEST_F(EngineTest, LimitsNeverOverrun) {
    // Far more constructs than a line holds, and nesting far deeper than the engine goes.
    std::string muchos;
    for (int i = 0; i < 300; ++i) muchos += "#TST(a#T)(b#TST)";
    std::string hondo;
    for (int i = 0; i < 2000; ++i) hondo += "#COC(";
    hondo += "x";
    for (int i = 0; i < 2000; ++i) hondo += "#COC)";
    Motor().AnchoPagina = 1e9;  // no wrapping: the whole text is drawn
    for (const std::string& t : {muchos, hondo}) {
        Mide(t);
        const long medidas = Motor().NumCaja;
        Dibuja(t);
        EXPECT_EQ(Motor().NumCaja, medidas);
    }
}

}  // namespace
