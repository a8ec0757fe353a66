#include "platform/process.h"

#if defined(__linux__)
#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace platform {

#if defined(__linux__)

std::string RutaEsteProceso() {
    std::string ruta(256, '\0');
    while (true) {
        const ssize_t n = ::readlink("/proc/self/exe", ruta.data(), ruta.size());
        if (n < 0) return {};
        if (static_cast<std::size_t>(n) < ruta.size()) {
            ruta.resize(static_cast<std::size_t>(n));
            return ruta;
        }
        ruta.resize(ruta.size() * 2);
    }
}

bool LanzaDesligado(const std::string& programa, const std::vector<std::string>& argumentos) {
    // Everything the new processes need is made before fork: after it, in a process with
    // threads, only calls that allocate nothing are safe.
    std::vector<char*> argv;
    argv.reserve(argumentos.size() + 2);
    argv.push_back(const_cast<char*>(programa.c_str()));
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The program's failure to start comes back through the pipe as its error number;
    // a pipe that closes empty means it runs.
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0) return false;
    const pid_t intermedio = ::fork();
    if (intermedio == 0) {
        ::close(tubo[0]);
        ::setsid();
        const pid_t nieto = ::fork();
        if (nieto == 0) {
            ::execv(argv[0], argv.data());
            const int e = errno;
            (void)!::write(tubo[1], &e, sizeof e);
            ::_exit(127);
        }
        ::_exit(nieto < 0 ? 1 : 0);
    }
    ::close(tubo[1]);
    if (intermedio < 0) {
        ::close(tubo[0]);
        return false;
    }
    int estado = 0;
    while (::waitpid(intermedio, &estado, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t n;
    while ((n = ::read(tubo[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(tubo[0]);
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0 && n == 0;
}

#else

std::string RutaEsteProceso() { return {}; }

bool LanzaDesligado(const std::string&, const std::vector<std::string>&) { return false; }

#endif

}  // namespace platform
