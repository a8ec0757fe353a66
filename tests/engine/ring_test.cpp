// Ring geometry over the fake surface: boxes, vertices, inner bond lines, circle,
// substituent placement and the pens.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/constructs/constructs.h"
#include "engine/engine.h"
#include "support/fake_surface.h"

namespace {

using engine::Motor;
using engine::TipoCaja;
using testing_support::FakeSurface;
using testing_support::Llamada;

constexpr double kPi = 3.14159265358979323846;

// The fake surface at 12 pt: h = TextHeight("Hp") = 1.15 x 240 twips.
constexpr double kH = 276;
constexpr double kR = 1.5 * kH;
constexpr double kM = 15;  // 0.05 h is below 15 twips
constexpr double kEje = 0.574 * kH;

struct Resultado {
    TipoCaja caja;
    TipoCaja hijo[10];  // the measured box of each vertex's substituent
    std::vector<Llamada> llamadas;
};

// Runs both passes of one ring construct as the line renderer would: the ring's own
// box is element 2 of the table, and the draw pass starts at (x0, y0).
Resultado Anillo(const std::string& bloque, FakeSurface& s, double x0 = 3000, double y0 = 2000) {
    engine::InicializaSimbolosNumero();
    engine::InicializaSimbolos();
    auto& m = Motor();
    // A wide page, so that no substituent is cut short by the line's fit test.
    m.Zoom = 1.0;
    m.AnchoPagina = 11910 * 3;
    m.MargenIzq = m.MargenDer = 907;
    m.SangriaIzq = 0;
    m.Profundidad = 0;
    const int n = (bloque[2] >= '0' && bloque[2] <= '9') ? bloque[2] - '0' : 6;
    const bool circulo = bloque[1] == 'B';
    const char orientacion = bloque[3];
    std::string b = bloque;
    m.PasoDibujo = 0;
    m.NumCaja = 2;
    for (int k = 0; k <= 9; ++k) m.FijaHijosCaja(2, k, 0);
    engine::DibujaAnillo(b, s, n, circulo, orientacion);
    const long cajasMedidas = m.NumCaja;
    Resultado r;
    r.caja = m.Caja(2);
    for (int k = 1; k <= n; ++k)
        if (m.HijosCaja(2, k) > 2 && m.HijosCaja(2, k) <= cajasMedidas) r.hijo[k] = m.Caja(m.HijosCaja(2, k));
    s.limpia();
    m.PasoDibujo = 1;
    m.NumCaja = 2;
    s.setCurrentX(x0);
    s.setCurrentY(y0);
    engine::DibujaAnillo(b, s, n, circulo, orientacion);
    EXPECT_EQ(m.NumCaja, cajasMedidas) << "both passes hand out the same boxes";
    EXPECT_EQ(b, bloque);
    EXPECT_EQ(s.fontName(), "Times New Roman");
    EXPECT_DOUBLE_EQ(s.fontSize(), 12);
    r.llamadas = s.llamadas;
    m.PasoDibujo = 0;
    return r;
}

std::vector<Llamada> De(const std::vector<Llamada>& ls, Llamada::Tipo t) {
    std::vector<Llamada> r;
    for (const auto& l : ls)
        if (l.tipo == t) r.push_back(l);
    return r;
}

// The first n lines of a ring are its edges, from vertex k to vertex k + 1.
struct Punto { double x, y; };
std::vector<Punto> Vertices(const std::vector<Llamada>& lineas, int n) {
    std::vector<Punto> v;
    for (int k = 0; k < n; ++k) v.push_back({lineas[static_cast<size_t>(k)].x, lineas[static_cast<size_t>(k)].y});
    return v;
}

TEST(Anillo, HexagonWithVertexOnTopHasTheDocumentedBox) {
    FakeSurface s;
    const auto r = Anillo("#A6V(#A6V)", s);
    EXPECT_DOUBLE_EQ(r.caja.DesplX, 0);
    EXPECT_NEAR(r.caja.Ancho, 2 * kR * std::sin(kPi / 3) + kM, 1e-9);
    EXPECT_NEAR(r.caja.Ascenso, kR - kEje + kM, 1e-9);
    EXPECT_NEAR(r.caja.Descenso, kR + kEje + kM, 1e-9);
    EXPECT_NEAR(r.caja.Eje, kEje, 1e-9);
    EXPECT_EQ(r.caja.TextoCaja, "#A6V(#A6V)");

    const auto lineas = De(r.llamadas, Llamada::Linea);
    ASSERT_EQ(lineas.size(), 6u);
    const double cx = 3000 + kR * std::sin(kPi / 3), cy = 2000 + kEje;
    const auto v = Vertices(lineas, 6);
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(v[static_cast<size_t>(k)].x, cx + kR * std::sin(k * kPi / 3), 1e-6) << k;
        EXPECT_NEAR(v[static_cast<size_t>(k)].y, cy - kR * std::cos(k * kPi / 3), 1e-6) << k;
        // Each edge ends where the next begins, the last at vertex 1.
        const auto& l = lineas[static_cast<size_t>(k)];
        EXPECT_NEAR(l.x2, v[static_cast<size_t>((k + 1) % 6)].x, 1e-6);
        EXPECT_NEAR(l.y2, v[static_cast<size_t>((k + 1) % 6)].y, 1e-6);
    }
    EXPECT_TRUE(De(r.llamadas, Llamada::Circulo).empty());
    EXPECT_EQ(s.drawWidth(), 1);
    EXPECT_EQ(s.foreColor(), 0u);
}

