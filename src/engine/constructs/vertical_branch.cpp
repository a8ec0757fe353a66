#include "engine/constructs/constructs.h"

namespace engine {

void DibujaRamaVertical(std::string& bloque, Surface& s) { DibujaProvisional(bloque, s); }

}  // namespace engine
