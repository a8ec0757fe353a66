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
// Puts a worksheet's picture into the pictures folder, shared by every running copy of
// the program. Nothing there is ever replaced or removed, so a file a worksheet draws
// never changes under it. Returns the name the engine finds exactly these bytes under:
// `nombre` when no file of that name (in img or in the pictures folder) holds other
// bytes, else a new name made from it ("PIC1~1.PNG", "PIC1~2.PNG", ...) that differs,
// letter case aside, from every name in `evitar`. Nothing when it cannot be placed (no
// pictures folder, a write that fails, no free name within a bounded number of tries).
std::optional<std::string> ColocaImagen(const std::string& nombre, const std::string& datos,
                                        const std::vector<std::string>& evitar);

// The long form of a path given with short names; the empty text when the path cannot
// be found. This system has no short names, so an existing path is its own long form.
std::string HallaNombreLargo(const std::string& ruta);

}  // namespace document
