#include "document/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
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

#ifdef DOC_POSIX
// Writes every byte to the file, flushes it to disk and closes it: the system's code of
// the first failure, or 0.
int EscribeYCierra(int fd, const std::string& datos) {
    int error = 0;
    const char* p = datos.data();
    size_t resta = datos.size();
    while (resta > 0) {
        const ssize_t n = ::write(fd, p, resta);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        p += n;
        resta -= static_cast<size_t>(n);
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}
#endif

// A new or renamed entry of the folder reaches the disk with it.
// Allocates nothing: it runs once a file is in place, when nothing may fail any more.
void SincronizaCarpeta(const fs::path& carpeta) {
#ifdef DOC_POSIX
    const int dfd = ::open(carpeta.empty() ? "." : carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
#else
    (void)carpeta;
#endif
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
    const fs::path carpeta = ruta.parent_path();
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
    error = EscribeYCierra(fd, datos);
    if (error == 0 && ::rename(temporal.c_str(), ruta.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporal.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    SincronizaCarpeta(carpeta);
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

namespace {

// Whether the file holds exactly `datos`: the sizes are compared first and the bytes
// then piece by piece, so a large file of other bytes is never read whole.
bool MismosBytes(const fs::path& ruta, const std::string& datos) {
    char pieza[1 << 16];
    size_t hecho = 0;
#ifdef DOC_POSIX
    // Not held up by a pipe or device of that name: only a regular file compares.
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st;
    bool igual = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) == datos.size();
    while (igual && hecho < datos.size()) {
        const ssize_t n = ::read(fd, pieza, std::min(sizeof pieza, datos.size() - hecho));
        if (n < 0 && errno == EINTR) continue;
        igual = n > 0 && std::memcmp(pieza, datos.data() + hecho, static_cast<size_t>(n)) == 0;
        hecho += n > 0 ? static_cast<size_t>(n) : 0;
    }
    ::close(fd);
    return igual;
#else
    std::error_code ec;
    if (!fs::is_regular_file(ruta, ec) || fs::file_size(ruta, ec) != datos.size() || ec) return false;
    std::ifstream in(ruta, std::ios::binary);
    while (in && hecho < datos.size()) {
        const size_t n = std::min(sizeof pieza, datos.size() - hecho);
        if (!in.read(pieza, static_cast<std::streamsize>(n)) || std::memcmp(pieza, datos.data() + hecho, n) != 0)
            return false;
        hecho += n;
    }
    return hecho == datos.size();
#endif
}

// A name for a file being written that no other writer, in this program or another,
// uses at the same time. The process is asked each time: a process forked from this
// one keeps the count.
std::string ParteUnica() {
    static std::atomic<unsigned long> cuenta{0};
#ifdef DOC_POSIX
    const std::string proceso = std::to_string(::getpid());
#else
    static const std::string proceso = std::to_string(std::random_device{}());
#endif
    return proceso + "." + std::to_string(++cuenta);
}

// Writes the bytes to a new file of a name of its own in the folder, flushed to disk.
// False (and nothing left) when it cannot.
bool EscribeParte(const fs::path& carpeta, const std::string& nombre, const std::string& datos, fs::path& parte) {
#ifdef DOC_POSIX
    int fd = -1;
    // A name left by a program that ended half way is passed over.
    for (int intento = 0; fd < 0 && intento < 100; ++intento) {
        // Not a valid picture name (leading dot): no worksheet ever names it.
        parte = carpeta / (".~" + nombre + "." + ParteUnica() + ".part");
        fd = ::open(parte.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool bien = EscribeYCierra(fd, datos) == 0;
#else
    parte = carpeta / (".~" + nombre + "." + ParteUnica() + ".part");
    std::error_code ec;
    if (fs::exists(fs::symlink_status(parte, ec))) return false;
    bool bien;
    {
        std::ofstream out(parte, std::ios::binary | std::ios::trunc);
        bien = out && out.write(datos.data(), static_cast<std::streamsize>(datos.size())) && out.flush();
    }
#endif
    if (!bien) {
        std::error_code ec;
        fs::remove(parte, ec);
    }
    return bien;
}

enum class Sitio { Suyo, Ajeno, Fallo };

// Puts the bytes under that exact name unless a file of that name in img or in the
// pictures folder already holds them (Suyo either way), or holds other bytes (Ajeno).
Sitio PonImagen(const fs::path& img, const fs::path& temp, const std::string& nombre, const std::string& datos) {
    std::error_code ec;
    // The engine prefers img: a program's picture of that name is what the name shows.
    if (!img.empty() && fs::is_regular_file(img / nombre, ec))
        return MismosBytes(img / nombre, datos) ? Sitio::Suyo : Sitio::Ajeno;
    const fs::path destino = temp / nombre;
    if (fs::exists(fs::symlink_status(destino, ec)))
        return MismosBytes(destino, datos) ? Sitio::Suyo : Sitio::Ajeno;
    // Written whole under a name of its own, then linked to its name: a link never
    // replaces a file, so two programs placing a picture at once never meet a half-written
    // one, nor take each other's.
    fs::path parte;
    if (!EscribeParte(temp, nombre, datos, parte)) return Sitio::Fallo;
    fs::create_hard_link(parte, destino, ec);
    std::error_code ec2;
    fs::remove(parte, ec2);
    if (!ec) {
        SincronizaCarpeta(temp);
        return Sitio::Suyo;
    }
    // Another program was first: its file may be the same picture.
    if (ec == std::errc::file_exists) return MismosBytes(destino, datos) ? Sitio::Suyo : Sitio::Ajeno;
    return Sitio::Fallo;
}

// "PIC1.PNG" as "PIC1~n.PNG", its stem shortened for the whole to fit the directory's
// 32 characters; a name whose extension leaves no room has no extension kept apart.
std::string NombreAlternativo(const std::string& nombre, int n) {
    const std::string marca = "~" + std::to_string(n);
    size_t punto = nombre.rfind('.');
    if (punto == std::string::npos || punto == 0 || nombre.size() - punto + marca.size() >= 32) punto = nombre.size();
    std::string raiz = nombre.substr(0, punto);
    const std::string extension = nombre.substr(punto);
    raiz.resize(std::min(raiz.size(), 32 - marca.size() - extension.size()));
    return raiz + marca + extension;
}

// A folder holding pictures of that name in a thousand versions is not walked further.
constexpr int kIntentosNombre = 1000;

}  // namespace

std::optional<std::string> ColocaImagen(const std::string& nombre, const std::string& datos,
                                        const std::vector<std::string>& evitar) {
    const fs::path temp = CarpetaTemp();
    if (temp.empty() || !NombreImagenValido(nombre)) return std::nullopt;
    std::error_code ec;
    fs::create_directories(temp, ec);
    const fs::path img = CarpetaImg();
    for (int n = 0; n < kIntentosNombre; ++n) {
        const std::string candidato = n == 0 ? nombre : NombreAlternativo(nombre, n);
        if (n > 0) {
            if (!NombreImagenValido(candidato) || !engine::NombreImagenSeguro(candidato)) continue;
            if (std::any_of(evitar.begin(), evitar.end(),
                            [&](const std::string& e) { return engine::IgualesSinMayusculas(e, candidato); }))
                continue;
        }
        switch (PonImagen(img, temp, candidato, datos)) {
            case Sitio::Suyo: return candidato;
            case Sitio::Fallo: return std::nullopt;
            case Sitio::Ajeno: break;
        }
    }
    return std::nullopt;
}

std::string HallaNombreLargo(const std::string& ruta) {
    std::error_code ec;
    return !ruta.empty() && fs::exists(ruta, ec) ? ruta : std::string();
}

}  // namespace document
