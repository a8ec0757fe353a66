#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include <pwd.h>
#include <unistd.h>

#include "platform/files.h"
#include "support/environment.h"

namespace {

namespace fs = std::filesystem;

// Where the program looks for its data: beside itself, then in the installed share
// folder, then (build trees) the nearest folder above with the data.
TEST(DataFolder, BesideTheProgramThenInstalledThenAbove) {
    const fs::path raiz = fs::temp_directory_path() / ("data-folder-test-" + std::to_string(getpid()));
    struct Caso {
        const char* nombre;
        const char* exe;
        const char* carpetas[2];
        const char* esperada;
    } casos[] = {
        {"beside", "build", {"build/Examples", "share/chemsheets/Examples"}, "build"},
        {"pictures only", "build", {"build/img", nullptr}, "build"},
        {"Spanish examples beside", "build/variants/ESP", {"build/variants/ESP/Ejemplos", "build/Examples"},
         "build/variants/ESP"},
        {"installed", "prefix/bin", {"prefix/share/chemsheets/img", "prefix/bin/sub"}, "prefix/share/chemsheets"},
        {"build tree", "build/tests", {"build/Examples", nullptr}, "build"},
        {"nowhere", "a/b", {nullptr, nullptr}, "a/b"},
    };
    for (const auto& c : casos) {
        fs::remove_all(raiz);
        fs::create_directories(raiz / c.exe);
        for (const char* d : c.carpetas)
            if (d) fs::create_directories(raiz / d);
        EXPECT_EQ(platform::DataFolder((raiz / c.exe).string()), (raiz / c.esperada).string()) << c.nombre;
    }
    fs::remove_all(raiz);
}

// The user's data and settings folders come from the environment's bytes: a name that
// is not UTF-8 is kept, never replaced by another folder beside it; a relative XDG
// folder is ignored; with no HOME the password database names the home.
TEST(CarpetasUsuario, FromTheEnvironmentsBytes) {
    const passwd* pw = ::getpwuid(::getuid());
    ASSERT_NE(pw, nullptr);
    const std::string sistema = pw->pw_dir;
    const std::optional<std::string> no;
    struct Caso {
        const char* que;
        std::optional<std::string> home, datos, ajustes;
        std::string casa, esperadaDatos, esperadaAjustes;
    } casos[] = {
        {"a home named in Latin-1", "/h/jos\xE9", no, no, "/h/jos\xE9", "/h/jos\xE9/.local/share",
         "/h/jos\xE9/.config"},
        {"absolute XDG folders", "/h/u", "/x/caf\xE9/data", "/x/caf\xE9/config", "/h/u", "/x/caf\xE9/data",
         "/x/caf\xE9/config"},
        {"relative XDG folders", "/h/u", "rel/data", "rel/config", "/h/u", "/h/u/.local/share", "/h/u/.config"},
        {"empty XDG folders", "/h/u", "", "", "/h/u", "/h/u/.local/share", "/h/u/.config"},
        {"a home ending in a slash", "/h/u/", no, no, "/h/u/", "/h/u/.local/share", "/h/u/.config"},
        {"the root as home", "/", no, no, "/", "/.local/share", "/.config"},
        {"no HOME", no, no, no, sistema, sistema + "/.local/share", sistema + "/.config"},
        {"an empty HOME", "", no, "/x/config", sistema, sistema + "/.local/share", "/x/config"},
    };
    for (const Caso& c : casos) {
        testing_support::EntornoDePrueba entorno{
            {"HOME", c.home}, {"XDG_DATA_HOME", c.datos}, {"XDG_CONFIG_HOME", c.ajustes}};
        EXPECT_EQ(platform::CarpetaPersonal(), c.casa) << c.que;
        EXPECT_EQ(platform::CarpetaDatosUsuario(), c.esperadaDatos) << c.que;
        EXPECT_EQ(platform::CarpetaAjustesUsuario(), c.esperadaAjustes) << c.que;
        EXPECT_EQ(platform::CarpetaDatosAplicacion("Pandrile MIRT"), c.esperadaDatos + "/Pandrile MIRT") << c.que;
    }
}

}  // namespace
