// Runs one construct renderer through both passes over the fake surface, as the line
// renderer does: the construct's own box is element 2, the draw pass starts at a
// chosen origin, and the two passes must hand out the same boxes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/constructs/constructs.h"
#include "engine/engine.h"
#include "support/fake_surface.h"

namespace construct_passes {

using engine::Motor;
using engine::TipoCaja;
using testing_support::FakeSurface;
using testing_support::Llamada;

// The fake surface at 12 pt: h = TextHeight("Hp") = 1.15 x 240 twips.
constexpr double kH = 276;

// A page wide enough that no inner text is ever cut, zoom 1, black line colour.
inline void PreparaMotor(FakeSurface& s) {
    engine::InicializaSimbolosNumero();
    engine::InicializaSimbolos();
    auto& m = Motor();
    m.Zoom = 1.0;
    m.AnchoPagina = 1e9;
    m.AltoPagina = 1e9;
    m.MargenIzq = m.MargenDer = m.MargenSup = m.MargenInf = 0;
    m.SangriaIzq = 0;
    m.PaginaPantalla = &s;
    m.Impresora = nullptr;
    m.PantallaTwipsPorPixelX = m.PantallaTwipsPorPixelY = 15;
    m.ColorTrazo = 0;
    m.NivelIndice = m.NivelFraccion = 0;
    m.Profundidad = 0;
    m.CajasAgotadas = false;
    m.ImgBOLN = nullptr;
    m.CarpetaPrograma.clear();
    m.CarpetaTemp.clear();
}

using Renderizador = void (*)(std::string_view, engine::Surface&);

struct Pasos {
    TipoCaja caja;                  // the construct's own box after the measure pass
    long cajasMedida = 0;           // NumCaja after each pass
    long cajasDibujo = 0;
    std::vector<Llamada> llamadas;  // what the draw pass drew
};

inline Pasos Corre(Renderizador r, const std::string& bloque, FakeSurface& s, double x0 = 3000,
                   double y0 = 2000) {
    auto& m = Motor();
    const std::string nombre = s.fontName();
    const double tamano = s.fontSize();
    const bool cursiva = s.fontItalic();
    std::string b = bloque;
    Pasos p;
    m.PasoDibujo = 0;
    m.NumCaja = 2;
    r(b, s);
    p.cajasMedida = m.NumCaja;
    p.caja = m.Caja(2);
    s.limpia();
    m.PasoDibujo = 1;
    m.NumCaja = 2;
    s.setCurrentX(x0);
    s.setCurrentY(y0);
    r(b, s);
    p.cajasDibujo = m.NumCaja;
    p.llamadas = s.llamadas;
    m.PasoDibujo = 0;
    EXPECT_EQ(p.cajasMedida, p.cajasDibujo) << "both passes hand out the same boxes: " << bloque;
    EXPECT_EQ(b, bloque) << "the block is left unchanged";
    EXPECT_EQ(s.fontName(), nombre);
    EXPECT_DOUBLE_EQ(s.fontSize(), tamano);
    EXPECT_EQ(s.fontItalic(), cursiva);
    EXPECT_EQ(s.drawWidth(), 1);
    return p;
}

// The box of the k-th inner text of the construct (own box 2).
inline TipoCaja Hijo(long k) { return Motor().Caja(Motor().HijosCaja(2, k)); }

inline std::vector<Llamada> DeTipo(const std::vector<Llamada>& ls, Llamada::Tipo t) {
    std::vector<Llamada> r;
    for (const auto& l : ls)
        if (l.tipo == t) r.push_back(l);
    return r;
}

inline int Cuenta(const std::string& texto, const std::string& trozo) {
    int n = 0;
    for (size_t p = texto.find(trozo); p != std::string::npos; p = texto.find(trozo, p + 1)) ++n;
    return n;
}

}  // namespace construct_passes
