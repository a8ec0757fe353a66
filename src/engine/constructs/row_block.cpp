#include "engine/constructs/constructs.h"

namespace engine {

void DibujaFilas(std::string& bloque, Surface& s) { DibujaProvisional(bloque, s); }

}  // namespace engine
