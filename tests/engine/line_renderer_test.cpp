#include <gtest/gtest.h>

#include <algorithm>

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
    Dibuja("&FF=REC,0,0:&FF=ELL,3,3:", 500, 600);
    ASSERT_EQ(s.llamadas.size(), 1u);
    EXPECT_DOUBLE_EQ(s.llamadas[0].x, 0);
    EXPECT_DOUBLE_EQ(s.llamadas[0].x2, s.width());
    EXPECT_DOUBLE_EQ(s.llamadas[0].y2, s.height());
    // Sizes left out are no sizes: such a rectangle would paint over the whole page.
    for (const char* t : {"&FF=REC:x", "&FF=REC,20:x", "&FF=REC,,:x", "&FF=REC,20,:x", "&FF=REC,,5:x", "&FF=:x"}) {
        s.limpia();
        Dibuja(t, 500, 600);
        ASSERT_EQ(s.llamadas.size(), 1u) << t;
        EXPECT_EQ(s.llamadas[0].tipo, Llamada::Texto) << t;
    }

    // One size 0: that side spans the surface from its edge, the other starts at the pen.
    s.limpia();
    Dibuja("&FF=REC,0,5:", 500, 600);
    ASSERT_EQ(s.llamadas.size(), 1u);
    EXPECT_DOUBLE_EQ(s.llamadas[0].x, 0);
    EXPECT_DOUBLE_EQ(s.llamadas[0].x2, s.width());
    EXPECT_DOUBLE_EQ(s.llamadas[0].y, 600);
    EXPECT_NEAR(s.llamadas[0].y2, 600 + 5 / 25.4 * 1440, 1e-9);

    // On the printer, sizes 0 are the printer's own page.
    FakeSurface impresora(11000, 16000, true);
    auto& m = Motor();
    m.Impresora = &impresora;
    m.NumCaja = 1;
    m.PasoDibujo = 1;
    m.Profundidad = 0;
    impresora.setCurrentX(500);
    impresora.setCurrentY(600);
    std::string a;
    EscribeLinea("&FF=REC,0,0:", impresora, a);
    ASSERT_EQ(impresora.llamadas.size(), 1u);
    EXPECT_DOUBLE_EQ(impresora.llamadas[0].x2 - impresora.llamadas[0].x, 11000);
    EXPECT_DOUBLE_EQ(impresora.llamadas[0].y2 - impresora.llamadas[0].y, 16000);
    EXPECT_DOUBLE_EQ(impresora.currentX(), 500);  // the pen is put back
    m.Impresora = nullptr;
}

// Where each small text goes: subscripts lowered by TextHeight("9") / 1.4 of the reduced
// font, superscripts and the exponent of "&E" with their top at the text's top; digits
// upright inside italics, letters keep the style; italic comes back afterwards.
TEST_F(EngineTest, ScriptsAndPowersOfTen) {
    const double bajada = FakeSurface::kAlto * 160 / 1.4;  // "9" at 8 points
    struct Trazo {
        std::string texto;
        double tamano, dy;
        bool cursiva;
    };
    struct Caso {
        std::string markup;
        std::vector<Trazo> esperado;
    } casos[] = {
        {"x_2", {{"x", 12, 0, false}, {"2", 8, bajada, false}}},
        {"x^2", {{"x", 12, 0, false}, {"2", 8, 0, false}}},
        {"&+Ix_2", {{"x", 12, 0, true}, {"2", 8, bajada, false}}},
        {"&+Ix_a", {{"x", 12, 0, true}, {"a", 8, bajada, true}}},
        {"&+Ix^n", {{"x", 12, 0, true}, {"n", 8, 0, true}}},
        {"&+I&E-12x", {{"\xD7" "10", 12, 0, false}, {"\x96" "12", 8, 0, false}, {"x", 12, 0, true}}},
        {"&FS=24:&E5", {{"\xD7" "10", 24, 0, false}, {"5", 16, 0, false}}},
    };
    for (const auto& c : casos) {
        s.limpia();
        s.setFontItalic(false);
        Dibuja(c.markup, 1000, 2000);
        std::vector<Trazo> impresos;
        for (const auto& l : s.llamadas)
            if (l.tipo == Llamada::Texto && !l.texto.empty()) impresos.push_back({l.texto, l.tamano, l.y, l.cursiva});
        ASSERT_EQ(impresos.size(), c.esperado.size()) << c.markup;
        // The line keeps its baseline: what follows "&FS=24:" starts 0.9 x 240 twips higher.
        const double arriba = c.markup.rfind("&FS=24:", 0) == 0 ? 2000 - 0.9 * 240 : 2000;
        for (size_t k = 0; k < impresos.size(); ++k) {
            EXPECT_EQ(impresos[k].texto, c.esperado[k].texto) << c.markup;
            EXPECT_DOUBLE_EQ(impresos[k].tamano, c.esperado[k].tamano) << c.markup << " " << k;
            EXPECT_NEAR(impresos[k].dy, arriba + c.esperado[k].dy, 1e-9) << c.markup << " " << k;
            EXPECT_EQ(impresos[k].cursiva, c.esperado[k].cursiva) << c.markup << " " << k;
        }
        EXPECT_DOUBLE_EQ(s.fontSize(), c.markup.rfind("&FS=24:", 0) == 0 ? 24 : 12) << c.markup;
    }
}

