// The Spanish build's example worksheets: the three files the start window names, in
// the folder Ejemplos/, open through their names (UTF-8 on disk) and carry Spanish titles
// (mathematics and physics as the start window's captions say, chemistry).
#include <gtest/gtest.h>

#include <string>

#include "doc_fixtures.h"
#include "platform/cp1252.h"
#include "support/fake_surface.h"

namespace {

TEST(Ejemplos, OpenByTheirNames) {
    const struct {
        const char* archivo;  // as the file system names it
        const char* titulo;   // UTF-8
    } casos[] = {
        {"Ejemplo matemáticas.col", "Matemáticas: fracciones, potencias y raíces"},
        {"Ejemplo física.col", "Física: unidades, movimiento, fuerzas y energía"},
        {"Ejemplo química.col", "Nomenclatura orgánica"},
    };
    for (const auto& c : casos) {
        doc_test::VistaGrabadora vista;
        testing_support::FakeSurface pantalla;
        document::Documento d{&vista};
        d.Pantalla = &pantalla;
        d.ComponePagina = doc_test::PaginaDeFilas{};
        const std::string ruta = std::string(SOURCE_DIR) + "/Ejemplos/" + c.archivo;
        ASSERT_TRUE(d.OpenFile(ruta)) << c.titulo;
        EXPECT_TRUE(vista.mensajes.empty()) << c.titulo;
        EXPECT_EQ(platform::Cp1252ToUtf8(d.Coleccion.Titulo), c.titulo);
        EXPECT_EQ(d.Coleccion.NumProblemas, 4);
        EXPECT_EQ(d.NombreArchivo, ruta);
    }
}

}  // namespace
