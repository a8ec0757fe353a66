// "#COC(" and "#DDL(": one text centred over another, with or without a bar.
#include <algorithm>

#include "engine/constructs/common.h"
#include "engine/constructs/constructs.h"
#include "engine/constructs/frame.h"
#include "engine/engine.h"

namespace engine {

void DibujaCociente(std::string& bloque, Surface& s) {
    EstadoMotor& m = Motor();
    const InicioConstructo inicio(s);
    const long propia = inicio.propia;
    double x0 = inicio.x, y0 = inicio.y;
    NivelFraccionMas nivel;
    MarcoConstructo marco(s);
    const double h = s.textHeight("Hp");
    // Only the outermost fraction gets the thick bar.
    const double T = std::max(15.0, (m.NivelFraccion == 1 ? 0.04 : 0.02) * h);
    const double Ga = std::max(15.0, 0.0354 * h);
    const double Gb = Ga;
    const double M = std::max(15.0, 0.09 * h);

    const std::string O = bloque.substr(0, std::min<std::size_t>(4, bloque.size()));
    const bool conBarra = O != "#DDL";
    const std::string sep = conBarra ? "#N)" : "#L)";
    const std::string P = ExtraeBloque(bloque, O + "(", sep);
    const std::string numerador = texto::SinExtremos(P, 5, 3);
    const std::string R = DesdePos(bloque, static_cast<long>(P.size()) - 3);
    const std::string Q = ExtraeBloque(R, sep + "(", O + ")");
    const std::string denominador = texto::SinExtremos(Q, 4, 5);

    std::string ajuste;
    if (m.PasoDibujo == 0) {
        CajaParaHijo(propia, 1);
        EscribeLinea(numerador, s, ajuste);
        CajaParaHijo(propia, 2);
        EscribeLinea(denominador, s, ajuste);
    }
    const TipoCaja n = CajaHija(propia, 1);
    const TipoCaja d = CajaHija(propia, 2);
    const double wn = n.DesplX + n.Ancho, wd = d.DesplX + d.Ancho;
    const double S2 = (wd - wn) / 2;
    const double despN = S2 <= 0 ? 0 : S2;
    const double despD = S2 <= 0 ? -S2 : 0;
    const double W = 2 * M + (S2 <= 0 ? wn : wd);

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
    EscribeLinea(numerador, s, ajuste);
    CajaParaHijo(propia, 2);
    s.setCurrentX(x0 + despD + M + d.DesplX);
    s.setCurrentY(y0 + n.Descenso + Ga + T + Gb + d.Ascenso);
    EscribeLinea(denominador, s, ajuste);

    s.setDrawWidth(PlumaPixeles(s, T));
    if (conBarra) {
        const double yb = y0 + n.Descenso + Ga + T / 2;
        s.line(x0 + T / 2, yb, x0 + T / 2 + (W - T), yb);
    }
    s.setDrawWidth(1);
}

}  // namespace engine
