// Any bytes as a page of markup: the engine must lay it out without crashing, reading
// or writing out of bounds, whatever the nesting.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "support/fake_surface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool iniciado = false;
    if (!iniciado) {
        engine::InicializaSimbolosNumero();
        engine::InicializaSimbolos();
        iniciado = true;
    }
    if (size > 20000) return 0;
    const std::string texto(reinterpret_cast<const char*>(data), size);
    testing_support::FakeSurface s;
    auto& m = engine::Motor();
    m.Zoom = 1.0;
    m.PaginaPantalla = &s;
    m.ImgBOLN = nullptr;
    double tamano = 12;
    engine::ComponePagina(texto, tamano, s);
    return 0;
}