// Vertex 1 by orientation letter; angles from straight up, clockwise.
TEST(Anillo, OrientationPlacesVertexOne) {
    struct Caso { const char* bloque; int n; double angulo; };
    const Caso casos[] = {
        {"#A5V(#A5V)", 5, 0},
        {"#A5L(#A5L)", 5, kPi / 5},
        {"#A4L(#A4L)", 4, kPi / 4},
        {"#A7I(#A7I)", 7, -kPi / 2},
        {"#A3D(#A3D)", 3, kPi / 2},
        {"#BCH(#BCH)", 6, kPi / 6},
        {"#A8Q(#A8Q)", 8, 0},  // an unknown letter stands like "V"
    };
    for (const auto& c : casos) {
        FakeSurface s;
        const auto r = Anillo(c.bloque, s);
        const auto lineas = De(r.llamadas, Llamada::Linea);
        ASSERT_GE(lineas.size(), static_cast<size_t>(c.n)) << c.bloque;
        // The centre lies 0.574 h below the origin; vertex 1 is R away at its angle.
        const auto v = Vertices(lineas, c.n);
        const double cy = 2000 + kEje;
        double cx = 0;
        for (const auto& p : v) cx += p.x;
        cx /= c.n;
        EXPECT_NEAR(v[0].x - cx, kR * std::sin(c.angulo), 1e-6) << c.bloque;
        EXPECT_NEAR(v[0].y - cy, -kR * std::cos(c.angulo), 1e-6) << c.bloque;
        // Numbered clockwise: vertex 2 is one step further round.
        const double paso = 2 * kPi / c.n;
        EXPECT_NEAR(v[1].x - cx, kR * std::sin(c.angulo + paso), 1e-6) << c.bloque;
        EXPECT_NEAR(v[1].y - cy, -kR * std::cos(c.angulo + paso), 1e-6) << c.bloque;
    }
}

// Every one of the 30 ring openers keeps its bare polygon inside its own box.
TEST(Anillo, EveryOpenerDrawsInsideItsBox) {
    std::vector<std::string> abridores = {"#BCV(", "#BCH("};
    for (char n = '3'; n <= '9'; ++n)
        for (char o : std::string("VLID")) abridores.push_back(std::string("#A") + n + o + "(");
    ASSERT_EQ(abridores.size(), 30u);
    for (const auto& a : abridores) {
        FakeSurface s;
        const std::string bloque = a + a.substr(0, 4) + ")";
        const double x0 = 3000, y0 = 2000;
        const auto r = Anillo(bloque, s, x0, y0);
        for (const auto& l : De(r.llamadas, Llamada::Linea)) {
            for (const Punto p : {Punto{l.x, l.y}, Punto{l.x2, l.y2}}) {
                EXPECT_GE(p.x, x0 + r.caja.DesplX - 1e-6) << bloque;
                EXPECT_LE(p.x, x0 + r.caja.DesplX + r.caja.Ancho + 1e-6) << bloque;
                EXPECT_GE(p.y, y0 - r.caja.Ascenso - 1e-6) << bloque;
                EXPECT_LE(p.y, y0 + r.caja.Descenso + 1e-6) << bloque;
            }
        }
    }
}

