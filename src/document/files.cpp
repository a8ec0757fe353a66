#include "document/files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>

#include "document/col_file.h"
#include "engine/constructs/picture_lookup.h"
#include "engine/motor.h"
#include "platform/files.h"
#include "platform/written_file.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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

bool LeeArchivo(const fs::path& ruta, std::string& datos, std::uintmax_t maximo, int* error) {
    auto falla = [error](int e) {
        if (error) *error = e;
        return false;
    };
    if (error) *error = 0;
    std::error_code ec;
    const fs::file_status st = fs::status(ruta, ec);
    if (ec) return falla(ec.value());
    if (fs::is_directory(st)) return falla(EISDIR);
    if (!fs::is_regular_file(st)) return falla(EINVAL);
    errno = 0;
    std::ifstream in(ruta, std::ios::binary);
    if (!in) return falla(errno != 0 ? errno : EIO);
    in.seekg(0, std::ios::end);
    std::streamoff n = in.tellg();
    if (n < 0) return falla(EIO);
    if (static_cast<std::uintmax_t>(n) > maximo) return falla(EFBIG);
    in.seekg(0);
    datos.assign(static_cast<size_t>(n), '\0');
    if (n > 0 && !in.read(datos.data(), n)) return falla(EIO);
    return true;
}

bool EscribeArchivoSeguro(const fs::path& ruta, const std::string& datos, int& error) {
    error = 0;
    if (ProtegidaContraEscritura(ruta)) {
        error = EACCES;
        return false;
    }
    platform::ArchivoEnCurso archivo(ruta.string());
    error = archivo.Abre();
    if (error == 0) {
        archivo.Escribe(datos.data(), datos.size());
        error = archivo.PonEnSuSitio();
    }
    return error == 0;
}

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

#ifdef DOC_POSIX
int EscribeNuevoSistema(const fs::path& ruta, const std::string& datos) {
    const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    const int error = EscribeYCierra(fd, datos);
    if (error != 0) ::unlink(ruta.c_str());
    return error;
}

int EnlazaSistema(const fs::path& de, const fs::path& a) { return ::link(de.c_str(), a.c_str()) == 0 ? 0 : errno; }

int RenombraSinReemplazarSistema(const fs::path& de, const fs::path& a) {
#if defined(__linux__) && defined(SYS_renameat2)
    constexpr unsigned kNoReemplaza = 1;  // RENAME_NOREPLACE
    return ::syscall(SYS_renameat2, AT_FDCWD, de.c_str(), AT_FDCWD, a.c_str(), kNoReemplaza) == 0 ? 0 : errno;
#else
    (void)de;
    (void)a;
    return ENOSYS;
#endif
}
#else
int EscribeNuevoSistema(const fs::path& ruta, const std::string& datos) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(ruta, ec))) return EEXIST;
    bool bien;
    {
        std::ofstream out(ruta, std::ios::binary | std::ios::trunc);
        bien = out && out.write(datos.data(), static_cast<std::streamsize>(datos.size())) && out.flush();
    }
    if (!bien) fs::remove(ruta, ec);
    return bien ? 0 : EIO;
}

int EnlazaSistema(const fs::path& de, const fs::path& a) {
    std::error_code ec;
    fs::create_hard_link(de, a, ec);
    return ec.value();
}

int RenombraSinReemplazarSistema(const fs::path&, const fs::path&) { return ENOSYS; }
#endif

// Writes the bytes to a new file of a name of its own (platform::NombreParte) in the
// folder, flushed to disk: 0, or the system's code with nothing left.
int EscribeParte(const fs::path& carpeta, const std::string& archivo, const std::string& datos, fs::path& parte) {
    int error = EEXIST;
    // A name left by a program that ended half way is passed over.
    for (int intento = 0; error == EEXIST && intento < 100; ++intento) {
        parte = carpeta / platform::NombreParte(archivo);
        error = Llamadas().escribeNuevo(parte, datos);
    }
    return error;
}

// The link failed because this file system has no hard links (or none here).
bool SinEnlaces(int error) {
    return error == EPERM || error == EXDEV || error == ENOTSUP || error == EOPNOTSUPP || error == EMLINK ||
           error == ENOSYS;
}

enum class Sitio { Suyo, Ajeno, Fallo };

