// Line figures fitted to a text's box: vector harpoons, roof, arc and bar over it,
// frame and lines around it, strokes across it. All in the construct line colour.
#include <algorithm>

#include "engine/constructs/constructs.h"
#include "engine/constructs/frame.h"
#include "engine/constructs/texto_seguro.h"
#include "engine/engine.h"

namespace engine {

void DibujaGeometria(std::string_view bloque, Surface& s) {
    EstadoMotor& m = Motor();
    const InicioConstructo inicio(s);
    const long propia = inicio.propia;
    double X0 = inicio.x, Y0 = inicio.y;
    MarcoConstructo marco(s);

    const double h = s.textHeight("Hp");
    const double p = std::max(TwipsZoom(1), 0.04 * h);
    const double d = 0.18 * h;
    const std::string_view contenido = texto::SinExtremos(bloque, 5, 5);
    std::string ajuste;

    if (m.PasoDibujo == 0) {
        const long hijo = m.NuevaCaja();
        m.FijaHijosCaja(propia, 1, hijo);
        EscribeLinea(contenido, s, ajuste);
        const Medida c = m.Caja(hijo);
        TipoCaja& caja = m.Caja(propia);
        // Only the pen widens the box; figures that reach beyond it are not measured.
        caja.DesplX = c.DesplX + p;
        caja.Ancho = c.Ancho + p;
        caja.Ascenso = c.Ascenso + p;
        caja.Eje = c.Eje;
        caja.Descenso = c.Descenso + p;
        caja.TextoCaja = bloque;
        return;
    }

    const Medida c = m.Caja(m.HijosCaja(propia, 1));
    const double P = c.DesplX, W = c.Ancho, A = c.Ascenso, D = c.Descenso;
    m.NuevaCaja();
    s.setCurrentX(X0 + P);
    s.setCurrentY(Y0);
    EscribeLinea(contenido, s, ajuste);

    const double L = X0 - P, R = X0 + W, T = Y0 - A, B = Y0 + D;
    const Color color = m.ColorTrazo;
    auto linea = [&](double x, double y, double dx, double dy) { s.line(x, y, x + dx, y + dy, color); };
    auto es = [&](const char* a) { return texto::Subcadena(bloque, 0, 4) == a; };

    s.setDrawWidth(PlumaPixeles(s, p));
    // Several rows can apply to one opener; they are drawn in this order.
    if (es("#VEC")) {
        linea(L, T + d / 2, P + W, 0);
        linea(R, T + d / 2, -d, -d);
    }
    if (es("#VED")) {
        linea(L, T + 1.33 * d, P + W, 0);
        linea(R, T + 1.33 * d, -d, -d);
    }
    if (es("#AND")) {
        linea(L, T + 1.33 * d, (P + W) / 2, -d);
        linea(R, T + 1.33 * d, -(P + W) / 2, -d);
    }
    if (es("#ARC")) {
        const double px[5] = {L + d / 4, L + (P + W) / 3, X0 + (W - P) / 2, R - (P + W) / 3, R - d / 4};
        const double py[5] = {T + 0.9 * d, T + 0.2 * d, T + 0.1 * d, T + 0.2 * d, T + 0.9 * d};
        for (int k = 0; k < 4; ++k) s.line(px[k], py[k], px[k + 1], py[k + 1], color);
    }
    if (es("#SED")) linea(L, T + 1.33 * d, P + W, 0);
    if (es("#TDD") || es("#TDX")) linea(L, T, P + W, A + D);
    if (es("#TDU") || es("#TDX")) linea(L, B, P + W, -A - D);
    if (es("#REC")) {
        linea(L - p / 2, B + p / 2, 0, -A - D - p);
        linea(R + p / 2, B + p / 2, 0, -A - D - p);
    }
    if (es("#REC") || es("#UDL") || es("#SEG")) linea(L - p / 2, T - p / 2, P + W + p, 0);
    if (es("#DOL") || es("#REC") || es("#UDL")) linea(L - p / 2, B + p / 2, P + W + p, 0);
    s.setDrawWidth(1);
}

}  // namespace engine
