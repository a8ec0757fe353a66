// "#NES(": a text between a left and a right delimiter stretched to its full height.
#include <algorithm>
#include <cmath>

#include "engine/constructs/common.h"
#include "engine/constructs/constructs.h"
#include "engine/constructs/frame.h"
#include "engine/engine.h"

namespace engine {

// Pen widths arrive in twips and become pixels: they are divided by the twips per pixel of the
// printer or the screen (15 when that is not positive), with a floor of 2 pixels on a printer and
// 1 on screen. Segment k gets p1 + (p2 − p1)·k/n, so the last segment stops one step short of p2.
// For example, w1 = 30 and w2 = 90 at 15 twips per pixel with n = 6 give 2, 3, 3, 4, 5, 5. If n is
// 0 or less, nothing is drawn.
void DibujaArco(double xc, double yc, double r, double a1, double a2, double w1, double w2, long n,
                Surface& s) {
    EstadoMotor& m = Motor();
    const int guardado = s.drawWidth();
    // Non-finite angles return before any drawing, so the pen is left as it was.
    if (!std::isfinite(a1) || !std::isfinite(a2)) return;
    // An end below the start goes the long way round: raise it by whole turns.
    if (a2 < a1) a2 += 360.0 * std::ceil((a1 - a2) / 360.0);
    // Without a positive PI in the state, atan(1)/45 gives the same π/180.
    const double rad = m.PI > 0 ? m.PI / 180.0 : std::atan(1.0) / 45.0;
    // An arc from 300 to 0 arrives here as 300 to 360, a 60-degree sweep.
    const double t0 = a1 * rad, t9 = a2 * rad;

    const bool impresora = EsImpresora(s);
    const double tpp = impresora ? s.twipsPerPixelX() : m.PantallaTwipsPorPixelX;
    const double minimo = impresora ? 2.0 : 1.0;
    const double p1 = std::max(minimo, w1 / (tpp > 0 ? tpp : 15));
    const double p2 = std::max(minimo, w2 / (tpp > 0 ? tpp : 15));

    for (long k = 0; k < n; ++k) {
        const double ta = t0 + (t9 - t0) / n * k;
        const double tb = t0 + (t9 - t0) / n * (k + 1);
        const double w = std::max(minimo, p1 + (p2 - p1) / n * k);
        s.setDrawWidth(static_cast<int>(std::nearbyint(w)));
        // The sine is subtracted because page y grows downward, which is what makes angles run
        // counter-clockwise on the page.
        s.line(xc + r * std::cos(ta), yc - r * std::sin(ta), xc + r * std::cos(tb), yc - r * std::sin(tb));
    }
    s.setDrawWidth(guardado);
}

namespace {

// One side of the construct; xd is the delimiter's axis, lado +1 on the left (the
// hooks point right) and -1 on the right.
void DibujaLado(char c, double xd, int lado, double t, double b, double med, double g, double p, Surface& s) {
    // t and b are the content's top and bottom. Bars reach g past them, and bracket hooks are 2g
    // long. Each curve arc meets the straight stem at one end, with the pen going from p at the
    // stem to p/3 at the free tip. The brace's two middle arcs meet near med to form its point.
    // Any other character draws nothing.
    auto linea = [&s](double x1, double y1, double x2, double y2) { s.line(x1, y1, x2, y2); };
    const double L = lado;
    if (c == '|') {
        linea(xd, t - g, xd, b + g);
    } else if (c == '[' || c == ']') {
        linea(xd, t - g, xd + L * 2 * g, t - g);
        linea(xd, t - g, xd, b + g);
        linea(xd, b + g, xd + L * 2 * g, b + g);
    } else if (c == '(') {
        DibujaArco(xd + 4 * g, t + 2 * g, 4 * g, 120, 180, p / 3, p, 6, s);
        linea(xd, t + 2 * g, xd, b - 2 * g);
        DibujaArco(xd + 4 * g, b - 2 * g, 4 * g, 180, 240, p, p / 3, 6, s);
    } else if (c == ')') {
        DibujaArco(xd - 4 * g, t + 2 * g, 4 * g, 0, 60, p, p / 3, 6, s);
        linea(xd, t + 2 * g, xd, b - 2 * g);
        DibujaArco(xd - 4 * g, b - 2 * g, 4 * g, 300, 360, p / 3, p, 6, s);
    } else if (c == '{') {
        DibujaArco(xd + 3 * g, t + g, 3 * g, 105, 180, p / 3, p, 6, s);
        linea(xd, t + g, xd, med - 3 * g);
        DibujaArco(xd - 3 * g, med - 3 * g, 3 * g, 285, 360, p / 3, p, 6, s);
        DibujaArco(xd - 3 * g, med + 3 * g, 3 * g, 0, 75, p, p / 3, 6, s);
        linea(xd, med + 3 * g, xd, b - g);
        DibujaArco(xd + 3 * g, b - g, 3 * g, 180, 255, p, p / 3, 6, s);
    } else if (c == '}') {
        DibujaArco(xd - 3 * g, t + g, 3 * g, 0, 75, p, p / 3, 6, s);
        linea(xd, t + g, xd, med - 3 * g);
        DibujaArco(xd + 3 * g, med - 3 * g, 3 * g, 180, 255, p, p / 3, 6, s);
        DibujaArco(xd + 3 * g, med + 3 * g, 3 * g, 105, 180, p / 3, p, 6, s);
        linea(xd, med + 3 * g, xd, b - g);
        DibujaArco(xd - 3 * g, b - g, 3 * g, 285, 360, p / 3, p, 6, s);
    }
}

}  // namespace

void DibujaDelimitadores(std::string_view bloque, Surface& s, std::string& ajuste) {
    EstadoMotor& m = Motor();
    const InicioConstructo inicio(s);
    const long propia = inicio.propia;
    double x0 = inicio.x, y0 = inicio.y;
    MarcoConstructo marco(s);
    const double h = s.textHeight("Hp");
    const double g = 0.1 * h;
    const double p = std::max(TwipsZoom(1), 0.04 * h);

    // A block too short to hold both delimiter characters leaves those sides empty.
    const std::string_view interior = texto::SinExtremos(bloque, 5, 5);
    // interior has lost the five-character opener and closer. Its first character is the left
    // delimiter, its second the right one.
    const char izq = interior.size() > 0 ? interior[0] : ' ';
    const char der = interior.size() > 1 ? interior[1] : ' ';
    const std::string_view contenido = DesdePos(interior, 2);
    // A brace's middle point juts out past its axis, so braces get 2g more room on their side.
    const double extraIzq = izq == '{' ? 2 * g : 0;
    const double extraDer = der == '}' ? 2 * g : 0;

    if (m.PasoDibujo == 0) {
        const long hijo = CajaParaHijo(propia, 1);
        // The caller's own fit goes on to the content, which decides where it breaks.
        EscribeLinea(contenido, s, ajuste);
        const Medida c = m.Caja(hijo);
        TipoCaja& caja = m.Caja(propia);
        // The box grows by 3g plus a pen on each side, and by 2g above and below, to hold the
        // delimiters.
        caja.DesplX = 3 * g + c.DesplX + p + extraIzq;
        caja.Ancho = 3 * g + c.Ancho + p + extraDer;
        caja.Ascenso = c.Ascenso + 2 * g;
        caja.Eje = c.Eje;
        caja.Descenso = c.Descenso + 2 * g;
        caja.TextoCaja = bloque;
        return;
    }

    const Medida c = CajaHija(propia, 1);
    // In the draw pass this only hands out the next box, so later constructs keep the box numbers
    // the measure pass gave them.
    CajaParaHijo(propia, 1);
    s.setCurrentX(x0);
    s.setCurrentY(y0);
    EscribeLinea(contenido, s, ajuste);

    const double t = y0 - c.Ascenso;
    const double b = y0 + c.Descenso;
    const double med = y0 + (c.Descenso - c.Ascenso) / 2;
    // Each axis sits 2g plus half a pen outside the content, so the stroke's inner edge stays 2g
    // clear.
    const double xIzq = x0 - c.DesplX - 2 * g - p / 2;
    const double xDer = x0 + c.Ancho + 2 * g + p / 2;
    s.setDrawWidth(PlumaPixeles(s, p));
    // Only the opening forms draw on the left and the closing forms on the right.
    if (std::string("|[({").find(izq) != std::string::npos) DibujaLado(izq, xIzq, +1, t, b, med, g, p, s);
    if (std::string("|])}").find(der) != std::string::npos) DibujaLado(der, xDer, -1, t, b, med, g, p, s);
    s.setDrawWidth(1);
}

}  // namespace engine
