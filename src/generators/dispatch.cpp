#include "generators/dispatch.h"

namespace generators {

// Temporary: the modules are not written yet.
void RecrearProblema(const std::string&, const std::string&, std::string& enunciado, std::string& solucion) {
    enunciado = "<ERROR: Cannot re-create the problem.> Perhaps its a wrong version.&LF";
    solucion = "<ERROR>&LF";
}
std::string RunRoutineFOR(const std::string&, std::string&, std::string&, bool) { return {}; }
std::string RunRoutineFIN(const std::string&, std::string&, std::string&, bool) { return {}; }

}  // namespace generators
