// The start window's example worksheets for the build's language: the folder and file
// names it opens (Windows-1252), the files are there under those names, and each is the
// worksheet its caption names (the German build shows the Spanish captions).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/start_window.h"
#include "document/files.h"
#include "document/language.h"
#include "platform/cp1252.h"

namespace {

TEST(EjemplosIdioma, OptionsOpenTheExamplesTheirCaptionsName) {
    const struct {
        int opcion;
        const char* eng;
        const char* esp;  // also the German build's
        const char* tituloEng;  // how the worksheet's title begins
        const char* tituloEsp;
    } casos[] = {
        {0, "/Examples/Example Mathematics.col", "/Ejemplos/Ejemplo matem\xE1ticas.col", "Mathematics:",
         "Matem\xE1ticas:"},
        {1, "/Examples/Example Mathematics2.col", "/Ejemplos/Ejemplo f\xEDsica.col", "Mathematics:", "F\xEDsica:"},
        {2, "/Examples/Example Chemistry.col", "/Ejemplos/Ejemplo qu\xEDmica.col", "Organic nomenclature",
         "Nomenclatura org\xE1nica"},
    };
    const bool ingles = document::kIdioma == document::Idioma::ENG;
    for (const auto& c : casos) {
        const char* nombre = ingles ? c.eng : c.esp;
        const std::string ruta = app::RutaEjemplo(c.opcion, SOURCE_DIR);
        // A path: the names as the files are called, in UTF-8.
        EXPECT_EQ(ruta, std::string(SOURCE_DIR) + platform::Cp1252ToUtf8(nombre));
        EXPECT_EQ(app::ComandoDeOpcion(c.opcion, SOURCE_DIR), "OPEN:" + ruta);
        std::string datos;
        ASSERT_TRUE(document::LeeArchivo(ruta, datos)) << nombre;
        const std::string titulo = std::string("#TITULO(") + (ingles ? c.tituloEng : c.tituloEsp);
        EXPECT_NE(datos.find(titulo), std::string::npos) << nombre << " is not " << titulo;
    }
}

}  // namespace
