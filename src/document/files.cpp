#include "document/files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "document/col_file.h"
#include "engine/constructs/picture_lookup.h"
#include "engine/motor.h"
#include "platform/files.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define DOC_POSIX 1
#endif

namespace fs = std::filesystem;

namespace document {

namespace {

fs::path CarpetaImg() {
    const std::string& p = engine::Motor().CarpetaPrograma;
    return p.empty() ? fs::path() : fs::path(p) / "img";
}

// The worksheet pictures folder, where the engine looks after img.
fs::path CarpetaTemp() {
    const auto& m = engine::Motor();
    if (!m.CarpetaTemp.empty()) return fs::path(m.CarpetaTemp);
    return m.CarpetaPrograma.empty() ? fs::path() : fs::path(m.CarpetaPrograma) / "temp";
}

// An existing file the user has made read-only is not replaced: the new content would
// go in under a fresh name and the protection would be lost without a word.
bool ProtegidaContraEscritura(const fs::path& ruta) {
    std::error_code ec;
    const fs::file_status st = fs::status(ruta, ec);
    if (ec || !fs::is_regular_file(st)) return false;
    constexpr fs::perms escritura = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((st.permissions() & escritura) == fs::perms::none) return true;
#ifdef DOC_POSIX
    if (::access(ruta.c_str(), W_OK) != 0 && errno == EACCES) return true;
#endif
    return false;
}

}  // namespace

bool LeeArchivo(const fs::path& ruta, std::string& datos, std::uintmax_t maximo) {
    std::error_code ec;
    if (!fs::is_regular_file(ruta, ec)) return false;
    std::ifstream in(ruta, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    std::streamoff n = in.tellg();
    if (n < 0 || static_cast<std::uintmax_t>(n) > maximo) return false;
    in.seekg(0);
    datos.assign(static_cast<size_t>(n), '\0');
    if (n > 0 && !in.read(datos.data(), n)) return false;
    return true;
}

#ifdef DOC_POSIX
bool EscribeArchivoSeguro(const fs::path& ruta, const fs::path& temporal, const std::string& datos, int& error) {
    error = 0;
    if (ProtegidaContraEscritura(ruta)) {
        error = EACCES;
        return false;
    }
    // Named first: once the temporary file exists nothing may fail but the system calls,
    // or it would stay behind, and once it is in place a save that went through would be
    // reported as failed.
    fs::path carpeta = ruta.parent_path();
    if (carpeta.empty()) carpeta = ".";
    // A leftover from an earlier failed save (or anything else by that name) goes first,
    // so the new file is created fresh and never written through a link.
    if (::unlink(temporal.c_str()) != 0 && errno != ENOENT) {
        error = errno;
        return false;
    }
    int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno;
        return false;
    }
    // A file saved again keeps the permissions it had.
    struct stat viejo;
    if (::stat(ruta.c_str(), &viejo) == 0) ::fchmod(fd, viejo.st_mode & 07777);
    const char* p = datos.data();
    size_t resta = datos.size();
    while (resta > 0) {
        ssize_t n = ::write(fd, p, resta);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        p += n;
        resta -= static_cast<size_t>(n);
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporal.c_str(), ruta.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporal.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    int dfd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}
#else
bool EscribeArchivoSeguro(const fs::path& ruta, const fs::path& temporal, const std::string& datos, int& error) {
    error = 0;
    if (ProtegidaContraEscritura(ruta)) {
        error = EACCES;
        return false;
    }
    std::error_code ec;
    fs::remove(temporal, ec);
    {
        std::ofstream out(temporal, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(datos.data(), static_cast<std::streamsize>(datos.size())) || !out.flush()) {
            error = EIO;
        }
    }
    if (error == 0) {
        fs::rename(temporal, ruta, ec);
        if (ec) error = ec.value();
    }
    if (error != 0) fs::remove(temporal, ec);
    return error == 0;
}
#endif

std::string DescripcionError(int error) { return std::system_category().message(error); }

bool EsProteccionEscritura(int error) { return error == EACCES || error == EPERM || error == EROFS; }

std::optional<fs::path> BuscaImagen(const std::string& nombre) {
    if (!NombreImagenValido(nombre)) return std::nullopt;
    const auto& m = engine::Motor();
    const std::string r = engine::BuscaImagen(nombre, m.CarpetaPrograma, CarpetaTemp().string());
    if (r.empty()) return std::nullopt;
    return fs::path(r);
}

bool DiarioImagenes::Anota(const fs::path& ruta) {
    std::error_code ec;
    Cambio c{ruta, fs::exists(ruta, ec), {}};
    if (ec) return false;
    if (c.existia && !LeeArchivo(ruta, c.datos)) return false;
    cambios_.push_back(std::move(c));
    return true;
}

void DiarioImagenes::Deshaz() {
    std::error_code ec;
    for (auto it = cambios_.rbegin(); it != cambios_.rend(); ++it) {
        if (it->existia) {
            int error = 0;
            fs::path temporal = it->ruta;
            temporal.replace_filename(".~" + it->ruta.filename().string() + ".part");
            EscribeArchivoSeguro(it->ruta, temporal, it->datos, error);
        } else {
            fs::remove(it->ruta, ec);
        }
    }
    // Only an empty folder goes: nothing else was in it when it was made.
    for (auto it = carpetas_.rbegin(); it != carpetas_.rend(); ++it) fs::remove(*it, ec);
    cambios_.clear();
    carpetas_.clear();
}

void DiarioImagenes::Suma(DiarioImagenes&& otro) {
    for (auto& c : otro.cambios_) cambios_.push_back(std::move(c));
    for (auto& c : otro.carpetas_) carpetas_.push_back(std::move(c));
    otro.cambios_.clear();
    otro.carpetas_.clear();
}

bool RestauraImagen(const std::string& nombre, const std::string& datos, DiarioImagenes* diario) {
    const fs::path temp = CarpetaTemp();
    if (temp.empty() || !NombreImagenValido(nombre)) return false;
    // The program's own picture of that very name wins; one differing only in case
    // does not stand in for the worksheet's.
    if (!engine::BuscaExacto(CarpetaImg().string(), nombre).empty()) return true;
    std::string actual;
    if (const std::string existente = engine::BuscaExacto(temp.string(), nombre); !existente.empty()) {
        if (LeeArchivo(existente, actual) && actual == datos) return true;
    }
    // Another worksheet may have left a different picture of that name: this worksheet's
    // bytes take its place, so it shows and saves its own picture. They go under the
    // exact name, which the engine prefers, so a picture whose name differs only in
    // case (another one of this worksheet, or of another) keeps its own bytes.
    const fs::path destino = temp / nombre;
    std::error_code ec;
    const bool habia = fs::is_directory(temp, ec);
    fs::create_directories(temp, ec);
    if (diario && !habia && fs::is_directory(temp, ec)) diario->CarpetaNueva(temp);
    if (diario && !diario->Anota(destino)) return false;
    int error = 0;
    fs::path temporal = temp / (".~" + nombre + ".part");
    return EscribeArchivoSeguro(destino, temporal, datos, error);
}

std::string HallaNombreLargo(const std::string& ruta) {
    std::error_code ec;
    return !ruta.empty() && fs::exists(platform::NativePath(ruta), ec) ? ruta : std::string();
}

}  // namespace document
