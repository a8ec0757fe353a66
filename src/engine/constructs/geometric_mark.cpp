#include "engine/constructs/constructs.h"

namespace engine {

void DibujaGeometria(std::string& bloque, Surface& s) { DibujaProvisional(bloque, s); }

}  // namespace engine
