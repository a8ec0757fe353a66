// Helpers shared by the construct renderers: the script and fraction depth counters,
// safe cutting of the parts of a block, and arcs drawn with a tapering pen.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/constructs/texto_seguro.h"
#include "engine/engine.h"
#include "engine/motor.h"

namespace engine {

// --- Cutting blocks -------------------------------------------------------------

// The text from position desde (0-based, negative counts as 0) to its end.
inline std::string_view DesdePos(std::string_view t, long desde) {
    return texto::Subcadena(t, desde < 0 ? 0 : static_cast<std::size_t>(desde));
}

// The two texts of a construct written as opener, first text, separator + "(", second
// text and closer: a fraction's numerator and denominator, an arrow's upper and lower text.
struct DosTextos {
    std::string_view primero, segundo;
};

// The block ExtraeBloque cuts out of a text, seen in place: its length and the text
// between its opener and its closer (the error markup's red text when there is none).
struct Pieza {
    std::size_t largo = 0;
    std::string_view interior;
};

inline Pieza CortaPieza(std::string_view texto, std::string_view abre, std::string_view cierra) {
    std::size_t inicio = 0, fin = 0;
    if (!UbicaBloque(texto, abre, cierra, inicio, fin))
        return {abre.size() + kTextoError.size() + cierra.size(), kTextoError};
    return {fin - inicio, texto::SinExtremos(texto.substr(inicio, fin - inicio), abre.size(), cierra.size())};
}

// The same for a construct the pairs of the text know, from position desde on.
inline Pieza CortaPieza(const Cierres& cierres, std::string_view texto, std::string_view abre,
                        std::string_view cierra, std::size_t desde) {
    std::size_t inicio = 0, fin = 0;
    if (!cierres.Bloque(texto, abre, cierra, desde, inicio, fin))
        return {abre.size() + kTextoError.size() + cierra.size(), kTextoError};
    return {fin - inicio, texto::SinExtremos(texto.substr(inicio, fin - inicio), abre.size(), cierra.size())};
}

inline DosTextos CortaDosTextos(std::string_view bloque, std::string_view abre, std::string_view separador,
                                std::string_view cierra) {
    const Pieza P = CortaPieza(bloque, abre, separador);
    const std::string_view R = DesdePos(bloque, static_cast<long>(P.largo) - static_cast<long>(separador.size()));
    // The separator with its "(" is the opener of the second text.
    std::string abreSegundo;
    abreSegundo.reserve(separador.size() + 1);
    abreSegundo.append(separador).push_back('(');
    const Pieza Q = CortaPieza(R, abreSegundo, cierra);
    return {P.interior, Q.interior};
}

// --- Depth counters ---------------------------------------------------------------

// How a small text shrinks below the second script level: stacked texts keep the
// second level's size, script pairs and powers go on shrinking by 6/8 per level.
enum class ReduccionProfunda { Mantiene, Sigue };

// Raises NivelIndice and shrinks the surface's font for the small text that follows:
// 8/12 at the first level, 6/8 at the second and (by `regla`) below it.
inline void SubeNivelIndice(Surface& s, ReduccionProfunda regla) {
    EstadoMotor& m = Motor();
    ++m.NivelIndice;
    if (m.NivelIndice == 1)
        s.setFontSize(s.fontSize() * 8.0 / 12.0);
    else if (m.NivelIndice == 2 || (m.NivelIndice > 2 && regla == ReduccionProfunda::Sigue))
        s.setFontSize(s.fontSize() * 6.0 / 8.0);
}

inline void BajaNivelIndice() { --Motor().NivelIndice; }

// Keeps NivelFraccion one deeper for the lifetime of a fraction-like construct, so
// that its inner fractions draw the thinner bar.
class NivelFraccionMas {
public:
    NivelFraccionMas() { ++Motor().NivelFraccion; }
    ~NivelFraccionMas() { --Motor().NivelFraccion; }
    NivelFraccionMas(const NivelFraccionMas&) = delete;
    NivelFraccionMas& operator=(const NivelFraccionMas&) = delete;
};

// --- Surface helpers --------------------------------------------------------------

// True when the surface is the printer (its own pixel size then rules the pens).
inline bool EsImpresora(const Surface& s) {
    return &s == Motor().Impresora || s.isPrinter();
}

// Reads the box of the inner text p of the construct whose own box is `propia`.
inline Medida CajaHija(long propia, long p) {
    EstadoMotor& m = Motor();
    return m.Caja(m.HijosCaja(propia, p));
}

// Hands out the next box for inner text p; the measure pass records it as p's box.
inline long CajaParaHijo(long propia, long p) {
    EstadoMotor& m = Motor();
    const long k = m.NuevaCaja();
    if (m.PasoDibujo == 0) m.FijaHijosCaja(propia, p, k);
    return k;
}

// Two inner texts centred over each other between margins M: their boxes (measured in
// the measure pass), the shift of each and the width of the pair.
struct DosCentrados {
    Medida primero, segundo;
    double despPrimero = 0, despSegundo = 0, ancho = 0;
};

inline DosCentrados CentraDosTextos(long propia, const DosTextos& t, Surface& s, double M) {
    if (Motor().PasoDibujo == 0) {
        std::string ajuste;
        CajaParaHijo(propia, 1);
        EscribeLinea(t.primero, s, ajuste);
        CajaParaHijo(propia, 2);
        EscribeLinea(t.segundo, s, ajuste);
    }
    DosCentrados r;
    r.primero = CajaHija(propia, 1);
    r.segundo = CajaHija(propia, 2);
    const double w1 = r.primero.DesplX + r.primero.Ancho, w2 = r.segundo.DesplX + r.segundo.Ancho;
    const double S2 = (w2 - w1) / 2;
    r.despPrimero = S2 <= 0 ? 0 : S2;
    r.despSegundo = S2 <= 0 ? -S2 : 0;
    r.ancho = 2 * M + (S2 <= 0 ? w1 : w2);
    return r;
}

// An arc of radius r around (xc, yc) from angle a1 to a2 (degrees, counter-clockwise
// on the page, 0 pointing right) in n straight segments, the pen going from w1 to w2
// twips. Draws in the fore colour and leaves DrawWidth as it found it.
void DibujaArco(double xc, double yc, double r, double a1, double a2, double w1, double w2, long n,
                Surface& s);

}  // namespace engine
