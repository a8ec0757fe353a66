// Whole-file reading and writing, and the worksheet pictures folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace document {

// The whole file into `datos`. False when it cannot be read, or when it holds more than
// `maximo` bytes: such a file is refused by its size, before any of it is read.
bool LeeArchivo(const std::filesystem::path& ruta, std::string& datos,
                std::uintmax_t maximo = std::numeric_limits<std::uintmax_t>::max());

// Writes a file so that it is either wholly the new content or untouched: the bytes go
// to `temporal` (same folder), are flushed to disk, and the file is then renamed over
// `ruta`. On failure the temporary file is removed and `error` holds the system's code;
// an existing file that is write-protected is left alone with the code EACCES.
bool EscribeArchivoSeguro(const std::filesystem::path& ruta, const std::filesystem::path& temporal,
                          const std::string& datos, int& error);
// The system's description of an error code.
std::string DescripcionError(int error);
// The code means the file or its folder cannot be written (write-protected).
bool EsProteccionEscritura(int error);

// A picture of that name in the program's "img" folder, else in the worksheet
// pictures folder (the engine's CarpetaTemp, or the program's "temp" folder): the very
// file the engine draws for that name, found by the engine's own lookup.
std::optional<std::filesystem::path> BuscaImagen(const std::string& nombre);
// What putting pictures into the pictures folder replaced, kept until the worksheet they
// belong to has opened: an open that fails puts every file back as it was (or removes
// it when it was not there) and removes the folder when it made it.
class DiarioImagenes {
public:
    // Keeps the file at `ruta` before it is written; false when it cannot be read (it is
    // then not to be written, as it could not be put back).
    bool Anota(const std::filesystem::path& ruta);
    void CarpetaNueva(const std::filesystem::path& carpeta) { carpetas_.push_back(carpeta); }
    // Puts everything back, last change first, and forgets it.
    void Deshaz();
    // The changes of another diary, made after this one's.
    void Suma(DiarioImagenes&& otro);

private:
    struct Cambio {
        std::filesystem::path ruta;
        bool existia = false;
        std::string datos;
    };
    std::vector<Cambio> cambios_;
    std::vector<std::filesystem::path> carpetas_;
};

// Puts a worksheet's picture into the pictures folder so the engine finds exactly these
// bytes under that name. The program's own pictures are never replaced. False when it
// could not be written (or there is no pictures folder). What it replaces goes to the
// diary when one is given.
bool RestauraImagen(const std::string& nombre, const std::string& datos, DiarioImagenes* diario = nullptr);

// The long form of a path given with short names; the empty text when the path cannot
// be found. This system has no short names, so an existing path is its own long form.
std::string HallaNombreLargo(const std::string& ruta);

}  // namespace document