// Puts the bytes under that exact name unless a file of that name in img or in the
// pictures folder already holds them (Suyo either way), or holds other bytes (Ajeno).
// Finding the name costs the same however many files the folders hold.
Sitio PonImagen(const fs::path& img, const fs::path& temp, const fs::path& partes, const std::string& nombre,
                const std::string& datos, int& error) {
    error = 0;
    const std::string archivo = platform::NombreArchivoImagen(nombre);
    std::error_code ec;
    // The engine prefers img: a program's picture of that name is what the name shows.
    if (!img.empty() && fs::is_regular_file(img / archivo, ec))
        return MismosBytes(img / archivo, datos) ? Sitio::Suyo : Sitio::Ajeno;
    const fs::path destino = temp / archivo;
    if (fs::exists(fs::symlink_status(destino, ec)))
        return MismosBytes(destino, datos) ? Sitio::Suyo : Sitio::Ajeno;
    // Written whole under a name of its own, then linked to its name: a link never
    // replaces a file, so two programs placing a picture at once never meet a half-written
    // one, nor take each other's.
    fs::path parte;
    error = EscribeParte(partes, archivo, datos, parte);
    if (error != 0) return Sitio::Fallo;
    error = Llamadas().enlaza(parte, destino);
    // Without hard links a rename that replaces nothing does the same, the part file
    // going with it; its failure is the one told, as the last way tried.
    if (SinEnlaces(error)) error = Llamadas().renombraSinReemplazar(parte, destino);
    std::error_code ec2;
    fs::remove(parte, ec2);
    if (error == 0) {
        SincronizaCarpeta(temp);
        return Sitio::Suyo;
    }
    // Another program was first: its file may be the same picture.
    if (error == EEXIST) {
        error = 0;
        return MismosBytes(destino, datos) ? Sitio::Suyo : Sitio::Ajeno;
    }
    return Sitio::Fallo;
}

std::uint64_t Fnv1a(std::uint64_t h, std::string_view bytes) {
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001B3ULL;
    }
    return h;
}

// Names a hash may give before a collision is taken for a failure: only bytes made to
// collide get past the first.
constexpr int kVueltasHuella = 4;

}  // namespace

std::string NombreConHuella(const std::string& nombre, const std::string& datos, int vuelta) {
    std::uint64_t h = Fnv1a(0xCBF29CE484222325ULL, datos);
    if (vuelta > 0) h = Fnv1a(h, std::to_string(vuelta));
    static const char kHex[] = "0123456789ABCDEF";
    std::string marca = "~";
    for (int i = 15; i >= 0; --i) marca += kHex[(h >> (4 * i)) & 0xF];
    size_t punto = nombre.rfind('.');
    if (punto == std::string::npos || punto == 0 || nombre.size() - punto + marca.size() >= 32) punto = nombre.size();
    std::string raiz = nombre.substr(0, punto);
    const std::string extension = nombre.substr(punto);
    raiz.resize(std::min(raiz.size(), 32 - marca.size() - extension.size()));
    return raiz + marca + extension;
}

LlamadasImagen LlamadasDelSistema() { return {EscribeNuevoSistema, EnlazaSistema, RenombraSinReemplazarSistema}; }

LlamadasImagen& Llamadas() {
    static LlamadasImagen llamadas = LlamadasDelSistema();
    return llamadas;
}

std::optional<std::string> ColocaImagen(const std::string& nombre, const std::string& datos,
                                        const std::vector<std::string>& evitar, int& error) {
    error = 0;
    const fs::path temp = CarpetaTemp();
    if (temp.empty()) {
        error = ENOENT;
        return std::nullopt;
    }
    if (!NombreImagenValido(nombre) || !engine::NombreImagenSeguro(nombre)) {
        error = EINVAL;
        return std::nullopt;
    }
    const fs::path partes = CarpetaPartes();
    std::error_code ec;
    fs::create_directories(partes, ec);
    if (ec) {
        error = ec.value();
        return std::nullopt;
    }
    const fs::path img = CarpetaImg();
    for (int n = -1; n < kVueltasHuella; ++n) {
        const std::string candidato = n < 0 ? nombre : NombreConHuella(nombre, datos, n);
        if (n >= 0) {
            if (!NombreImagenValido(candidato) || !engine::NombreImagenSeguro(candidato)) continue;
            if (std::any_of(evitar.begin(), evitar.end(),
                            [&](const std::string& e) { return engine::IgualesSinMayusculas(e, candidato); }))
                continue;
        }
        switch (PonImagen(img, temp, partes, candidato, datos, error)) {
            case Sitio::Suyo: return candidato;
            case Sitio::Fallo: return std::nullopt;
            case Sitio::Ajeno: break;
        }
    }
    error = EEXIST;
    return std::nullopt;
}

fs::path CarpetaPartes() {
    const fs::path temp = CarpetaTemp();
    return temp.empty() ? fs::path() : temp / ".~parts";
}

int BorraPartesAbandonadas() {
    int borradas = 0;
#ifdef DOC_POSIX
    const fs::path partes = CarpetaPartes();
    if (partes.empty()) return 0;
    std::vector<std::string> abandonadas;
    platform::RecorreCarpeta(partes, [&](const std::string& n) {
        long pid = 0;
        if (!platform::EsNombreParte(n, &pid)) return true;
        // Only a process the system knows no more: one this program may not signal
        // (EPERM) is running. Another user's files are that user's to remove.
        struct stat st;
        if (pid > 1 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH &&
            ::lstat((partes / n).c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            abandonadas.push_back(n);
        return true;
    });
    for (const std::string& n : abandonadas)
        if (::unlink((partes / n).c_str()) == 0) ++borradas;
#endif
    return borradas;
}

std::string HallaNombreLargo(const std::string& ruta) {
    std::error_code ec;
    return !ruta.empty() && fs::exists(ruta, ec) ? ruta : std::string();
}

}  // namespace document