TEST_F(EngineTest, LargerSizeKeepsTheBaselineAndTheEntryHeight) {
    // "&FS" mid-text: the larger text rises above the origin; the box keeps the height
    // of the run measured on entry and takes the axis of the font in force.
    const double h24 = 2 * h;
    const TipoCaja c = Mide("a&FS=24:b");
    EXPECT_DOUBLE_EQ(c.Ancho, 122 + 242);
    EXPECT_NEAR(c.Eje, 0.574 * h24, 1e-9);
    EXPECT_NEAR(c.Ascenso, 0.574 * h - 0.574 * h24, 1e-9);
    EXPECT_NEAR(c.Ascenso + c.Descenso, h, 1e-9);
    s.limpia();
    s.setFontSize(12);
    Dibuja("a&FS=24:b&FN=Arial:c", 1000, 2000);
    ASSERT_EQ(s.llamadas.size(), 3u);
    EXPECT_DOUBLE_EQ(s.llamadas[0].y, 2000);
    EXPECT_DOUBLE_EQ(s.llamadas[1].y, 2000 + 0.9 * 240 - 0.9 * 480);
    EXPECT_DOUBLE_EQ(s.llamadas[2].y, s.llamadas[1].y);   // a new font name stays on it
    EXPECT_EQ(s.llamadas[2].fuente, "Arial");
    EXPECT_DOUBLE_EQ(s.llamadas[2].tamano, 24);
}

// Constructs of the line: fractions, script pairs, text arrows, row blocks and chemical
// equations are drawn with their axis on the text's axis, every other construct at the
// pen; the pen then stands after the construct's box on the Y it had before.
TEST_F(EngineTest, ConstructsAlignedOnTheAxisOrDrawnAtThePen) {
    struct Caso {
        std::string bloque;
        bool eje;
    } casos[] = {
        {"#COC(1#N)(2#COC)", true},
        {"#DDL(1#L)(2#DDL)", true},
        {"#SPB(L1#T)(2#SPB)", true},
        {"#ATX(1#T)(2#ATX)", true},
        {"#RWS(L#RW1(ab#RW1)#RW2(c#RW2)#RWS)", true},
        {"#CEQ(1'A + B = C'#CEQ)", true},
        {"#SQR(x#SQR)", false},
        {"#RAD(#RI(3#RI)x#RAD)", false},
        {"#REC(x#REC)", false},
        {"#VEC(x#VEC)", false},
        {"#INT(x#INT)", false},
        {"#UDB(CSS#UDB)", false},
        {"#A6V(#A6V)", false},
        {"#BCH(#BCH)", false},
        {"#NES(|x|#NES)", false},
        {"#POT(x#PB)(2#POT)", false},
        {"#EXP(x#EXP)", false},
        {"#TST(x#TS)(#ST1(y#ST1)#TST)", false},
    };
    auto& m = Motor();
    m.AnchoPagina = 1e9;
    for (const auto& c : casos) {
        // After "&FS=24:" the pen stands 216 twips above the text's origin, so neither
        // rule can pass for the other.
        const std::string texto = "a&FS=24:" + c.bloque + "b";
        s.limpia();
        s.setFontSize(12);
        Dibuja(texto, 1000, 2000);
        const TipoCaja& caja = m.Caja(2);
        const double pluma = 2000 + 0.9 * 240 - 0.9 * 480;
        const double esperada = c.eje ? 2000 + 0.574 * 2 * h - caja.Eje : pluma;
        EXPECT_NEAR(caja.YInicio, esperada, 1e-6) << c.bloque;
        EXPECT_NEAR(caja.XInicio, 1000 + 122 + caja.DesplX, 1e-6) << c.bloque;
        const auto& ultimo = s.llamadas.back();
        ASSERT_EQ(ultimo.texto, "b") << c.bloque;
        EXPECT_NEAR(ultimo.x, 1000 + 122 + caja.DesplX + caja.Ancho + 1, 1e-6) << c.bloque;
        EXPECT_NEAR(ultimo.y, pluma, 1e-6) << c.bloque;
        EXPECT_EQ(ultimo.fuente, "Times New Roman") << c.bloque;
        EXPECT_DOUBLE_EQ(ultimo.tamano, 24) << c.bloque;
    }
}

