// Any bytes as a page of markup: the engine must lay it out without crashing, reading
// or writing out of bounds, whatever the nesting; both passes of every line piece must
// hand out the same boxes; and the page at another zoom (chosen by the first byte) must
// be the zoom-1 page scaled: the same texts drawn, the same entry overflowing, texts
// and marks at z times their places within one pixel.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "support/fake_surface.h"

namespace {

struct Pagina {
    std::vector<std::string> textos;
    std::vector<double> x, y;
    long bloque = 0;
    bool desbordada = false;
    std::vector<double> ini, fin;
};

Pagina Compone(const std::string& texto, double zoom) {
    testing_support::FakeSurface s(796 * 15 * zoom, 1125 * 15 * zoom);
    auto& m = engine::Motor();
    m.Zoom = zoom;
    m.PaginaPantalla = &s;
    m.Impresora = nullptr;
    m.ImgBOLN = nullptr;
    double tamano = 12 * zoom;
    engine::ComponePagina(texto, tamano, s);
    if (m.CajasDesacordes != 0) std::abort();
    Pagina p;
    for (const auto& l : s.llamadas) {
        if (l.tipo != testing_support::Llamada::Texto) continue;
        p.textos.push_back(l.texto);
        p.x.push_back(l.x);
        p.y.push_back(l.y);
    }
    p.bloque = m.BloqueActual;
    p.desbordada = m.PaginaDesbordada;
    for (long k = 0; k < m.NumMarcas && k < engine::MaxMarcas; ++k) {
        p.ini.push_back(m.MarcaIniY[static_cast<size_t>(k)]);
        p.fin.push_back(m.MarcaFinY[static_cast<size_t>(k)]);
    }
    m.PaginaPantalla = nullptr;
    return p;
}

// Within one screen pixel (15 twips at zoom 1) of the scaled place.
bool Cerca(double a, double b, double z) { return std::abs(a - b) <= 15 * z; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool iniciado = false;
    if (!iniciado) {
        engine::InicializaSimbolosNumero();
        engine::InicializaSimbolos();
        iniciado = true;
    }
    if (size < 1 || size > 20000) return 0;
    static const double kZooms[] = {0.5, 0.75, 1.5, 2.0};
    const double z = kZooms[data[0] % 4];
    const std::string texto(reinterpret_cast<const char*>(data) + 1, size - 1);

    const Pagina uno = Compone(texto, 1.0);
    const Pagina otra = Compone(texto, z);
    if (otra.textos != uno.textos || otra.bloque != uno.bloque || otra.desbordada != uno.desbordada ||
        otra.ini.size() != uno.ini.size())
        std::abort();
    for (size_t i = 0; i < uno.x.size(); ++i)
        if (!Cerca(otra.x[i], z * uno.x[i], z) || !Cerca(otra.y[i], z * uno.y[i], z)) std::abort();
    for (size_t k = 0; k < uno.ini.size(); ++k) {
        const double zi = uno.ini[k] == engine::MarcaSinExtension ? uno.ini[k] : z * uno.ini[k];
        const double zf = uno.fin[k] == engine::MarcaSinExtension ? uno.fin[k] : z * uno.fin[k];
        if (!Cerca(otra.ini[k], zi, z) || !Cerca(otra.fin[k], zf, z)) std::abort();
    }
    engine::Motor().Zoom = 1.0;
    return 0;
}
