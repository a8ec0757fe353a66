// "#ATX(": a right-pointing arrow with a text centred above it and one below it.
#include <algorithm>

#include "engine/constructs/common.h"
#include "engine/constructs/constructs.h"
#include "engine/constructs/frame.h"
#include "engine/engine.h"

namespace engine {

void DibujaFlechaTexto(std::string_view bloque, Surface& s) {
    EstadoMotor& m = Motor();
    const InicioConstructo inicio(s);
    const long propia = inicio.propia;
    double x0 = inicio.x, y0 = inicio.y;
    NivelFraccionMas nivel;
    MarcoConstructo marco(s);
    const double h = s.textHeight("Hp");
    const double T = std::max(TwipsZoom(15), 0.02 * h);
    const double Ga = std::max(TwipsZoom(15), 0.0354 * h);
    const double Gb = Ga;
    const double M = std::max(TwipsZoom(15), 0.09 * h);

    const DosTextos partes = CortaDosTextos(bloque, "#ATX(", "#T)", "#ATX)");
    const DosCentrados c = CentraDosTextos(propia, partes, s, M);
    const Medida& u = c.primero;
    const Medida& l = c.segundo;
    const double despU = c.despPrimero, despL = c.despSegundo, W = c.ancho;
    std::string ajuste;

    if (m.PasoDibujo == 0) {
        TipoCaja& caja = m.Caja(propia);
        caja.DesplX = 7 * M;
        caja.Ancho = 7 * M + W;
        caja.Ascenso = u.Ascenso;
        caja.Eje = u.Descenso + Ga + T / 2;
        caja.Descenso = u.Descenso + Ga + T + Gb + l.Ascenso + l.Descenso;
        caja.TextoCaja = bloque;
        return;
    }

    // The upper text stands 2M higher than its place in the box, clear of the barbs.
    CajaParaHijo(propia, 1);
    s.setCurrentX(x0 + despU + M + u.DesplX);
    s.setCurrentY(y0 - 2 * M);
    EscribeLinea(partes.primero, s, ajuste);
    CajaParaHijo(propia, 2);
    s.setCurrentX(x0 + despL + M + l.DesplX);
    s.setCurrentY(y0 + u.Descenso + Ga + T + Gb + l.Ascenso);
    EscribeLinea(partes.segundo, s, ajuste);

    s.setDrawWidth(PlumaPixeles(s, T));
    const double yS = y0 + u.Descenso + Ga + T / 2;
    const double xT = x0 + W + 6 * M - T / 2;
    const double xA = x0 - 6 * M + T / 2;
    s.line(xA, yS, xA + W + 12 * M - T, yS);
    s.line(xT, yS, xT - 4 * M, yS - 3 * M);
    s.line(xT, yS, xT - 4 * M, yS + 3 * M);
    s.setDrawWidth(1);
}

}  // namespace engine