TEST_F(EngineTest, WrapTestComesBeforeTheBreakChance) {
    auto& m = Motor();
    m.AnchoPagina = 907.0866 * 2 + 122 * 10;  // room for exactly ten characters
    struct Caso {
        std::string texto, ajuste;
        double sangria = 0;
    } casos[] = {
        {"abcdefghij", ""},
        {"abcd efghi jkl", "abcd "},          // the blank that overflows is no break chance
        {"abcdefghij klm", "abcdefghij "},    // ... and with none before, it ends the part
        {"ab&_cdefghij", "ab&_"},
        {"ab cdef& ghij", "ab "},             // "& " is no break chance
        {"abcdefgh#COC(123#N)(4#COC)z", "abcdefgh#COC(123#N)(4#COC)"},  // a whole construct
        {"abc def", "abc ", 122 * 4},         // the indent takes room from the line
    };
    for (const auto& c : casos) {
        m.SangriaIzq = c.sangria;
        std::string ajuste = "stale";
        Mide(c.texto, &ajuste);
        EXPECT_EQ(ajuste, c.ajuste) << c.texto;
    }
    m.SangriaIzq = 0;
}

TEST_F(EngineTest, TabStopInBothPasses) {
    auto& m = Motor();
    const double util = m.AnchoPagina - m.MargenIzq - m.MargenDer;
    // A construct before the tab stop no longer adds width, but still adds height.
    const TipoCaja fraccion = Mide("#COC(1#N)(2#COC)");
    const TipoCaja c = Mide("#COC(1#N)(2#COC)&SP=50:d");
    EXPECT_DOUBLE_EQ(c.Ancho, util / 2 + 122);
    EXPECT_DOUBLE_EQ(c.Ascenso, fraccion.Ascenso);
    EXPECT_DOUBLE_EQ(c.Descenso, fraccion.Descenso);
    s.limpia();
    Dibuja("ab&SP=25:c", 1000, 2000);
    ASSERT_EQ(s.llamadas.size(), 3u);
    EXPECT_NEAR(s.llamadas[2].x, 1000 + util / 4 + 1, 1e-9);
}

