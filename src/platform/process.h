// Starting another process of a program by its bytes: the program's path and each
// argument go to the system as they are, never through a text.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The running program's own file, as the system names it (/proc/self/exe); empty when
// the system does not say.
std::string RutaEsteProceso();

// Starts `programa` with `argumentos` in a session of its own that outlives ours, and
// that nobody waits for: a process in between starts it and ends at once, and is
// collected here, so no zombie is left. False when the processes could not be made or
// the program could not be run.
bool LanzaDesligado(const std::string& programa, const std::vector<std::string>& argumentos);

}  // namespace platform
