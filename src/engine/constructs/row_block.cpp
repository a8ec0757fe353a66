// "#RWS(" stacks up to nine rows of markup inside one line, aligned left, centred or
// right, with the middle of the stack on the line's axis.
#include <algorithm>
#include <array>
#include <cctype>

#include "engine/constructs/common.h"
#include "engine/constructs/constructs.h"
#include "engine/constructs/frame.h"
#include "engine/constructs/texto_seguro.h"
#include "engine/engine.h"

namespace engine {

void DibujaFilas(std::string_view bloque, Surface& s) {
    EstadoMotor& m = Motor();
    const InicioConstructo inicio(s);
    const long b = inicio.propia;
    double X0 = inicio.x, Y0 = inicio.y;
    MarcoConstructo marco(s);

    const double h = s.textHeight("Hp");
    const double g = std::max(TwipsZoom(1), 0.0354 * h);

    const char letra = static_cast<char>(std::toupper(static_cast<unsigned char>(
        bloque.size() > 5 ? bloque[5] : ' ')));
    std::string_view resto = texto::Subcadena(bloque, 6);

    // Rows follow one another; the reading ends when only the closer is left. Text
    // that keeps it from being left turns every further row into the error markup.
    // Each row is cut from what is left after the one before lost as many characters as
    // it holds; the constructs of the rest are paired once for all rows.
    std::array<std::string_view, 10> fila{};
    int n = 0;
    const Cierres cierres(resto);
    size_t desde = 0;
    for (int k = 1; k <= 9; ++k) {
        if (texto::Subcadena(resto, desde) == "#RWS)") break;
        const std::string num = std::to_string(k);
        const Pieza bf = CortaPieza(cierres, resto, "#RW" + num + "(", "#RW" + num + ")", desde);
        desde += bf.largo;
        fila[k] = bf.interior;
        n = k;
    }

    std::string ajuste;
    if (m.PasoDibujo == 0) {
        std::array<Medida, 10> cf{};
        for (int k = 1; k <= n; ++k) {
            const long hk = m.NuevaCaja();
            m.FijaHijosCaja(b, k, hk);
            EscribeLinea(fila[k], s, ajuste);
            cf[k] = m.Caja(hk);
        }
        double ancho = 0, alturas = 0;
        for (int k = 1; k <= n; ++k) {
            ancho = std::max(ancho, cf[k].Ancho);
            alturas += cf[k].Ascenso + cf[k].Descenso;
        }
        const Medida& c1 = cf[1];  // all zeros when no row was read
        const double D = (n - 1) * g - c1.Ascenso + alturas;

        TipoCaja& caja = m.Caja(b);
        caja.DesplX = c1.DesplX;
        caja.Ancho = ancho;
        caja.Ascenso = c1.Ascenso;
        caja.Eje = n >= 2 ? (D - c1.Ascenso) / 2 : c1.Eje;
        caja.Descenso = n >= 2 ? D : c1.Descenso;
        caja.TextoCaja = bloque;
        return;
    }

    std::array<Medida, 10> cf{};
    double W = 0;
    for (int k = 1; k <= n; ++k) {
        cf[k] = m.Caja(m.HijosCaja(b, k));
        W = std::max(W, cf[k].Ancho + cf[k].DesplX);
    }
    double Y = Y0 + g;
    for (int k = 1; k <= n; ++k) {
        m.NuevaCaja();
        switch (letra) {
            case 'L': s.setCurrentX(X0 + cf[k].DesplX); break;
            case 'C': s.setCurrentX(X0 + cf[k].DesplX + (W - (cf[k].Ancho + cf[k].DesplX)) / 2); break;
            case 'R': s.setCurrentX(X0 + W - cf[k].Ancho); break;
            default: break;  // the row starts where the pen stands
        }
        s.setCurrentY(Y + cf[k].Ascenso);
        EscribeLinea(fila[k], s, ajuste);
        Y += cf[k].Ascenso + cf[k].Descenso + g;
    }
}

}  // namespace engine
