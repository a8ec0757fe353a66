// "#SPB(": an upper and a lower script in one column, aligned left, centred or right.
#include <algorithm>
#include <cctype>

#include "engine/constructs/common.h"
#include "engine/constructs/constructs.h"
#include "engine/constructs/frame.h"
#include "engine/engine.h"

namespace engine {

void DibujaSuperSub(std::string_view bloque, Surface& s) {
    EstadoMotor& m = Motor();
    const InicioConstructo inicio(s);
    const long propia = inicio.propia;
    double x0 = inicio.x, y0 = inicio.y;
    NivelFraccionMas nivel;
    MarcoConstructo marco(s);

    const Pieza P = CortaPieza(bloque, "#SPB(", "#T)");
    std::string_view arriba = P.interior;
    // The first character of the upper text is the alignment letter.
    const char alineacion =
        arriba.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(arriba[0])));
    arriba = DesdePos(arriba, 1);
    const std::string_view R = DesdePos(bloque, static_cast<long>(P.largo) - 3);
    const std::string_view abajo = CortaPieza(R, "#T)(", "#SPB)").interior;

    // Both scripts share one reduced size.
    SubeNivelIndice(s, ReduccionProfunda::Sigue);
    const double hs = s.textHeight("Hp");

    std::string ajuste;
    if (m.PasoDibujo == 0) {
        CajaParaHijo(propia, 1);
        EscribeLinea(arriba, s, ajuste);
        CajaParaHijo(propia, 2);
        EscribeLinea(abajo, s, ajuste);
        const Medida u = CajaHija(propia, 1);
        const Medida l = CajaHija(propia, 2);
        TipoCaja& caja = m.Caja(propia);
        caja.DesplX = 0;
        caja.Ancho = std::max(u.DesplX + u.Ancho, l.DesplX + l.Ancho);
        caja.Ascenso = u.Ascenso + u.Descenso - hs;
        caja.Eje = u.Descenso;
        caja.Descenso = u.Descenso + l.Ascenso + l.Descenso;
        caja.TextoCaja = bloque;
    } else {
        const Medida u = CajaHija(propia, 1);
        const Medida l = CajaHija(propia, 2);
        const double wu = u.DesplX + u.Ancho, wl = l.DesplX + l.Ancho;
        const double W = std::max(wu, wl);

        CajaParaHijo(propia, 1);
        double x = x0 + u.DesplX;
        if (alineacion == 'R' && wl >= wu) x = x0 + W - u.Ancho;
        if (alineacion == 'C' && wl >= wu) x = x0 + u.DesplX + (wl - wu) / 2;
        s.setCurrentX(x);
        s.setCurrentY(y0 - u.Descenso + hs);
        EscribeLinea(arriba, s, ajuste);

        CajaParaHijo(propia, 2);
        x = x0 + l.DesplX;
        if (alineacion == 'R' && wu >= wl) x = x0 + W - l.Ancho;
        if (alineacion == 'C' && wu >= wl) x = x0 + l.DesplX + (wu - wl) / 2;
        s.setCurrentX(x);
        s.setCurrentY(y0 + u.Descenso + l.Ascenso);
        EscribeLinea(abajo, s, ajuste);
    }
    BajaNivelIndice();
}

}  // namespace engine
