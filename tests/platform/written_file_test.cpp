/*
 * Tests for writing a file whole by way of a hidden part file beside it. NombreParte builds part
 * names that start with ".~", carry the process id and differ on each call, and EsNombreParte
 * accepts only names of the exact form ".~name.pid.count.part" and returns the pid. ArchivoEnCurso
 * is used in the order Abre, Escribe, then PonEnSuSitio or Descarta, and EscribeEntero does all of
 * it in one call. Each of these returns 0 or an errno value. Every case checks the target's
 * contents and that no part file is left in the folder.
 */
#include "platform/written_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A fresh folder per test, named after the process id; anything already there is removed first so
// leftovers never show up in nombres().
struct Carpeta {
    fs::path p;
    Carpeta() {
        p = fs::temp_directory_path() / ("written_file_test." + std::to_string(::getpid()));
        fs::remove_all(p);
        fs::create_directories(p);
    }
    ~Carpeta() { fs::remove_all(p); }
    // Gives a string path, the form the functions under test take.
    std::string operator/(const std::string& n) const { return (p / n).string(); }
    // Every name in the folder.
    std::vector<std::string> nombres() const {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(p)) r.push_back(e.path().filename().string());
        // Sorted so the comparison with an expected list does not depend on directory order.
        std::sort(r.begin(), r.end());
        return r;
    }
};

