// Delimiters, stacked texts, fractions, text arrows, script pairs, vertical branches,
// integral and powers: box geometry over the fake surface, drawn geometry, and the
// agreement of the measure and draw passes over random nestings.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/constructs/common.h"
#include "engine/constructs/constructs.h"
#include "engine/engine.h"
#include "support/fake_surface.h"

namespace {

using engine::Motor;
using engine::TipoCaja;
using testing_support::FakeSurface;
using testing_support::Llamada;

using Renderizador = std::function<void(std::string_view, engine::Surface&)>;

// Fake surface at 12 pt: h = TextHeight("Hp") = 276 twips, a character 120 twips wide,
// a plain text character measured 122 (one twip of gap on each side).
constexpr double kH = 276;
constexpr double kCar = 122;

class ConstructosA : public ::testing::Test {
protected:
    void SetUp() override {
        engine::InicializaSimbolosNumero();
        engine::InicializaSimbolos();
        auto& m = Motor();
        m.AnchoPagina = 1e7;
        m.MargenIzq = m.MargenDer = 0;
        m.SangriaIzq = 0;
        m.Zoom = 1.0;
        m.PaginaPantalla = &s;
        m.Impresora = nullptr;
        m.PantallaTwipsPorPixelX = m.PantallaTwipsPorPixelY = 15;
        m.NivelIndice = m.NivelFraccion = 0;
        m.Profundidad = 0;
        s.setFontName("Times New Roman");
        s.setFontSize(12);
    }

    // Measure pass of one construct whose own box is element 1.
    TipoCaja Mide(const Renderizador& r, std::string bloque, engine::Surface* sup = nullptr) {
        auto& m = Motor();
        m.PasoDibujo = 0;
        m.NumCaja = 1;
        r(bloque, sup ? *sup : s);
        cajasMedidas = m.NumCaja;
        return m.Caja(1);
    }

    // Draw pass of the same construct at (x, y), after its measure pass.
    void Dibuja(const Renderizador& r, std::string bloque, double x = 1000, double y = 2000,
                FakeSurface* sup = nullptr) {
        FakeSurface& f = sup ? *sup : s;
        auto& m = Motor();
        m.PasoDibujo = 1;
        m.NumCaja = 1;
        f.limpia();
        f.setCurrentX(x);
        f.setCurrentY(y);
        r(bloque, f);
        cajasDibujadas = m.NumCaja;
    }

    std::vector<Llamada> Lineas(const FakeSurface& f) const {
        std::vector<Llamada> r;
        for (const auto& l : f.llamadas)
            if (l.tipo == Llamada::Linea) r.push_back(l);
        return r;
    }
    std::vector<Llamada> Textos(const FakeSurface& f) const {
        std::vector<Llamada> r;
        for (const auto& l : f.llamadas)
            if (l.tipo == Llamada::Texto) r.push_back(l);
        return r;
    }
    // The first printed call of a text.
    Llamada Impreso(const std::string& t) const {
        for (const auto& l : s.llamadas)
            if (l.tipo == Llamada::Texto && l.texto == t) return l;
        ADD_FAILURE() << "not printed: " << t;
        return Llamada{Llamada::Texto};
    }

