// "#COC(" and "#DDL(": one text centred over another, with or without a bar.
#include <algorithm>

#include "engine/constructs/common.h"
#include "engine/constructs/constructs.h"
#include "engine/constructs/frame.h"
#include "engine/engine.h"

namespace engine {

void DibujaCociente(std::string_view bloque, Surface& s) {
    EstadoMotor& m = Motor();
    const InicioConstructo inicio(s);
    const long propia = inicio.propia;
    double x0 = inicio.x, y0 = inicio.y;
    NivelFraccionMas nivel;
    MarcoConstructo marco(s);
    const double h = s.textHeight("Hp");
    // Only the outermost fraction gets the thick bar.
    const double T = std::max(TwipsZoom(15), (m.NivelFraccion == 1 ? 0.04 : 0.02) * h);
    const double Ga = std::max(TwipsZoom(15), 0.0354 * h);
    const double Gb = Ga;
    const double M = std::max(TwipsZoom(15), 0.09 * h);

    const std::string O(bloque.substr(0, std::min<std::size_t>(4, bloque.size())));
    const bool conBarra = O != "#DDL";
    const std::string sep = conBarra ? "#N)" : "#L)";
    const DosTextos partes = CortaDosTextos(bloque, O + "(", sep, O + ")");
    const DosCentrados c = CentraDosTextos(propia, partes, s, M);
    const Medida& n = c.primero;
    const Medida& d = c.segundo;
    const double despN = c.despPrimero, despD = c.despSegundo, W = c.ancho;
    std::string ajuste;

    if (m.PasoDibujo == 0) {
        TipoCaja& caja = m.Caja(propia);
        caja.DesplX = 0;
        caja.Ancho = W;
        caja.Ascenso = n.Ascenso;
        caja.Eje = n.Descenso + Ga + T / 2;
        caja.Descenso = n.Descenso + Ga + T + Gb + d.Ascenso + d.Descenso;
        caja.TextoCaja = bloque;
        return;
    }

    CajaParaHijo(propia, 1);
    s.setCurrentX(x0 + despN + M + n.DesplX);
    s.setCurrentY(y0);
    EscribeLinea(partes.primero, s, ajuste);
    CajaParaHijo(propia, 2);
    s.setCurrentX(x0 + despD + M + d.DesplX);
    s.setCurrentY(y0 + n.Descenso + Ga + T + Gb + d.Ascenso);
    EscribeLinea(partes.segundo, s, ajuste);

    s.setDrawWidth(PlumaPixeles(s, T));
    if (conBarra) {
        const double yb = y0 + n.Descenso + Ga + T / 2;
        s.line(x0 + T / 2, yb, x0 + T / 2 + (W - T), yb);
    }
    s.setDrawWidth(1);
}

}  // namespace engine
