// Chemical equations over the fake surface: how the equation is split into species,
// the columns, the "+" and reaction signs drawn into the gaps, rows of cells with
// their rules, and blocks that cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "construct_passes.h"

namespace {

using namespace construct_passes;

constexpr double kHueco = 0.67 * kH;
constexpr double kMas = 120;  // TextWidth("+") and TextWidth("k") at 12 pt

// Left edge of each column in the draw pass (column 1 at x0), from the measured cells.
std::vector<double> Columnas(int filas, int C, double x0) {
    std::vector<double> K(static_cast<size_t>(C) + 1, 0.0);
    for (int r = 1; r <= filas; ++r)
        for (int c = 1; c <= C; ++c) {
            const TipoCaja b = Hijo((r - 1) * C + c);
            K[c] = std::max(K[c], b.DesplX + b.Ancho);
        }
    std::vector<double> x(static_cast<size_t>(C) + 2, x0);
    for (int c = 1; c <= C; ++c) x[c + 1] = x[c] + K[c] + kHueco;
    return x;
}

std::string Impreso(const std::vector<Llamada>& ls) {
    std::string r;
    for (const auto& l : DeTipo(ls, Llamada::Texto)) r += l.texto;
    return r;
}

TEST(ChemicalEquation, OneRowEquationLaysSpeciesInColumns) {
    FakeSurface s;
    PreparaMotor(s);
    const Pasos p = Corre(engine::DibujaEcuacionQuimica, "#CEQ(1'2H_2 + O_2 = 2H_2O'#CEQ)", s);
    ASSERT_EQ(p.cajasMedida, 2 + 4);
    // The spaces around the sign stay with the last left and the first right species.
    const char* celdas[] = {" ", " 2H_2 ", "O_2 ", " 2H_2O"};
    double suma = 0;
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(Hijo(c).TextoCaja, celdas[c - 1]);
        suma += Hijo(c).DesplX + Hijo(c).Ancho;
    }
    EXPECT_NEAR(p.caja.Ancho, 3 * kHueco + suma, 1e-9);
    EXPECT_DOUBLE_EQ(p.caja.DesplX, 0);
    // One row: the vertical measures of the single space, scripts or not.
    EXPECT_DOUBLE_EQ(p.caja.Ascenso, Hijo(1).Ascenso);
    EXPECT_DOUBLE_EQ(p.caja.Eje, Hijo(1).Eje);
    EXPECT_DOUBLE_EQ(p.caja.Descenso, Hijo(1).Descenso);

    const std::vector<double> x = Columnas(1, 4, 3000);
    bool mas = false, flecha = false;
    for (const auto& t : DeTipo(p.llamadas, Llamada::Texto)) {
        if (t.texto == "+") {
            EXPECT_FALSE(mas) << "one separate plus";
            mas = true;
            // Centred between " 2H_2 " (its last space is blank) and "O_2 ": clear of the O.
            EXPECT_NEAR(t.x, x[3] - (kHueco + kMas) / 2 - kMas / 2, 1e-9);
        }
        if (t.texto == "\xAE") {
            flecha = true;
            EXPECT_EQ(t.fuente, "Symbol");
            // Centred in the gap, with the spaces written around the sign on either side.
            EXPECT_NEAR(t.x, x[4] - kHueco / 2 - kMas / 2, 1e-9);
        }
    }
    EXPECT_TRUE(mas);
    EXPECT_TRUE(flecha);
    EXPECT_TRUE(DeTipo(p.llamadas, Llamada::Linea).empty()) << "no rule under a single row";
    EXPECT_NEAR(Hijo(1).XInicio, 3000, 1e-9);
    for (int c = 2; c <= 4; ++c) EXPECT_NEAR(Hijo(c).XInicio, x[c], 1e-9);
}