TEST(Anillo, AromaticCircleAndNoInnerLines) {
    FakeSurface s;
    const auto r = Anillo("#BCH(&EC=DDDDDD:#BCH)", s);
    const auto circulos = De(r.llamadas, Llamada::Circulo);
    ASSERT_EQ(circulos.size(), 1u);
    EXPECT_NEAR(circulos[0].x2, 0.62 * kR, 1e-9);
    EXPECT_NEAR(circulos[0].y, 2000 + kEje, 1e-9);
    // Flat top: vertex 5 points left, a full R from the centre.
    EXPECT_NEAR(circulos[0].x, 3000 + kR, 1e-6);
    EXPECT_NEAR(r.caja.Ancho, 2 * kR + kM, 1e-6);
    EXPECT_NEAR(r.caja.Ascenso, kR * std::cos(kPi / 6) - kEje + kM, 1e-6);
    EXPECT_EQ(De(r.llamadas, Llamada::Linea).size(), 6u);
}

// Inner lines of double and triple edges, inset by 0.18 h (x 1.6 in a triangle, x 1.3
// in a square) towards the centre, on the angles of the edge's two vertices.
TEST(Anillo, EdgeBondsDrawInnerLines) {
    struct Caso { const char* bloque; int n; int arista; double inset; int lineas; };
    const Caso casos[] = {
        {"#A3V(&EC=SDS:#A3V)", 3, 2, 0.288 * kH, 1},
        {"#A3V(&EC=STS:#A3V)", 3, 2, 0.288 * kH, 2},
        {"#A4V(&EC=DSSS:#A4V)", 4, 1, 0.234 * kH, 1},
        {"#A6V(&EC=SDSSSS:#A6V)", 6, 2, 0.18 * kH, 1},
        {"#A6V(&EC=STSSSS:#A6V)", 6, 2, 0.18 * kH, 2},
        {"#A7L(&EC=SSSSSSD:#A7L)", 7, 7, 0.18 * kH, 1},
        {"#A6V(&EC=SD#A6V)", 6, 2, 0.18 * kH, 1},  // missing letters are single edges
    };
    for (const auto& c : casos) {
        FakeSurface s;
        const auto r = Anillo(c.bloque, s);
        const auto lineas = De(r.llamadas, Llamada::Linea);
        ASSERT_EQ(lineas.size(), static_cast<size_t>(c.n + c.lineas)) << c.bloque;
        const auto v = Vertices(lineas, c.n);
        double cx = 0, cy = 0;
        for (const auto& p : v) { cx += p.x; cy += p.y; }
        cx /= c.n;
        cy /= c.n;
        // Only the centroid is used as centre for a regular polygon: exact.
        const Punto a = v[static_cast<size_t>(c.arista - 1)], b = v[static_cast<size_t>(c.arista % c.n)];
        for (int j = 1; j <= c.lineas; ++j) {
            const auto& l = lineas[static_cast<size_t>(c.n + j - 1)];
            const double f = (kR - j * c.inset) / kR;
            EXPECT_NEAR(l.x, cx + (a.x - cx) * f, 1e-6) << c.bloque;
            EXPECT_NEAR(l.y, cy + (a.y - cy) * f, 1e-6) << c.bloque;
            EXPECT_NEAR(l.x2, cx + (b.x - cx) * f, 1e-6) << c.bloque;
            EXPECT_NEAR(l.y2, cy + (b.y - cy) * f, 1e-6) << c.bloque;
        }
    }
}

// Bond letters without a substituent draw nothing at the vertex.
TEST(Anillo, BondLetterWithoutSubstituentDrawsNothing) {
    FakeSurface s;
    const auto r = Anillo("#A4V(XXXS#A4V)", s);
    EXPECT_EQ(De(r.llamadas, Llamada::Linea).size(), 4u);
    EXPECT_TRUE(De(r.llamadas, Llamada::Texto).empty());
    EXPECT_DOUBLE_EQ(r.caja.DesplX, 0);
}

