// The worksheet file (.col): a tagged text with the settings, fixed-width problem
// records and the statement and answer texts, then a directory of the pictures the
// texts name and the pictures' bytes. Bytes in, bytes out (Windows-1252 texts).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/types.h"

namespace document {

struct ImagenCOL {
    std::string nombre;
    std::string datos;
};

// Everything a worksheet file holds, parsed apart from the open worksheet.
struct ContenidoCOL {
    TipoColeccion coleccion;
    std::vector<TipoProblema> problemas;  // in list order, from the first problem
    std::vector<ImagenCOL> imagenes;
};

enum class FalloCOL {
    Ninguno,
    ArchivoMalo,      // "Bad file."
    RegistrosMalos,   // "Error: Bad file." (records not a whole number, or none)
};

// The largest file the format can hold: positions and sizes in the picture directory
// have eight digits, so the last picture starts by byte 99 999 999 and holds at most
// 99 999 999 bytes, ending by byte 199 999 997 (500 problems' texts stay far below).
// The writer holds a file without pictures to the same bound; the reader refuses a
// larger file before reading it.
inline constexpr std::uintmax_t kMaxBytesCOL = 2 * 99'999'999ull - 1;

// Parses a whole file. On a fault `salida` is left in an unspecified state.
FalloCOL LeeCOL(std::string_view bytes, ContenidoCOL& salida);

// The problem records between "#PROPARAM(" and "#PROPARAM)".
FalloCOL REG_To_Var(std::string_view texto, std::vector<TipoProblema>& problemas);

// TEXT of a file, with the picture-directory position still the placeholder.
std::string TextoCOL(const TipoColeccion& c, const std::vector<TipoProblema>& problemas);
// Picture names met in "#IMG(" constructs of TEXT, first occurrence order.
std::vector<std::string> NombresImagenes(const std::string& texto);
// A stored text with the name of every "#IMG(" construct changed to the one `nuevo`
// gives for it (none: it stays), names found as NombresImagenes finds them in TEXT. Each
// name is looked up once: a name given is not changed again.
std::string CambiaNombresImagenes(const std::string& texto,
                                  const std::function<std::optional<std::string>(const std::string&)>& nuevo);
// Whether a file of a TEXT of that length and pictures of these sizes (in directory
// order) fits the directory's eight digits and kMaxBytesCOL: ArmaCOL's bound, to be
// known before any picture is read.
bool CabeCOL(std::uintmax_t largoTexto, const std::vector<std::uintmax_t>& tamanos);
// The whole file from TEXT and the pictures (in the order of NombresImagenes). False
// when CabeCOL says it does not fit.
bool ArmaCOL(std::string texto, const std::vector<ImagenCOL>& imagenes, std::string& salida);

// A picture name the directory holds whole and that stays inside the pictures folder:
// 1..32 characters, no separators, no "..", no leading dot, no control characters and
// no blanks at either end.
bool NombreImagenValido(std::string_view nombre);

// Texts are stored as they are, except that a text holding one of the file's own tags
// would cut the file apart when read: every such tag is written with one "#" more after
// its first letter ("#TITULO)" as "#T#ITULO)", "#T#ITULO)" as "#T##ITULO)"), and the
// reader takes that "#" away again, so every text reads back as it was.
std::string ProtegeEtiquetas(std::string_view texto);
std::string RestauraEtiquetas(std::string_view texto);
// Whether a text holds one of the file's tags as the reader looks for them.
bool TieneEtiqueta(std::string_view texto);

}  // namespace document
