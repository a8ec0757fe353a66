// Roots over the fake surface: the box around the radicand, the four strokes of the
// sign, where the index goes and how the index block is cut.
#include <gtest/gtest.h>

#include "construct_passes.h"

namespace {

using namespace construct_passes;

// Font size of the fake surface at which h = TextHeight("Hp") is the given twips.
double TamanoPara(double h) { return h / (FakeSurface::kAlto * 20); }

TEST(Radical, SquareRootAtH300FollowsTheFixedLengths) {
    FakeSurface s;
    PreparaMotor(s);
    s.setFontSize(TamanoPara(300));
    ASSERT_NEAR(s.textHeight("Hp"), 300, 1e-9);
    s.setForeColor(platform::Rgb(0, 0, 255));
    const Pasos p = Corre(engine::DibujaRaiz, "#SQR(x#SQR)", s);
    EXPECT_EQ(p.cajasMedida, 3);
    const TipoCaja r = Hijo(1);
    // a, b, d, f on the 15-twip floor; c = 22.62, g = 27, i + j + k + l = 177.
    EXPECT_NEAR(p.caja.DesplX, r.DesplX + 177, 1e-9);
    EXPECT_NEAR(p.caja.Ancho, r.Ancho + 27, 1e-9);
    EXPECT_NEAR(p.caja.Ascenso, r.Ascenso + 30, 1e-9);
    EXPECT_NEAR(p.caja.Eje, r.Eje, 1e-9);
    EXPECT_NEAR(p.caja.Descenso, r.Descenso + 22.62, 1e-9);
    EXPECT_EQ(p.caja.TextoCaja, "#SQR(x#SQR)");

    // The radicand starts at the origin; the sign lies left of it.
    EXPECT_DOUBLE_EQ(r.XInicio, 3000);
    EXPECT_DOUBLE_EQ(r.YInicio, 2000);
    const auto lineas = DeTipo(p.llamadas, Llamada::Linea);
    ASSERT_EQ(lineas.size(), 4u);
    const double yT = 2000 - r.Ascenso, yb = 2000 + r.Descenso + 22.62;
    const double Xl = 3000 - 24, Xv = Xl - 64.5, Xt = Xv - 52.5;
    const double H = r.Ascenso + r.Descenso + 15 + 15 + 22.62, W1 = 0.4 * H;
    const double esperado[4][4] = {
        {Xl + 7.5, yT - 22.5, 3000 + r.Ancho + 27 - 7.5, yT - 22.5},  // overbar
        {Xv - 7.5, yb - 7.5, Xt, yb - W1},                            // thick arm
        {Xv, yb - 7.5, Xl, yT - 22.5},                                // long arm
        {Xt - 36 + 7.5, yb - W1 + 20.1 - 10, Xt, yb - W1 - 10},       // tick
    };
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(lineas[k].x, esperado[k][0], 1e-9);
        EXPECT_NEAR(lineas[k].y, esperado[k][1], 1e-9);
        EXPECT_NEAR(lineas[k].x2, esperado[k][2], 1e-9);
        EXPECT_NEAR(lineas[k].y2, esperado[k][3], 1e-9);
        EXPECT_EQ(lineas[k].color, platform::Rgb(0, 0, 255)) << "strokes in the fore colour";
    }
    EXPECT_EQ(s.foreColor(), 0u) << "the text after a root goes on in black";
}

TEST(Radical, PensAreWholePixelsOfTheThinAndThickLengths) {
    FakeSurface s;
    PreparaMotor(s);
    s.setFontSize(TamanoPara(900));  // a = 29.07 twips -> 2 px, f = 45 twips -> 3 px
    const Pasos p = Corre(engine::DibujaRaiz, "#SQR(x#SQR)", s);
    const auto lineas = DeTipo(p.llamadas, Llamada::Linea);
    ASSERT_EQ(lineas.size(), 4u);
    EXPECT_EQ(lineas[0].grosor, 2);
    EXPECT_EQ(lineas[1].grosor, 3);
    EXPECT_EQ(lineas[2].grosor, 2);
    EXPECT_EQ(lineas[3].grosor, 2);
}