TEST(Anillo, PensInWholePixels) {
    // At 60 pt: h = 1380, t = 0.0323 h = 44.6 twips (3 screen pixels), m = 69 (5 printer
    // pixels at 15 twips), the substituent pen on the printer 0.8 m = 55.2 (4 pixels).
    struct Caso { bool impresora; int anillo; };
    for (const auto c : {Caso{false, 3}, Caso{true, 5}}) {
        FakeSurface s(796 * 15, 1125 * 15, c.impresora);
        s.setFontSize(60);
        engine::InicializaSimbolos();
        auto& m = Motor();
        std::string b = "#A6V(#A6V)";
        m.PasoDibujo = 0;
        m.NumCaja = 2;
        engine::DibujaAnillo(b, s, 6, false, 'V');
        m.PasoDibujo = 1;
        m.NumCaja = 2;
        engine::DibujaAnillo(b, s, 6, false, 'V');
        m.PasoDibujo = 0;
        const auto lineas = De(s.llamadas, Llamada::Linea);
        ASSERT_EQ(lineas.size(), 6u);
        EXPECT_EQ(lineas[0].grosor, c.anillo) << c.impresora;
        EXPECT_EQ(s.drawWidth(), 1);
    }
}

// A substituent stands off its vertex by the side the vertex lies on, joined by its
// bond line(s); the box grows by the substituent on that side.
TEST(Anillo, SubstituentPlacementAndBondLines) {
    const double x0 = 3000, y0 = 2000;
    {  // vertex 1 pointing right, a double bond to a ketone oxygen
        FakeSurface s;
        const auto r = Anillo("#A6D(DXXXXX#R1(O#R1)#A6D)", s, x0, y0);
        const TipoCaja& o = r.hijo[1];
        EXPECT_GT(o.Ancho, 0);
        EXPECT_NEAR(r.caja.DesplX, 0, 1e-9);
        EXPECT_NEAR(r.caja.Ancho, 2 * kR + kM + o.DesplX + o.Ancho + 0.5 * kR, 1e-6);
        const double x = x0 + 2 * kR, y = y0 + kEje;  // vertex 1: centre + R to the right
        const auto textos = De(r.llamadas, Llamada::Texto);
        ASSERT_EQ(textos.size(), 1u);
        EXPECT_EQ(textos[0].texto, "O");
        EXPECT_NEAR(textos[0].x, x + 0.7 * kH + o.DesplX, 2.0);  // plain text keeps a 1-twip gap
        EXPECT_NEAR(textos[0].y, y - 0.55 * kH, 1e-6);
        const auto lineas = De(r.llamadas, Llamada::Linea);
        ASSERT_EQ(lineas.size(), 8u);
        for (int j = 0; j < 2; ++j) {
            const auto& l = lineas[static_cast<size_t>(6 + j)];
            EXPECT_NEAR(l.x, x, 1e-6);
            EXPECT_NEAR(l.x2 - l.x, 0.6 * kH, 1e-6);
            EXPECT_NEAR(l.y, l.y2, 1e-9);
        }
        EXPECT_NEAR(std::abs(lineas[7].y - lineas[6].y), 0.15 * kH, 1e-6);
    }
    {  // vertex 1 on top
        FakeSurface s;
        s.setForeColor(platform::Rgb(255, 0, 0));
        const auto r = Anillo("#A6V(SXXXXX#R1(CH_3#R1)#A6V)", s, x0, y0);
        const TipoCaja& c = r.hijo[1];
        EXPECT_NEAR(r.caja.Ascenso, kR - kEje + kM + c.Ascenso + c.Descenso + 0.3 * kR, 1e-6);
        const double x = x0 + kR * std::sin(kPi / 3), y = y0 + kEje - kR;
        const auto textos = De(r.llamadas, Llamada::Texto);
        ASSERT_FALSE(textos.empty());
        EXPECT_NEAR(textos[0].x, x - 0.3 * kH + c.DesplX, 2.0);
        EXPECT_NEAR(textos[0].y, y - 0.45 * kH - c.Descenso, 1e-6);
        const auto lineas = De(r.llamadas, Llamada::Linea);
        ASSERT_EQ(lineas.size(), 7u);
        EXPECT_NEAR(lineas[6].x, x, 1e-6);
        EXPECT_NEAR(lineas[6].y, y, 1e-6);
        EXPECT_NEAR(lineas[6].y2 - y, -0.15 * kH - c.Descenso + c.Eje, 1e-6);
        EXPECT_EQ(lineas[0].color, platform::Rgb(255, 0, 0));
        EXPECT_EQ(s.foreColor(), 0u) << "text after a ring is black";
    }
    {  // vertex 4 at the bottom
        FakeSurface s;
        const auto r = Anillo("#A6V(XXXSXX#R4(OH#R4)#A6V)", s, x0, y0);
        const TipoCaja& c = r.hijo[4];
        EXPECT_NEAR(r.caja.Descenso, kR + kEje + kM + c.Ascenso + c.Descenso + 0.3 * kR, 1e-6);
        const double x = x0 + kR * std::sin(kPi / 3), y = y0 + kEje + kR;
        const auto textos = De(r.llamadas, Llamada::Texto);
        ASSERT_FALSE(textos.empty());
        EXPECT_NEAR(textos[0].y, y + 0.5 * kH + c.Ascenso, 1e-6);
        const auto lineas = De(r.llamadas, Llamada::Linea);
        ASSERT_EQ(lineas.size(), 7u);
        EXPECT_NEAR(lineas[6].x, x, 1e-6);
        EXPECT_NEAR(lineas[6].y2 - lineas[6].y, 0.54 * kH + c.Ascenso, 1e-6);
    }
    {  // vertex 5 of a flat-topped benzene points left: the text ends 0.65 h before it
        FakeSurface s;
        const auto r = Anillo("#BCH(XXXXSX#R5(CH_3#R5)#BCH)", s, x0, y0);
        const TipoCaja& c = r.hijo[5];
        EXPECT_NEAR(r.caja.DesplX, c.DesplX + c.Ancho + 0.5 * kR, 1e-6);
        const auto textos = De(r.llamadas, Llamada::Texto);
        ASSERT_FALSE(textos.empty());
        EXPECT_NEAR(textos[0].x, x0 - 0.65 * kH - c.Ancho, 2.0);
        const auto lineas = De(r.llamadas, Llamada::Linea);
        ASSERT_EQ(lineas.size(), 7u);
        EXPECT_NEAR(lineas[6].x, x0, 1e-6);
        EXPECT_NEAR(lineas[6].x2 - lineas[6].x, -0.6 * kH, 1e-6);
    }
}

