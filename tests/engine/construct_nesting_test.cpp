// Random nestings of roots, row blocks, chemical equations, pictures and geometric
// marks, some of them unbalanced or malformed: both passes must hand out the same
// boxes, and every construct must give back the font it found.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "construct_passes.h"

namespace {

using namespace construct_passes;

class Generador {
public:
    explicit Generador(unsigned semilla) : r_(semilla) {}

    // A line made only of constructs, so that the font after it must be the one before.
    std::string Linea() {
        truncada = false;
        std::string t;
        const int n = 1 + Uno(3);
        for (int k = 0; k < n; ++k) t += Constructo(3);
        return t;
    }

private:
    int Uno(int n) { return static_cast<int>(r_() % static_cast<unsigned>(n)); }

    std::string Texto(int prof) {
        static const char* const simples[] = {"x", "ab", "H_2O", "&+Ix&-I", "&FS=16:y", "", "&alfa",
                                              "SO_4^2", "&FN=Arial:z", "a + b", "&LC=Rojo:q"};
        if (prof <= 0 || Uno(3) == 0) return simples[Uno(11)];
        std::string t = Constructo(prof - 1);
        if (Uno(2)) t += simples[Uno(11)];
        return t;
    }

    std::string Constructo(int prof) {
        std::string t;
        switch (Uno(8)) {
            case 0: t = "#SQR(" + Texto(prof) + "#SQR)"; break;
            case 1: t = "#CUR(" + Texto(prof) + "#CUR)"; break;
            case 2: t = "#RAD(#RI(" + Texto(prof) + "#RI)" + Texto(prof) + "#RAD)"; break;
            case 3: {
                t = std::string("#RWS(") + "LCRx"[Uno(4)];
                const int filas = Uno(4);
                for (int k = 1; k <= filas; ++k) {
                    const std::string n = std::to_string(k);
                    t += "#RW" + n + "(" + Texto(prof) + "#RW" + n + ")";
                }
                if (Uno(6) == 0) t += " ";
                t += "#RWS)";
                break;
            }
            case 4: {
                const int izq = 1 + Uno(3), der = 1 + Uno(3), filas = 1 + Uno(3);
                static const char* const signos[] = {" = ", " == ", " &Q ", " &ars ", " &als ", " "};
                t = "#CEQ(" + std::to_string(filas) + "'";
                for (int k = 0; k < izq; ++k) t += (k ? " + " : "") + Texto(prof);
                t += signos[Uno(6)];
                for (int k = 0; k < der; ++k) t += (k ? " + " : "") + Texto(prof);
                t += "'";
                for (int r = 2; r <= filas; ++r)
                    for (int c = 1; c <= 1 + izq + der; ++c) {
                        if (Uno(10) == 0) continue;  // a missing cell
                        const std::string rc = std::to_string(r) + std::to_string(c);
                        t += "#A" + rc + "(" + Texto(prof) + "#A" + rc + ")";
                    }
                t += "#CEQ)";
                break;
            }
            case 5: {
                static const char* const imagenes[] = {
                    "#IMG(DXMM=5:DYMM=4:'X.PNG'#IMG)", "#IMG('X.PNG'#IMG)", "#IMG(MARCO DXMM=5:DYMM=-4:'Y'#IMG)",
                    "#IMG(X.PNG#IMG)", "#IMG(DXMM=5:DYMM=4:'../X.PNG'#IMG)"};
                t = imagenes[Uno(5)];
                break;
            }
            default: {
                static const char* const marcas[] = {"#VEC", "#VED", "#AND", "#ARC", "#SED", "#TDX",
                                                     "#TDD", "#TDU", "#REC", "#SEG", "#UDL", "#DOL"};
                const std::string op = marcas[Uno(12)];
                t = op + "(" + Texto(prof) + op + ")";
                break;
            }
        }
        // Now and then the closer is lost: the construct becomes the error markup.
        if (Uno(12) == 0 && t.size() > 5) {
            t.resize(t.size() - 5);
            truncada = true;
        }
        return t;
    }

public:
    // A closer was lost: text of the line may then stand outside any construct.
    bool truncada = false;

private:

    std::mt19937 r_;
};

TEST(ConstructNesting, BothPassesAgreeAndFontsArePutBack) {
    int limpias = 0;
    for (unsigned semilla = 1; semilla <= 400; ++semilla) {
        Generador g(semilla);
        const std::string linea = g.Linea();
        SCOPED_TRACE(linea);
        FakeSurface s;
        PreparaMotor(s);
        s.setFontName("Courier New");
        s.setFontSize(14);
        s.setFontItalic(true);
        auto& m = Motor();
        std::string ajuste;

        m.PasoDibujo = 0;
        m.NumCaja = 1;
        engine::EscribeLinea(linea, s, ajuste);
        const long medidas = m.NumCaja;
        // A line that needs more boxes than the table holds breaks before a construct;
        // the draw pass then draws that first piece, as the page driver does.
        const std::string dibujada = ajuste.empty() ? linea : ajuste;
        EXPECT_EQ(linea.compare(0, dibujada.size(), dibujada), 0);
        if (!g.truncada) {
            EXPECT_EQ(s.fontName(), "Courier New");
            EXPECT_DOUBLE_EQ(s.fontSize(), 14);
            EXPECT_TRUE(s.fontItalic());
        }
        s.setFontName("Courier New");
        s.setFontSize(14);
        s.setFontItalic(true);

        m.PasoDibujo = 1;
        m.NumCaja = 1;
        m.NivelIndice = m.NivelFraccion = 0;
        s.setCurrentX(1000);
        s.setCurrentY(3000);
        engine::EscribeLinea(dibujada, s, ajuste);
        EXPECT_EQ(m.NumCaja, medidas) << "seed " << semilla;
        EXPECT_EQ(s.drawWidth(), 1);
        if (!g.truncada) {
            EXPECT_EQ(s.fontName(), "Courier New");
            EXPECT_DOUBLE_EQ(s.fontSize(), 14);
            EXPECT_TRUE(s.fontItalic());
            EXPECT_DOUBLE_EQ(s.currentY(), 3000);
            EXPECT_NEAR(s.currentX(), 1000 + m.Caja(1).Ancho, 1e-6) << "the pen ends after the measured width";
        }
        m.PasoDibujo = 0;
        if (HasFailure()) break;
        limpias += !g.truncada;
    }
    EXPECT_GT(limpias, 100) << "enough lines with every closer in place";
}

}  // namespace
