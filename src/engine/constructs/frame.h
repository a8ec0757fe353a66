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

// A pen of `twips` in whole pixels: the printer's own pixel size on the printer, the
// screen's otherwise; at least one pixel.
int PlumaPixeles(const Surface& s, double twips);

}  // namespace engine
