// The construct renderers. Each is called in both passes with the construct's block
// (from its opener through its closer) and the surface, keeps the box protocol of the
// line renderer and leaves the block unchanged.
#pragma once

#include <string>
#include <string_view>

#include "engine/motor.h"

namespace engine {

void DibujaDelimitadores(std::string_view bloque, Surface& s, std::string& ajuste);  // #NES(
void DibujaTextoApilado(std::string_view bloque, Surface& s);                          // #TST(
void DibujaCociente(std::string_view bloque, Surface& s);                              // #COC( #DDL(
void DibujaFlechaTexto(std::string_view bloque, Surface& s);                           // #ATX(
void DibujaSuperSub(std::string_view bloque, Surface& s);                              // #SPB(
void DibujaRamaVertical(std::string_view bloque, Surface& s);                          // #UDB(
void DibujaRaiz(std::string_view bloque, Surface& s);                                  // #RAD( #SQR( #CUR(
void DibujaFilas(std::string_view bloque, Surface& s);                                 // #RWS(
void DibujaEcuacionQuimica(std::string_view bloque, Surface& s);                       // #CEQ(
void DibujaAnillo(std::string_view bloque, Surface& s, int atomos, bool circulo, char orientacion);
void DibujaImagen(std::string_view bloque, Surface& s);                                // #IMG(
void DibujaGeometria(std::string_view bloque, Surface& s);                             // #TDX( ... #DOL(
void DibujaIntegral(std::string_view bloque, Surface& s);                              // #INT(
void DibujaPotencia(std::string_view bloque, Surface& s);                              // #POT( #EXP(

}  // namespace engine