    FakeSurface s;
    long cajasMedidas = 0, cajasDibujadas = 0;
};

void ExpectCaja(const TipoCaja& c, double despl, double ancho, double asc, double eje, double desc) {
    EXPECT_NEAR(c.DesplX, despl, 1e-6);
    EXPECT_NEAR(c.Ancho, ancho, 1e-6);
    EXPECT_NEAR(c.Ascenso, asc, 1e-6);
    EXPECT_NEAR(c.Eje, eje, 1e-6);
    EXPECT_NEAR(c.Descenso, desc, 1e-6);
}

const Renderizador kCociente = engine::DibujaCociente;
const Renderizador kApilado = engine::DibujaTextoApilado;
const Renderizador kFlecha = engine::DibujaFlechaTexto;
const Renderizador kSuperSub = engine::DibujaSuperSub;
const Renderizador kRama = engine::DibujaRamaVertical;
const Renderizador kIntegral = engine::DibujaIntegral;
const Renderizador kPotencia = engine::DibujaPotencia;
const Renderizador kDelimitadores = [](std::string_view b, engine::Surface& s) {
    std::string ajuste;
    engine::DibujaDelimitadores(b, s, ajuste);
};

// ---------------------------------------------------------------- fractions

TEST_F(ConstructosA, FraccionCentraElTextoEstrechoYTrazaLaBarra) {
    const std::string b = "#COC(ab#N)(abcd#COC)";
    const double M = 0.09 * kH;  // 24.84; T and the gaps stay at their 15-twip floor
    const TipoCaja c = Mide(kCociente, b);
    ExpectCaja(c, 0, 2 * M + 4 * kCar, 0, kH + 15 + 7.5, kH + 15 + 15 + 15 + kH);
    EXPECT_EQ(c.TextoCaja, b);
    EXPECT_EQ(Motor().NivelFraccion, 0);

    Dibuja(kCociente, b);
    EXPECT_EQ(cajasDibujadas, cajasMedidas);
    const double desp = (4 * kCar - 2 * kCar) / 2;
    EXPECT_NEAR(Impreso("a").x, 1000 + desp + M + 1, 1e-6);
    EXPECT_NEAR(Impreso("a").y, 2000, 1e-6);
    const auto t = Textos(s);
    ASSERT_EQ(t.size(), 6u);
    EXPECT_NEAR(t[2].x, 1000 + M + 1, 1e-6);               // first character of the denominator
    EXPECT_NEAR(t[2].y, 2000 + kH + 15 + 15 + 15, 1e-6);
    const auto l = Lineas(s);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_NEAR(l[0].x, 1000 + 7.5, 1e-6);
    EXPECT_NEAR(l[0].y, 2000 + kH + 15 + 7.5, 1e-6);
    EXPECT_NEAR(l[0].x2, 1000 + 7.5 + c.Ancho - 15, 1e-6);
    EXPECT_NEAR(l[0].y2, l[0].y, 1e-6);
    EXPECT_EQ(s.drawWidth(), 1);
}

TEST_F(ConstructosA, FraccionSinBarraGuardaElMismoEspacio) {
    const TipoCaja conBarra = Mide(kCociente, "#COC(ab#N)(cd#COC)");
    const TipoCaja sinBarra = Mide(kCociente, "#DDL(ab#L)(cd#DDL)");
    ExpectCaja(sinBarra, conBarra.DesplX, conBarra.Ancho, conBarra.Ascenso, conBarra.Eje, conBarra.Descenso);
    Dibuja(kCociente, "#DDL(ab#L)(cd#DDL)");
    EXPECT_TRUE(Lineas(s).empty());
    EXPECT_EQ(s.textoImpreso(), "abcd");
}

TEST_F(ConstructosA, FraccionAnidadaLlevaLaBarraFina) {
    // At 40 pt (h = 920) both bars are above their 15-twip floor: 0.04 h and 0.02 h.
    s.setFontSize(40);
    const double h = 920, G = 0.0354 * h;
    Mide(kCociente, "#COC(#COC(a#N)(b#COC)#N)(c#COC)");
    auto& m = Motor();
    const TipoCaja externa = m.Caja(1);
    const TipoCaja interna = m.Caja(m.HijosCaja(1, 1) + 1);  // the first construct of the numerator
    EXPECT_NEAR(externa.Descenso - externa.Eje, 0.04 * h / 2 + G + h, 1e-6);
    EXPECT_NEAR(interna.Descenso - interna.Eje, 0.02 * h / 2 + G + h, 1e-6);

    // A fraction after an arrow or a script pair on the same line is an outermost one.
    for (const std::string antes : {"#ATX(a#T)(b#ATX)", "#SPB(La#T)(b#SPB)", "#COC(a#N)(b#COC)"}) {
        m.PasoDibujo = 0;
        m.NumCaja = 1;
        std::string ajuste;
        engine::EscribeLinea(antes + "#COC(x#N)(y#COC)", s, ajuste);
        const TipoCaja f = m.Caja(m.NumCaja - 2);
        EXPECT_NEAR(f.Descenso - f.Eje, 0.04 * h / 2 + G + h, 1e-6) << antes;
        EXPECT_EQ(m.NivelFraccion, 0);
    }
}

TEST_F(ConstructosA, FraccionSinSeparadorMuestraElError) {
    Mide(kCociente, "#COC(ab#COC)");
    Dibuja(kCociente, "#COC(ab#COC)");
    EXPECT_EQ(cajasDibujadas, cajasMedidas);
    EXPECT_NE(s.textoImpreso().find("*ERROR*"), std::string::npos);
}

// ---------------------------------------------------------------- stacked texts

TEST_F(ConstructosA, TextoApiladoCuelgaLosTextosPequenos) {
    const std::string b = "#TST(ab#TS)(#ST1(abc#ST1)#TST)";
    const double G = 0.0354 * kH;
    const double hs = 184;  // "Hp" at 8 pt
    const TipoCaja c = Mide(kApilado, b);
    ExpectCaja(c, 0, 3 * 82, 0, 0.574 * kH, kH + G + hs);
    Dibuja(kApilado, b);
    EXPECT_EQ(cajasDibujadas, cajasMedidas);
    const auto t = Textos(s);
    ASSERT_EQ(t.size(), 5u);
    EXPECT_NEAR(t[0].x, 1001, 1e-6);
    EXPECT_NEAR(t[0].y, 2000, 1e-6);
    EXPECT_DOUBLE_EQ(t[0].tamano, 12);
    EXPECT_NEAR(t[2].x, 1001, 1e-6);
    EXPECT_NEAR(t[2].y, 2000 + kH + G, 1e-6);
    EXPECT_DOUBLE_EQ(t[2].tamano, 8);
    EXPECT_EQ(Motor().NivelIndice, 0);
}

TEST_F(ConstructosA, TextoApiladoTresNivelesYPartesQueFaltan) {
    Mide(kApilado, "#TST(a#TS)(#ST1(#TST(b#TS)(#ST1(#TST(c#TS)(#ST1(d#ST1)#TST)#ST1)#TST)#ST1)#TST)");
    Dibuja(kApilado, "#TST(a#TS)(#ST1(#TST(b#TS)(#ST1(#TST(c#TS)(#ST1(d#ST1)#TST)#ST1)#TST)#ST1)#TST)");
    EXPECT_EQ(cajasDibujadas, cajasMedidas);
    EXPECT_DOUBLE_EQ(Impreso("a").tamano, 12);
    EXPECT_DOUBLE_EQ(Impreso("b").tamano, 8);
    EXPECT_DOUBLE_EQ(Impreso("c").tamano, 6);
    EXPECT_DOUBLE_EQ(Impreso("d").tamano, 6);  // the third level keeps the second's size

    struct Caso { std::string bloque, impreso; };
    for (const Caso& k : std::vector<Caso>{
             {"#TST(ab#TS)(#TST)", "ab*ERROR**ERROR**ERROR*"},
             {"#TST(a#TS)(#ST1(b#ST1)#ST2(c#ST2)#ST3(d#ST3)zz#TST)", "abcd"},
             {"#TST(a#TS)(#ST1(b#ST1)#ST2(c#ST2)#TST)", "abc"},
             {"#TST(#TST)", "*ERROR**ERROR**ERROR**ERROR*"}}) {
        Mide(kApilado, k.bloque);
        Dibuja(kApilado, k.bloque);
        EXPECT_EQ(cajasDibujadas, cajasMedidas) << k.bloque;
        EXPECT_EQ(s.textoImpreso(), k.impreso) << k.bloque;
    }
}

// ---------------------------------------------------------------- text arrows

TEST_F(ConstructosA, FlechaVaciaMideDieciseisM) {
    const double M = 0.09 * kH;
    const TipoCaja c = Mide(kFlecha, "#ATX(#T)(#ATX)");
    ExpectCaja(c, 7 * M, 9 * M, 0, kH + 15 + 7.5, kH + 15 + 15 + 15 + kH);
    Dibuja(kFlecha, "#ATX(#T)(#ATX)");
    const auto l = Lineas(s);
    ASSERT_EQ(l.size(), 3u);
    const double yS = 2000 + kH + 15 + 7.5, xT = 1000 + 8 * M - 7.5;
    EXPECT_NEAR(l[0].x, 1000 - 6 * M + 7.5, 1e-6);
    EXPECT_NEAR(l[0].x2, xT, 1e-6);
    EXPECT_NEAR(l[0].y, yS, 1e-6);
    EXPECT_NEAR(l[1].x, xT, 1e-6);
    EXPECT_NEAR(l[1].x2, xT - 4 * M, 1e-6);
    EXPECT_NEAR(l[1].y2, yS - 3 * M, 1e-6);
    EXPECT_NEAR(l[2].y2, yS + 3 * M, 1e-6);
    EXPECT_EQ(s.drawWidth(), 1);
}

TEST_F(ConstructosA, FlechaLevantaElTextoDeArriba) {
    const double M = 0.09 * kH;
    Mide(kFlecha, "#ATX(a#T)(bcd#ATX)");
    Dibuja(kFlecha, "#ATX(a#T)(bcd#ATX)");
    EXPECT_EQ(cajasDibujadas, cajasMedidas);
    EXPECT_NEAR(Impreso("a").x, 1000 + kCar + M + 1, 1e-6);  // centred over the wider lower text
    EXPECT_NEAR(Impreso("a").y, 2000 - 2 * M, 1e-6);
    EXPECT_NEAR(Impreso("b").x, 1000 + M + 1, 1e-6);
    EXPECT_NEAR(Impreso("b").y, 2000 + kH + 45, 1e-6);
}

// ---------------------------------------------------------------- script pairs

TEST_F(ConstructosA, ParDeIndicesAlineaSegunLaLetra) {
    // At 8 pt: hs = 184, a character measured 82.
    const TipoCaja c = Mide(kSuperSub, "#SPB(Rab#T)(abcd#SPB)");
    ExpectCaja(c, 0, 4 * 82, 0, 184, 368);
    struct Caso { char letra; double xArriba; };
    for (const Caso& k : std::vector<Caso>{{'R', 1000 + 2 * 82}, {'r', 1000 + 2 * 82}, {'C', 1000 + 82},
                                           {'L', 1000}, {'X', 1000}}) {
        const std::string b = std::string("#SPB(") + k.letra + "ab#T)(abcd#SPB)";
        Mide(kSuperSub, b);
        Dibuja(kSuperSub, b);
        const auto t = Textos(s);
        ASSERT_EQ(t.size(), 6u);
        EXPECT_NEAR(t[0].x, k.xArriba + 1, 1e-6) << k.letra;
        EXPECT_NEAR(t[0].y, 2000, 1e-6);
        EXPECT_NEAR(t[2].x, 1001, 1e-6);
        EXPECT_NEAR(t[2].y, 2184, 1e-6);
        EXPECT_DOUBLE_EQ(t[0].tamano, 8);
    }
    // A narrower lower text is right-aligned under the upper one.
    Mide(kSuperSub, "#SPB(Rabcd#T)(ab#SPB)");
    Dibuja(kSuperSub, "#SPB(Rabcd#T)(ab#SPB)");
    EXPECT_NEAR(Textos(s)[4].x, 1000 + 2 * 82 + 1, 1e-6);
    // An upper text of the letter alone is empty.
    Mide(kSuperSub, "#SPB(R#T)(ab#SPB)");
    Dibuja(kSuperSub, "#SPB(R#T)(ab#SPB)");
    EXPECT_EQ(s.textoImpreso(), "ab");
}

TEST_F(ConstructosA, ParDeIndicesAnidadoSigueReduciendo) {
    const std::string b = "#SPB(La#T)(#SPB(Lb#T)(#SPB(Lc#T)(d#SPB)#SPB)#SPB)";
    Mide(kSuperSub, b);
    Dibuja(kSuperSub, b);
    EXPECT_EQ(cajasDibujadas, cajasMedidas);
    EXPECT_DOUBLE_EQ(Impreso("a").tamano, 8);
    EXPECT_DOUBLE_EQ(Impreso("b").tamano, 6);
    EXPECT_DOUBLE_EQ(Impreso("c").tamano, 4.5);
    EXPECT_EQ(Motor().NivelIndice, 0);
    EXPECT_EQ(Motor().NivelFraccion, 0);
}

// ---------------------------------------------------------------- vertical branches

TEST_F(ConstructosA, RamaVerticalConSustituyenteArriba) {
    const std::string b = "#UDB(CSX#R1(CH_3#R1)#UDB)";
    const TipoCaja c = Mide(kRama, b);
    ExpectCaja(c, 0, kCar, 414, 0.574 * kH, kH);
    EXPECT_EQ(cajasMedidas, 3);
    Dibuja(kRama, b);
    EXPECT_EQ(cajasDibujadas, 3);
    const auto t = Textos(s);
    ASSERT_GE(t.size(), 2u);
    EXPECT_NEAR(t[1].x, 1001, 1e-6);
    EXPECT_NEAR(t[1].y, 2000 - 1.5 * kH, 1e-6);
    const auto l = Lineas(s);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_NEAR(l[0].x, 1000 + 0.3 * kH, 1e-6);
    EXPECT_NEAR(l[0].y, 2000 + 0.05 * kH, 1e-6);
    EXPECT_NEAR(l[0].y2, 2000 - 0.55 * kH, 1e-6);
    EXPECT_EQ(s.drawWidth(), 1);
}

TEST_F(ConstructosA, RamaVerticalEnlacesPorLetra) {
    struct Caso { std::string bloque; std::vector<double> xs; double y1, y2; };
    const double u1 = 2000 + 0.05 * kH, u2 = 2000 - 0.55 * kH;
    const double d1 = 2000 + 0.95 * kH, d2 = 2000 + 1.55 * kH;
    for (const Caso& k : std::vector<Caso>{
             {"#UDB(CDX#R1(O#R1)#UDB)", {0.2, 0.4}, u1, u2},
             {"#UDB(CTX#R1(N#R1)#UDB)", {0.1, 0.3, 0.5}, u1, u2},
             {"#UDB(CXS#R2(CH_3#R2)#UDB)", {0.3}, d1, d2},
             {"#UDB(CXD#R2(C&=CH_2#R2)#UDB)", {0.2, 0.4}, d1, d2},
             {"#UDB(CsX#R1(O#R1)#UDB)", {}, 0, 0},
             {"#UDB(CSX#UDB)", {}, 0, 0},
             {"#UDB(CSX#R1(#LP(H#LP)#R1)#UDB)", {}, 0, 0}}) {
        Mide(kRama, k.bloque);
        Dibuja(kRama, k.bloque);
        EXPECT_EQ(cajasDibujadas, cajasMedidas) << k.bloque;
        std::vector<Llamada> l;
        for (const auto& x : Lineas(s))
            if (x.x2 == x.x) l.push_back(x);  // bonds only, not the "&=" of the text
        ASSERT_EQ(l.size(), k.xs.size()) << k.bloque;
        for (size_t i = 0; i < l.size(); ++i) {
            EXPECT_NEAR(l[i].x, 1000 + k.xs[i] * kH, 1e-6) << k.bloque;
            EXPECT_NEAR(l[i].y, k.y1, 1e-6) << k.bloque;
            EXPECT_NEAR(l[i].y2, k.y2, 1e-6) << k.bloque;
        }
    }
}

TEST_F(ConstructosA, RamaVerticalTextoIzquierdo) {
    // "H_3" measures 122 + the subscript "3" at 8 pt (80, no gap).
    const std::string b = "#UDB(CSX#R1(#LP(H_3#LP)C#R1)#UDB)";
    Mide(kRama, b);
    EXPECT_EQ(cajasMedidas, 4);
    Dibuja(kRama, b);
    const auto t = Textos(s);
    ASSERT_EQ(t.size(), 4u);  // atom, "C", "H", "3"
    EXPECT_NEAR(t[1].x, 1001, 1e-6);
    EXPECT_EQ(t[2].texto, "H");
    EXPECT_NEAR(t[2].x, 1000 - (kCar + 80) + 1, 1e-6);
    EXPECT_NEAR(t[2].y, 2000 - 1.5 * kH, 1e-6);

    // The lower block written first is lost when the upper one is cut away.
    Mide(kRama, "#UDB(CSS#R2(O#R2)#R1(N#R1)#UDB)");
    Dibuja(kRama, "#UDB(CSS#R2(O#R2)#R1(N#R1)#UDB)");
    EXPECT_EQ(s.textoImpreso(), "CN");
    // Empty and short blocks draw what they hold and never read past their end.
    for (const std::string b2 : {"#UDB()#UDB)", "#UDB(C#UDB)", "#UDB(CS#UDB)", "#UDB(CSX #R1(#R1)#UDB)"}) {
        const TipoCaja c = Mide(kRama, b2);
        Dibuja(kRama, b2);
        EXPECT_EQ(cajasDibujadas, cajasMedidas) << b2;
        EXPECT_GE(c.Descenso, 0) << b2;
    }
}

TEST_F(ConstructosA, RamaVerticalPlumaEnImpresora) {
    // At 100 pt h = 2300: printer pen 0.04 h = 92 twips (6 px), screen 0.0323 h (5 px).
    FakeSurface impresora(11000, 16000, true);
    impresora.setFontSize(100);
    s.setFontSize(100);
    const std::string b = "#UDB(CSX#R1(O#R1)#UDB)";
    Mide(kRama, b, &impresora);
    Dibuja(kRama, b, 1000, 2000, &impresora);
    ASSERT_EQ(Lineas(impresora).size(), 1u);
    EXPECT_EQ(Lineas(impresora)[0].grosor, 6);
    Mide(kRama, b);
    Dibuja(kRama, b);
    ASSERT_EQ(Lineas(s).size(), 1u);
    EXPECT_EQ(Lineas(s)[0].grosor, 5);
}

// ---------------------------------------------------------------- delimiters

TEST_F(ConstructosA, DelimitadoresCorchetes) {
    const double g = 0.1 * kH, p = 0.04 * kH;
    const TipoCaja c = Mide(kDelimitadores, "#NES([]ab#NES)");
    ExpectCaja(c, 3 * g + p, 3 * g + 2 * kCar + p, 2 * g, 0.574 * kH, kH + 2 * g);
    const TipoCaja llave = Mide(kDelimitadores, "#NES({}ab#NES)");
    EXPECT_NEAR(llave.DesplX, c.DesplX + 2 * g, 1e-6);
    EXPECT_NEAR(llave.Ancho, c.Ancho + 2 * g, 1e-6);

    Dibuja(kDelimitadores, "#NES([]ab#NES)");
    EXPECT_EQ(cajasDibujadas, cajasMedidas);
    const double xL = 1000 - 2 * g - p / 2, xR = 1000 + 2 * kCar + 2 * g + p / 2;
    const double t = 2000 - g, b = 2000 + kH + g;
    const auto l = Lineas(s);
    ASSERT_EQ(l.size(), 6u);
    const double esperado[6][4] = {{xL, t, xL + 2 * g, t}, {xL, t, xL, b}, {xL, b, xL + 2 * g, b},
                                   {xR, t, xR - 2 * g, t}, {xR, t, xR, b}, {xR, b, xR - 2 * g, b}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(l[static_cast<size_t>(i)].x, esperado[i][0], 1e-6) << i;
        EXPECT_NEAR(l[static_cast<size_t>(i)].y, esperado[i][1], 1e-6) << i;
        EXPECT_NEAR(l[static_cast<size_t>(i)].x2, esperado[i][2], 1e-6) << i;
        EXPECT_NEAR(l[static_cast<size_t>(i)].y2, esperado[i][3], 1e-6) << i;
    }
    EXPECT_NEAR(Impreso("a").x, 1001, 1e-6);
    EXPECT_EQ(s.drawWidth(), 1);
}

TEST_F(ConstructosA, DelimitadoresPorCaracter) {
    // Lines each side draws: arcs of six segments plus the straight parts.
    struct Caso { std::string bloque; size_t lineas; std::string impreso; };
    for (const Caso& k : std::vector<Caso>{
             {"#NES(||x#NES)", 2, "x"},
             {"#NES(()x#NES)", 2 * (6 + 1 + 6), "x"},
             {"#NES({}x#NES)", 2 * (4 * 6 + 2), "x"},
             {"#NES({Xx#NES)", 4 * 6 + 2, "x"},
             {"#NES(XXx#NES)", 0, "x"},
             {"#NES()(x#NES)", 0, "x"},  // closing forms on the left, opening on the right
             {"#NES(()#NES)", 2 * 13, ""},
             {"#NES((#NES)", 13, ""},
             {"#NES(#NES)", 0, ""}}) {
        Mide(kDelimitadores, k.bloque);
        Dibuja(kDelimitadores, k.bloque);
        EXPECT_EQ(cajasDibujadas, cajasMedidas) << k.bloque;
        EXPECT_EQ(Lineas(s).size(), k.lineas) << k.bloque;
        EXPECT_EQ(s.textoImpreso(), k.impreso) << k.bloque;
    }
}

TEST_F(ConstructosA, DelimitadoresParentesisYLlavesSiguenSusArcos) {
    // At 100 pt (h = 2300): g = 230, p = 92 twips, a straight pen of 6 pixels; the arcs
    // taper between p/3 (2.04 px) and p (6.13 px) in six segments.
    Motor().PI = 4 * std::atan(1.0);
    s.setFontSize(100);
    const double h = 2300, g = 0.1 * h, p = 0.04 * h, X0 = 1000, Y0 = 2000;
    struct Trazo {
        bool arco;
        double a, b, c, d;            // arc: centre x, centre y, radius, (unused); line: from, to
        double a1 = 0, a2 = 0, w1 = 0, w2 = 0;
    };
    auto arco = [](double cx, double cy, double r, double a1, double a2, double w1, double w2) {
        return Trazo{true, cx, cy, r, 0, a1, a2, w1, w2};
    };
    auto linea = [](double x1, double y1, double x2, double y2) { return Trazo{false, x1, y1, x2, y2}; };
    struct Caso { std::string bloque; std::function<std::vector<Trazo>(double xL, double xR)> trazos; };
    const double t = Y0, b = Y0 + h, m = Y0 + h / 2;
    const std::vector<Caso> casos = {
        {"#NES(()ab#NES)",
         [&](double xL, double xR) {
             return std::vector<Trazo>{
                 arco(xL + 4 * g, t + 2 * g, 4 * g, 120, 180, p / 3, p), linea(xL, t + 2 * g, xL, b - 2 * g),
                 arco(xL + 4 * g, b - 2 * g, 4 * g, 180, 240, p, p / 3),
                 arco(xR - 4 * g, t + 2 * g, 4 * g, 0, 60, p, p / 3), linea(xR, t + 2 * g, xR, b - 2 * g),
                 arco(xR - 4 * g, b - 2 * g, 4 * g, 300, 360, p / 3, p)};
         }},
        {"#NES({}ab#NES)",
         [&](double xL, double xR) {
             return std::vector<Trazo>{
                 arco(xL + 3 * g, t + g, 3 * g, 105, 180, p / 3, p), linea(xL, t + g, xL, m - 3 * g),
                 arco(xL - 3 * g, m - 3 * g, 3 * g, 285, 360, p / 3, p),
                 arco(xL - 3 * g, m + 3 * g, 3 * g, 0, 75, p, p / 3), linea(xL, m + 3 * g, xL, b - g),
                 arco(xL + 3 * g, b - g, 3 * g, 180, 255, p, p / 3),
                 arco(xR - 3 * g, t + g, 3 * g, 0, 75, p, p / 3), linea(xR, t + g, xR, m - 3 * g),
                 arco(xR + 3 * g, m - 3 * g, 3 * g, 180, 255, p, p / 3),
                 arco(xR + 3 * g, m + 3 * g, 3 * g, 105, 180, p / 3, p), linea(xR, m + 3 * g, xR, b - g),
                 arco(xR - 3 * g, b - g, 3 * g, 285, 360, p / 3, p)};
         }},
    };
    const double rad = std::atan(1.0) / 45;
    auto pluma = [](double twips) { return static_cast<int>(std::nearbyint(std::max(1.0, twips / 15))); };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.bloque);
        Mide(kDelimitadores, k.bloque);
        const TipoCaja c = Motor().Caja(Motor().HijosCaja(1, 1));
        Dibuja(kDelimitadores, k.bloque, X0, Y0);
        EXPECT_EQ(cajasDibujadas, cajasMedidas);
        const double xL = X0 - c.DesplX - 2 * g - p / 2, xR = X0 + c.Ancho + 2 * g + p / 2;
        const auto l = Lineas(s);
        size_t i = 0;
        for (const Trazo& tr : k.trazos(xL, xR)) {
            if (!tr.arco) {
                ASSERT_LT(i, l.size());
                EXPECT_NEAR(l[i].x, tr.a, 1e-6) << i;
                EXPECT_NEAR(l[i].y, tr.b, 1e-6) << i;
                EXPECT_NEAR(l[i].x2, tr.c, 1e-6) << i;
                EXPECT_NEAR(l[i].y2, tr.d, 1e-6) << i;
                EXPECT_EQ(l[i].grosor, 6) << i;
                ++i;
                continue;
            }
            ASSERT_LE(i + 6, l.size());
            const Llamada& primero = l[i];
            const Llamada& ultimo = l[i + 5];
            EXPECT_NEAR(primero.x, tr.a + tr.c * std::cos(tr.a1 * rad), 1e-6) << i;
            EXPECT_NEAR(primero.y, tr.b - tr.c * std::sin(tr.a1 * rad), 1e-6) << i;
            EXPECT_NEAR(ultimo.x2, tr.a + tr.c * std::cos(tr.a2 * rad), 1e-6) << i;
            EXPECT_NEAR(ultimo.y2, tr.b - tr.c * std::sin(tr.a2 * rad), 1e-6) << i;
            EXPECT_EQ(primero.grosor, pluma(tr.w1)) << i;
            EXPECT_EQ(ultimo.grosor, pluma(tr.w1 + (tr.w2 - tr.w1) * 5 / 6)) << i;
            i += 6;
        }
        EXPECT_EQ(i, l.size());
        EXPECT_EQ(s.drawWidth(), 1);
    }
}

