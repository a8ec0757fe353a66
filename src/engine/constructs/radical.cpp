#include "engine/constructs/constructs.h"

namespace engine {

void DibujaRaiz(std::string& bloque, Surface& s) { DibujaProvisional(bloque, s); }

}  // namespace engine
