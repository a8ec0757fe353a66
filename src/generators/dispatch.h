// Problem dispatch: one problem made again from its module name and 16-digit code.
#pragma once

#include <string>

namespace generators {

// Overwrites enunciado and solucion with the statement and answer markup of the
// problem; never fails towards the caller (failures come back as "<ERROR" markup).
void RecrearProblema(const std::string& modulo, const std::string& codigo,
                     std::string& enunciado, std::string& solucion);

// The module dispatchers: generate one problem, or (describir) return the module's
// tag and catalogue records.
std::string RunRoutineFOR(const std::string& codigo, std::string& enunciado,
                          std::string& solucion, bool describir);
std::string RunRoutineFIN(const std::string& codigo, std::string& enunciado,
                          std::string& solucion, bool describir);

}  // namespace generators
