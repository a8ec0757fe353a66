#include "engine/constructs/constructs.h"

namespace engine {

void DibujaIntegral(std::string& bloque, Surface& s) { DibujaProvisional(bloque, s); }
void DibujaPotencia(std::string& bloque, Surface& s) { DibujaProvisional(bloque, s); }

}  // namespace engine