TEST_F(ConstructosA, ArcoAfinaLaPlumaYDevuelveElGrosor) {
    Motor().PI = 4 * std::atan(1.0);
    s.setDrawWidth(3);
    engine::DibujaArco(0, 0, 100, 90, 0, 15, 150, 6, s);  // end below start: 90 to 360
    auto l = Lineas(s);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_NEAR(l[0].x, 0, 1e-9);
    EXPECT_NEAR(l[0].y, -100, 1e-9);
    EXPECT_NEAR(l[5].x2, 100, 1e-9);
    EXPECT_NEAR(l[5].y2, 0, 1e-9);
    EXPECT_NEAR(l[3].x2, 0, 1e-9);  // 270 degrees: straight down on the page
    EXPECT_NEAR(l[3].y2, 100, 1e-9);
    EXPECT_EQ(l[0].grosor, 1);
    EXPECT_EQ(l[5].grosor, 8);  // one step short of 10 pixels
    EXPECT_EQ(s.drawWidth(), 3);

    s.limpia();
    engine::DibujaArco(0, 0, 100, 0, 90, 1, 1, 0, s);
    EXPECT_TRUE(Lineas(s).empty());
    EXPECT_EQ(s.drawWidth(), 3);

    FakeSurface impresora(11000, 16000, true);
    engine::DibujaArco(0, 0, 100, 0, 90, 1, 1, 3, impresora);
    for (const auto& x : Lineas(impresora)) EXPECT_EQ(x.grosor, 2);
}

