#include "engine/constructs/constructs.h"

namespace engine {

void DibujaCociente(std::string& bloque, Surface& s) { DibujaProvisional(bloque, s); }

}  // namespace engine
