#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/files.h"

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
        {"Spanish examples only", "build/esp", {"build/esp/Ejemplos", "build/Examples"}, "build/esp"},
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

}  // namespace
