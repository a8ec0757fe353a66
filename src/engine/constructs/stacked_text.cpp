// "#TST(": a base text with up to three smaller texts hanging under it.
#include <algorithm>

#include "engine/constructs/common.h"
#include "engine/constructs/constructs.h"
#include "engine/constructs/frame.h"
#include "engine/engine.h"

namespace engine {

void DibujaTextoApilado(std::string_view bloque, Surface& s) {
    EstadoMotor& m = Motor();
    const InicioConstructo inicio(s);
    const long propia = inicio.propia;
    double x0 = inicio.x, y0 = inicio.y;
    MarcoConstructo marco(s);
    const double tamanoEntrada = s.fontSize();
    const double h = s.textHeight("Hp");
    const double G = std::max(TwipsZoom(1), 0.0354 * h);

    // Base, then the small texts in order; the rest is cut from the head each time.
    std::string_view textos[4];
    const Pieza a = CortaPieza(bloque, "#TST(", "#TS)(");
    textos[0] = a.interior;
    std::string_view resto = DesdePos(bloque, static_cast<long>(a.largo));
    int cuenta = 0;
    for (int k = 1; k <= 3; ++k) {
        if (k > 1 && resto == "#TST)") break;
        const std::string marca = "#ST" + std::to_string(k);
        const Pieza pieza = CortaPieza(resto, marca + "(", marca + ")");
        textos[k] = pieza.interior;
        resto = DesdePos(resto, static_cast<long>(pieza.largo));
        cuenta = k;
    }

    std::string ajuste;
    if (m.PasoDibujo == 0) {
        CajaParaHijo(propia, 0);
        EscribeLinea(textos[0], s, ajuste);
        const Medida base = CajaHija(propia, 0);
        double ancho = std::max(0.0, base.Ancho);
        double descenso = base.Descenso;
        for (int k = 1; k <= cuenta; ++k) {
            const long hijo = CajaParaHijo(propia, k);
            SubeNivelIndice(s, ReduccionProfunda::Mantiene);
            EscribeLinea(textos[k], s, ajuste);
            s.setFontSize(tamanoEntrada);
            BajaNivelIndice();
            const Medida c = m.Caja(hijo);
            ancho = std::max(ancho, c.Ancho);
            descenso += G + c.Ascenso + c.Descenso;
        }
        TipoCaja& caja = m.Caja(propia);
        caja.DesplX = base.DesplX;
        caja.Ancho = ancho;
        caja.Ascenso = base.Ascenso;
        caja.Eje = base.Eje;
        caja.Descenso = descenso;
        caja.TextoCaja = bloque;
        return;
    }

    const Medida base = CajaHija(propia, 0);
    CajaParaHijo(propia, 0);
    s.setCurrentX(x0 + base.DesplX);
    s.setCurrentY(y0);
    EscribeLinea(textos[0], s, ajuste);
    double y = base.Descenso + G;
    for (int k = 1; k <= cuenta; ++k) {
        const Medida c = CajaHija(propia, k);
        CajaParaHijo(propia, k);
        SubeNivelIndice(s, ReduccionProfunda::Mantiene);
        s.setCurrentX(x0 + c.DesplX);
        s.setCurrentY(y0 + y + c.Ascenso);
        EscribeLinea(textos[k], s, ajuste);
        s.setFontSize(tamanoEntrada);
        y += c.Ascenso + c.Descenso + G;
        BajaNivelIndice();
    }
}

}  // namespace engine