// ---------------------------------------------------------------- integral and powers

TEST_F(ConstructosA, IntegralSignoNegroDelante) {
    const double a = 0.6 * kH, b = 0.4 * kH;
    const TipoCaja c = Mide(kIntegral, "#INT(ab#INT)");
    ExpectCaja(c, a, 2 * kCar, 1.2 * b, 0.574 * kH, 1.2 * b + kH);
    s.setForeColor(platform::Rgb(255, 0, 0));
    s.setFontItalic(true);
    Dibuja(kIntegral, "#INT(ab#INT)");
    const auto t = Textos(s);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].texto, "\xF2");
    EXPECT_EQ(t[0].fuente, "Symbol");
    EXPECT_DOUBLE_EQ(t[0].tamano, 24);
    EXPECT_FALSE(t[0].cursiva);
    EXPECT_EQ(t[0].color, 0u);
    EXPECT_NEAR(t[0].x, 1000 - a, 1e-6);
    EXPECT_NEAR(t[0].y, 2000 - b, 1e-6);
    EXPECT_EQ(t[1].color, platform::Rgb(255, 0, 0));
    EXPECT_EQ(t[1].fuente, "Times New Roman");
    EXPECT_EQ(s.foreColor(), platform::Rgb(255, 0, 0));
    EXPECT_TRUE(s.fontItalic());
    EXPECT_DOUBLE_EQ(s.fontSize(), 12);
}

