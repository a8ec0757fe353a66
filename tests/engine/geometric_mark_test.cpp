// Geometric marks over the fake surface: each opener's figure around the measured
// content, the box widened by the pen, the line colour, and unbalanced blocks.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "construct_passes.h"

namespace {

using namespace construct_passes;

struct Seg {
    double x1, y1, x2, y2;
};

TEST(GeometricMark, EachOpenerDrawsItsFigureAroundTheContent) {
    const double p = 0.04 * kH, d = 0.18 * kH;
    const std::string contenido = "abc";
    // The content's box is that of plain text: P 0, A 0, D h; its width W from the
    // measure pass. L = X0, R = X0 + W, T = Y0, B = Y0 + h.
    auto figura = [&](const std::string& op, double W) {
        const double X0 = 3000, Y0 = 2000, L = X0, R = X0 + W, T = Y0, B = Y0 + kH, A = 0, D = kH;
        std::map<std::string, std::vector<Seg>> f = {
            {"#VEC", {{L, T + d / 2, R, T + d / 2}, {R, T + d / 2, R - d, T - d / 2}}},
            {"#VED", {{L, T + 1.33 * d, R, T + 1.33 * d}, {R, T + 1.33 * d, R - d, T + 0.33 * d}}},
            {"#AND", {{L, T + 1.33 * d, L + W / 2, T + 0.33 * d}, {R, T + 1.33 * d, R - W / 2, T + 0.33 * d}}},
            {"#ARC",
             {{L + d / 4, T + 0.9 * d, L + W / 3, T + 0.2 * d},
              {L + W / 3, T + 0.2 * d, X0 + W / 2, T + 0.1 * d},
              {X0 + W / 2, T + 0.1 * d, R - W / 3, T + 0.2 * d},
              {R - W / 3, T + 0.2 * d, R - d / 4, T + 0.9 * d}}},
            {"#SED", {{L, T + 1.33 * d, R, T + 1.33 * d}}},
            {"#TDD", {{L, T, R, B}}},
            {"#TDU", {{L, B, R, T}}},
            {"#TDX", {{L, T, R, B}, {L, B, R, T}}},
            {"#REC",
             {{L - p / 2, B + p / 2, L - p / 2, B + p / 2 - A - D - p},
              {R + p / 2, B + p / 2, R + p / 2, B + p / 2 - A - D - p},
              {L - p / 2, T - p / 2, R + p / 2, T - p / 2},
              {L - p / 2, B + p / 2, R + p / 2, B + p / 2}}},
            {"#UDL", {{L - p / 2, T - p / 2, R + p / 2, T - p / 2}, {L - p / 2, B + p / 2, R + p / 2, B + p / 2}}},
            {"#SEG", {{L - p / 2, T - p / 2, R + p / 2, T - p / 2}}},
            {"#DOL", {{L - p / 2, B + p / 2, R + p / 2, B + p / 2}}},
        };
        return f.at(op);
    };
    for (const char* op : {"#VEC", "#VED", "#AND", "#ARC", "#SED", "#TDD", "#TDU", "#TDX", "#REC", "#UDL", "#SEG", "#DOL"}) {
        const std::string bloque = std::string(op) + "(" + contenido + op + ")";
        SCOPED_TRACE(bloque);
        FakeSurface s;
        PreparaMotor(s);
        Motor().ColorTrazo = platform::Rgb(0, 160, 0);
        s.setForeColor(platform::Rgb(0, 0, 255));
        const Pasos p2 = Corre(engine::DibujaGeometria, bloque, s);
        EXPECT_EQ(p2.cajasMedida, 3);
        const TipoCaja c = Hijo(1);
        EXPECT_EQ(c.TextoCaja, contenido);
        EXPECT_DOUBLE_EQ(c.XInicio, 3000);
        EXPECT_DOUBLE_EQ(c.YInicio, 2000);
        // The box grows by the pen on every side; the figure's own reach is not measured.
        EXPECT_NEAR(p2.caja.DesplX, c.DesplX + p, 1e-9);
        EXPECT_NEAR(p2.caja.Ancho, c.Ancho + p, 1e-9);
        EXPECT_NEAR(p2.caja.Ascenso, c.Ascenso + p, 1e-9);
        EXPECT_NEAR(p2.caja.Eje, c.Eje, 1e-9);
        EXPECT_NEAR(p2.caja.Descenso, c.Descenso + p, 1e-9);

        const auto lineas = DeTipo(p2.llamadas, Llamada::Linea);
        const auto esperado = figura(op, c.Ancho);
        ASSERT_EQ(lineas.size(), esperado.size());
        for (size_t k = 0; k < lineas.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(lineas[k].x, esperado[k].x1, 1e-9);
            EXPECT_NEAR(lineas[k].y, esperado[k].y1, 1e-9);
            EXPECT_NEAR(lineas[k].x2, esperado[k].x2, 1e-9);
            EXPECT_NEAR(lineas[k].y2, esperado[k].y2, 1e-9);
            EXPECT_EQ(lineas[k].color, platform::Rgb(0, 160, 0)) << "line colour, not text colour";
            EXPECT_EQ(lineas[k].grosor, 1);
        }
        for (const auto& t : DeTipo(p2.llamadas, Llamada::Texto)) EXPECT_EQ(t.color, platform::Rgb(0, 0, 255));
    }
}

TEST(GeometricMark, PenIsWholePixelsOfTheSurface) {
    FakeSurface s;
    PreparaMotor(s);
    s.setFontSize(48);  // h = 1104: p = 44.16 twips, 3 pixels of 15 twips
    const Pasos p = Corre(engine::DibujaGeometria, "#SEG(x#SEG)", s);
    const auto lineas = DeTipo(p.llamadas, Llamada::Linea);
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_EQ(lineas[0].grosor, 3);
}

TEST(GeometricMark, UnbalancedMarkShowsTheRedError) {
    FakeSurface s;
    PreparaMotor(s);
    auto& m = Motor();
    std::string ajuste;
    m.PasoDibujo = 0;
    m.NumCaja = 1;
    engine::EscribeLinea("#REC(abc", s, ajuste);
    const long medidas = m.NumCaja;
    m.PasoDibujo = 1;
    m.NumCaja = 1;
    s.setCurrentX(1000);
    s.setCurrentY(1000);
    engine::EscribeLinea("#REC(abc", s, ajuste);
    EXPECT_EQ(m.NumCaja, medidas);
    EXPECT_EQ(s.textoImpreso(), "*ERROR*");
    EXPECT_EQ(s.llamadas.front().color, platform::Rgb(255, 0, 0));
    EXPECT_EQ(s.foreColor(), 0u);
    m.PasoDibujo = 0;
}

}  // namespace
