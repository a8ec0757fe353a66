// Worksheet files whose names hold letters beyond ASCII: the program keeps paths in
// Windows-1252, the file system names files in UTF-8. The Spanish examples are such files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "doc_fixtures.h"
#include "document/files.h"
#include "support/fake_surface.h"

namespace fs = std::filesystem;

namespace {

TEST(NombresDeArchivo, WindowsLettersInTheNameSaveAndOpen) {
    const fs::path raiz = fs::temp_directory_path() / ("file_names_test_" + std::to_string(::getpid()));
    fs::remove_all(raiz);
    fs::create_directories(raiz / "Ejemplos");
    const std::string carpeta = raiz.string() + "/Ejemplos/";

    doc_test::VistaGrabadora vista;
    testing_support::FakeSurface pantalla;
    document::Documento d(&vista);
    d.Pantalla = &pantalla;
    d.ComponePagina = doc_test::PaginaDeFilas{};
    doc_test::LlenaProblemas(d, 2);
    d.Coleccion.Titulo = "Qu\xEDmica";
    ASSERT_TRUE(d.ComponerColeccion(1));
    d.NombreArchivo = carpeta + "Ejemplo qu\xEDmica.col";  // Windows-1252
    ASSERT_TRUE(d.SaveFile());
    // On disk the name is the UTF-8 one any other program shows, and nothing else is left.
    EXPECT_TRUE(fs::is_regular_file(raiz / "Ejemplos" / "Ejemplo qu\xC3\xAD" "mica.col"));
    EXPECT_EQ(std::distance(fs::directory_iterator(raiz / "Ejemplos"), fs::directory_iterator()), 1);

    // A file that came with its UTF-8 name opens by the program's Windows-1252 path.
    fs::copy_file(raiz / "Ejemplos" / "Ejemplo qu\xC3\xAD" "mica.col", raiz / "Ejemplos" / "Ejemplo f\xC3\xADsica.col");
    document::Documento otro(&vista);
    otro.Pantalla = &pantalla;
    otro.ComponePagina = doc_test::PaginaDeFilas{};
    EXPECT_TRUE(otro.OpenFile(carpeta + "Ejemplo f\xEDsica.col"));
    EXPECT_EQ(otro.Coleccion.NumProblemas, 2);
    EXPECT_EQ(otro.Coleccion.Titulo, "Qu\xEDmica");
    EXPECT_EQ(otro.NombreArchivo, carpeta + "Ejemplo f\xEDsica.col");
    EXPECT_TRUE(vista.mensajes.empty()) << vista.mensajes.front().texto;
    EXPECT_EQ(document::HallaNombreLargo(carpeta + "Ejemplo f\xEDsica.col"), carpeta + "Ejemplo f\xEDsica.col");
    fs::remove_all(raiz);
}

}  // namespace
