#include "engine/constructs/constructs.h"

namespace engine {

void DibujaDelimitadores(std::string& bloque, Surface& s, std::string&) { DibujaProvisional(bloque, s); }

}  // namespace engine
