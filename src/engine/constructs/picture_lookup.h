// Where a picture named in markup is found: the program's img folder first, then the
// folder the worksheet's own pictures were unpacked into. Names are matched without
// regard to case, since authors wrote them for a file system that ignores it.
#pragma once

#include <string>

namespace engine {

// True for a bare file name that may be joined to a folder: not empty, no path
// separator, no "..", no drive colon, no control character.
bool NombreImagenSeguro(const std::string& nombre);

// The path of the regular file in carpeta whose name equals nombre, comparing ASCII
// letters without regard to case; empty when there is none or the name is unsafe.
// An exact match wins; among several case-blind matches the smallest name is taken.
std::string BuscaEnCarpeta(const std::string& carpeta, const std::string& nombre);

// The picture file for nombre: carpetaPrograma/img first, then carpetaTemp (or
// carpetaPrograma/temp when carpetaTemp is empty). Empty when it is in neither.
std::string BuscaImagen(const std::string& nombre, const std::string& carpetaPrograma,
                        const std::string& carpetaTemp);

}  // namespace engine
