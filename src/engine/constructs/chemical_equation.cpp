#include "engine/constructs/constructs.h"

namespace engine {

void DibujaEcuacionQuimica(std::string& bloque, Surface& s) { DibujaProvisional(bloque, s); }

}  // namespace engine
