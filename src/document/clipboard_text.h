// One problem as the plain text the edit commands put on the clipboard: a fixed prefix,
// the module name blank-padded to 80 characters, the 16 code digits, then the statement
// and the answer between their tags. Problems travel between worksheets and between
// running copies of the program in this form.
#pragma once

#include <optional>
#include <string>

#include "document/types.h"

namespace document {

inline constexpr const char* kPrefijoPortapapeles = "TUVRADE:NPROB=001:";

std::string TextoPortapapeles(const TipoProblema& p);
bool EmpiezaConPrefijo(const std::string& texto);
// The problem a clipboard text holds; nothing when the text is not one whole problem as
// TextoPortapapeles writes it (wrong prefix, too short, a module with blanks in front or
// holding a worksheet file's tag, fields that are not digits, tags missing), so that the
// problem read gives back the very same text.
std::optional<TipoProblema> LeeTextoPortapapeles(const std::string& texto);

}  // namespace document
