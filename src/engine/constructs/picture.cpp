#include "engine/constructs/constructs.h"

namespace engine {

void DibujaImagen(std::string& bloque, Surface& s) { DibujaProvisional(bloque, s); }

}  // namespace engine
