// The start window's example worksheets for the build's language: the folder and file
// names it opens (Windows-1252), and the files are there under those names.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/start_window.h"
#include "document/language.h"
#include "platform/files.h"

namespace {

TEST(EjemplosIdioma, OptionsOpenTheExamplesOfTheLanguage) {
    const struct {
        int opcion;
        const char* eng;
        const char* esp;
        const char* deu;  // the German build opens the English examples
    } casos[] = {
        {0, "/Examples/Example Mathematics.col", "/Ejemplos/Ejemplo matem\xE1ticas.col",
         "/Examples/Example Mathematics.col"},
        {1, "/Examples/Example Mathematics2.col", "/Ejemplos/Ejemplo f\xEDsica.col", "/Examples/Example Mathematics2.col"},
        {2, "/Examples/Example Chemistry.col", "/Ejemplos/Ejemplo qu\xEDmica.col", "/Examples/Example Chemistry.col"},
    };
    for (const auto& c : casos) {
        const char* nombre = document::kIdioma == document::Idioma::ESP   ? c.esp
                             : document::kIdioma == document::Idioma::DEU ? c.deu
                                                                          : c.eng;
        const std::string ruta = app::RutaEjemplo(c.opcion, SOURCE_DIR);
        EXPECT_EQ(ruta, std::string(SOURCE_DIR) + nombre);
        EXPECT_EQ(app::ComandoDeOpcion(c.opcion, SOURCE_DIR), "OPEN:" + ruta);
        std::error_code ec;
        EXPECT_TRUE(std::filesystem::is_regular_file(platform::NativePath(ruta), ec)) << nombre;
    }
}

}  // namespace