TEST_F(ConstructosA, PotenciaElevaElExponente) {
    const TipoCaja c = Mide(kPotencia, "#POT(ab#PB)(cd#POT)");
    ExpectCaja(c, 0, 2 * kCar + 2 * 82, 0, 0.574 * kH, kH);
    Dibuja(kPotencia, "#POT(ab#PB)(cd#POT)");
    EXPECT_EQ(cajasDibujadas, cajasMedidas);
    EXPECT_NEAR(Impreso("c").x, 1000 + 2 * kCar + 1, 1e-6);
    EXPECT_NEAR(Impreso("c").y, 2000, 1e-6);  // bottom at 8/12 h below the base's top
    EXPECT_DOUBLE_EQ(Impreso("c").tamano, 8);

    // A taller exponent rises above the base.
    const TipoCaja alta = Mide(kPotencia, "#POT(a#PB)(b_2#POT)");
    EXPECT_NEAR(alta.Ascenso, 1.1 * 184 - 184, 1e-6);

    // The exponential: an italic e, the exponent in the italic state found on entry
    // although the base switches italics off.
    s.setFontItalic(true);
    Mide(kPotencia, "#EXP(x#EXP)");
    Dibuja(kPotencia, "#EXP(x#EXP)");
    EXPECT_TRUE(Impreso("e").cursiva);
    EXPECT_TRUE(Impreso("x").cursiva);
    EXPECT_DOUBLE_EQ(Impreso("x").tamano, 8);
}

