#include <gtest/gtest.h>

#include "engine/engine.h"

using namespace engine;

namespace {

class TextServices : public ::testing::Test {
protected:
    void SetUp() override {
        InicializaSimbolosNumero();
        InicializaSimbolos();
    }
};

TEST_F(TextServices, ExtraeBloqueMatchesNestedClosers) {
    const std::string err = "#COC(&FC=Rojo:*ERROR*&FC=Negro:#COC)";
    struct Caso {
        std::string texto, esperado;
    } casos[] = {
        {"x#COC(a#COC(b#COC)c#COC)d", "#COC(a#COC(b#COC)c#COC)"},
        {"#COC(a#N)(b#COC)#COC)", "#COC(a#N)(b#COC)"},
        {"#COC(a#COC(b#COC)c", err},           // the last closer is missing
        {"#COC)x#COC(a", err},                 // closer only before the opener
        {"no construct", err},
        {"#COC(a#SPB(b#COC)", "#COC(a#SPB(b#COC)"},  // other constructs are passed over
    };
    for (const auto& c : casos) EXPECT_EQ(ExtraeBloque(c.texto, "#COC(", "#COC)"), c.esperado) << c.texto;
}

TEST_F(TextServices, ColorDeNombre) {
    struct Caso {
        std::string valor;
        Color esperado;
    } casos[] = {
        {"ROJO", 255},
        {"rojo", 255},
        {"  RED  ", 255},
        {"255;128;0", platform::Rgb(255, 128, 0)},
        {"10;20", platform::Rgb(10, 20, 20)},          // blue repeats green
        {"300;-5;1e9", platform::Rgb(255, 0, 255)},    // components kept within 0..255
        {"12.5;0;0", platform::Rgb(12, 0, 0)},         // halves round to even
        {"13.5;0.5;1.5", platform::Rgb(14, 0, 2)},
        {"2.5", 2},
        {"65280", 65280},
        {"99999999999999999999999", 0xFFFFFF},         // no overflow
        {"-255", 0},
        {"", 0},
        {"Chartreuse", 0},
        {"gris", platform::Rgb(192, 192, 192)},
        {"Naranjado", platform::Rgb(255, 128, 0)},
    };
    for (const auto& c : casos) EXPECT_EQ(ColorDeNombre(c.valor), c.esperado) << c.valor;
}

TEST_F(TextServices, SeparaTresCampos) {
    struct Caso {
        std::string texto, palabra;
        double a, b;
    } casos[] = {
        {"REC,20,5.5", "REC", 20, 5.5},
        {" REC , 20 , 5.5 ", "REC ", 20, 5.5},  // the blank before the comma stays in the word
        {"REC,20", "REC", 20, 0},                // missing fields read as 0
        {"REC", "REC", 0, 0},
        {"", "", 0, 0},
        {"REC,,", "REC", 0, 0},
    };
    for (const auto& c : casos) {
        std::string w = "old";
        double a = -1, b = -1;
        SeparaTresCampos(c.texto, w, a, b);
        EXPECT_EQ(w, c.palabra) << c.texto;
        EXPECT_DOUBLE_EQ(a, c.a) << c.texto;
        EXPECT_DOUBLE_EQ(b, c.b) << c.texto;
    }
}

TEST_F(TextServices, SustituyeEscapes) {
    struct Caso {
        std::string texto, esperado;
    } casos[] = {
        {"a&.b&,c&(d&)e", "a.b,c(d)e"},
        {"&DT", "&sigma"},
        {"&FA", "f"},
        {"plain text", "plain text"},
        {"&&.", "&&."},          // a literal ampersand followed by a dot
        {"&&&.", "&&."},
        {"&", "&"},
        {"&(&FA&)&DT&,", "(f)&sigma,"},
        {"text&.", "text."},     // an escape as the last thing
        {"text&F", "text&F"},    // an escape cut short at the end
        {"a&&b&D&.&&", "a&&b&D.&&"},
    };
    for (const auto& c : casos) EXPECT_EQ(SustituyeEscapes(c.texto), c.esperado) << c.texto;
}

TEST_F(TextServices, ValReadsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(Val("  12.5abc"), 12.5);
    EXPECT_DOUBLE_EQ(Val("-3"), -3);
    EXPECT_DOUBLE_EQ(Val("1 2"), 12);
    EXPECT_DOUBLE_EQ(Val("x"), 0);
    EXPECT_DOUBLE_EQ(Val(""), 0);
    EXPECT_DOUBLE_EQ(Val("2e3"), 2000);
    EXPECT_DOUBLE_EQ(Val("1e99999"), 1e308);
    EXPECT_DOUBLE_EQ(Val(".5:"), 0.5);
    EXPECT_DOUBLE_EQ(Val("1.5.3"), 1.5);
    EXPECT_DOUBLE_EQ(Val("10:20"), 10);
}

TEST_F(TextServices, StartUpTables) {
    const auto& m = Motor();
    EXPECT_EQ(m.TextoPorDiez, "\xD7" "10");
    EXPECT_EQ(m.NombreSimbolo[47], "&vacio");
    EXPECT_EQ(m.NombreSimbolo[67], "&vacio");
    EXPECT_EQ(m.GlifoSimbolo[67], "f");
    EXPECT_EQ(m.GlifoSimbolo[71], "\xAA");
    EXPECT_EQ(m.NombreSimbolo[78], "&hbar");
    EXPECT_FLOAT_EQ(m.FactoresCursiva[1][0], 0.070f);
    EXPECT_FLOAT_EQ(m.FactoresCursiva[2][1], -0.012f);
}

}  // namespace
