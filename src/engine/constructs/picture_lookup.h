// Where a picture named in markup is found: the program's img folder first, then the
// folder the worksheet's own pictures were unpacked into. The exact name wins in either
// folder; only when neither holds it does a name that differs in letter case stand in,
// since authors wrote names for a file system that ignores case. Names are cp1252 texts;
// the files are named by platform::NombreArchivoImagen, folders are taken as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace engine {

// Two picture names the lookup takes for one when no file has the exact name: equal but
// for the case of ASCII letters.
using platform::IgualesSinMayusculas;

// True for a bare file name that may be joined to a folder: not empty, no path
// separator, no "..", no drive colon, no control character.
bool NombreImagenSeguro(const std::string& nombre);

// The path of the regular file in carpeta named for nombre, comparing ASCII letters
// without regard to case; empty when there is none or the name is unsafe. An exact match
// wins, found without reading the folder; among several case-blind matches the smallest
// name is taken.
std::string BuscaEnCarpeta(const std::string& carpeta, const std::string& nombre);

// The path of the regular file in carpeta named exactly for nombre; empty when there is
// none or the name is unsafe.
std::string BuscaExacto(const std::string& carpeta, const std::string& nombre);

// The files that may show nombre, best first: the exact name in carpetaPrograma/img,
// then in carpetaTemp (or carpetaPrograma/temp when carpetaTemp is empty). Only when
// neither holds the exact name (and then the folders are read): a name differing only in
// case in img, then in temp. A file of the exact name that cannot be drawn is never
// stood in for by another picture.
std::vector<std::string> CandidatosImagen(const std::string& nombre, const std::string& carpetaPrograma,
                                          const std::string& carpetaTemp);

// The first of CandidatosImagen; empty when there is none.
std::string BuscaImagen(const std::string& nombre, const std::string& carpetaPrograma,
                        const std::string& carpetaTemp);

}  // namespace engine