TEST_F(ConstructosA, PotenciasProfundasMidenYDibujanIgual) {
    const std::string b = "#POT(a#PB)(#POT(b#PB)(#POT(c#PB)(#POT(d#PB)(e#POT)#POT)#POT)#POT)";
    const TipoCaja c = Mide(kPotencia, b);
    Dibuja(kPotencia, b);
    EXPECT_EQ(cajasDibujadas, cajasMedidas);
    EXPECT_DOUBLE_EQ(Impreso("b").tamano, 8);
    EXPECT_DOUBLE_EQ(Impreso("c").tamano, 6);
    EXPECT_DOUBLE_EQ(Impreso("d").tamano, 4.5);
    EXPECT_DOUBLE_EQ(Impreso("e").tamano, 4.5 * 6 / 8);
    // The deepest exponent ends exactly where the measured box ends.
    const Llamada e = Impreso("e");
    EXPECT_NEAR(e.x + e.tamano * 20 * 0.5 + 1, 1000 + c.Ancho, 1e-6);
}

TEST_F(ConstructosA, PotenciaSinMarcasMuestraElError) {
    struct Caso { std::string bloque, impreso; };
    for (const Caso& k : std::vector<Caso>{{"#POT(ab#PB)cd#POT)", "ab*ERROR*"},
                                           {"#POT(abcd#POT)", "*ERROR**ERROR*"},
                                           {"#EXP(#EXP)", "e"}}) {
        Mide(kPotencia, k.bloque);
        Dibuja(kPotencia, k.bloque);
        EXPECT_EQ(cajasDibujadas, cajasMedidas) << k.bloque;
        EXPECT_EQ(s.textoImpreso(), k.impreso) << k.bloque;
    }
}