TEST(ChemicalEquation, ReactionSignIsFoundInAFixedOrder) {
    enum Dibujo { Flecha174, Flecha172, Equilibrio, Nada };
    struct Caso {
        const char* bloque;
        Dibujo signo;
        std::vector<std::string> celdas;
    };
    const Caso casos[] = {
        {"#CEQ(1'A + B == C'#CEQ)", Equilibrio, {" ", " A ", "B ", " C"}},
        {"#CEQ(1'A + B &Q C'#CEQ)", Equilibrio, {" ", " A ", "B ", " C"}},
        {"#CEQ(1'A &als B'#CEQ)", Flecha172, {" ", "A ", " B"}},
        {"#CEQ(1'A &ars B'#CEQ)", Flecha174, {" ", "A ", " B"}},
        // The later "=" search decides over "&ars".
        {"#CEQ(1'A &ars B = C'#CEQ)", Flecha174, {" ", "A &ars B ", " C"}},
        // The "=" of a double-bond code is found first and splits the species.
        {"#CEQ(1'CH_2&=CH_2 = X'#CEQ)", Flecha174, {" ", "CH_2&", "CH_2 = X"}},
        // A "+" without spaces around it does not split.
        {"#CEQ(1'A+B = C'#CEQ)", Flecha174, {" ", "A+B ", " C"}},
        // No sign: two empty sides.
        {"#CEQ(1'A B'#CEQ)", Nada, {" ", "", ""}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bloque);
        FakeSurface s;
        PreparaMotor(s);
        const Pasos p = Corre(engine::DibujaEcuacionQuimica, c.bloque, s);
        const int C = static_cast<int>(c.celdas.size());
        ASSERT_EQ(p.cajasMedida, 2 + C);
        for (int k = 1; k <= C; ++k) EXPECT_EQ(Hijo(k).TextoCaja, c.celdas[static_cast<size_t>(k - 1)]);
        const std::string impreso = Impreso(p.llamadas);
        EXPECT_EQ(impreso.find('\xAE') != std::string::npos, c.signo == Flecha174);
        EXPECT_EQ(impreso.find('\xAC') != std::string::npos, c.signo == Flecha172);
        const auto lineas = DeTipo(p.llamadas, Llamada::Linea);
        if (c.signo != Equilibrio) {
            EXPECT_TRUE(lineas.empty());
            continue;
        }
        // Two shafts of 240 twips with one barb each, centred in the gap before the first
        // right species ("B " and " C" leave one blank on either side).
        const std::vector<double> x = Columnas(1, C, 3000);
        const double xs = x[4] - kHueco / 2 - 120, ys = 2000;
        ASSERT_EQ(lineas.size(), 4u);
        const double esperado[4][4] = {
            {xs, ys + kH / 2.5, xs + 240, ys + kH / 2.5},
            {xs + 240, ys + kH / 2.5, xs + 180, ys + kH / 2.5 - 50},
            {xs, ys + kH / 1.7, xs + 240, ys + kH / 1.7},
            {xs, ys + kH / 1.7, xs + 60, ys + kH / 1.7 + 50},
        };
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(lineas[k].x, esperado[k][0], 1e-9);
            EXPECT_NEAR(lineas[k].y, esperado[k][1], 1e-9);
            EXPECT_NEAR(lineas[k].x2, esperado[k][2], 1e-9);
            EXPECT_NEAR(lineas[k].y2, esperado[k][3], 1e-9);
        }
    }
}

