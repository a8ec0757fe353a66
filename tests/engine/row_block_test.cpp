// Row blocks over the fake surface: the stack's box, the place of each row by its
// alignment letter, and how rows are read.
#include <gtest/gtest.h>

#include <algorithm>

#include "construct_passes.h"

namespace {

using namespace construct_passes;

constexpr double kG = 0.0354 * kH;

TEST(RowBlock, TwoRowsAlignByTheirLetter) {
    struct Caso {
        const char* bloque;
        char alineado;  // 'L', 'C', 'R', or 0 for "where the pen stands"
    };
    const Caso casos[] = {
        {"#RWS(L#RW1(abcde#RW1)#RW2(abc#RW2)#RWS)", 'L'},
        {"#RWS(C#RW1(abcde#RW1)#RW2(abc#RW2)#RWS)", 'C'},
        {"#RWS(R#RW1(abcde#RW1)#RW2(abc#RW2)#RWS)", 'R'},
        {"#RWS(l#RW1(abcde#RW1)#RW2(abc#RW2)#RWS)", 'L'},
        {"#RWS(c#RW1(abcde#RW1)#RW2(abc#RW2)#RWS)", 'C'},
        {"#RWS(r#RW1(abcde#RW1)#RW2(abc#RW2)#RWS)", 'R'},
        {"#RWS(X#RW1(abcde#RW1)#RW2(abc#RW2)#RWS)", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bloque);
        FakeSurface s;
        PreparaMotor(s);
        const Pasos p = Corre(engine::DibujaFilas, c.bloque, s);
        EXPECT_EQ(p.cajasMedida, 4);
        const TipoCaja f1 = Hijo(1), f2 = Hijo(2);
        const double h1 = f1.Ascenso + f1.Descenso, h2 = f2.Ascenso + f2.Descenso;
        ASSERT_GT(f1.Ancho, f2.Ancho);
        const double W = f1.Ancho;

        EXPECT_DOUBLE_EQ(p.caja.DesplX, 0);
        EXPECT_DOUBLE_EQ(p.caja.Ancho, W);
        EXPECT_DOUBLE_EQ(p.caja.Ascenso, 0);
        EXPECT_NEAR(p.caja.Descenso, h1 + h2 + kG, 1e-9);
        EXPECT_NEAR(p.caja.Eje, (h1 + h2 + kG) / 2, 1e-9);

        double x1 = 3000, x2 = 3000;
        switch (c.alineado) {
            case 'L': break;
            case 'C': x2 = 3000 + (W - f2.Ancho) / 2; break;
            case 'R': x2 = 3000 + W - f2.Ancho; break;
            default: x2 = 3000 + f1.Ancho; break;  // the pen stands after row 1
        }
        EXPECT_NEAR(f1.XInicio, x1, 1e-9);
        EXPECT_NEAR(f2.XInicio, x2, 1e-9);
        EXPECT_NEAR(f1.YInicio, 2000 + kG + f1.Ascenso, 1e-9);
        EXPECT_NEAR(f2.YInicio, 2000 + kG + h1 + kG + f2.Ascenso, 1e-9);
    }
}

TEST(RowBlock, StackDepthCountsFromTheFirstRowsTop) {
    FakeSurface s;
    PreparaMotor(s);
    const Pasos p = Corre(engine::DibujaFilas, "#RWS(L#RW1(#COC(a#N)(b#COC)#RW1)#RW2(x#RW2)#RWS)", s);
    const TipoCaja f1 = Hijo(1), f2 = Hijo(2);
    ASSERT_GT(f1.Ascenso, 0);
    const double D = kG - f1.Ascenso + f1.Ascenso + f1.Descenso + f2.Ascenso + f2.Descenso;
    EXPECT_NEAR(p.caja.Ascenso, f1.Ascenso, 1e-9);
    EXPECT_NEAR(p.caja.Descenso, D, 1e-9);
    EXPECT_NEAR(p.caja.Eje, (D - f1.Ascenso) / 2, 1e-9);
}

TEST(RowBlock, OneRowSitsLikePlainTextAndNoRowIsEmpty) {
    FakeSurface s;
    PreparaMotor(s);
    const Pasos una = Corre(engine::DibujaFilas, "#RWS(C#RW1(abc#RW1)#RWS)", s);
    const TipoCaja f1 = Hijo(1);
    EXPECT_EQ(una.cajasMedida, 3);
    EXPECT_DOUBLE_EQ(una.caja.Ascenso, f1.Ascenso);
    EXPECT_DOUBLE_EQ(una.caja.Eje, f1.Eje);
    EXPECT_DOUBLE_EQ(una.caja.Descenso, f1.Descenso);
    EXPECT_DOUBLE_EQ(una.caja.Ancho, f1.Ancho);
    EXPECT_NEAR(f1.YInicio, 2000 + kG, 1e-9) << "its top is still a gap below the origin";

    const Pasos ninguna = Corre(engine::DibujaFilas, "#RWS(L#RWS)", s);
    EXPECT_EQ(ninguna.cajasMedida, 2);
    EXPECT_TRUE(ninguna.llamadas.empty());
    EXPECT_DOUBLE_EQ(ninguna.caja.Ancho, 0);
    EXPECT_DOUBLE_EQ(ninguna.caja.Ascenso, 0);
    EXPECT_DOUBLE_EQ(ninguna.caja.Eje, 0);
    EXPECT_DOUBLE_EQ(ninguna.caja.Descenso, 0);
}

TEST(RowBlock, RowsAreReadInOrderUpToNine) {
    struct Caso {
        const char* bloque;
        long filas;
        int errores;
        const char* impreso;  // a text that must show, or nullptr
    };
    const Caso casos[] = {
        // A tenth row is never read.
        {"#RWS(L#RW1(1#RW1)#RW2(2#RW2)#RW3(3#RW3)#RW4(4#RW4)#RW5(5#RW5)#RW6(6#RW6)#RW7(7#RW7)"
         "#RW8(8#RW8)#RW9(9#RW9)#RW10(z#RW10)#RWS)",
         9, 0, nullptr},
        // Text between rows keeps the closer from ever being left alone: every
        // further row is the error markup.
        {"#RWS(L#RW1(a#RW1) #RW2(b#RW2)#RWS)", 9, 7, "ab"},
        // A missing row opener.
        {"#RWS(L#RW2(b#RW2)#RWS)", 9, 9, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bloque);
        FakeSurface s;
        PreparaMotor(s);
        const Pasos p = Corre(engine::DibujaFilas, c.bloque, s);
        EXPECT_EQ(p.cajasMedida, 2 + c.filas);
        std::string impreso;
        for (const auto& l : DeTipo(p.llamadas, Llamada::Texto)) impreso += l.texto;
        EXPECT_EQ(Cuenta(impreso, "*ERROR*"), c.errores);
        EXPECT_EQ(impreso.find('z'), std::string::npos);
        if (c.impreso) {
            EXPECT_EQ(impreso.rfind(c.impreso, 0), 0u);
        }
    }
}

}  // namespace
