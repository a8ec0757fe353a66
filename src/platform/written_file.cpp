#include "platform/written_file.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr const char* kInicio = ".~";
constexpr const char* kFin = ".part";

bool SoloCifras(const std::string& s, std::size_t desde, std::size_t hasta, std::size_t maxCifras) {
    if (hasta <= desde || hasta - desde > maxCifras) return false;
    for (std::size_t i = desde; i < hasta; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// The folder part of a path ("." for a bare name) and the name in it.
void Separa(const std::string& ruta, std::string& carpeta, std::string& nombre) {
    const std::size_t barra = ruta.rfind('/');
    if (barra == std::string::npos) {
        carpeta = ".";
        nombre = ruta;
    } else {
        carpeta = barra == 0 ? std::string("/") : ruta.substr(0, barra);
        nombre = ruta.substr(barra + 1);
    }
}

// A target that is a symbolic link is written where the link leads, as every program
// writing through the name would: the link stays a link.
std::string SinEnlace(const std::string& destino) {
    struct stat st;
    if (::lstat(destino.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return destino;
    char* real = ::realpath(destino.c_str(), nullptr);
    if (!real) return destino;  // a link to nothing is replaced, as a missing file is written
    std::string r = real;
    std::free(real);
    return r;
}

}  // namespace

std::string NombreParte(const std::string& nombre, std::size_t maximo) {
    static std::atomic<unsigned long> cuenta{0};
    // The process is asked each time: one forked from this one keeps the count.
    const std::string fin = "." + std::to_string(::getpid()) + "." + std::to_string(++cuenta) + kFin;
    const std::size_t fijo = std::char_traits<char>::length(kInicio) + fin.size();
    std::size_t largo = nombre.size();
    if (fijo + largo > maximo) {
        largo = maximo > fijo ? maximo - fijo : 0;
        // Not in the middle of a UTF-8 letter: the file systems that hold names in UTF-8
        // refuse a broken one.
        while (largo > 0 && (static_cast<unsigned char>(nombre[largo]) & 0xC0) == 0x80) --largo;
    }
    return kInicio + nombre.substr(0, largo) + fin;
}

bool EsNombreParte(const std::string& n, long* proceso) {
    const std::size_t ini = std::char_traits<char>::length(kInicio), fin = std::char_traits<char>::length(kFin);
    if (n.size() <= ini + fin || n.compare(0, ini, kInicio) != 0 || n.compare(n.size() - fin, fin, kFin) != 0)
        return false;
    const std::size_t final = n.size() - fin;
    const std::size_t pc = n.rfind('.', final - 1);
    if (pc == std::string::npos || pc <= ini) return false;
    const std::size_t pp = n.rfind('.', pc - 1);
    // NAME holds at least one letter.
    if (pp == std::string::npos || pp <= ini) return false;
    if (!SoloCifras(n, pc + 1, final, 20) || !SoloCifras(n, pp + 1, pc, 9)) return false;
    if (proceso) *proceso = std::strtol(n.c_str() + pp + 1, nullptr, 10);
    return true;
}

ArchivoEnCurso::ArchivoEnCurso(std::string destino) : destino_(std::move(destino)) {}

ArchivoEnCurso::~ArchivoEnCurso() { Descarta(); }

int ArchivoEnCurso::Abre() {
    if (fd_ >= 0 || puesto_) return EINVAL;
    const std::string real = SinEnlace(destino_);
    std::string carpeta, nombre;
    Separa(real, carpeta, nombre);
    if (nombre.empty()) return error_ = EISDIR;
    long maximo = ::pathconf(carpeta.c_str(), _PC_NAME_MAX);
    if (maximo <= 0) maximo = NAME_MAX;
    const std::string prefijo = carpeta == "/" ? carpeta : carpeta + "/";
    int e = EEXIST;
    // A name a program that ended half way left is passed over.
    for (int intento = 0; e == EEXIST && intento < 100; ++intento) {
        parte_ = prefijo + NombreParte(nombre, static_cast<std::size_t>(maximo));
        fd_ = ::open(parte_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        e = fd_ >= 0 ? 0 : errno;
    }
    if (fd_ < 0) {
        parte_.clear();
        return error_ = e;
    }
    destino_ = real;
    carpeta_ = carpeta;
    // A file written again keeps the permissions it had.
    struct stat viejo;
    if (::stat(destino_.c_str(), &viejo) == 0 && S_ISREG(viejo.st_mode)) ::fchmod(fd_, viejo.st_mode & 07777);
    error_ = 0;
    escritos_ = 0;
    return 0;
}

bool ArchivoEnCurso::Escribe(const char* datos, std::size_t n) noexcept {
    if (error_ != 0) return false;
    if (fd_ < 0) {
        error_ = EBADF;
        return false;
    }
    while (n > 0) {
        const ssize_t r = ::write(fd_, datos, n);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            error_ = r < 0 ? errno : EIO;
            return false;
        }
        datos += r;
        n -= static_cast<std::size_t>(r);
        escritos_ += static_cast<std::size_t>(r);
    }
    return true;
}

int ArchivoEnCurso::PonEnSuSitio() noexcept {
    if (fd_ < 0) return error_ != 0 ? error_ : EBADF;
    int e = error_;
    if (e == 0 && ::fsync(fd_) != 0) e = errno;
    // What the system says the file holds is what was written: nothing short.
    struct stat st;
    if (e == 0 && ::fstat(fd_, &st) != 0) e = errno;
    if (e == 0 && static_cast<std::size_t>(st.st_size) != escritos_) e = EIO;
    if (::close(fd_) != 0 && e == 0) e = errno;
    fd_ = -1;
    if (e == 0 && ::rename(parte_.c_str(), destino_.c_str()) != 0) e = errno;
    if (e != 0) {
        error_ = e;
        Descarta();
        return e;
    }
    puesto_ = true;
    // The new name reaches the disk with its folder.
    const int dfd = ::open(carpeta_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return 0;
}

void ArchivoEnCurso::Descarta() noexcept {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!puesto_ && !parte_.empty()) {
        ::unlink(parte_.c_str());
        parte_.clear();
    }
}

int EscribeEntero(const std::string& ruta, const std::string& datos) {
    ArchivoEnCurso a(ruta);
    if (const int e = a.Abre()) return e;
    a.Escribe(datos.data(), datos.size());
    return a.PonEnSuSitio();
}

}  // namespace platform
