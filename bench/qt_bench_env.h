// What a benchmark that draws through Qt needs, made once and kept to the end of the
// process: an application (offscreen unless told otherwise), the engine's symbols, a
// picture holder and a program folder of its own in the temporary folder.
#pragma once

#include <QtGlobal>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/motor.h"
#include "platform/qt/qt_picture_holder.h"

template <class Aplicacion>
struct EntornoQt {
    explicit EntornoQt(const char* nombre) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static std::string programa = nombre;
        static char* argv[] = {programa.data(), nullptr};
        app = new Aplicacion(argc, argv);
        engine::InicializaSimbolosNumero();
        engine::InicializaSimbolos();
        carpeta = std::filesystem::temp_directory_path() / (programa + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(carpeta / "prog" / "img");
        auto& m = engine::Motor();
        m.ImgBOLN = &holder;
        m.CarpetaPrograma = (carpeta / "prog").string();
        m.CarpetaTemp = (carpeta / "temp").string();
        // The environment is never destroyed (Qt objects may not outlive the process'
        // end cleanly), so its folder goes when the process ends.
        static const std::filesystem::path* aBorrar = &carpeta;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(*aBorrar, ec);
        });
    }
    Aplicacion* app;  // lives to the end of the process
    platform::qt::QtPictureHolder holder;
    std::filesystem::path carpeta;
};
