// Pens of the line work, in whole pixels of the surface they are drawn on.
#include <algorithm>
#include <cmath>

#include "engine/constructs/frame.h"

namespace engine {

int PlumaPixeles(const Surface& s, double twips) {
    const EstadoMotor& m = Motor();
    const double tpp = (&s == m.Impresora || s.isPrinter()) ? s.twipsPerPixelX() : m.PantallaTwipsPorPixelX;
    const int px = static_cast<int>(std::nearbyint(twips / (tpp > 0 ? tpp : 15)));
    return std::max(1, px);
}

}  // namespace engine
