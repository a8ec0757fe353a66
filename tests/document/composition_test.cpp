#include <gtest/gtest.h>

#include "doc_fixtures.h"
#include "support/fake_surface.h"

namespace {

using doc_test::PaginaDeFilas;
using doc_test::VistaGrabadora;

struct Pieza {
    std::string texto;
    int problema;
};

struct CasoComposicion {
    const char* nombre;
    int posSol;
    std::string enunciado1, solucion1, solucion2;
    std::vector<Pieza> piezas;
};

const std::string B1 = "&BC= 255; 255; 255:&FF=REC,20,5.5:1) &BC=Blanco:&FF=REC,20,5.5:";
const std::string B2 = "&BC= 255; 255; 255:&FF=REC,20,5.5:2) &BC=Blanco:&FF=REC,20,5.5:";
const std::string E600(600, 'x');

class Composicion : public ::testing::TestWithParam<CasoComposicion> {};

TEST_P(Composicion, PiecesAreExact) {
    const auto& c = GetParam();
    VistaGrabadora vista;
    testing_support::FakeSurface pantalla;
    document::Documento d(&vista);
    d.Pantalla = &pantalla;
    d.ComponePagina = PaginaDeFilas{};
    doc_test::LlenaProblemas(d, 2);
    d.Coleccion.PosSol = c.posSol;
    d.Problemas[1].Enunciado = c.enunciado1;
    d.Problemas[1].Solucion = c.solucion1;
    d.Problemas[2].Enunciado = "E2";
    d.Problemas[2].Solucion = c.solucion2;
    ASSERT_TRUE(d.ComponerColeccion(1));
    ASSERT_EQ(d.NumBloques, static_cast<int>(c.piezas.size()));
    for (size_t k = 0; k < c.piezas.size(); ++k) {
        EXPECT_EQ(d.Bloques[k + 1].Texto, c.piezas[k].texto) << "piece " << k + 1;
        EXPECT_EQ(d.Bloques[k + 1].Problema, c.piezas[k].problema) << "piece " << k + 1;
    }
    EXPECT_TRUE(d.Modificado);
    EXPECT_FALSE(d.Ocupado);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Composicion,
    ::testing::Values(
        CasoComposicion{"none", 0, "E1", "A1", "A2",
                        {{"#MARK=001&+B" + B1 + "&-B& E1&LF", 1}, {"#MARK=002&+B" + B2 + "&-B& E2&LF", 2}}},
        CasoComposicion{"after_each", 1, "E1", "A1", "A2",
                        {{"#MARK=001&+B" + B1 + "&-B& E1&+IAnswer&-I:& A1&LF", 1},
                         {"#MARK=002&+B" + B2 + "&-B& E2&+IAnswer&-I:& A2&LF", 2}}},
        CasoComposicion{"after_each_long_statement", 1, E600, "A1", "A2",
                        {{"#MARK=001&+B" + B1 + "&-B& " + E600 + "&LF", 1},
                         {"#MARK=002&+IAnswer&-I:& A1&LF", -1},
                         {"#MARK=003&+B" + B2 + "&-B& E2&+IAnswer&-I:& A2&LF", 2}}},
        CasoComposicion{"together_some_empty", 2, "E1", "", "A2",
                        {{"#MARK=001&+B" + B1 + "&-B& E1&LF", 1},
                         {"#MARK=002&+B" + B2 + "&-B& E2&LF", 2},
                         {"#MARK=003&+BAnswers:&-B&LF &+B" + B2 + "&-B& A2", -2}}},
        CasoComposicion{"together_all_empty", 2, "E1", "", "",
                        {{"#MARK=001&+B" + B1 + "&-B& E1&LF", 1}, {"#MARK=002&+B" + B2 + "&-B& E2&LF", 2}}},
        CasoComposicion{"separate_page", 3, "E1", "A1", "A2",
                        {{"#MARK=001&+B" + B1 + "&-B& E1&LF", 1},
                         {"#MARK=002&+B" + B2 + "&-B& E2&LF", 2},
                         {"#MARK=003&+BAnswers:&-B&LF &+B" + B1 + "&-B& A1", -1},
                         {"#MARK=004 &+B" + B2 + "&-B& A2", -2}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Composicion, NumberBoxColourPrefixAndFirstNumber) {
    document::Documento d;
    testing_support::FakeSurface pantalla;
    d.Pantalla = &pantalla;
    d.ComponePagina = PaginaDeFilas{};
    doc_test::LlenaProblemas(d, 3);
    d.Coleccion.ColResPro = 0x123456;  // red 0x56, green 0x34, blue 0x12
    d.Coleccion.ProPre = "N";
    d.Coleccion.ProIni = 10;
    d.ComponerColeccion(0);
    EXPECT_EQ(d.Bloques[3].Texto,
              "#MARK=003&+B&BC= 86; 52; 18:&FF=REC,20,5.5:N12) &BC=Blanco:&FF=REC,20,5.5:&-B& Statement 3&LF");
}

TEST(Composicion, MarksOfLatePiecesKeepThreeDigits) {
    document::Documento d;
    testing_support::FakeSurface pantalla;
    d.Pantalla = &pantalla;
    d.ComponePagina = PaginaDeFilas{};
    doc_test::LlenaProblemas(d, 500);
    d.Coleccion.PosSol = 2;
    d.ComponerColeccion(0);
    ASSERT_EQ(d.NumBloques, 1000);
    EXPECT_EQ(d.Bloques[7].Texto.substr(0, 9), "#MARK=007");
    EXPECT_EQ(d.Bloques[120].Texto.substr(0, 9), "#MARK=120");
    EXPECT_EQ(d.Bloques[1000].Texto.substr(0, 9), "#MARK=000");
    EXPECT_EQ(d.Bloques[1000].Problema, -500);
}

}  // namespace
