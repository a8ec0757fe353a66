#include "engine/constructs/constructs.h"

namespace engine {

void DibujaAnillo(std::string& bloque, Surface& s, int, bool, char) { DibujaProvisional(bloque, s); }

}  // namespace engine