// The "+" signs and the reaction sign stand in the blank room between two species and
// never run into the printed part of either, whatever the spaces written, the size of
// the font or the zoom (the equilibrium sign keeps its 240 twips at zoom 1).
TEST(ChemicalEquation, NoSignRunsIntoASpecies) {
    struct Caso {
        const char* bloque;
        double puntos;
        double zoom;
    };
    const Caso casos[] = {
        {"#CEQ(1'2H_2 + O_2 = 2H_2O'#CEQ)", 12, 1},
        {"#CEQ(1'CH_4 + 2O_2 = CO_2 + 2H_2O'#CEQ)", 12, 1},
        {"#CEQ(1'HCl + NaOH &ars NaCl + H_2O'#CEQ)", 12, 1},
        {"#CEQ(1'H^+ + OH^- = H_2O'#CEQ)", 12, 1},
        {"#CEQ(1'CaO + CO_2 &als CaCO_3'#CEQ)", 12, 1},
        {"#CEQ(1'N_2 + 3H_2 &Q 2NH_3'#CEQ)", 12, 1},
        {"#CEQ(1'N_2 + 3H_2 == 2NH_3'#CEQ)", 8, 1},
        {"#CEQ(1'N_2 + 3H_2 == 2NH_3'#CEQ)", 12, 2},
        {"#CEQ(1'2KMnO_4 + 16HCl = 2KCl + 2MnCl_2 + 5Cl_2 + 8H_2O'#CEQ)", 20, 1},
        // Written without spaces around the reaction sign.
        {"#CEQ(1'2H_2 + O_2=2H_2O'#CEQ)", 12, 1},
        {"#CEQ(1'A==B'#CEQ)", 12, 1},
        {"#CEQ(1'A&QB'#CEQ)", 10, 1},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.bloque);
        SCOPED_TRACE(k.puntos);
        FakeSurface s;
        PreparaMotor(s);
        Motor().Zoom = k.zoom;
        s.setFontSize(k.puntos);
        const Pasos p = Corre(engine::DibujaEcuacionQuimica, k.bloque, s);
        const int C = static_cast<int>(p.cajasMedida) - 2;
        ASSERT_GE(C, 3);

        // The printed part of each species: its cell without the spaces it starts and ends with.
        const double espacio = 0.5 * k.puntos * 20;
        std::vector<double> ini(static_cast<size_t>(C) + 1), fin(static_cast<size_t>(C) + 1);
        for (int c = 2; c <= C; ++c) {
            const TipoCaja b = Hijo(c);
            const std::string& t = b.TextoCaja;
            const size_t lead = t.find_first_not_of(' '), last = t.find_last_not_of(' ');
            ASSERT_NE(lead, std::string::npos);
            ini[c] = b.XInicio + static_cast<double>(lead) * espacio;
            fin[c] = b.XInicio + b.Ancho - static_cast<double>(t.size() - 1 - last) * espacio;
        }

        // Every sign's x-extent: the "+" at the size of the text (a charge is smaller), the
        // arrow in the Symbol font, the four lines of the equilibrium sign.
        std::vector<std::pair<double, double>> signos;
        for (const auto& t : DeTipo(p.llamadas, Llamada::Texto)) {
            if (t.fuente == "Symbol" || (t.texto == "+" && t.tamano == k.puntos))
                signos.emplace_back(t.x, t.x + 0.5 * t.tamano * 20);
        }
        const auto lineas = DeTipo(p.llamadas, Llamada::Linea);
        if (!lineas.empty()) {
            ASSERT_EQ(lineas.size(), 4u);
            double a = 1e18, b = -1e18;
            for (const auto& l : lineas) {
                a = std::min({a, l.x, l.x2});
                b = std::max({b, l.x, l.x2});
            }
            EXPECT_NEAR(b - a, 240 * k.zoom, 1e-9);
            signos.emplace_back(a, b);
        }

        // One sign in each gap from column 3 on, clear of the species on both sides.
        ASSERT_EQ(signos.size(), static_cast<size_t>(C - 2));
        std::vector<int> porHueco(static_cast<size_t>(C) + 1, 0);
        for (const auto& [a, b] : signos) {
            int hueco = 0;
            for (int c = 3; c <= C; ++c)
                if (a > fin[c - 1] && a < ini[c]) hueco = c;
            ASSERT_NE(hueco, 0) << "sign at " << a << " starts inside a species";
            EXPECT_LT(b, ini[hueco]) << "sign " << a << ".." << b << " runs into column " << hueco;
            ++porHueco[hueco];
        }
        for (int c = 3; c <= C; ++c) EXPECT_EQ(porHueco[c], 1) << "column " << c;
    }
}

// The gap before the first right species is 0.67 h as long as it and the spaces written
// around the reaction sign hold the sign with 0.1 h clear on each side; otherwise it
// grows to just that, and the box, the columns after it and the rules grow with it.
TEST(ChemicalEquation, TheReactionSignGapGrowsOnlyWhenTheSignNeedsIt) {
    struct Caso {
        const char* bloque;
        double zoom;
        double hueco;
    };
    const Caso casos[] = {
        {"#CEQ(1'A = B'#CEQ)", 1, kHueco},
        {"#CEQ(1'A == B'#CEQ)", 1, kHueco},
        {"#CEQ(1'A=B'#CEQ)", 1, kHueco},                          // 120 + 0.2 h still fits
        {"#CEQ(1'A==B'#CEQ)", 1, 240 + 0.2 * kH},                 // no spaces: the sign's own room
        {"#CEQ(1'A &Q B'#CEQ)", 2, 480 + 0.2 * kH - 2 * kMas},    // long shafts at zoom 2
        {"#CEQ(2'A + B==C'#A21(x#A21)#A22(1#A22)#A23(2#A23)#A24(3#A24)#CEQ)", 1, 240 + 0.2 * kH},
        {"#CEQ(x'A==B'#CEQ)", 1, kHueco},                         // nothing drawn, nothing grows
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.bloque);
        FakeSurface s;
        PreparaMotor(s);
        Motor().Zoom = k.zoom;
        const Pasos p = Corre(engine::DibujaEcuacionQuimica, k.bloque, s, 1000, 5000);
        const int filas = k.bloque[5] == 'x' ? 0 : k.bloque[5] - '0';
        const int C = filas == 0 ? 3 : static_cast<int>(p.cajasMedida - 2) / filas;
        std::vector<double> K(static_cast<size_t>(C) + 1, 0.0);
        double suma = 0;
        for (int r = 1; r <= filas; ++r)
            for (int c = 1; c <= C; ++c) K[c] = std::max(K[c], Hijo((r - 1) * C + c).Ancho);
        for (int c = 1; c <= C; ++c) suma += K[c];
        EXPECT_NEAR(p.caja.Ancho, suma + (C - 2) * kHueco + k.hueco, 1e-9);
        if (filas == 0) continue;
        // The last column starts after the grown gap (it is the first right species).
        double x = 1000;
        for (int c = 1; c < C; ++c) x += K[c] + (c == C - 1 ? k.hueco : kHueco);
        EXPECT_NEAR(Hijo(C).XInicio, x + (K[C] - Hijo(C).Ancho) / 2, 1e-9);
        // The rule under the first row spans the grown box as well.
        int reglas = 0;
        for (const auto& l : DeTipo(p.llamadas, Llamada::Linea)) {
            if (l.y != l.y2 || l.x != 1000) continue;
            ++reglas;
            EXPECT_NEAR(l.x2 - l.x, p.caja.Ancho, 1e-9);
        }
        EXPECT_EQ(reglas, filas - 1);
    }
}

