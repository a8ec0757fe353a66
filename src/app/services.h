// The desktop services the windows of the program use, in one place: the Qt ones in the
// running program, fakes in tests.
#pragma once

#include <functional>
#include <string>

#include "platform/desktop.h"

namespace app {

struct Servicios {
    platform::SettingsStore* ajustes = nullptr;
    platform::Clipboard* portapapeles = nullptr;
    platform::Printers* impresoras = nullptr;
    platform::Shell* shell = nullptr;
    platform::FileDialogs* dialogos = nullptr;
    platform::MessageBoxes* mensajes = nullptr;
    platform::Events* eventos = nullptr;
    // Opens a worksheet file in a new process of the program.
    std::function<void(const std::string&)> abrirEnOtroProceso;
};

// The services of the running program (the Qt ones, made on first use; a QApplication
// must exist by then).
Servicios& Escritorio();

// The program's data folder (holds img/, Examples/ and the manual), a path.
std::string CarpetaPrograma();

// The engine's hook for long work (composing, paginating, drawing a page): lets pending
// window events run, never a click or a key, at most every kIntervaloEventosMs.
inline constexpr int kIntervaloEventosMs = 50;
void DejarEventos();

}  // namespace app
