// Problem dispatch: one problem made again from its module name and 16-digit code.
//
// The code is six zero-padded fields without separators: routine id (3), seed B (3),
// seed A (4), items in the problem (2), problems of the type (2), index within the
// type (2). Seed A seeds the random source; each routine clamps the item count.
#pragma once

#include <span>
#include <string>

namespace generators {

// A problem-type routine: no arguments, works on the shared working state.
using Routine = void (*)();

// Overwrites enunciado and solucion with the statement and answer markup of the
// problem; never fails towards the caller (failures come back as "<ERROR" markup).
void RecrearProblema(const std::string& modulo, const std::string& codigo,
                     std::string& enunciado, std::string& solucion);

// Whether this program carries the generator module of that name (any letter case);
// problems of other modules, kept in files made elsewhere, cannot be made again here.
bool ModuloDisponible(const std::string& modulo);

// The module dispatchers: generate one problem, or (describir) return the module's
// tag and catalogue records.
std::string RunRoutineFOR(const std::string& codigo, std::string& enunciado,
                          std::string& solucion, bool describir);
std::string RunRoutineFIN(const std::string& codigo, std::string& enunciado,
                          std::string& solucion, bool describir);

// The dispatcher both modules share: routine id k (1..routines.size()) runs routines[k-1];
// tag is the module's name with its colon. RunRoutineFOR and RunRoutineFIN call it with
// their own tables.
std::string RunModule(const char* tag, std::span<const Routine> routines, const std::string& codigo,
                      std::string& enunciado, std::string& solucion, bool describir);

// The 16-digit code of a problem; a value with more digits than its field keeps its
// last digits (the sign of a negative value is dropped).
std::string CodigoProblema(long rutina, long semillaB, long semillaA, long itemsProblema,
                           long totalTipo, long indiceTipo);

}  // namespace generators