TEST_F(EngineTest, InlineDrawingsOfBondsAndEquilibrium) {
    auto& m = Motor();
    m.Zoom = 2;
    s.setFontSize(24);  // h = 552
    const double H = 2 * h, Z = 2;
    struct Linea {
        double x1, y1, x2, y2;
    };
    struct Caso {
        std::string codigo;
        std::vector<Linea> lineas;
        double ancho;
    } casos[] = {
        {"&=", {{20 * Z, 0.351 * H, 150 * Z, 0.351 * H}, {20 * Z, 0.588 * H, 150 * Z, 0.588 * H}}, 3 * 240},
        {"&#",
         {{20 * Z, 0.3 * H, 150 * Z, 0.3 * H}, {20 * Z, 0.48 * H, 150 * Z, 0.48 * H}, {20 * Z, 0.66 * H, 150 * Z, 0.66 * H}},
         3 * 240},
        {"&Q",
         {{0, H / 2.5, 240 * Z, H / 2.5},
          {240 * Z, H / 2.5, 180 * Z, H / 2.5 - 50 * Z},
          {0, H / 1.7, 240 * Z, H / 1.7},
          {0, H / 1.7, 60 * Z, H / 1.7 + 50 * Z}},
         4 * 240},
    };
    for (const auto& c : casos) {
        EXPECT_DOUBLE_EQ(Mide(c.codigo).Ancho, c.ancho) << c.codigo;
        s.limpia();
        s.setForeColor(0xFF0000);
        Dibuja(c.codigo + "x", 1000, 2000);
        ASSERT_EQ(s.llamadas.size(), c.lineas.size() + 1) << c.codigo;
        for (size_t k = 0; k < c.lineas.size(); ++k) {
            const auto& l = s.llamadas[k];
            EXPECT_EQ(l.tipo, Llamada::Linea);
            EXPECT_NEAR(l.x, 1000 + c.lineas[k].x1, 1e-9) << c.codigo << k;
            EXPECT_NEAR(l.y, 2000 + c.lineas[k].y1, 1e-9) << c.codigo << k;
            EXPECT_NEAR(l.x2, 1000 + c.lineas[k].x2, 1e-9) << c.codigo << k;
            EXPECT_NEAR(l.y2, 2000 + c.lineas[k].y2, 1e-9) << c.codigo << k;
            EXPECT_EQ(l.color, 0xFF0000u);
            EXPECT_EQ(l.grosor, 2);  // 0.05 h = 27.6 twips: two screen pixels
        }
        // The pen goes on after the code's width, on the text's line.
        EXPECT_NEAR(s.llamadas.back().x, 1000 + c.ancho + Z, 1e-9) << c.codigo;
        EXPECT_NEAR(s.llamadas.back().y, 2000, 1e-9) << c.codigo;
    }
}

TEST_F(EngineTest, ColourCodesByPass) {
    auto& m = Motor();
    m.ColorTrazo = 0;
    m.ColorFondo = 0xFFFFFF;
    s.setForeColor(0);
    Mide("&FC=Rojo:&BC=Azul:&LC=Verde:x");
    EXPECT_EQ(s.foreColor(), 0u);            // fore and background colours: draw pass only
    EXPECT_EQ(m.ColorFondo, 0xFFFFFFu);
    EXPECT_EQ(m.ColorTrazo, platform::Rgb(0, 255, 0));  // the line colour in both
    m.ColorTrazo = 0;
    Dibuja("&FC=Rojo:&BC=Azul:&LC=Verde:x");
    EXPECT_EQ(s.llamadas.back().color, 255u);
    EXPECT_EQ(m.ColorFondo, platform::Rgb(0, 0, 255));
    EXPECT_EQ(m.ColorTrazo, platform::Rgb(0, 255, 0));
    s.setForeColor(0);
}

TEST_F(EngineTest, FullBoxTableBreaksTheLineBeforeTheConstruct) {
    // Forty-five constructs of five boxes each need more boxes than a line has: the line
    // breaks before the first construct that finds the table full, and the next piece
    // goes on from there; both passes hand out the same boxes.
    const std::string apilado = "#TST(a#TS)(#ST1(b#ST1)#ST2(c#ST2)#ST3(d#ST3)#TST)";
    ASSERT_EQ((Mide(apilado), Motor().NumCaja), 1 + 5);
    std::string texto;
    for (int i = 0; i < 45; ++i) texto += apilado;
    texto += "z";
    Motor().AnchoPagina = 1e9;
    std::string ajuste;
    Mide(texto, &ajuste);
    const long medidas = Motor().NumCaja;
    EXPECT_LE(medidas, MaxCajas);
    const size_t enPrimera = (MaxCajas - 1) / 5;
    EXPECT_EQ(ajuste, texto.substr(0, enPrimera * apilado.size()));
    s.limpia();
    Dibuja(ajuste);
    EXPECT_EQ(Motor().NumCaja, medidas);
    std::string impreso = s.textoImpreso();
    EXPECT_EQ(std::count(impreso.begin(), impreso.end(), 'a'), static_cast<long>(enPrimera));

    const std::string resto = texto.substr(ajuste.size());
    Mide(resto, &ajuste);
    EXPECT_EQ(ajuste, "");
    s.limpia();
    Dibuja(resto);
    impreso = s.textoImpreso();
    EXPECT_EQ(std::count(impreso.begin(), impreso.end(), 'a'), static_cast<long>(45 - enPrimera));
    EXPECT_EQ(impreso.back(), 'z');
}

