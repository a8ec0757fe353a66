// The name a file is saved under, decided here whatever file dialog returned it: the
// extension is added where it is missing, an existing file of that final name is
// replaced only when the user says so, and a folder of that name never is.
#pragma once

#include <optional>
#include <string>

#include "platform/desktop.h"

namespace app {

enum class ReglaExtension {
    SiNoTermina,  // added unless the name ends in it (letter case ignored): "a.v2" -> "a.v2.col"
    SiNoTiene,    // added only when the file name has no extension at all: "a.v2" stays
};

// The name with the extension (".col", ".pdf") added by the rule.
std::string ConExtension(const std::string& nombre, const std::string& extension, ReglaExtension regla);

// The question asked before a file (a path) is replaced.
std::string PreguntaReemplazar(const std::string& nombre);
// The message given when the name (a path) is a folder's.
std::string AvisoCarpeta(const std::string& nombre);

// Shows the save dialog r, puts the extension on the name it returns and, when a file of
// that final name exists, asks before replacing it; No brings the dialog back at the
// name refused. A folder of that name is said to be one and the dialog comes back at the
// name as typed. Nothing when the user cancelled.
std::optional<std::string> NombreParaGuardar(platform::FileDialogs& dialogos, platform::MessageBoxes& mensajes,
                                             platform::FileDialogRequest r, const std::string& extension,
                                             ReglaExtension regla);

}  // namespace app
