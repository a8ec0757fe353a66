// Where a picture named in markup is found: the program's img folder first, then the
// folder the worksheet's own pictures were unpacked into. The exact name wins in either
// folder; only when neither holds it does a name that differs in letter case stand in,
// since authors wrote names for a file system that ignores case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Two picture names the lookup takes for one when no file has the exact name: equal but
// for the case of ASCII letters.
bool IgualesSinMayusculas(std::string_view a, std::string_view b);

// True for a bare file name that may be joined to a folder: not empty, no path
// separator, no "..", no drive colon, no control character.
bool NombreImagenSeguro(const std::string& nombre);

// The path of the regular file in carpeta whose name equals nombre, comparing ASCII
// letters without regard to case; empty when there is none or the name is unsafe.
// An exact match wins; among several case-blind matches the smallest name is taken.
std::string BuscaEnCarpeta(const std::string& carpeta, const std::string& nombre);

// The path of the regular file in carpeta named exactly nombre; empty when there is none
// or the name is unsafe.
std::string BuscaExacto(const std::string& carpeta, const std::string& nombre);

// The files that may show nombre, best first: the exact name in carpetaPrograma/img,
// then in carpetaTemp (or carpetaPrograma/temp when carpetaTemp is empty), then a name
// differing only in case in img, then in temp.
std::vector<std::string> CandidatosImagen(const std::string& nombre, const std::string& carpetaPrograma,
                                          const std::string& carpetaTemp);

// The first of CandidatosImagen; empty when there is none.
std::string BuscaImagen(const std::string& nombre, const std::string& carpetaPrograma,
                        const std::string& carpetaTemp);

}  // namespace engine
