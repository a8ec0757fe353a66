#include "engine/constructs/constructs.h"

namespace engine {

void DibujaFlechaTexto(std::string& bloque, Surface& s) { DibujaProvisional(bloque, s); }

}  // namespace engine