// ---------------------------------------------------------------- inside a line

TEST_F(ConstructosA, EnUnaLineaElEjeCaeSobreElDelTexto) {
    // Drawn through the line renderer at Ytext = 2000: the bar, the shaft and the
    // boundary between two scripts lie on the text's axis, 0.574 h down.
    const double eje = 2000 + 0.574 * kH;
    auto& m = Motor();
    struct Caso { std::string linea; std::function<double()> y; };
    for (const Caso& k : std::vector<Caso>{
             {"a#COC(1#N)(2#COC)b", [&] { return Lineas(s).at(0).y; }},
             {"a#ATX(1#T)(2#ATX)b", [&] { return Lineas(s).at(0).y; }},
             {"a#SPB(L1#T)(2#SPB)b", [&] { return Impreso("2").y; }}}) {
        std::string ajuste;
        m.PasoDibujo = 0;
        m.NumCaja = 1;
        engine::EscribeLinea(k.linea, s, ajuste);
        const long medidas = m.NumCaja;
        const TipoCaja c = m.Caja(2);
        m.PasoDibujo = 1;
        m.NumCaja = 1;
        s.limpia();
        s.setCurrentX(1000);
        s.setCurrentY(2000);
        engine::EscribeLinea(k.linea, s, ajuste);
        EXPECT_EQ(m.NumCaja, medidas) << k.linea;
        EXPECT_NEAR(k.y(), eje, 1e-6) << k.linea;
        // The text after the construct starts where its box ends.
        EXPECT_NEAR(Impreso("b").x, 1000 + kCar + c.DesplX + c.Ancho + 1, 1e-6) << k.linea;
    }
}

// ---------------------------------------------------------------- both passes agree

