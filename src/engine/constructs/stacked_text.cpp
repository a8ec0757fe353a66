#include "engine/constructs/constructs.h"

namespace engine {

void DibujaTextoApilado(std::string& bloque, Surface& s) { DibujaProvisional(bloque, s); }

}  // namespace engine