// A marker inside a substituent belongs to the construct it stands in: the outer ring
// draws it once, through that construct, and never again at its own vertex.
TEST(Anillo, NestedMarkersBelongToTheirOwnConstruct) {
    FakeSurface s;
    const auto r = Anillo("#BCH(XSXXXX#R2(#A4V(XXXS#R4(CH_3#R4)#A4V)#R2)#BCH)", s);
    std::string impreso;
    for (const auto& l : De(r.llamadas, Llamada::Texto)) impreso += l.texto;
    size_t veces = 0;
    for (size_t p = impreso.find("CH"); p != std::string::npos; p = impreso.find("CH", p + 1)) ++veces;
    EXPECT_EQ(veces, 1u) << impreso;
    // Six benzene edges, one benzene bond line, four square edges, one square bond line.
    EXPECT_EQ(De(r.llamadas, Llamada::Linea).size(), 12u);
}

TEST(Anillo, UnclosedSubstituentShowsTheError) {
    FakeSurface s;
    const auto r = Anillo("#A6V(SXXXXX#R1(CH_3#A6V)", s);
    std::string impreso;
    for (const auto& l : De(r.llamadas, Llamada::Texto)) {
        impreso += l.texto;
        if (l.texto.find('E') != std::string::npos) {
            EXPECT_EQ(l.color, platform::Rgb(255, 0, 0));
        }
    }
    EXPECT_NE(impreso.find("ERROR"), std::string::npos) << impreso;
}

