#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/process.h"

namespace {

namespace fs = std::filesystem;

class Lanzamiento : public ::testing::Test {
protected:
    void SetUp() override {
        raiz_ = fs::temp_directory_path() / ("process-test-" + std::to_string(::getpid()));
        fs::remove_all(raiz_);
        // The program itself lies in a folder whose name is not UTF-8.
        fs::create_directories(raiz_ / "caf\xE9");
    }
    void TearDown() override { fs::remove_all(raiz_); }

    // A program that writes its arguments, one a line, then its parent's number, to the
    // file named by its first argument (whole, under its final name only at the end).
    std::string Programa() {
        const fs::path p = raiz_ / "caf\xE9" / "escribe\xE9";
        std::ofstream(p) << "#!/bin/sh\nout=$1\nshift\n{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; "
                            "echo \"$PPID\"; } >\"$out.part\"\nmv \"$out.part\" \"$out\"\n";
        fs::permissions(p, fs::perms::owner_all);
        return p.string();
    }
    // What the file holds once it is there; empty after a limit only a hang reaches.
    static std::string Espera(const fs::path& archivo) {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!fs::exists(archivo)) {
            if (std::chrono::steady_clock::now() > limite) return {};
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::ostringstream s;
        s << std::ifstream(archivo).rdbuf();
        return s.str();
    }
    // No child of this process has ended without being collected.
    static bool SinZombis() {
        int estado = 0;
        const pid_t p = ::waitpid(-1, &estado, WNOHANG);
        return p == 0 || (p < 0 && errno == ECHILD);
    }
    fs::path raiz_;
};

// Each argument reaches the new process as its own bytes, whatever they hold: a name
// that is not UTF-8, a double quote, blanks; the program too is found by its bytes. It
// is not a child of ours, and nothing of it is left for us to collect.
TEST_F(Lanzamiento, TheProgramAndEachArgumentGoAsTheirBytes) {
    const fs::path salida = raiz_ / "caf\xE9" / "args";
    const std::string argumentos[] = {"/w/caf\xE9/Hoja.col", "/w/He said \"hi\"/q.col", " spaced  name .col", ""};
    ASSERT_TRUE(platform::LanzaDesligado(
        Programa(), {salida.string(), argumentos[0], argumentos[1], argumentos[2], argumentos[3]}));
    EXPECT_TRUE(SinZombis());
    const std::string visto = Espera(salida);
    ASSERT_FALSE(visto.empty()) << "the program never wrote";
    std::string esperado;
    for (const std::string& a : argumentos) esperado += a + "\n";
    ASSERT_EQ(visto.substr(0, esperado.size()), esperado);
    EXPECT_NE(std::stol(visto.substr(esperado.size())), static_cast<long>(::getpid()));
    EXPECT_TRUE(SinZombis());
}

TEST_F(Lanzamiento, AProgramThatCannotRunIsAFailure) {
    const std::string noEjecutable = (raiz_ / "caf\xE9" / "plain").string();
    std::ofstream(noEjecutable) << "#!/bin/sh\n";
    for (const std::string& p : {(raiz_ / "missing").string(), noEjecutable, raiz_.string()}) {
        EXPECT_FALSE(platform::LanzaDesligado(p, {"x.col"})) << p;
        EXPECT_TRUE(SinZombis()) << p;
    }
}

}  // namespace
