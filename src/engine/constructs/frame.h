// What every construct renderer shares: the font it found is put back when it ends,
// and pens are whole pixels of the surface.
#pragma once

#include <string>

#include "engine/motor.h"

namespace engine {

// Saves FontName, FontSize and FontItalic on entry and puts them back on exit.
class MarcoConstructo {
public:
    explicit MarcoConstructo(Surface& s)
        : s_(s), nombre_(s.fontName()), tamano_(s.fontSize()), cursiva_(s.fontItalic()) {}
    ~MarcoConstructo() {
        s_.setFontName(nombre_);
        s_.setFontSize(tamano_);
        s_.setFontItalic(cursiva_);
    }
    MarcoConstructo(const MarcoConstructo&) = delete;
    MarcoConstructo& operator=(const MarcoConstructo&) = delete;

private:
    Surface& s_;
    std::string nombre_;
    double tamano_;
    bool cursiva_;
};

// The construct's own box, and in the draw pass the pen where its drawing starts,
// written into that box as the box protocol asks.
struct InicioConstructo {
    explicit InicioConstructo(Surface& s) : propia(Motor().NumCaja) {
        EstadoMotor& m = Motor();
        if (m.PasoDibujo == 1) {
            x = s.currentX();
            y = s.currentY();
            m.Caja(propia).XInicio = x;
            m.Caja(propia).YInicio = y;
        }
    }
    long propia;
    double x = 0, y = 0;
};

// A fixed length of the drawings, given in twips at zoom 1: like every length the
// engine computes it grows with the zoom, so a page at zoom z is the page at zoom 1
// times z.
inline double TwipsZoom(double twips) { return twips * Motor().Zoom; }

// A pen of `twips` in whole pixels: the printer's own pixel size on the printer, the
// screen's otherwise; at least one pixel.
int PlumaPixeles(const Surface& s, double twips);

}  // namespace engine