// Random nestings of the constructs above, with style and size codes inside them.
class Generador {
public:
    explicit Generador(unsigned semilla) : r_(semilla) {}

    std::string Construccion(int prof) {
        switch (Uno(10)) {
            case 0: return "#COC(" + Texto(prof) + "#N)(" + Texto(prof) + "#COC)";
            case 1: return "#DDL(" + Texto(prof) + "#L)(" + Texto(prof) + "#DDL)";
            case 2: return "#ATX(" + Texto(prof) + "#T)(" + Texto(prof) + "#ATX)";
            case 3: return "#SPB(" + std::string(1, "LRCx"[Uno(4)]) + Texto(prof) + "#T)(" + Texto(prof) + "#SPB)";
            case 4: {
                std::string t = "#TST(" + Texto(prof) + "#TS)(";
                const int n = 1 + Uno(3);
                for (int k = 1; k <= n; ++k)
                    t += "#ST" + std::to_string(k) + "(" + Texto(prof) + "#ST" + std::to_string(k) + ")";
                return t + "#TST)";
            }
            case 5: return std::string("#NES(") + "|[({X"[Uno(5)] + "|])}X"[Uno(5)] + Texto(prof) + "#NES)";
            case 6: {
                std::string t = std::string("#UDB(C") + "SDTX"[Uno(4)] + "SDTX"[Uno(4)];
                if (Uno(2)) t += "#R1(" + std::string(Uno(2) ? "#LP(" + Texto(prof) + "#LP)" : "") + Texto(prof) + "#R1)";
                if (Uno(2)) t += "#R2(" + Texto(prof) + "#R2)";
                return t + "#UDB)";
            }
            case 7: return "#INT(" + Texto(prof) + "#INT)";
            case 8: return "#POT(" + Texto(prof) + "#PB)(" + Texto(prof) + "#POT)";
            default: return "#EXP(" + Texto(prof) + "#EXP)";
        }
    }

    std::string Texto(int prof) {
        static const char* kPiezas[] = {"ab", "x_2", "&+I", "&-I", "&FS=18:", "&FN=Arial:", "H^+", "-", "&alfa"};
        std::string t;
        const int n = Uno(4);
        for (int i = 0; i < n; ++i) {
            if (prof < 3 && Uno(3) == 0) t += Construccion(prof + 1);
            else t += kPiezas[Uno(9)];
        }
        return t;
    }

    int Uno(int n) { return std::uniform_int_distribution<int>(0, n - 1)(r_); }

private:
    std::mt19937 r_;
};

struct Renderizadores {
    const char* abre;
    Renderizador r;
};

TEST_F(ConstructosA, AnidamientosAleatoriosCoincidenEnAmbasPasadas) {
    const std::vector<Renderizadores> tabla = {
        {"#COC(", kCociente}, {"#DDL(", kCociente}, {"#ATX(", kFlecha}, {"#SPB(", kSuperSub},
        {"#TST(", kApilado},  {"#NES(", kDelimitadores}, {"#UDB(", kRama}, {"#INT(", kIntegral},
        {"#POT(", kPotencia}, {"#EXP(", kPotencia}};
    Generador gen(20261212);
    int probados = 0;
    for (int caso = 0; caso < 400; ++caso) {
        std::string bloque = gen.Construccion(0);
        // Now and then a broken block: a closer or separator cut out of the middle.
        if (gen.Uno(4) == 0 && bloque.size() > 12) {
            const auto i = static_cast<size_t>(gen.Uno(static_cast<int>(bloque.size()) - 10)) + 5;
            bloque.erase(i, 4);
        }
        const Renderizador* r = nullptr;
        for (const auto& t : tabla)
            if (bloque.compare(0, 5, t.abre) == 0) r = &t.r;
        ASSERT_NE(r, nullptr);

        s.setFontName("Times New Roman");
        s.setFontSize(12);
        s.setFontItalic(caso % 2 == 1);
        s.setDrawWidth(1);
        Mide(*r, bloque);
        EXPECT_EQ(s.fontName(), "Times New Roman") << bloque;
        EXPECT_DOUBLE_EQ(s.fontSize(), 12) << bloque;
        EXPECT_EQ(s.fontItalic(), caso % 2 == 1) << bloque;
        EXPECT_EQ(Motor().NivelIndice, 0) << bloque;
        EXPECT_EQ(Motor().NivelFraccion, 0) << bloque;
        const std::vector<TipoCaja> medidas(Motor().Cajas.begin(), Motor().Cajas.begin() + 100);

        Dibuja(*r, bloque);
        EXPECT_EQ(cajasDibujadas, cajasMedidas) << bloque;
        EXPECT_EQ(s.fontName(), "Times New Roman") << bloque;
        EXPECT_DOUBLE_EQ(s.fontSize(), 12) << bloque;
        EXPECT_EQ(s.fontItalic(), caso % 2 == 1) << bloque;
        EXPECT_EQ(s.drawWidth(), 1) << bloque;
        EXPECT_EQ(Motor().NivelIndice, 0) << bloque;
        EXPECT_EQ(Motor().NivelFraccion, 0) << bloque;
        // The draw pass reads the boxes and leaves their measures as they were.
        for (size_t k = 1; k < medidas.size() && static_cast<long>(k) <= cajasMedidas; ++k) {
            EXPECT_EQ(Motor().Cajas[k].Ancho, medidas[k].Ancho) << bloque;
            EXPECT_EQ(Motor().Cajas[k].Descenso, medidas[k].Descenso) << bloque;
        }
        ++probados;
    }
    EXPECT_EQ(probados, 400);
}

}  // namespace
