// "#INT(": an integral sign in front of a text. "#POT(" and "#EXP(": a base with a
// raised, smaller exponent.
#include <algorithm>

#include "engine/constructs/common.h"
#include "engine/constructs/constructs.h"
#include "engine/constructs/frame.h"
#include "engine/engine.h"

namespace engine {

void DibujaIntegral(std::string_view bloque, Surface& s) {
    EstadoMotor& m = Motor();
    const InicioConstructo inicio(s);
    const long propia = inicio.propia;
    double x0 = inicio.x, y0 = inicio.y;
    MarcoConstructo marco(s);
    const std::string nombre = s.fontName();
    const double tamano = s.fontSize();
    const bool cursiva = s.fontItalic();
    const Color color = s.foreColor();
    const double h = s.textHeight("Hp");
    const double a = std::max(TwipsZoom(1), 0.6 * h);
    const double b = std::max(TwipsZoom(1), 0.4 * h);
    const std::string_view contenido = texto::SinExtremos(bloque, 5, 5);

    std::string ajuste;
    if (m.PasoDibujo == 0) {
        CajaParaHijo(propia, 1);
        EscribeLinea(contenido, s, ajuste);
        const Medida c = CajaHija(propia, 1);
        TipoCaja& caja = m.Caja(propia);
        caja.DesplX = a + c.DesplX;
        caja.Ancho = c.Ancho;
        caja.Ascenso = 1.2 * b + c.Ascenso;
        caja.Eje = c.Eje;
        caja.Descenso = 1.2 * b + c.Descenso;
        caja.TextoCaja = bloque;
        return;
    }

    // The sign stands in the gap before the content, always black.
    s.setCurrentX(x0 - a);
    s.setCurrentY(y0 - b);
    s.setFontName("Symbol");
    s.setFontSize(2 * tamano);
    s.setFontItalic(false);
    s.setForeColor(0);
    s.print(std::string(1, static_cast<char>(242)));
    // Passing through another font makes the surface select the text font anew.
    s.setFontName("Courier New");
    s.setFontName(nombre);
    s.setFontSize(tamano);
    s.setFontItalic(cursiva);
    s.setForeColor(color);

    CajaParaHijo(propia, 1);
    s.setCurrentX(x0);
    s.setCurrentY(y0);
    EscribeLinea(contenido, s, ajuste);
    s.setDrawWidth(1);
}

void DibujaPotencia(std::string_view bloque, Surface& s) {
    EstadoMotor& m = Motor();
    const InicioConstructo inicio(s);
    const long propia = inicio.propia;
    double x0 = inicio.x, y0 = inicio.y;
    MarcoConstructo marco(s);
    const bool cursiva = s.fontItalic();
    const double h = s.textHeight("Hp");

    std::string_view base, exponente;
    if (bloque.compare(0, 5, "#EXP(") == 0) {
        base = "&+Ie&-I";
        exponente = texto::SinExtremos(bloque, 5, 5);
    } else {
        const Pieza pb = CortaPieza(bloque, "#POT(", "#PB)");
        base = pb.interior;
        // The exponent's block starts at the base block's "#PB)".
        exponente = CortaPieza(DesdePos(bloque, static_cast<long>(pb.largo) - 4), "#PB)(", "#POT)").interior;
    }

    // At every depth the exponent shrinks by the same rule in both passes, so the
    // drawn exponent matches its measured box.
    std::string ajuste;
    if (m.PasoDibujo == 0) {
        CajaParaHijo(propia, 1);
        EscribeLinea(base, s, ajuste);
        s.setFontItalic(cursiva);
        CajaParaHijo(propia, 2);
        SubeNivelIndice(s, ReduccionProfunda::Sigue);
        EscribeLinea(exponente, s, ajuste);
        BajaNivelIndice();
        const Medida b = CajaHija(propia, 1);
        const Medida e = CajaHija(propia, 2);
        TipoCaja& caja = m.Caja(propia);
        caja.DesplX = b.DesplX;
        caja.Ancho = e.DesplX + b.Ancho + e.Ancho;
        caja.Ascenso = e.Ascenso + e.Descenso - 8.0 / 12.0 * h + b.Ascenso;
        caja.Eje = b.Eje;
        caja.Descenso = b.Descenso;
        caja.TextoCaja = bloque;
        return;
    }

    const Medida b = CajaHija(propia, 1);
    const Medida e = CajaHija(propia, 2);
    CajaParaHijo(propia, 1);
    s.setCurrentX(x0 + b.DesplX);
    s.setCurrentY(y0);
    EscribeLinea(base, s, ajuste);
    s.setFontItalic(cursiva);
    CajaParaHijo(propia, 2);
    s.setCurrentX(x0 + b.Ancho + e.DesplX);
    s.setCurrentY(y0 - b.Ascenso - e.Descenso + 8.0 / 12.0 * h);
    SubeNivelIndice(s, ReduccionProfunda::Sigue);
    EscribeLinea(exponente, s, ajuste);
    BajaNivelIndice();
}

}  // namespace engine
