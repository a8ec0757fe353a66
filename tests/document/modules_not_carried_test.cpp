// Problems of a generator module this program does not carry (worksheets made with
// other modules, such as the mathematics examples) keep the texts they came with.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "doc_fixtures.h"
#include "generators/dispatch.h"
#include "support/fake_surface.h"

namespace {

struct Hoja {
    doc_test::VistaGrabadora vista;
    testing_support::FakeSurface pantalla;
    document::Documento d{&vista};
    Hoja() {
        d.Pantalla = &pantalla;
        d.ComponePagina = doc_test::PaginaDeFilas{};
    }
};

// Every third problem is of a module not carried, each with texts of its own.
void Mezcla(document::Documento& d, int n) {
    doc_test::LlenaProblemas(d, n);
    for (int i = 1; i <= n; i += 3) {
        auto& p = d.Problemas[i];
        p.Modulo = i % 2 ? "SUDE_MATH_ARI" : "sude_math_cal";
        p.Enunciado = "#COC(" + std::to_string(i) + "#N)(7#COC)&LF";
        p.Solucion = "#SQR(" + std::to_string(i) + "#SQR)&LF";
    }
}

TEST(ModulosAjenos, KeepTheirTextsThroughAShuffledRecreation) {
    Hoja h;
    Mezcla(h.d, 30);
    h.d.Coleccion.Ordena = false;
    h.d.Semillas.Semilla(4242);
    std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>> antes;
    for (int i = 1; i <= 30; ++i) {
        const auto& p = h.d.Problemas[i];
        antes[{p.Modulo, document::CodigoProblema(p)}] = {p.Enunciado, p.Solucion};
    }
    h.d.CrearColeccion(1);

    int ajenos = 0, movidos = 0;
    for (int i = 1; i <= 30; ++i) {
        SCOPED_TRACE(i);
        const auto& p = h.d.Problemas[i];
        const auto& previo = antes.at({p.Modulo, document::CodigoProblema(p)});
        if (generators::ModuloDisponible(p.Modulo)) {
            EXPECT_EQ(p.Enunciado.find("Statement"), std::string::npos);  // made again
            EXPECT_EQ(p.Enunciado.find("<ERROR"), std::string::npos);
            continue;
        }
        ++ajenos;
        EXPECT_EQ(p.Enunciado, previo.first);
        EXPECT_EQ(p.Solucion, previo.second);
        if ((i - 1) % 3 != 0) ++movidos;
    }
    EXPECT_EQ(ajenos, 10);
    EXPECT_GT(movidos, 0) << "the shuffle moved none of them";
}

TEST(ModulosAjenos, RegeneratingOneChangesNothing) {
    Hoja h;
    Mezcla(h.d, 4);
    ASSERT_TRUE(h.d.ComponerColeccion(1));
    h.d.NombreArchivo = "/w/maths.col";
    h.d.Modificado = false;
    const auto problema = h.d.Problemas[1];
    const int trabajos = h.vista.trabajos;
    h.d.NuevasSemillas(h.d.Problemas[2]);  // a carried one, for comparison
    h.d.RegenerarProblema(h.d.Problemas[1], 1);
    EXPECT_EQ(h.d.Problemas[1], problema);
    EXPECT_EQ(h.vista.trabajos, trabajos);
    EXPECT_FALSE(h.d.Modificado);
    EXPECT_EQ(h.d.NombreArchivo, "/w/maths.col");
    h.d.RegenerarProblema(h.d.Problemas[2], 2);
    EXPECT_TRUE(h.d.Modificado);
}

}  // namespace
