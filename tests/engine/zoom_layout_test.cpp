// The layout at zoom z is the zoom-1 layout times z: the same lines, the same entries
// on the page, every text and every mark's extent at z times its zoom-1 place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/zoom_pages.h"
#include "support/fake_surface.h"

namespace {

using testing_support::FakeSurface;
using testing_support::Llamada;

struct Maqueta {
    long bloque = 0;
    long marcas = 0;
    std::vector<double> ini, fin;
    std::vector<Llamada> textos;
};

Maqueta Compone(const std::string& texto, double zoom) {
    auto& m = engine::Motor();
    FakeSurface s(796 * 15 * zoom, 1125 * 15 * zoom);
    m.Zoom = zoom;
    m.PaginaPantalla = &s;
    m.Impresora = nullptr;
    m.ImgBOLN = nullptr;
    double size = 12 * zoom;
    engine::ComponePagina(texto, size, s);
    EXPECT_EQ(m.CajasDesacordes, 0);
    Maqueta r;
    r.bloque = m.BloqueActual;
    r.marcas = m.NumMarcas;
    for (long k = 0; k < m.NumMarcas; ++k) {
        r.ini.push_back(m.MarcaIniY[static_cast<size_t>(k)]);
        r.fin.push_back(m.MarcaFinY[static_cast<size_t>(k)]);
    }
    for (const auto& l : s.llamadas)
        if (l.tipo == Llamada::Texto) r.textos.push_back(l);
    m.PaginaPantalla = nullptr;
    m.Zoom = 1;
    return r;
}

TEST(ZoomLayout, EveryZoomScalesTheZoomOneLayout) {
    engine::InicializaSimbolosNumero();
    engine::InicializaSimbolos();
    for (const auto& pagina : testing_support::PaginasDeZoom()) {
        const Maqueta uno = Compone(pagina.texto, 1);
        ASSERT_LT(uno.bloque, 0) << pagina.nombre << ": the page must overflow";
        for (double z : {0.5, 0.75, 1.5, 2.0}) {
            SCOPED_TRACE(std::string(pagina.nombre) + " at zoom " + std::to_string(z));
            const Maqueta otra = Compone(pagina.texto, z);
            EXPECT_EQ(otra.bloque, uno.bloque) << "the same entry does not fit";
            ASSERT_EQ(otra.marcas, uno.marcas);
            for (size_t k = 0; k < uno.ini.size(); ++k) {
                if (uno.ini[k] == engine::MarcaSinExtension) {
                    EXPECT_EQ(otra.ini[k], engine::MarcaSinExtension);
                    EXPECT_EQ(otra.fin[k], engine::MarcaSinExtension);
                    continue;
                }
                EXPECT_NEAR(otra.ini[k], z * uno.ini[k], 1e-6) << "mark " << k;
                EXPECT_NEAR(otra.fin[k], z * uno.fin[k], 1e-6) << "mark " << k;
            }
            ASSERT_EQ(otra.textos.size(), uno.textos.size());
            for (size_t i = 0; i < uno.textos.size(); ++i) {
                const Llamada& a = uno.textos[i];
                const Llamada& b = otra.textos[i];
                ASSERT_EQ(b.texto, a.texto) << "text " << i;
                ASSERT_NEAR(b.x, z * a.x, 1e-6) << "text " << i << " '" << a.texto << "'";
                ASSERT_NEAR(b.y, z * a.y, 1e-6) << "text " << i << " '" << a.texto << "'";
                ASSERT_NEAR(b.tamano, z * a.tamano, 1e-9) << "text " << i;
            }
        }
    }
}

}  // namespace