// Odd inner texts draw something sensible and both passes still hand out the same boxes
// (checked inside Anillo): short letter fields, markers beyond the ring's size, a
// marker inside a marker, a substituent that is itself a ring with substituents.
TEST(Anillo, OddInnerTextsKeepBothPassesInStep) {
    struct Caso { const char* bloque; size_t textos; };
    const Caso casos[] = {
        {"#A6V(&EC=#A6V)", 0},
        {"#A6V(   #A6V)", 0},
        {"#A3V(SSS#R9(x#R9)#R3(y#R3)#A3V)", 1},          // vertex 9 is not in a triangle
        {"#A4V(SSSS#R1(#R1(a#R1)#R1)#A4V)", 1},          // the inner marker is text of vertex 1
        {"#A5V(SSSSS#R2(b#R2)#R2(c#R2)#A5V)", 1},        // a vertex takes its first marker
        {"#BCV(SSSSSS#R1(#BCV(SXXXXX#R1(#A3V(SXX#R1(CH_3#R1)#A3V)#R1)#BCV)#R1)#BCV)", 1},
        {"#A9D(DDDDDDDDD#R1(O#R1)#R2(O#R2)#R3(O#R3)#R4(O#R4)#R5(O#R5)#R6(O#R6)#R7(O#R7)#R8(O#R8)#R9(O#R9)#A9D)", 9},
    };
    for (const auto& c : casos) {
        FakeSurface s;
        const auto r = Anillo(c.bloque, s);
        size_t textos = 0;
        for (const auto& l : De(r.llamadas, Llamada::Texto))
            if (l.texto.find_first_not_of(' ') != std::string::npos) ++textos;
        EXPECT_GE(textos, c.textos) << c.bloque;
        EXPECT_GE(r.caja.Ancho, 2 * kR * std::sin(kPi / 3) - 1) << c.bloque;
    }
}

// Whatever a ring draws, its groups included, lies inside the box it measured, so that
// text before and after it on the line, and the lines above and below, stay clear: a
// group on top wider than the ring, a group beside a square's upper corner, a ring
// hanging beside a corner of a benzene ring.
TEST(Anillo, GroupsStayInsideTheBox) {
    const char* bloques[] = {
        "#A5V(SXXXX#R1(CH_2-CH&=CH_2#R1)#A5V)",
        "#A4L(SXXS#R1(CH_3#R1)#R4(CH_3CH_2#R4)#A4L)",
        "#BCV(XSXXXS#R2(#A4V(XXXS#A4V)#R2)#R6(CH_3CH_2#R6)#BCV)",
        "#BCV(XXSXXX#R3(#A5V(SXXXX#R1(CH_3#R1)#A5V)#R3)#BCV)",
        "#A6V(XXXSXX#R4(CH_2CH_2CH_2CH_3#R4)#A6V)",
        "#A3D(SSS#R1(OH#R1)#R2(Cl#R2)#R3(Br#R3)#A3D)",
    };
    for (const char* bloque : bloques) {
        FakeSurface s;
        const double x0 = 5000, y0 = 4000;
        const auto r = Anillo(bloque, s, x0, y0);
        const double izq = x0 - r.caja.DesplX - 1e-6, der = x0 + r.caja.Ancho + 1e-6;
        const double arriba = y0 - r.caja.Ascenso - 1e-6, abajo = y0 + r.caja.Descenso + 1e-6;
        for (const auto& l : r.llamadas) {
            if (l.tipo == Llamada::Linea) {
                EXPECT_TRUE(l.x >= izq && l.x2 >= izq && l.x <= der && l.x2 <= der) << bloque;
                EXPECT_TRUE(l.y >= arriba && l.y2 >= arriba && l.y <= abajo && l.y2 <= abajo) << bloque;
            } else if (l.tipo == Llamada::Texto) {
                const double em = l.tamano * 20;
                EXPECT_GE(l.x, izq) << bloque << " " << l.texto;
                EXPECT_LE(l.x + l.texto.size() * FakeSurface::kAnchoCaracter * em, der) << bloque << " " << l.texto;
                EXPECT_GE(l.y, arriba) << bloque << " " << l.texto;
                // A lowered subscript's cell may reach a little below its text's depth.
                EXPECT_LE(l.y + FakeSurface::kAlto * em, abajo + 0.1 * kH) << bloque << " " << l.texto;
            }
        }
    }
}

