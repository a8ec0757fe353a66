#include "engine/constructs/constructs.h"

namespace engine {

void DibujaSuperSub(std::string& bloque, Surface& s) { DibujaProvisional(bloque, s); }

}  // namespace engine
