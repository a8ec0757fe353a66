/*
 * Turns the name a save dialog returned into the final name a file is written under. ConExtension
 * appends the extension by one of two rules, and NombreParaGuardar loops around the dialog,
 * reopening it when the final name is a folder or when the user refuses to replace an existing
 * file. The two message texts name only the file part of the path.
 */
#include "app/save_name.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/cp1252.h"

namespace app {

namespace {

// Offset where the file name starts in a path: just past the last slash or backslash, or 0 when
// there is none, so "dir/a.col" gives 4.
size_t InicioNombre(const std::string& ruta) {
    const size_t barra = ruta.find_last_of("/\\");
    return barra == std::string::npos ? 0 : barra + 1;
}

// Compares the suffix byte by byte through std::tolower on unsigned chars, so ".COL" matches
// ".col"; a name shorter than the suffix never matches.
bool TerminaEn(const std::string& nombre, const std::string& fin) {
    if (nombre.size() < fin.size()) return false;
    for (size_t i = 0; i < fin.size(); ++i) {
        const auto a = static_cast<unsigned char>(nombre[nombre.size() - fin.size() + i]);
        const auto b = static_cast<unsigned char>(fin[i]);
        if (std::tolower(a) != std::tolower(b)) return false;
    }
    return true;
}

}  // namespace

std::string ConExtension(const std::string& nombre, const std::string& extension, ReglaExtension regla) {
    if (regla == ReglaExtension::SiNoTermina) return TerminaEn(nombre, extension) ? nombre : nombre + extension;
    // A dot that starts the file name (".notes") or ends it ("ws1.") gives no extension.
    const size_t inicio = InicioNombre(nombre);
    const size_t punto = nombre.rfind('.');
    // The dot must lie inside the file name, not the folders: "dir.x/ws1" has its dot at 3 and the
    // name starting at 6, so it gets the extension, while "a.v2" keeps its name.
    const bool tiene = punto != std::string::npos && punto > inicio && punto + 1 < nombre.size();
    return tiene ? nombre : nombre + extension;
}

std::string PreguntaReemplazar(const std::string& nombre) {
    return platform::PathAsText(nombre.substr(InicioNombre(nombre))) + " already exists.\r\nDo you want to replace it?";
}

std::string AvisoCarpeta(const std::string& nombre) {
    return platform::PathAsText(nombre.substr(InicioNombre(nombre))) +
           " is a folder.\r\nPlease, select a different file name";
}

std::optional<std::string> NombreParaGuardar(platform::FileDialogs& dialogos, platform::MessageBoxes& mensajes,
                                             platform::FileDialogRequest r, const std::string& extension,
                                             ReglaExtension regla) {
    for (;;) {
        const auto elegido = dialogos.save(r);
        if (!elegido) return std::nullopt;
        const std::string nombre = ConExtension(*elegido, extension, regla);
        // The queries report errors through ec instead of throwing; a failed query reads as false,
        // so the name counts as neither a folder nor an existing file.
        std::error_code ec;
        if (std::filesystem::is_directory(nombre, ec)) {
            // A folder is no file to replace: writing over it could only fail.
            mensajes.show(AvisoCarpeta(nombre), r.title, platform::Icon::Exclamation, platform::Buttons::Ok);
            r.proposedName = *elegido;
            continue;
        }
        if (!std::filesystem::exists(nombre, ec)) return nombre;
        if (mensajes.show(PreguntaReemplazar(nombre), r.title, platform::Icon::Exclamation, platform::Buttons::YesNo,
                          true) == platform::Answer::Yes)
            return nombre;
        r.proposedName = nombre;
    }
}

}  // namespace app
