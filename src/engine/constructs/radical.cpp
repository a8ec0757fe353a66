// Roots: "#SQR(" square root, "#CUR(" cube root, "#RAD(" root with an index given
// between "#RI(" and "#RI)". The sign is four straight strokes stretched to the
// radicand's height; the index sits in the notch at two thirds of the size.
#include <algorithm>

#include "engine/constructs/common.h"
#include "engine/constructs/constructs.h"
#include "engine/constructs/frame.h"
#include "engine/constructs/texto_seguro.h"
#include "engine/engine.h"

namespace engine {

namespace {

// A length of the sign: its factor of h, never below 15 twips.
double Largo(double h, double factor) { return std::max(TwipsZoom(15), factor * h); }

}  // namespace

void DibujaRaiz(std::string_view bloque, Surface& s) {
    EstadoMotor& m = Motor();
    const InicioConstructo inicio(s);
    const long n = inicio.propia;
    double X0 = inicio.x, Y0 = inicio.y;
    MarcoConstructo marco(s);

    const double h = s.textHeight("Hp");
    const double a = Largo(h, 0.0323), b = Largo(h, 0.0354), c = Largo(h, 0.0754);
    const double d = Largo(h, 0.04), e = Largo(h, 0.067), f = Largo(h, 0.05);
    const double g = Largo(h, 0.09), i = Largo(h, 0.08), j = Largo(h, 0.215);
    const double k = Largo(h, 0.175), l = Largo(h, 0.12), mm = Largo(h, 0.26);

    std::string_view radicando = texto::SinExtremos(bloque, 5, 5);
    std::string_view indice;
    bool hayIndice = false;
    const std::string_view abre = texto::Subcadena(bloque, 0, 5);
    if (abre == "#SQR(") {
        // no index
    } else if (abre == "#CUR(") {
        indice = "3";
        hayIndice = true;
    } else if (radicando.find("#RI(") != std::string::npos) {
        // The index block is taken wherever it stands, and as many characters are
        // dropped from the head of the radicand as the block holds.
        const Pieza bi = CortaPieza(radicando, "#RI(", "#RI)");
        radicando = texto::Subcadena(radicando, bi.largo);
        indice = bi.interior;
        hayIndice = true;
    }

    std::string resto;
    if (m.PasoDibujo == 0) {
        const long hr = m.NuevaCaja();
        m.FijaHijosCaja(n, 1, hr);
        EscribeLinea(radicando, s, resto);
        double iDX = 0, iW = 0, iASC = 0, iDESC = 0;
        if (hayIndice) {
            const long hi = m.NuevaCaja();
            m.FijaHijosCaja(n, 2, hi);
            s.setFontSize(s.fontSize() * 8.0 / 12.0);
            EscribeLinea(indice, s, resto);
            const TipoCaja& ci = m.Caja(hi);
            iDX = ci.DesplX; iW = ci.Ancho; iASC = ci.Ascenso; iDESC = ci.Descenso;
        }
        const Medida cr = m.Caja(hr);
        const double H = cr.Ascenso + cr.Descenso + b + a + c;
        const double W1 = std::max(TwipsZoom(1), 0.4 * H);

        TipoCaja& caja = m.Caja(n);
        caja.DesplX = std::max(i + cr.DesplX + j + k + l, hayIndice ? cr.DesplX + mm + iW + iDX : 0.0);
        caja.Ancho = cr.Ancho + g;
        caja.Ascenso = std::max(cr.Ascenso + b + a,
                                hayIndice ? iASC + iDESC - cr.Descenso - c + W1 + d : 0.0);
        caja.Eje = cr.Eje;
        caja.Descenso = cr.Descenso + c;
        caja.TextoCaja = bloque;
        return;
    }

    // Draw pass: the radicand, then the index, then the strokes.
    const Medida cr = m.Caja(m.HijosCaja(n, 1));
    const double rDX = cr.DesplX, rW = cr.Ancho, rASC = cr.Ascenso, rDESC = cr.Descenso;
    m.NuevaCaja();
    s.setCurrentX(X0 + rDX);
    s.setCurrentY(Y0);
    EscribeLinea(radicando, s, resto);
    const double H = rASC + rDESC + b + a + c;
    const double W1 = std::max(TwipsZoom(1), 0.4 * H);

    if (hayIndice) {
        const Medida ci = m.Caja(m.HijosCaja(n, 2));
        m.NuevaCaja();
        s.setCurrentX(X0 - rDX - mm - ci.Ancho);
        s.setCurrentY(Y0 + rDESC + c - W1 - d - ci.Descenso);
        s.setFontSize(s.fontSize() * 8.0 / 12.0);
        EscribeLinea(indice, s, resto);
    }

    const double yT = Y0 - rASC;
    const double yb = Y0 + rDESC + c;
    const double Xl = X0 - rDX - i;
    const double Xv = Xl - j;
    const double Xt = Xv - k;

    s.setDrawWidth(PlumaPixeles(s, a));
    s.line(Xl + a / 2, yT - b - a / 2, X0 + rW + g - a / 2, yT - b - a / 2);  // overbar
    s.setDrawWidth(PlumaPixeles(s, f));
    s.line(Xv - a / 2, yb - f / 2, Xt, yb - W1);                                // thick arm
    s.setDrawWidth(PlumaPixeles(s, a));
    s.line(Xv, yb - a / 2, Xl, yT - b - a / 2);                                 // long arm
    s.line(Xt - l + a / 2, yb - W1 + e - a / 1.5, Xt, yb - W1 - a / 1.5);      // tick

    s.setDrawWidth(1);
    s.setForeColor(0);
}

}  // namespace engine