// The bond lines of the groups by the angle of their vertex: straight up or down within
// 44 degrees of the vertical, sideways otherwise, one line of a diagonal double bond
// starting 0.13 h inside the ring.
TEST(Anillo, BondLinesByVertexAngle) {
    struct Raya { double x, y, dx, dy; };
    // (x, y) the vertex; A, E, D of the group's box.
    auto esperadas = [](double g, bool doble, double x, double y, double A, double E, double D) {
        const double h = kH, m = kM, q = 0.075 * kH;
        std::vector<Raya> r;
        if (g <= 1 || g >= 359) {
            if (doble) r = {{x - q, y, 0, -0.15 * h - D + E}, {x + q, y, 0, -0.15 * h - D + E}};
            else r = {{x, y, 0, -0.15 * h - D + E}};
        } else if (g <= 44) {
            if (doble) r = {{x - q, y, 0, -m - D + E}, {x + q, y + 0.13 * h, 0, -0.13 * h - m - D + E}};
            else r = {{x, y, 0, -m - D + E}};
        } else if (g <= 136) {
            if (doble) r = {{x, y - q, 0.6 * h, 0}, {x, y + q, 0.6 * h, 0}};
            else r = {{x, y, 0.6 * h, 0}};
        } else if (g <= 179) {
            if (doble) r = {{x - q, y, 0, 0.6 * h + m + A}, {x + q, y - 0.13 * h, 0, 0.58 * h + m + A}};
            else r = {{x, y, 0, 0.6 * h + m + A}};
        } else if (g <= 181) {
            if (doble) r = {{x - q, y, 0, 0.58 * h + A}, {x + q, y, 0, 0.58 * h + A}};
            else r = {{x, y, 0, 0.54 * h + A}};
        } else if (g <= 224) {
            if (doble) r = {{x - q, y - 0.13 * h, 0, 0.58 * h + m + A}, {x + q, y, 0, 0.45 * h + m + A}};
            else r = {{x, y, 0, 0.45 * h + m + A}};
        } else if (g <= 316) {
            if (doble) r = {{x, y + q, -0.6 * h, 0}, {x, y - q, -0.6 * h, 0}};
            else r = {{x, y, -0.6 * h, 0}};
        } else {
            if (doble) r = {{x - q, y + 0.13 * h, 0, -m - D + E - 0.13 * h}, {x + q, y, 0, -m - D + E}};
            else r = {{x, y, 0, -m - D + E}};
        }
        return r;
    };
    struct Caso { const char* bloque; double inicio; double izquierda; std::vector<int> vertices; bool doble; };
    const double s60 = std::sin(kPi / 3);
    const Caso casos[] = {
        {"#BCH(DDDDDD#R1(O#R1)#R2(O#R2)#R3(O#R3)#R4(O#R4)#R5(O#R5)#R6(O#R6)#BCH)", 30, kR, {1, 2, 3, 4, 5, 6}, true},
        {"#BCH(SSSSSS#R1(O#R1)#R2(O#R2)#R3(O#R3)#R4(O#R4)#R5(O#R5)#R6(O#R6)#BCH)", 30, kR, {1, 2, 3, 4, 5, 6}, false},
        {"#A6V(DXXDXX#R1(O#R1)#R4(O#R4)#A6V)", 0, kR * s60, {1, 4}, true},
        {"#A6V(SXXSXX#R1(O#R1)#R4(O#R4)#A6V)", 0, kR * s60, {1, 4}, false},
    };
    for (const auto& c : casos) {
        FakeSurface s;
        const double x0 = 3000, y0 = 2000;
        const auto r = Anillo(c.bloque, s, x0, y0);
        const auto lineas = De(r.llamadas, Llamada::Linea);
        std::vector<Raya> todas;
        for (int k : c.vertices) {
            const double g = c.inicio + (k - 1) * 60;
            const double a = g * kPi / 180;
            const double x = x0 + c.izquierda + kR * std::sin(a), y = y0 + kEje - kR * std::cos(a);
            const TipoCaja& hijo = r.hijo[k];
            for (const Raya& e : esperadas(g, c.doble, x, y, hijo.Ascenso, hijo.Eje, hijo.Descenso)) todas.push_back(e);
        }
        ASSERT_EQ(lineas.size(), 6 + todas.size()) << c.bloque;
        for (size_t i = 0; i < todas.size(); ++i) {
            const auto& l = lineas[6 + i];
            EXPECT_NEAR(l.x, todas[i].x, 1e-6) << c.bloque << " line " << i;
            EXPECT_NEAR(l.y, todas[i].y, 1e-6) << c.bloque << " line " << i;
            EXPECT_NEAR(l.x2 - l.x, todas[i].dx, 1e-6) << c.bloque << " line " << i;
            EXPECT_NEAR(l.y2 - l.y, todas[i].dy, 1e-6) << c.bloque << " line " << i;
        }
    }
}

}  // namespace
