// Worksheet files in folders, and with names, beyond ASCII and beyond Windows-1252: the
// worksheet keeps its path as the file system holds it (UTF-8), saves and opens exactly
// that file, and names it in its messages as a Windows-1252 text. A path relative to the
// folder the program runs in is kept absolute.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "doc_fixtures.h"
#include "document/files.h"
#include "support/fake_surface.h"

namespace fs = std::filesystem;

namespace {

class NombresDeArchivo : public ::testing::Test {
protected:
    void SetUp() override {
        raiz_ = fs::temp_directory_path() / ("file_names_test_" + std::to_string(::getpid()));
        fs::remove_all(raiz_);
        fs::create_directories(raiz_);
    }
    void TearDown() override { fs::remove_all(raiz_); }
    // A worksheet of two problems, composed.
    void Llena(document::Documento& d) {
        d.Pantalla = &pantalla_;
        d.ComponePagina = doc_test::PaginaDeFilas{};
        doc_test::LlenaProblemas(d, 2);
        d.Coleccion.Titulo = "Qu\xEDmica";  // a text: Windows-1252
        ASSERT_TRUE(d.ComponerColeccion(1));
    }
    // The program runs in a folder until the scope ends.
    struct EnCarpeta {
        explicit EnCarpeta(const fs::path& carpeta) : antes(fs::current_path()) { fs::current_path(carpeta); }
        ~EnCarpeta() { fs::current_path(antes); }
        fs::path antes;
    };
    std::set<std::string> Entradas(const fs::path& carpeta) const {
        std::set<std::string> r;
        for (const auto& e : fs::directory_iterator(carpeta)) r.insert(e.path().filename().string());
        return r;
    }

    fs::path raiz_;
    testing_support::FakeSurface pantalla_;
};

TEST_F(NombresDeArchivo, SavedAndOpenedAtExactlyTheirNames) {
    const char* const nombres[] = {"plain", "Química", "Документы", "数据", "Mrs O'Neil notes"};
    for (const char* n : nombres) {
        SCOPED_TRACE(n);
        const fs::path carpeta = raiz_ / n;
        fs::create_directories(carpeta);
        const std::string ruta = (carpeta / (std::string(n) + ".col")).string();

        doc_test::VistaGrabadora vista;
        document::Documento d(&vista);
        Llena(d);
        d.NombreArchivo = ruta;
        ASSERT_TRUE(d.SaveFile());
        EXPECT_EQ(Entradas(carpeta), std::set<std::string>{std::string(n) + ".col"});

        document::Documento otro(&vista);
        otro.Pantalla = &pantalla_;
        otro.ComponePagina = doc_test::PaginaDeFilas{};
        ASSERT_TRUE(otro.OpenFile(ruta));
        EXPECT_EQ(otro.Coleccion.Titulo, "Qu\xEDmica");
        EXPECT_EQ(otro.NombreArchivo, ruta);
        EXPECT_EQ(vista.captions.back(), ruta);
        EXPECT_EQ(document::HallaNombreLargo(ruta), ruta);
        // Saved again where it was opened from (Ctrl+S).
        otro.Modificado = true;
        ASSERT_TRUE(otro.SaveFile());
        EXPECT_EQ(Entradas(carpeta), std::set<std::string>{std::string(n) + ".col"});
        for (const auto& m : vista.mensajes) ADD_FAILURE() << m.texto;
    }
}

// The message of a file refused names it as a text: letters Windows-1252 has show as
// themselves, others as '?'.
TEST_F(NombresDeArchivo, ARefusedFileIsNamedAsAText) {
    const struct {
        const char* carpeta;
        const char* enMensaje;  // Windows-1252
    } casos[] = {
        {"Química", "Qu\xEDmica"},
        {"Документы", "?????????"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.carpeta);
        fs::create_directories(raiz_ / c.carpeta);
        const fs::path ruta = raiz_ / c.carpeta / "bad.col";
        std::ofstream(ruta) << "not a worksheet";
        doc_test::VistaGrabadora vista;
        document::Documento d(&vista);
        EXPECT_FALSE(d.OpenFile(ruta.string()));
        ASSERT_EQ(vista.mensajes.size(), 1u);
        EXPECT_EQ(vista.mensajes[0].texto, "Bad file.\r\n" + raiz_.string() + "/" + c.enMensaje + "/bad.col");
    }
}

// A name relative to the folder the program runs in, however written, is kept as the
// file's absolute path: that folder, then the name as given ("." steps aside).
TEST_F(NombresDeArchivo, ARelativeNameIsKeptAbsolute) {
    const fs::path carpeta = raiz_ / "Документы";
    fs::create_directories(carpeta);
    const std::string ruta = (carpeta / "r.col").string();
    {
        doc_test::VistaGrabadora vista;
        document::Documento d(&vista);
        Llena(d);
        d.NombreArchivo = ruta;
        ASSERT_TRUE(d.SaveFile());
    }
    const EnCarpeta enCarpeta(carpeta);
    const struct {
        const char* dada;
        std::string guardada;
    } casos[] = {
        {"r.col", ruta},
        {"./r.col", ruta},
        {".//r.col", ruta},
        {"../Документы/r.col", (carpeta / ".." / "Документы" / "r.col").string()},
        {ruta.c_str(), ruta},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dada);
        doc_test::VistaGrabadora vista;
        document::Documento d(&vista);
        d.Pantalla = &pantalla_;
        d.ComponePagina = doc_test::PaginaDeFilas{};
        ASSERT_TRUE(d.OpenFile(c.dada));
        EXPECT_EQ(d.NombreArchivo, c.guardada);
        EXPECT_EQ(vista.captions.back(), c.guardada);
    }
}

