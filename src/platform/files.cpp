/*
 * Implements the file-system helpers: picture names converted from cp1252 to UTF-8, a case-blind
 * comparison that folds only ASCII letters, folder listing, the search for the data folder, and
 * the user's home and XDG folders. Listing uses opendir/readdir on Unix-like systems and
 * std::filesystem elsewhere. The user folders build on one another: an application's folder joins
 * the data folder, which comes from an XDG variable or from the home. The home is HOME, then the
 * password database, then "/".
 */
#include "platform/files.h"

#if defined(__unix__) || defined(__APPLE__)
#include <dirent.h>
#include <pwd.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/cp1252.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Only A–Z change, so every byte above 127 compares exactly.
char MinusculaAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Variable(const char* nombre) {
    const char* v = std::getenv(nombre);
    // An unset variable and an empty one both give an empty string.
    return v ? std::string(v) : std::string();
}

// carpeta + "/" + resto, with no doubled slash where the folder ends in one ("/").
std::string Une(std::string carpeta, const std::string& resto) {
    while (!carpeta.empty() && carpeta.back() == '/') carpeta.pop_back();
    // Every trailing slash is stripped, so Une("/", "x") gives "/x".
    return carpeta + "/" + resto;
}

#if defined(__unix__) || defined(__APPLE__)
std::string CasaDelSistema() {
    long tam = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system sets no limit; 16384 bytes is then the starting size.
    std::vector<char> memoria(tam > 0 ? static_cast<std::size_t>(tam) : 16384);
    passwd entrada{};
    passwd* hallada = nullptr;
    // ERANGE means the buffer is too small, so it is doubled and the call retried. Any other
    // failure leaves hallada null, and the result is empty.
    while (::getpwuid_r(::getuid(), &entrada, memoria.data(), memoria.size(), &hallada) == ERANGE)
        memoria.resize(memoria.size() * 2);
    return hallada && hallada->pw_dir ? std::string(hallada->pw_dir) : std::string();
}
#else
std::string CasaDelSistema() { return {}; }
#endif

// An XDG folder: the variable when it holds an absolute path (a relative one is to be
// ignored), else the folder under the home.
std::string CarpetaXdg(const char* variable, const char* bajoCasa) {
    const std::string v = Variable(variable);
    // A relative value such as "data" is ignored, giving <home>/.local/share.
    if (!v.empty() && v[0] == '/') return v;
    return Une(CarpetaPersonal(), bajoCasa);
}

}  // namespace

std::string NombreArchivoImagen(std::string_view nombre) { return Cp1252ToUtf8(nombre); }

bool IgualesSinMayusculas(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (MinusculaAscii(a[i]) != MinusculaAscii(b[i])) return false;
    return true;
}

#if defined(__unix__) || defined(__APPLE__)
bool RecorreCarpeta(const fs::path& carpeta, const std::function<bool(const std::string&)>& cada) {
    DIR* d = ::opendir(carpeta.c_str());
    if (!d) return false;
    struct Cierra {
        DIR* d;
        ~Cierra() { ::closedir(d); }
    } cierra{d};
    while (const dirent* e = ::readdir(d)) {
        const std::string nombre = e->d_name;
        if (nombre == "." || nombre == "..") continue;
        // Stopping early through cada still counts as a successful read.
        if (!cada(nombre)) break;
    }
    return true;
}
#else
bool RecorreCarpeta(const fs::path& carpeta, const std::function<bool(const std::string&)>& cada) {
    std::error_code ec;
    fs::directory_iterator it(carpeta, ec);
    if (ec) return false;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        // An error partway through ends the walk, yet the result is still true.
        if (ec || !cada(it->path().filename().string())) break;
    }
    return true;
}
#endif

std::string DataFolder(const std::string& exeFolder) {
    std::error_code ec;
    // Each probe overwrites the shared ec, so a probe that fails counts as no data.
    auto tieneDatos = [&ec](const fs::path& d) {
        // The Spanish build's examples are in Ejemplos/.
        return fs::is_directory(d / "Examples", ec) || fs::is_directory(d / "Ejemplos", ec) ||
               fs::is_directory(d / "img", ec);
    };
    const fs::path exe = fs::path(exeFolder).lexically_normal();
    if (tieneDatos(exe)) return exe.string();
    // With exe /opt/app/bin, this gives /opt/app/share/chemsheets.
    const fs::path instalada = (exe / ".." / "share" / "chemsheets").lexically_normal();
    if (fs::is_directory(instalada, ec)) return instalada.string();
    fs::path d = exe;
    // At most four levels up; the root's parent is itself, which ends the climb.
    for (int i = 0; i < 4 && d.has_parent_path() && d.parent_path() != d; ++i) {
        d = d.parent_path();
        if (tieneDatos(d)) return d.string();
    }
    return exe.string();
}

std::string CarpetaPersonal() {
    std::string casa = Variable("HOME");
    if (casa.empty()) casa = CasaDelSistema();
    // No home at all: the root, as Qt had it.
    return casa.empty() ? std::string("/") : casa;
}

std::string CarpetaDatosUsuario() { return CarpetaXdg("XDG_DATA_HOME", ".local/share"); }

std::string CarpetaAjustesUsuario() { return CarpetaXdg("XDG_CONFIG_HOME", ".config"); }

std::string CarpetaDatosAplicacion(const std::string& aplicacion) { return Une(CarpetaDatosUsuario(), aplicacion); }

}  // namespace platform
