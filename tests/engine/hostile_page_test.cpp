// Hostile pages lay out in time that grows with the text, not with its square: each of
// the 100 KB pages below takes milliseconds (see bench/hostile_markup.cpp); the bound
// here is only far below what a quadratic search costs on them (tens of seconds). It is
// the processor time of this process, which other work on a busy machine does not add to.
#include <gtest/gtest.h>

#include <ctime>

#include "engine/engine.h"
#include "support/fake_surface.h"
#include "support/hostile_markup.h"

namespace {

using testing_support::FakeSurface;

TEST(HostilePage, LaysOutWithinAGenerousBound) {
    engine::InicializaSimbolosNumero();
    engine::InicializaSimbolos();
    for (const auto& pagina : testing_support::PaginasHostiles()) {
        SCOPED_TRACE(pagina.nombre);
        FakeSurface s;
        auto& m = engine::Motor();
        m.Zoom = 1;
        m.PaginaPantalla = &s;
        m.Impresora = nullptr;
        m.ImgBOLN = nullptr;
        const std::clock_t inicio = std::clock();
        double size = 12;
        engine::ComponePagina(pagina.texto, size, s);
        const double segundos = static_cast<double>(std::clock() - inicio) / CLOCKS_PER_SEC;
        EXPECT_LT(segundos, 3.0);
        EXPECT_FALSE(s.llamadas.empty());
        EXPECT_EQ(m.CajasDesacordes, 0) << "both passes hand out the same boxes";
        m.PaginaPantalla = nullptr;
    }
}

}  // namespace