// Where a step of the path is a symbolic link, only the system knows what ".." after it
// leads up from: with L leading to real/sub, "L/../r.col" is real/r.col, not the r.col
// beside L. That file is opened and saved again (Ctrl+S), and an r.col beside L, if
// there is one, is left alone.
TEST_F(NombresDeArchivo, APathThroughASymbolicLinkIsTheFileTheSystemFinds) {
    fs::create_directories(raiz_ / "real" / "sub");
    fs::create_directory_symlink(raiz_ / "real" / "sub", raiz_ / "L");
    const fs::path real = raiz_ / "real" / "r.col", alLado = raiz_ / "r.col";
    auto guarda = [this](const fs::path& ruta, const char* titulo) {
        doc_test::VistaGrabadora vista;
        document::Documento d(&vista);
        Llena(d);
        d.Coleccion.Titulo = titulo;
        d.NombreArchivo = ruta.string();
        ASSERT_TRUE(d.SaveFile());
    };
    const EnCarpeta enCarpeta(raiz_);
    for (const bool hayAlLado : {false, true}) {
        for (const std::string& dada : {std::string("L/../r.col"), (raiz_ / "L" / ".." / "r.col").string()}) {
            SCOPED_TRACE(dada + (hayAlLado ? ", an r.col beside L" : ", none beside L"));
            guarda(real, "Real");
            fs::remove(alLado);
            if (hayAlLado) guarda(alLado, "Beside");
            const std::string besideAntes = hayAlLado ? doc_test::Lee(alLado) : std::string();

            doc_test::VistaGrabadora vista;
            document::Documento d(&vista);
            d.Pantalla = &pantalla_;
            d.ComponePagina = doc_test::PaginaDeFilas{};
            ASSERT_TRUE(d.OpenFile(dada));
            EXPECT_EQ(d.Coleccion.Titulo, "Real");
            EXPECT_EQ(d.NombreArchivo, (raiz_ / "L" / ".." / "r.col").string());
            d.Coleccion.Titulo = "Saved again";
            d.Modificado = true;
            ASSERT_TRUE(d.SaveFile());
            document::Documento otra(&vista);
            otra.Pantalla = &pantalla_;
            otra.ComponePagina = doc_test::PaginaDeFilas{};
            ASSERT_TRUE(otra.OpenFile(real.string()));
            EXPECT_EQ(otra.Coleccion.Titulo, "Saved again");
            EXPECT_EQ(fs::exists(alLado), hayAlLado);
            if (hayAlLado) {
                EXPECT_EQ(doc_test::Lee(alLado), besideAntes);
            }
            EXPECT_TRUE(fs::is_symlink(raiz_ / "L"));
            for (const auto& m : vista.mensajes) ADD_FAILURE() << m.texto;
        }
    }
}

}  // namespace
