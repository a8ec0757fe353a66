// Helpers shared by the construct renderers: the script and fraction depth counters,
// safe cutting of the parts of a block, and arcs drawn with a tapering pen.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/constructs/texto_seguro.h"
#include "engine/motor.h"

namespace engine {

// --- Cutting blocks -------------------------------------------------------------

// The text from position desde (0-based, negative counts as 0) to its end.
inline std::string DesdePos(const std::string& t, long desde) {
    return texto::Subcadena(t, desde < 0 ? 0 : static_cast<std::size_t>(desde));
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
inline TipoCaja CajaHija(long propia, long p) {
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

// An arc of radius r around (xc, yc) from angle a1 to a2 (degrees, counter-clockwise
// on the page, 0 pointing right) in n straight segments, the pen going from w1 to w2
// twips. Draws in the fore colour and leaves DrawWidth as it found it.
void DibujaArco(double xc, double yc, double r, double a1, double a2, double w1, double w2, long n,
                Surface& s);

}  // namespace engine
