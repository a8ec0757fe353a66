// A file written whole or not at all: the bytes go to a hidden file of a name no other
// writer uses, beside the target, and take the target's name only once they are known
// to be on disk whole. The worksheet save and both PDF prints write through it.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// The hidden name a file being written for `nombre` takes: ".~" NAME "." PID "." COUNT
// ".part", unique to this process and this write. NAME is cut (at a whole UTF-8 letter
// when it is UTF-8) so that the whole fits `maximo` bytes, the system's limit for a name.
std::string NombreParte(const std::string& nombre, std::size_t maximo = 255);

// Whether a name is one NombreParte makes, and the process number in it.
bool EsNombreParte(const std::string& nombre, long* proceso = nullptr);

class ArchivoEnCurso {
public:
    // Nothing is created until Abre.
    explicit ArchivoEnCurso(std::string destino);
    // A file not put in place is removed.
    ~ArchivoEnCurso();
    ArchivoEnCurso(const ArchivoEnCurso&) = delete;
    ArchivoEnCurso& operator=(const ArchivoEnCurso&) = delete;

    // Creates the hidden file beside the target (never through a link, never over a
    // file): 0 or the system's code. A target that exists lends it its permissions.
    int Abre();
    // Appends bytes. The first failure is kept, and what comes after it is not written:
    // false from then on.
    bool Escribe(const char* datos, std::size_t n) noexcept;
    // The first failure so far (0 for none).
    int Error() const { return error_; }
    // Flushes the bytes to disk, checks they are all there, closes the file and gives it
    // the target's name, replacing what had it: 0, or the system's code of the first
    // failure on the way, the hidden file then removed and the target untouched.
    int PonEnSuSitio() noexcept;
    // Removes the hidden file, whatever was written to it. Allocates nothing, so it can
    // run when memory is what ran out.
    void Descarta() noexcept;

    const std::string& destino() const { return destino_; }
    const std::string& parte() const { return parte_; }
    std::size_t escritos() const { return escritos_; }

private:
    std::string destino_;
    std::string parte_;
    std::string carpeta_;  // the target's, kept so that nothing is allocated once written
    int fd_ = -1;
    int error_ = 0;
    std::size_t escritos_ = 0;
    bool puesto_ = false;
};

// Writes `datos` whole to `ruta` through an ArchivoEnCurso: 0 or the system's code.
int EscribeEntero(const std::string& ruta, const std::string& datos);

}  // namespace platform