TEST_F(EngineTest, ConstructAloneTooBigForTheBoxTableShowsTheError) {
    // Rows of stacked texts inside one row block: more boxes than a line has, with
    // nothing before it to break at.
    std::string filas = "#RWS(L";
    for (int k = 1; k <= 9; ++k) {
        filas += "#RW" + std::to_string(k) + "(";
        for (int i = 0; i < 6; ++i) filas += "#TST(a#TS)(#ST1(b#ST1)#ST2(c#ST2)#ST3(d#ST3)#TST)";
        filas += "#RW" + std::to_string(k) + ")";
    }
    filas += "#RWS)";
    Motor().AnchoPagina = 1e9;
    for (const std::string& texto : {filas + "z", "&+B" + filas + "z"}) {
        SCOPED_TRACE(texto.substr(0, 3));
        std::string ajuste;
        Mide(texto, &ajuste);
        EXPECT_EQ(ajuste, "");
        const long medidas = Motor().NumCaja;
        EXPECT_EQ(medidas, 1 + 2 + 0) << "the error's box and its text";
        s.limpia();
        s.setFontBold(false);
        Dibuja(texto);
        EXPECT_EQ(Motor().NumCaja, medidas);
        EXPECT_EQ(s.textoImpreso(), "*ERROR*z");
    }
}

TEST_F(EngineTest, LimitsNeverOverrun) {
    // Far more constructs than a line holds, and nesting far deeper than the engine goes.
    std::string muchos;
    for (int i = 0; i < 300; ++i) muchos += "#TST(a#T)(b#TST)";
    std::string hondo;
    for (int i = 0; i < 2000; ++i) hondo += "#COC(";
    hondo += "x";
    for (int i = 0; i < 2000; ++i) hondo += "#COC)";
    Motor().AnchoPagina = 1e9;  // no wrapping: only the box table cuts the line
    for (std::string t : {muchos, hondo}) {
        while (!t.empty()) {
            std::string ajuste;
            Mide(t, &ajuste);
            const long medidas = Motor().NumCaja;
            EXPECT_LE(medidas, MaxCajas);
            Dibuja(ajuste.empty() ? t : ajuste);
            EXPECT_EQ(Motor().NumCaja, medidas);
            t = ajuste.empty() ? std::string() : t.substr(ajuste.size());
        }
    }
}

}  // namespace

namespace {

// Every opener without its closer shows the red "*ERROR*" and then black text; none
// reads the start of the error text as its own letters or parts.
TEST_F(EngineTest, EveryUnmatchedOpenerShowsTheRedError) {
    const char* abridores[] = {"#RAD(", "#SQR(", "#CUR(", "#TDX(", "#TDU(", "#TDD(", "#REC(", "#VEC(", "#VED(",
                               "#SEG(", "#UDL(", "#SED(", "#AND(", "#ARC(", "#DOL(", "#INT(", "#IMG(", "#UDB(",
                               "#BCV(", "#BCH(", "#A3V(", "#A6L(", "#A9D(", "#NES(", "#POT(", "#EXP(", "#COC(",
                               "#DDL(", "#SPB(", "#ATX(", "#TST(", "#RWS(", "#CEQ("};
    for (const char* abre : abridores) {
        // The walk goes on after as many characters as the error markup has.
        const std::string texto = std::string("a") + abre + std::string(31, 'z') + "bc";
        s.limpia();
        Dibuja(texto);
        EXPECT_EQ(s.textoImpreso(), "a*ERROR*bc") << abre;
        for (const auto& l : s.llamadas) {
            if (l.tipo != Llamada::Texto) continue;
            const bool error = std::string("*ERROR").find(l.texto) != std::string::npos;
            EXPECT_EQ(l.color, error ? platform::Rgb(255, 0, 0) : 0u) << abre << " '" << l.texto << "'";
        }
        EXPECT_EQ(s.foreColor(), 0u) << abre;
    }
}

}  // namespace