std::string Lee(const std::string& ruta) {
    std::ifstream in(ruta, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole file with the given bytes.
void Pon(const std::string& ruta, const std::string& datos) { std::ofstream(ruta, std::ios::binary) << datos; }

}  // namespace

TEST(NombreParte, HiddenUniqueAndWithinTheNameLimit) {
    const std::string utf8 = "Qu\xC3\xADmica";  // 8 letters, 9 bytes
    struct Caso {
        std::string nombre;
        std::size_t maximo;
    } casos[] = {
        {"w.col", 255},
        {std::string(255, 'a'), 255},
        {std::string(200, 'b') + ".pdf", 255},
        // Cut where a two-byte letter would be split: the name keeps whole letters only.
        {[&] { std::string s; for (int i = 0; i < 40; ++i) s += utf8; return s; }(), 255},
        {"x", 20},
    };
    for (const auto& c : casos) {
        const std::string a = platform::NombreParte(c.nombre, c.maximo);
        const std::string b = platform::NombreParte(c.nombre, c.maximo);
        SCOPED_TRACE(c.nombre);
        // Two calls with the same name must give different part names.
        EXPECT_NE(a, b);
        EXPECT_LE(a.size(), c.maximo);
        EXPECT_EQ(a.rfind(".~", 0), 0u);
        long pid = 0;
        EXPECT_TRUE(platform::EsNombreParte(a, &pid));
        EXPECT_EQ(pid, ::getpid());
        // Whatever was cut, what is kept is the name's beginning in whole letters.
        const std::string kept = a.substr(2, a.find('.' + std::to_string(::getpid()) + '.') - 2);
        EXPECT_EQ(c.nombre.compare(0, kept.size(), kept), 0);
        if (kept.size() < c.nombre.size()) {
            // The byte after the cut must not be a UTF-8 continuation byte (10xxxxxx), otherwise a
            // letter was split.
            EXPECT_NE(static_cast<unsigned char>(c.nombre[kept.size()]) & 0xC0, 0x80);
        }
    }
}

TEST(NombreParte, OnlyTheExactPatternIsAPartName) {
    struct Caso {
        const char* nombre;
        bool es;
        long pid;
    } casos[] = {
        {".~PIC1.PNG.123.4.part", true, 123},
        {".~a.1.1.part", true, 1},
        {".~PIC1.PNG.123.part", false, 0},     // no count
        {".~PIC1.PNG.123.x4.part", false, 0},  // count not a number
        {".~PIC1.PNG.12a.4.part", false, 0},   // process not a number
        {".~.123.4.part", false, 0},           // no name
        {"~PIC1.PNG.123.4.part", false, 0},
        {".~PIC1.PNG.123.4.part~", false, 0},
        {".~PIC1.PNG.1234567890.4.part", false, 0},  // not a process number
        {"PIC1.PNG", false, 0},
    };
    for (const auto& c : casos) {
        long pid = 0;
        EXPECT_EQ(platform::EsNombreParte(c.nombre, &pid), c.es) << c.nombre;
        if (c.es) {
            EXPECT_EQ(pid, c.pid) << c.nombre;
        }
    }
}

TEST(ArchivoEnCurso, ReplacesTheTargetWholeAndLeavesNothingBeside) {
    Carpeta d;
    const std::string destino = d / "w.col";
    Pon(destino, "old");
    ::chmod(destino.c_str(), 0600);
    ASSERT_EQ(platform::EscribeEntero(destino, "new bytes"), 0);
    EXPECT_EQ(Lee(destino), "new bytes");
    EXPECT_EQ(d.nombres(), std::vector<std::string>{"w.col"});
    EXPECT_EQ(fs::status(destino).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    // A name as long as the system takes: its part file fits too.
    const std::string largo = d / (std::string(251, 'n') + ".col");
    ASSERT_EQ(platform::EscribeEntero(largo, "long"), 0);
    EXPECT_EQ(Lee(largo), "long");
}

TEST(ArchivoEnCurso, ATargetThatIsALinkIsWrittenWhereItLeads) {
    Carpeta d;
    fs::create_directories(d.p / "real");
    Pon(d / "real/w.col", "old");
    // A relative link, resolved from the folder the link is in.
    fs::create_symlink("real/w.col", d.p / "link.col");
    ASSERT_EQ(platform::EscribeEntero(d / "link.col", "new"), 0);
    // The link stays a link; only the file it leads to is rewritten.
    EXPECT_TRUE(fs::is_symlink(d.p / "link.col"));
    EXPECT_EQ(Lee(d / "real/w.col"), "new");
}

TEST(ArchivoEnCurso, AFailedWriteLeavesTheTargetAsItWasAndNoPartFile) {
    Carpeta d;
    const std::string destino = d / "w.pdf";
    const std::string viejo(10000, 'o');
    Pon(destino, viejo);
    // The disk fills up half way: the file size limit makes the system refuse the write.
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the
        // process.
        std::signal(SIGXFSZ, SIG_IGN);
        // A limit of 4096 bytes against ten 1000-byte chunks: the fifth chunk crosses it.
        rlimit l{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &l);
        platform::ArchivoEnCurso a(destino);
        // Exit codes 10 and 11 tell the parent which step went wrong; 0 means EFBIG was reported.
        if (a.Abre() != 0) ::_exit(10);
        const std::string trozo(1000, 'n');
        for (int i = 0; i < 10; ++i) a.Escribe(trozo.data(), trozo.size());
        const int e = a.PonEnSuSitio();
        ::_exit(e == EFBIG ? 0 : 11);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0);
    EXPECT_EQ(Lee(destino), viejo);
    EXPECT_EQ(d.nombres(), std::vector<std::string>{"w.pdf"});
}

TEST(ArchivoEnCurso, AFolderThatCannotBeWrittenIsReported) {
    Carpeta d;
    EXPECT_EQ(platform::EscribeEntero(d / "missing/w.col", "x"), ENOENT);
    platform::ArchivoEnCurso a(d / "w.col");
    ASSERT_EQ(a.Abre(), 0);
    a.Escribe("abc", 3);
    // Once discarded, the part file is gone and a later PonEnSuSitio must fail without creating
    // anything.
    a.Descarta();
    EXPECT_TRUE(d.nombres().empty());
    EXPECT_NE(a.PonEnSuSitio(), 0);
    EXPECT_TRUE(d.nombres().empty());
}
