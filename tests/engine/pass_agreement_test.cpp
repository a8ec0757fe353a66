// Random nestings of every construct: the measure pass and the draw pass must hand out
// the same boxes, and every construct must give back the font it found.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class Azar {
public:
    explicit Azar(uint64_t semilla) : x_(semilla * 2654435761u + 1) {}
    uint32_t operator()(uint32_t n) {
        x_ ^= x_ << 13;
        x_ ^= x_ >> 7;
        x_ ^= x_ << 17;
        return static_cast<uint32_t>(x_ % n);
    }

private:
    uint64_t x_;
};

const char* const kAperturas[] = {
    "#RAD(", "#SQR(", "#CUR(", "#TDX(", "#TDU(", "#TDD(", "#REC(", "#VEC(", "#VED(", "#SEG(", "#UDL(",
    "#SED(", "#AND(", "#ARC(", "#DOL(", "#INT(", "#IMG(", "#UDB(", "#BCV(", "#BCH(", "#A3V(", "#A5L(",
    "#A6I(", "#A7D(", "#A9V(", "#NES(", "#POT(", "#EXP(", "#COC(", "#DDL(", "#SPB(", "#ATX(", "#TST(",
    "#RWS(", "#CEQ(",
};
// Separators and inner codes the constructs cut their parts at.
const char* const kPiezas[] = {
    "#N)(", "#T)(", "#S)(", "#U)(", "#D)(", "#L)(", "#R)(", "#R1(", "#R1)", "#R3(", "#R3)", "&EC=SDT:",
    "&EC=A:", "'pic.png'", ",20,10", "=", "&Q", "#X)(", "#Y)(", "#F)(", "[", "(", "{", "|", ";", "H_2",
    "x^2", "&alfa", "&+I", "&-I", "&FS=9:", "&FN=Arial:", "&=", "&#", "-", " ", "ab", "CH_3", "2", "+",
};

std::string Texto(Azar& azar, int hondo) {
    std::string t;
    const int n = 1 + static_cast<int>(azar(5));
    for (int i = 0; i < n; ++i) {
        if (hondo < 4 && azar(3) == 0) {
            const std::string abre = kAperturas[azar(sizeof kAperturas / sizeof *kAperturas)];
            t += abre + Texto(azar, hondo + 1);
            if (azar(3) == 0) t += kPiezas[azar(12)] + Texto(azar, hondo + 1);
            t += abre.substr(0, 4) + ")";
        } else {
            t += hondo == 0 ? "ab " : kPiezas[azar(sizeof kPiezas / sizeof *kPiezas)];
        }
    }
    return t;
}

TEST_F(EngineTest, BothPassesAgreeOnRandomNestings) {
    auto& m = Motor();
    m.AnchoPagina = 1e9;  // measure the whole text
    for (uint64_t semilla = 1; semilla <= 400; ++semilla) {
        Azar azar(semilla);
        const std::string texto = Texto(azar, 0);
        s.setFontName("Times New Roman");
        s.setFontSize(12);
        s.setFontItalic(false);
        Mide(texto);
        const long medidas = m.NumCaja;
        EXPECT_EQ(s.fontName(), "Times New Roman") << texto;
        EXPECT_EQ(s.fontSize(), 12) << texto;
        EXPECT_FALSE(s.fontItalic()) << texto;

        m.NumCaja = 1;
        m.PasoDibujo = 1;
        m.Profundidad = 0;
        s.setCurrentX(500);
        s.setCurrentY(500);
        std::string a;
        EscribeLinea(texto, s, a);
        EXPECT_EQ(m.NumCaja, medidas) << texto;
        EXPECT_EQ(s.fontName(), "Times New Roman") << texto;
        EXPECT_EQ(s.fontSize(), 12) << texto;
        EXPECT_FALSE(s.fontItalic()) << texto;
        EXPECT_EQ(s.drawWidth(), 1) << texto;
        if (HasFailure()) break;
    }
}

// On a page far narrower than the text, the inner texts of a construct are never cut:
// the line's only element is the whole construct, and both passes still agree.
TEST_F(EngineTest, InnerTextsWiderThanThePageAreNotCut) {
    auto& m = Motor();
    m.AnchoPagina = m.MargenIzq + m.MargenDer + 300;
    for (uint64_t semilla = 1; semilla <= 200; ++semilla) {
        Azar azar(semilla);
        const std::string texto =
            "#EXP(" + std::string(30, 'w') + Texto(azar, 1) + Texto(azar, 1) + "#SQR(ab#SQR)#EXP)";
        s.setFontName("Times New Roman");
        s.setFontSize(12);
        s.setFontItalic(false);
        std::string ajuste;
        Mide(texto, &ajuste);
        EXPECT_EQ(ajuste, texto);  // too wide, and no break chance outside the construct
        const long medidas = m.NumCaja;
        m.NumCaja = 1;
        m.PasoDibujo = 1;
        m.Profundidad = 0;
        s.setFontName("Times New Roman");
        s.setFontSize(12);
        s.setFontItalic(false);
        std::string a;
        EscribeLinea(texto, s, a);
        EXPECT_EQ(m.NumCaja, medidas) << texto;
        if (HasFailure()) break;
    }
}

}  // namespace
