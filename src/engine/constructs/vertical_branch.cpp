// "#UDB(": a one-character atom of a structural formula with a substituent above,
// below or both, joined to it by short vertical bonds.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/constructs/common.h"
#include "engine/constructs/constructs.h"
#include "engine/constructs/frame.h"
#include "engine/engine.h"

namespace engine {

namespace {

// Cuts the block opener..closer out of `texto` when it holds the opener, removes as
// many characters from its head, and returns the block's inside.
std::string_view CortaParte(std::string_view& texto, std::string_view abre, std::string_view cierra) {
    if (texto.find(abre) == std::string_view::npos) return {};
    const Pieza pieza = CortaPieza(texto, abre, cierra);
    texto = DesdePos(texto, static_cast<long>(pieza.largo));
    return pieza.interior;
}

// X offsets of the lines of a bond, in units of h.
std::vector<double> LineasEnlace(std::string_view letra) {
    if (letra == "S") return {0.3};
    if (letra == "D") return {0.2, 0.4};
    if (letra == "T") return {0.1, 0.3, 0.5};
    return {};
}

}  // namespace

void DibujaRamaVertical(std::string_view bloque, Surface& s) {
    EstadoMotor& m = Motor();
    const InicioConstructo inicio(s);
    const long propia = inicio.propia;
    double x0 = inicio.x, y0 = inicio.y;
    MarcoConstructo marco(s);
    const double h = s.textHeight("Hp");
    const double pluma = EsImpresora(s) ? std::max(TwipsZoom(15), 0.04 * h) : std::max(TwipsZoom(15), 0.0323 * h);

    const std::string_view interior = texto::SinExtremos(bloque, 5, 5);
    const std::string_view atomo = texto::Subcadena(interior, 0, 1);
    const std::string_view enlaceArriba = texto::Subcadena(interior, 1, 1);
    const std::string_view enlaceAbajo = texto::Subcadena(interior, 2, 1);
    std::string_view partes = texto::SinEspacios(DesdePos(interior, 3));

    // 1 upper, 2 lower substituent; 3 and 4 their left texts.
    std::string_view textos[5];
    textos[1] = CortaParte(partes, "#R1(", "#R1)");
    textos[3] = CortaParte(textos[1], "#LP(", "#LP)");
    textos[2] = CortaParte(partes, "#R2(", "#R2)");
    textos[4] = CortaParte(textos[2], "#LP(", "#LP)");

    std::string ajuste;
    if (m.PasoDibujo == 0) {
        CajaParaHijo(propia, 5);
        EscribeLinea(atomo, s, ajuste);
        const Medida a = CajaHija(propia, 5);
        // Reaches are whole twips at zoom 1, so they scale with the zoom like the rest;
        // a half is recognised as one through the rounding noise of the zoom.
        const double Z = m.Zoom > 0 ? m.Zoom : 1;
        auto entero = [Z](double v) { return std::nearbyint(std::nearbyint(v / Z * 1e6) / 1e6) * Z; };
        double arriba = 0, abajo = 0;
        for (int k = 1; k <= 4; ++k) {
            if (textos[k].empty()) continue;
            CajaParaHijo(propia, k);
            EscribeLinea(textos[k], s, ajuste);
            const Medida c = CajaHija(propia, k);
            if (k % 2 == 1) {
                if (1.5 * h + c.Ascenso > arriba) arriba = entero(1.5 * h + c.Ascenso);
            } else {
                if (1.5 * h + c.Descenso > abajo) abajo = entero(1.5 * h + c.Descenso);
            }
        }
        if (a.Ascenso > arriba) arriba = entero(a.Ascenso);
        if (a.Descenso > abajo) abajo = entero(a.Descenso);
        TipoCaja& caja = m.Caja(propia);
        caja.DesplX = a.DesplX;
        caja.Ancho = a.Ancho;
        caja.Ascenso = arriba;
        caja.Eje = a.Eje;
        caja.Descenso = abajo;
        caja.TextoCaja = bloque;
        return;
    }

    const Medida a = CajaHija(propia, 5);
    CajaParaHijo(propia, 5);
    s.setCurrentX(x0 + a.DesplX);
    s.setCurrentY(y0);
    EscribeLinea(atomo, s, ajuste);
    for (int k = 1; k <= 4; ++k) {
        if (textos[k].empty()) continue;
        const Medida c = CajaHija(propia, k);
        // Left texts end at the construct's start; the substituents start there.
        s.setCurrentX(k <= 2 ? x0 + c.DesplX : x0 - c.DesplX - c.Ancho);
        s.setCurrentY(k % 2 == 1 ? y0 - 1.5 * h : y0 + 1.5 * h);
        CajaParaHijo(propia, k);
        EscribeLinea(textos[k], s, ajuste);
    }

    s.setDrawWidth(PlumaPixeles(s, pluma));
    if (!textos[1].empty())
        for (double f : LineasEnlace(enlaceArriba))
            s.line(x0 + f * h, y0 + 0.05 * h, x0 + f * h, y0 + 0.05 * h - 0.6 * h);
    if (!textos[2].empty())
        for (double f : LineasEnlace(enlaceAbajo))
            s.line(x0 + f * h, y0 + 0.95 * h, x0 + f * h, y0 + 0.95 * h + 0.6 * h);
    s.setDrawWidth(1);
}

}  // namespace engine