TEST(ChemicalEquation, EquilibriumShaftsFollowTheZoomNotTheFont) {
    FakeSurface s;
    PreparaMotor(s);
    Motor().Zoom = 2;
    const Pasos p = Corre(engine::DibujaEcuacionQuimica, "#CEQ(1'A == B'#CEQ)", s);
    const auto lineas = DeTipo(p.llamadas, Llamada::Linea);
    ASSERT_EQ(lineas.size(), 4u);
    EXPECT_NEAR(lineas[0].x2 - lineas[0].x, 480, 1e-9);
    EXPECT_NEAR(lineas[3].y2 - lineas[3].y, 100, 1e-9);
}

TEST(ChemicalEquation, RowsOfCellsStandUnderTheSpeciesWithRules) {
    const std::string bloque =
        "#CEQ(3'A + B == C'#A21(n_0#A21)#A22(1#A22)#A23(1#A23)#A24(0#A24)"
        "#A31(n#A31)#A32(1-x#A32)#A33(1-x#A33)#A34(2x#A34)#CEQ)";
    for (const bool impresora : {false, true}) {
        SCOPED_TRACE(impresora ? "printer" : "screen");
        FakeSurface s(796 * 15, 1125 * 15, impresora);
        PreparaMotor(s);
        auto& m = Motor();
        m.PantallaTwipsPorPixelX = 5;  // the screen's pixels differ from the printer's 15
        if (impresora) {
            m.PaginaPantalla = nullptr;
            m.Impresora = &s;
        }
        m.ColorTrazo = platform::Rgb(0, 128, 0);
        const Pasos p = Corre(engine::DibujaEcuacionQuimica, bloque, s, 1000, 5000);
        ASSERT_EQ(p.cajasMedida, 2 + 3 * 4);
        EXPECT_EQ(Hijo(5).TextoCaja, " n_0 ");
        EXPECT_EQ(Hijo(10).TextoCaja, " 1-x ");

        double T[4] = {}, B[4] = {}, suma = 0;
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 4; ++c) {
                const TipoCaja b = Hijo((r - 1) * 4 + c);
                T[r] = std::max(T[r], b.Ascenso + b.Eje);
                B[r] = std::max(B[r], b.Descenso - b.Eje);
            }
        for (int r = 1; r <= 3; ++r) suma += T[r] + B[r];
        EXPECT_DOUBLE_EQ(p.caja.Ascenso, 0);
        EXPECT_NEAR(p.caja.Eje, 1.7 * kH, 1e-9);
        EXPECT_NEAR(p.caja.Descenso, 1.18 * kH + suma, 1e-9);

        // Labels left-aligned in column 1, the other cells centred in their column.
        const std::vector<double> x = Columnas(3, 4, 1000);
        EXPECT_NEAR(Hijo(5).XInicio, 1000, 1e-9);
        for (int c = 2; c <= 4; ++c) {
            double K = 0;
            for (int r = 1; r <= 3; ++r) K = std::max(K, Hijo((r - 1) * 4 + c).Ancho);
            EXPECT_NEAR(Hijo(4 + c).XInicio, x[c] + (K - Hijo(4 + c).Ancho) / 2, 1e-9);
        }

        // Two rules, W long, 0.59 h below the axes of rows 1 and 2.
        std::vector<Llamada> reglas;
        for (const auto& l : DeTipo(p.llamadas, Llamada::Linea))
            if (l.color == platform::Rgb(0, 128, 0)) reglas.push_back(l);
        ASSERT_EQ(reglas.size(), 2u);
        const double a1 = 5000 + T[1], a2 = a1 + 0.59 * kH + T[2];
        EXPECT_NEAR(reglas[0].y, a1 + 0.59 * kH, 1e-9);
        EXPECT_NEAR(reglas[1].y, a2 + 0.59 * kH, 1e-9);
        for (const auto& r : reglas) {
            EXPECT_NEAR(r.x, 1000, 1e-9);
            EXPECT_NEAR(r.x2 - r.x, p.caja.Ancho, 1e-9);
            EXPECT_DOUBLE_EQ(r.y2, r.y);
            // 0.05 h = 13.8 twips: 1 pixel of the printer, 3 of the screen.
            EXPECT_EQ(r.grosor, impresora ? 1 : 3);
        }
    }
}

