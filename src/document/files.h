// Whole-file reading and writing, and the worksheet pictures folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace document {

// The whole file into `datos`. False when it cannot be read, or when it holds more than
// `maximo` bytes: such a file is refused by its size, before any of it is read. `error`,
// when given, then says why: the system's code, or EFBIG for a file refused by its size.
bool LeeArchivo(const std::filesystem::path& ruta, std::string& datos,
                std::uintmax_t maximo = std::numeric_limits<std::uintmax_t>::max(), int* error = nullptr);

// Writes a file so that it is either wholly the new content or untouched, through
// platform::ArchivoEnCurso. On failure `error` holds the system's code and nothing is
// left beside the file; an existing file that is write-protected is left alone with the
// code EACCES.
bool EscribeArchivoSeguro(const std::filesystem::path& ruta, const std::string& datos, int& error);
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
// bytes, else the name NombreConHuella gives these bytes, which differs, letter case
// aside, from every name in `evitar`. Nothing when it cannot be placed; `error` then holds
// the system's code (EEXIST when every name these bytes may take holds other bytes).
std::optional<std::string> ColocaImagen(const std::string& nombre, const std::string& datos,
                                        const std::vector<std::string>& evitar, int& error);

// The name a picture takes when its own is held by other bytes: the stem of `nombre`,
// "~", the 16 upper-case hexadecimal digits of the 64-bit FNV-1a hash of `datos`
// (offset basis 0xCBF29CE484222325, prime 0x100000001B3, one byte at a time: xor, then
// multiply), and the extension; the stem is shortened for the whole to fit 32 characters,
// and a name whose extension leaves no room keeps no extension apart. The same bytes
// take the same name every time. `vuelta` > 0 (names taken by other bytes, which only a
// hash collision makes) goes on hashing the decimal digits of `vuelta` after the bytes.
std::string NombreConHuella(const std::string& nombre, const std::string& datos, int vuelta = 0);

// The system calls that put a picture's file in place; tests put failing ones in.
struct LlamadasImagen {
    // Creates the file (none may exist by that name), writes every byte, flushes it to
    // disk and closes it: 0, or the system's code with nothing left behind.
    std::function<int(const std::filesystem::path& ruta, const std::string& datos)> escribeNuevo;
    // Gives the file `de` the further name `a` (a hard link), which never replaces a file:
    // 0 or the system's code.
    std::function<int(const std::filesystem::path& de, const std::filesystem::path& a)> enlaza;
    // Renames `de` to `a` unless a file is named `a`, for file systems without hard
    // links: 0 or the system's code.
    std::function<int(const std::filesystem::path& de, const std::filesystem::path& a)> renombraSinReemplazar;
};
// The calls ColocaImagen makes: the system's own unless a test has put others in.
LlamadasImagen& Llamadas();
LlamadasImagen LlamadasDelSistema();

// The folder inside the pictures folder where the placer writes a picture before it
// takes its name: on the same file system, and by a name no picture may have.
std::filesystem::path CarpetaPartes();

// Removes the files a program killed while it placed a picture left in CarpetaPartes:
// those of this user whose process is no longer running. A running one's stay, whichever
// process it is (its number may have been given to another since). Reads that folder
// alone, never the pictures folder, which only grows. The number removed.
int BorraPartesAbandonadas();

// The long form of a path given with short names; the empty text when the path cannot
// be found. This system has no short names, so an existing path is its own long form.
std::string HallaNombreLargo(const std::string& ruta);

}  // namespace document
