#include "engine/constructs/constructs.h"
#include "engine/constructs/frame.h"
#include "engine/engine.h"

#include <algorithm>
#include <cmath>

namespace engine {

void DibujaProvisional(std::string& bloque, Surface& s) {
    EstadoMotor& m = Motor();
    MarcoConstructo marco(s);
    const long propia = m.NumCaja;
    // The inner text lies between the five-character opener and closer.
    std::string interior;
    if (bloque.size() >= 10) interior = bloque.substr(5, bloque.size() - 10);
    std::string ajuste;
    const long hijo = m.NuevaCaja();
    if (m.PasoDibujo == 0) {
        m.FijaHijosCaja(propia, 1, hijo);
        EscribeLinea(interior, s, ajuste);
        TipoCaja c = m.Caja(hijo);
        c.TextoCaja = bloque;
        m.Caja(propia) = c;
    } else {
        m.Caja(propia).XInicio = s.currentX();
        m.Caja(propia).YInicio = s.currentY();
        EscribeLinea(interior, s, ajuste);
    }
}

int PlumaPixeles(const Surface& s, double twips) {
    const EstadoMotor& m = Motor();
    const double tpp = (&s == m.Impresora || s.isPrinter()) ? s.twipsPerPixelX() : m.PantallaTwipsPorPixelX;
    const int px = static_cast<int>(std::nearbyint(twips / (tpp > 0 ? tpp : 15)));
    return std::max(1, px);
}

}  // namespace engine