TEST(ChemicalEquation, MissingCellsShowTheError) {
    FakeSurface s;
    PreparaMotor(s);
    // The cell of column 2 is missing; the 36 characters its error takes from the
    // remaining text carry the cell after it along.
    const Pasos p = Corre(engine::DibujaEcuacionQuimica, "#CEQ(2'A = B'#A21(l#A21)#A23(z#A23)#CEQ)", s);
    EXPECT_EQ(p.cajasMedida, 2 + 2 * 3);
    EXPECT_EQ(Hijo(4).TextoCaja, " l ");
    EXPECT_EQ(Cuenta(Impreso(p.llamadas), "*ERROR*"), 2);
}

TEST(ChemicalEquation, UnreadableBlocksDrawTheErrorInOneBox) {
    const char* casos[] = {
        "#CEQ(1A = B#CEQ)",                                  // no apostrophes
        "#CEQ(1'A = B#CEQ)",                                 // one apostrophe
        "#CEQ('A = B'#CEQ)",                                 // row digit left out
        "#CEQ(1'A + B + C + D + E = F + G + H + I'#CEQ)",    // nine species
        "#CEQ(&FC=Rojo:*ERROR*&FC=Negro:#CEQ)",              // an unmatched opener's block
        "#CEQ(",                                             // shorter than any block
    };
    for (const char* bloque : casos) {
        SCOPED_TRACE(bloque);
        FakeSurface s;
        PreparaMotor(s);
        const Pasos p = Corre(engine::DibujaEcuacionQuimica, bloque, s);
        EXPECT_EQ(p.cajasMedida, 3);
        const TipoCaja e = Hijo(1);
        EXPECT_DOUBLE_EQ(p.caja.Ancho, e.Ancho);
        EXPECT_DOUBLE_EQ(p.caja.Eje, e.Eje);
        EXPECT_DOUBLE_EQ(p.caja.Descenso, e.Descenso);
        EXPECT_EQ(p.caja.TextoCaja, bloque);
        EXPECT_EQ(Impreso(p.llamadas), "*ERROR*");
        for (const auto& t : DeTipo(p.llamadas, Llamada::Texto)) EXPECT_EQ(t.color, platform::Rgb(255, 0, 0));
        EXPECT_EQ(s.foreColor(), 0u);
    }
    // Eight species still fit the table.
    FakeSurface s;
    PreparaMotor(s);
    const Pasos ocho = Corre(engine::DibujaEcuacionQuimica, "#CEQ(1'A + B + C + D = E + F + G + H'#CEQ)", s);
    EXPECT_EQ(ocho.cajasMedida, 2 + 9);
}

TEST(ChemicalEquation, RowDigitZeroDrawsNothing) {
    FakeSurface s;
    PreparaMotor(s);
    const Pasos p = Corre(engine::DibujaEcuacionQuimica, "#CEQ(x'A = B'#CEQ)", s);
    EXPECT_EQ(p.cajasMedida, 2);
    EXPECT_TRUE(p.llamadas.empty());
    EXPECT_NEAR(p.caja.Ancho, 2 * kHueco, 1e-9);
    EXPECT_DOUBLE_EQ(p.caja.Ascenso, 0);
    EXPECT_NEAR(p.caja.Eje, 0.2 * kH, 1e-9);
    EXPECT_NEAR(p.caja.Descenso, -0.59 * kH, 1e-9);
}

}  // namespace
