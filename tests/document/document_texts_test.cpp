// The words the document side writes for the build's language: the answer word after a
// problem, the heading of gathered answers, and the page labels during and after
// pagination, seen through a real composition.
#include <gtest/gtest.h>

#include <string>

#include "doc_fixtures.h"
#include "document/language.h"
#include "support/fake_surface.h"

namespace {

struct TextosDocumento {
    document::Idioma idioma;
    const char* solucion;
    const char* soluciones;
    const char* pagina;      // label of the page shown, before "page/pages"
    const char* paginando;   // label while pagination runs, before the page just closed
};

// Windows-1252.
constexpr TextosDocumento kTextos[] = {
    {document::Idioma::ENG, "Answer", "Answers", "Pag. ", "Pag. 1/"},
    {document::Idioma::ESP, "Soluci\xF3n", "Soluciones", "P\xE1g. ", "P\xE1g. 1/"},
    {document::Idioma::DEU, "Ergebnis", "Ergebnisse", "Seite ", "Seite 1/"},
};

const TextosDocumento& DelIdioma() {
    for (const auto& t : kTextos)
        if (t.idioma == document::kIdioma) return t;
    throw std::logic_error("no texts for the build's language");
}

struct Hoja {
    doc_test::VistaGrabadora vista;
    testing_support::FakeSurface pantalla;
    doc_test::PaginaDeFilas filas;
    document::Documento d{&vista};

    explicit Hoja(int filasPorPagina) {
        d.Pantalla = &pantalla;
        d.ComponePagina = [this](const std::string& t, double& s, platform::Surface& sup) { filas(t, s, sup); };
        filas.filas = filasPorPagina;
    }
};

TEST(DocumentTexts, AnswerWordsOfEachPlacement) {
    const auto& t = DelIdioma();
    const std::string uno = t.solucion, varios = t.soluciones;
    Hoja h(25);
    doc_test::LlenaProblemas(h.d, 2, "A");
    h.d.Coleccion.PosSol = 1;
    ASSERT_TRUE(h.d.ComponerColeccion(1));
    EXPECT_NE(h.d.Bloques[1].Texto.find("&+I" + uno + "&-I:& A&LF"), std::string::npos) << h.d.Bloques[1].Texto;

    // A long statement sends the answer to a piece of its own, with the same word.
    h.d.Problemas[1].Enunciado = std::string(600, 'x');
    ASSERT_TRUE(h.d.ComponerColeccion(1));
    EXPECT_EQ(h.d.Bloques[2].Texto, "#MARK=002&+I" + uno + "&-I:& A&LF");

    for (int posSol : {2, 3}) {
        h.d.Coleccion.PosSol = posSol;
        ASSERT_TRUE(h.d.ComponerColeccion(1));
        ASSERT_EQ(h.d.NumBloques, 4);
        EXPECT_EQ(h.d.Bloques[3].Texto.rfind("#MARK=003&+B" + varios + ":&-B&LF &+B", 0), 0u) << h.d.Bloques[3].Texto;
        EXPECT_EQ(h.d.Bloques[4].Texto.find(varios), std::string::npos);
    }
}

TEST(DocumentTexts, PageLabels) {
    const auto& t = DelIdioma();
    Hoja h(4);
    doc_test::LlenaProblemas(h.d, 10);
    ASSERT_TRUE(h.d.ComponerColeccion(1));
    ASSERT_EQ(h.d.NPaginas, 3);
    // Each page closed during pagination, then the page shown.
    const std::vector<std::string> esperadas = {std::string(t.paginando) + "1", std::string(t.paginando) + "2",
                                                std::string(t.pagina) + "1/3"};
    std::vector<std::string> vistas;
    for (const auto& e : h.vista.etiquetas)
        if (!e.empty()) vistas.push_back(e);
    EXPECT_EQ(vistas, esperadas);
}

}  // namespace