TEST(Radical, IndexAndRadicandAreCutAsWritten) {
    struct Caso {
        const char* bloque;
        const char* radicando;
        const char* indice;  // nullptr: no index, no second box
    };
    const Caso casos[] = {
        {"#SQR(x#SQR)", "x", nullptr},
        {"#CUR(x#CUR)", "x", "3"},
        {"#RAD(x#RAD)", "x", nullptr},
        {"#RAD(#RI(n#RI)x#RAD)", "x", "n"},
        // Only "#RAD(" takes an index block; elsewhere it stays in the radicand.
        {"#SQR(#RI(n#RI)x#SQR)", "#RI(n#RI)x", nullptr},
        {"#CUR(#RI(n#RI)x#CUR)", "#RI(n#RI)x", "3"},
        // A block further on still is the index; the radicand loses as many head
        // characters as the block holds.
        {"#RAD(ab#RI(3#RI)cd#RAD)", "I)cd", "3"},
        // An unclosed index block becomes the error markup and eats the radicand.
        {"#RAD(#RI(3x#RAD)", "", "&FC=Rojo:*ERROR*&FC=Negro:"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bloque);
        FakeSurface s;
        PreparaMotor(s);
        const Pasos p = Corre(engine::DibujaRaiz, c.bloque, s);
        EXPECT_EQ(Hijo(1).TextoCaja, c.radicando);
        if (c.indice) {
            EXPECT_EQ(p.cajasMedida, 4);
            EXPECT_EQ(Hijo(2).TextoCaja, c.indice);
        } else {
            EXPECT_EQ(p.cajasMedida, 3);
        }
    }
}

TEST(Radical, IndexSitsInTheNotchAtTwoThirdsOfTheSize) {
    FakeSurface s;
    PreparaMotor(s);
    const double h = kH;
    const double m = 0.26 * h, c = 0.0754 * h, d = 15;
    const double i = 0.08 * h, j = 0.215 * h, k = 0.175 * h, l = 0.12 * h;

    const Pasos p = Corre(engine::DibujaRaiz, "#CUR(x#CUR)", s);
    const TipoCaja r = Hijo(1), ix = Hijo(2);
    const double H = r.Ascenso + r.Descenso + 15 + 15 + c, W1 = 0.4 * H;
    EXPECT_NEAR(ix.XInicio, 3000 - m - ix.Ancho, 1e-9);
    EXPECT_NEAR(ix.YInicio, 2000 + r.Descenso + c - W1 - d - ix.Descenso, 1e-9);
    bool tres = false;
    for (const auto& t : DeTipo(p.llamadas, Llamada::Texto))
        if (t.texto == "3") {
            tres = true;
            EXPECT_DOUBLE_EQ(t.tamano, 8);
        }
    EXPECT_TRUE(tres);
    // A narrow index leaves the room of the sign; the index raises the box.
    EXPECT_NEAR(p.caja.DesplX, i + j + k + l, 1e-9);
    EXPECT_NEAR(p.caja.Ascenso, std::max(r.Ascenso + 30, ix.Ascenso + ix.Descenso - r.Descenso - c + W1 + d), 1e-9);

    // A wide index widens the room before the radicand.
    const Pasos q = Corre(engine::DibujaRaiz, "#RAD(#RI(12345678#RI)x#RAD)", s);
    EXPECT_NEAR(q.caja.DesplX, m + Hijo(2).Ancho + Hijo(2).DesplX, 1e-9);
    EXPECT_GT(q.caja.DesplX, i + j + k + l);
}

TEST(Radical, TallRadicandStretchesTheSign) {
    FakeSurface s;
    PreparaMotor(s);
    const Pasos bajo = Corre(engine::DibujaRaiz, "#SQR(x#SQR)", s);
    const Pasos alto = Corre(engine::DibujaRaiz, "#SQR(#COC(a#N)(b#COC)#SQR)", s);
    const TipoCaja r = Hijo(1);
    EXPECT_GT(r.Ascenso + r.Descenso, 1.5 * kH);
    EXPECT_NEAR(alto.caja.Ascenso, r.Ascenso + 30, 1e-9);
    const auto lb = DeTipo(bajo.llamadas, Llamada::Linea), la = DeTipo(alto.llamadas, Llamada::Linea);
    ASSERT_EQ(la.size(), 5u) << "the fraction bar, then the four strokes";
    ASSERT_EQ(lb.size(), 4u);
    // The thick arm rises 0.4 H: taller radicand, longer rise.
    EXPECT_GT(la[2].y - la[2].y2, lb[1].y - lb[1].y2);
}

}  // namespace
