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
    std::vector<Llamada> llamadas;
};

// Runs both passes of one ring construct as the line renderer would: the ring's own
// box is element 2 of the table, and the draw pass starts at (x0, y0).
Resultado Anillo(const std::string& bloque, FakeSurface& s, double x0 = 3000, double y0 = 2000) {
    engine::InicializaSimbolos();
    auto& m = Motor();
    const int n = (bloque[2] >= '0' && bloque[2] <= '9') ? bloque[2] - '0' : 6;
    const bool circulo = bloque[1] == 'B';
    const char orientacion = bloque[3];
    std::string b = bloque;
    m.PasoDibujo = 0;
    m.NumCaja = 2;
    engine::DibujaAnillo(b, s, n, circulo, orientacion);
    const long cajasMedidas = m.NumCaja;
    Resultado r;
    r.caja = m.Caja(2);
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

}  // namespace
