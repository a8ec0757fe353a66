// Arbitrary bytes as the clipboard text of a problem. The decoder of the edit commands
// must refuse or accept without crashing; a problem it accepts must encode to the very
// same text, and must save into a worksheet file that reads it back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "document/clipboard_text.h"
#include "document/col_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string texto(reinterpret_cast<const char*>(data), size);
    const auto p = document::LeeTextoPortapapeles(texto);
    if (!p) return 0;
    if (document::TextoPortapapeles(*p) != texto) std::abort();

    document::TipoColeccion c;
    c.NumProblemas = 1;
    c.ProIni = 1;
    const std::vector<document::TipoProblema> lista{*p};
    std::string archivo;
    if (!document::ArmaCOL(document::TextoCOL(c, lista), {}, archivo)) std::abort();
    document::ContenidoCOL leido;
    if (document::LeeCOL(archivo, leido) != document::FalloCOL::Ninguno) std::abort();
    if (leido.problemas != lista) std::abort();
    return 0;
}
