// Pictures over the fake surface with real folders: size and proportions, frame,
// mirroring, the lookup in img then temp without regard to case, unsafe names, and the
// placeholder for every picture that cannot be shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>
#include <vector>

#include "construct_passes.h"
#include "engine/constructs/picture_lookup.h"

namespace {

using namespace construct_passes;
namespace fs = std::filesystem;

constexpr double kMm = 1440 / 25.4;
constexpr double kP = 0.04 * kH;  // frame pen

// Picture holder that knows pictures by their file name.
class HolderFalso : public platform::PictureHolder {
public:
    struct Dato {
        double w = 0, h = 0;
        bool legible = true, lanza = false;
    };
    std::map<std::string, Dato> datos;
    std::vector<std::string> pedidos;

    bool load(const std::string& path) override {
        pedidos.push_back(path);
        auto it = datos.find(fs::path(path).filename().string());
        if (it == datos.end() || !fs::exists(path)) return false;
        if (it->second.lanza) throw std::runtime_error("unreadable picture");
        if (!it->second.legible) return false;
        w_ = it->second.w;
        h_ = it->second.h;
        return true;
    }
    double widthTwips() const override { return w_; }
    double heightTwips() const override { return h_; }

private:
    double w_ = 0, h_ = 0;
};

class Picture : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        raiz_ = fs::temp_directory_path() / ("pictures-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(raiz_ / "prog" / "img");
        fs::create_directories(raiz_ / "TEMP");
        PreparaMotor(s);
        auto& m = Motor();
        m.ImgBOLN = &holder;
        m.CarpetaPrograma = (raiz_ / "prog").string();
        m.CarpetaTemp = (raiz_ / "TEMP").string();
    }
    void TearDown() override {
        Motor().ImgBOLN = nullptr;
        std::error_code ec;
        fs::remove_all(raiz_, ec);
    }
    // Writes a file and tells the holder what it holds.
    fs::path Archivo(const fs::path& carpeta, const std::string& nombre, double w, double h) {
        const fs::path p = carpeta / nombre;
        std::ofstream(p) << "picture";
        holder.datos[nombre] = {w, h};
        return p;
    }
    fs::path Img() const { return raiz_ / "prog" / "img"; }
    fs::path Temp() const { return raiz_ / "TEMP"; }

    fs::path raiz_;
    FakeSurface s;
    HolderFalso holder;
};

// The placeholder of a picture that cannot be shown, at the origin (3000, 2000).
void EsperaSustituto(const Pasos& p, double W = 1440, double H = 1080) {
    const double X0 = 3000, Y0 = 2000, h = kH;
    EXPECT_TRUE(DeTipo(p.llamadas, Llamada::Imagen).empty());
    const auto llenas = DeTipo(p.llamadas, Llamada::CajaLlena);
    ASSERT_EQ(llenas.size(), 1u);
    EXPECT_EQ(llenas[0].color, platform::Rgb(240, 240, 240));
    EXPECT_NEAR(llenas[0].x, X0, 1e-9);
    EXPECT_NEAR(llenas[0].y, Y0 - H + h, 1e-9);
    EXPECT_NEAR(llenas[0].x2, X0 + W, 1e-9);
    EXPECT_NEAR(llenas[0].y2, Y0 + h, 1e-9);
    const auto cruz = DeTipo(p.llamadas, Llamada::Linea);
    ASSERT_EQ(cruz.size(), 2u);
    for (const auto& l : cruz) {
        EXPECT_EQ(l.color, platform::Rgb(255, 0, 0));
        EXPECT_EQ(l.grosor, 10);  // Int(h / 2) / 15 + 1 pixels
    }
    EXPECT_NEAR(cruz[0].x, X0 + h / 4, 1e-9);
    EXPECT_NEAR(cruz[0].y, Y0 - H + h + h / 4, 1e-9);
    EXPECT_NEAR(cruz[0].x2, X0 + W - h / 4, 1e-9);
    EXPECT_NEAR(cruz[0].y2, Y0 + h - h / 4, 1e-9);
    EXPECT_NEAR(cruz[1].y, Y0 + h - h / 4, 1e-9);
    EXPECT_NEAR(cruz[1].y2, Y0 - H + h + h / 4, 1e-9);
    const auto marco = DeTipo(p.llamadas, Llamada::Caja);
    ASSERT_EQ(marco.size(), 1u) << "the placeholder is always framed";
    EXPECT_NEAR(marco[0].x2 - marco[0].x, W, 1e-9);
    EXPECT_DOUBLE_EQ(p.caja.DesplX, kP);
    EXPECT_NEAR(p.caja.Ancho, W + kP, 1e-9);
    EXPECT_NEAR(p.caja.Ascenso, H - h + kP, 1e-9);
    EXPECT_NEAR(p.caja.Descenso, h + kP, 1e-9);
    EXPECT_NEAR(p.caja.Eje, 0.574 * h, 1e-9);
}

TEST_F(Picture, SizeProportionsFrameAndMirror) {
    Archivo(Img(), "ANCHO.PNG", 2000, 1000);  // twice as wide as high
    struct Caso {
        const char* bloque;
        double zoom, W, H;  // expected size in twips
        bool marco;
    };
    const Caso casos[] = {
        {"#IMG(DXMM=50:DYMM=50:'ANCHO.PNG'#IMG)", 1, 50 * kMm, 25 * kMm, false},
        {"#IMG(DXMM=50:DYMM=50:DIST 'ANCHO.PNG'#IMG)", 1, 50 * kMm, 50 * kMm, false},
        {"#IMG(DXMM=50:DYMM=10:'ANCHO.PNG'#IMG)", 1, 20 * kMm, 10 * kMm, false},
        {"#IMG(DXMM=50:DYMM=50:MARCO 'ANCHO.PNG'#IMG)", 1, 50 * kMm, 25 * kMm, true},
        {"#IMG( dxmm=50:dymm=50:marco 'ancho.png' #IMG)", 1, 50 * kMm, 25 * kMm, true},
        {"#IMG('ANCHO.PNG' DXMM=50:DYMM=50:#IMG)", 1.5, 75 * kMm, 37.5 * kMm, false},
        {"#IMG(DXMM=50:DYMM=-50:'ANCHO.PNG'#IMG)", 1, 50 * kMm, -25 * kMm, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bloque);
        Motor().Zoom = c.zoom;
        Motor().ColorTrazo = platform::Rgb(0, 0, 200);
        const Pasos p = Corre(engine::DibujaImagen, c.bloque, s);
        EXPECT_EQ(p.cajasMedida, 3);
        const double h = kH, X0 = 3000, Y0 = 2000;
        const auto img = DeTipo(p.llamadas, Llamada::Imagen);
        ASSERT_EQ(img.size(), 1u);
        EXPECT_EQ(img[0].texto, (Img() / "ANCHO.PNG").string());
        EXPECT_NEAR(img[0].x, X0, 1e-9);
        // Bottom edge h below the pen; a negative height is painted mirrored.
        EXPECT_NEAR(img[0].y, c.H > 0 ? Y0 - c.H + h : Y0 - c.H - h, 1e-6);
        EXPECT_NEAR(img[0].x2, c.W, 1e-6);
        EXPECT_NEAR(img[0].y2, c.H, 1e-6);

        const double pm = c.marco ? kP : 0, b = c.H < 0 ? 0 : h;
        EXPECT_NEAR(p.caja.DesplX, pm, 1e-9);
        EXPECT_NEAR(p.caja.Ancho, c.W + pm, 1e-6);
        EXPECT_NEAR(p.caja.Ascenso, c.H - h + pm, 1e-6);
        EXPECT_NEAR(p.caja.Eje, 0.574 * h, 1e-9);
        EXPECT_NEAR(p.caja.Descenso, b + pm, 1e-9);

        const auto marcos = DeTipo(p.llamadas, Llamada::Caja);
        ASSERT_EQ(marcos.size(), c.marco ? 1u : 0u);
        if (c.marco) {
            EXPECT_EQ(marcos[0].color, platform::Rgb(0, 0, 200)) << "frame in the line colour";
            EXPECT_NEAR(marcos[0].y, Y0 - c.H + h, 1e-6);
            EXPECT_NEAR(marcos[0].y2, Y0 + h, 1e-6);
        }
        EXPECT_TRUE(DeTipo(p.llamadas, Llamada::CajaLlena).empty());
    }
}

TEST_F(Picture, LookedUpByExactNameFirstThenWithoutRegardToCase) {
    Archivo(Img(), "FLASK.PNG", 2000, 1000);
    Archivo(Img(), "flask.png", 1000, 2000);
    Archivo(Img(), "TUBE.PNG", 2000, 1000);
    Archivo(Temp(), "tube.png", 1000, 2000);
    Archivo(Img(), "Both.png", 2000, 1000);
    Archivo(Temp(), "BOTH.PNG", 1000, 2000);
    Archivo(Temp(), "onlytemp.Jpg", 1000, 1000);
    Archivo(Img(), "bad.png", 1000, 1000);
    holder.datos["bad.png"].legible = false;
    Archivo(Temp(), "BAD.png", 3000, 1000);
    Archivo(Temp(), "B\xC3\xA4r.PNG", 1000, 1000);
    Archivo(Img(), "qu\xC3\xADmica.png", 1000, 1000);
    Archivo(Temp(), "\xE2\x82\xAC ni\xC3\xB1o.png", 1000, 1000);
    struct Caso {
        const char* bloque;
        fs::path ruta;
    };
    const Caso casos[] = {
        // The exact name, whichever other names differ from it only in case.
        {"#IMG(DXMM=40:DYMM=40:'flask.png'#IMG)", Img() / "flask.png"},
        {"#IMG(dxmm=40:dymm=40:marco 'flask.png'#IMG)", Img() / "flask.png"},
        {"#IMG(DXMM=40:DYMM=40:'FLASK.PNG'#IMG)", Img() / "FLASK.PNG"},
        {"#IMG(DXMM=40:DYMM=40:'tube.png'#IMG)", Temp() / "tube.png"},
        // No exact name anywhere: one differing in case, img first.
        {"#IMG(DXMM=40:DYMM=40:'Flask.png'#IMG)", Img() / "FLASK.PNG"},
        {"#IMG(DXMM=40:DYMM=40:'both.PNG'#IMG)", Img() / "Both.png"},
        {"#IMG(DXMM=40:DYMM=40:'OnlyTemp.jpg'#IMG)", Temp() / "onlytemp.Jpg"},
        // A file in img that cannot be read lets the one in temp be tried.
        {"#IMG(DXMM=40:DYMM=40:'BAD.PNG'#IMG)", Temp() / "BAD.png"},
        // cp1252 names are files of their UTF-8 names; only ASCII letters differ in case.
        {"#IMG(DXMM=40:DYMM=40:'B\xE4r.PNG'#IMG)", Temp() / "B\xC3\xA4r.PNG"},
        {"#IMG(DXMM=40:DYMM=40:'b\xE4R.png'#IMG)", Temp() / "B\xC3\xA4r.PNG"},
        {"#IMG(DXMM=40:DYMM=40:'qu\xEDmica.png'#IMG)", Img() / "qu\xC3\xADmica.png"},
        {"#IMG(DXMM=40:DYMM=40:'\x80 ni\xF1o.png'#IMG)", Temp() / "\xE2\x82\xAC ni\xC3\xB1o.png"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bloque);
        const Pasos p = Corre(engine::DibujaImagen, c.bloque, s);
        const auto img = DeTipo(p.llamadas, Llamada::Imagen);
        ASSERT_EQ(img.size(), 1u);
        EXPECT_EQ(img[0].texto, c.ruta.string());
    }
}

TEST_F(Picture, APageReadsEachPictureOnce) {
    // A picture repeated on every line, and one that is missing: each name is looked
    // up and loaded once for the whole page, and every copy is drawn.
    Archivo(Img(), "dot.png", 100, 100);
    std::string texto;
    for (int i = 0; i < 40; ++i) texto += "#IMG(DXMM=2:DYMM=2:'dot.png'#IMG) #IMG(DXMM=2:DYMM=2:'none.png'#IMG)&LF";
    auto& m = Motor();
    m.PaginaPantalla = &s;
    double size = 12;
    engine::ComponePagina(texto, size, s);
    EXPECT_EQ(holder.pedidos, std::vector<std::string>{(Img() / "dot.png").string()});
    EXPECT_EQ(DeTipo(s.llamadas, Llamada::Imagen).size(), 40u);
    m.PaginaPantalla = nullptr;
}

TEST_F(Picture, PicturesThatCannotBeShownDrawThePlaceholder) {
    Archivo(Img(), "ANCHO.PNG", 2000, 1000);
    Archivo(Img(), "ROTA.PNG", 2000, 1000);
    holder.datos["ROTA.PNG"].legible = false;
    Archivo(Img(), "LANZA.PNG", 2000, 1000);
    holder.datos["LANZA.PNG"].lanza = true;
    Archivo(Img(), "PLANA.PNG", 0, 1000);
    Archivo(raiz_, "SECRET.PNG", 1000, 1000);  // beside the folders, reachable by ".."
    // The worksheet's own picture, damaged, beside another's whose name differs in case.
    Archivo(Temp(), "OWN.PNG", 1000, 1000);
    holder.datos["OWN.PNG"].legible = false;
    Archivo(Temp(), "own.png", 1000, 1000);
    // A name beyond ASCII whose file was left under its raw cp1252 bytes.
    Archivo(Temp(), "CRUDO\xC4.PNG", 1000, 1000);
    const char* casos[] = {
        "#IMG(DXMM=20:DYMM=20:'FALTA.PNG'#IMG)",                // in neither folder
        "#IMG(DXMM=20:DYMM=20:'ROTA.PNG'#IMG)",                 // not a picture
        "#IMG(DXMM=20:DYMM=20:'LANZA.PNG'#IMG)",                // the loader fails outright
        "#IMG(DXMM=20:DYMM=20:'PLANA.PNG'#IMG)",                // no width: never divided by
        "#IMG(DXMM=20:DYMM=20:'OWN.PNG'#IMG)",                  // damaged: no other stands in
        "#IMG(DXMM=20:DYMM=20:'CRUDO\xC4.PNG'#IMG)",            // only the UTF-8 name is a file
        "#IMG('ANCHO.PNG'#IMG)",                                // no size given
        "#IMG(DXMM=20:'ANCHO.PNG'#IMG)",                        // no height given
        "#IMG(ANCHO.PNG#IMG)",                                  // no apostrophes
        "#IMG('ANCHO.PNG#IMG)",                                 // one apostrophe
        "#IMG(&FC=Rojo:*ERROR*&FC=Negro:#IMG)",                 // an unmatched opener's block
        "#IMG(DXMM=20:DYMM=20:'../SECRET.PNG'#IMG)",            // names that are not bare
        "#IMG(DXMM=20:DYMM=20:'..\\SECRET.PNG'#IMG)",
        "#IMG(DXMM=20:DYMM=20:'IMG/ANCHO.PNG'#IMG)",
        "#IMG(DXMM=20:DYMM=20:'C:ANCHO.PNG'#IMG)",
        "#IMG(DXMM=20:DYMM=20:'AN\x01" "CHO.PNG'#IMG)",
        "#IMG(DXMM=20:DYMM=20:''#IMG)",
        "#IMG(",
    };
    for (const char* bloque : casos) {
        SCOPED_TRACE(bloque);
        holder.pedidos.clear();
        const Pasos p = Corre(engine::DibujaImagen, bloque, s);
        EXPECT_EQ(p.cajasMedida, 3);
        const bool conTamano = std::string(bloque).find("DYMM=20") != std::string::npos;
        EsperaSustituto(p, conTamano ? 20 * kMm : 1440, conTamano ? 20 * kMm : 1080);
        for (const auto& r : holder.pedidos)
            EXPECT_EQ(r.find(".."), std::string::npos) << "never joined to a folder: " << r;
    }
    // Without a picture holder nothing can be loaded.
    Motor().ImgBOLN = nullptr;
    EsperaSustituto(Corre(engine::DibujaImagen, "#IMG(DXMM=20:DYMM=20:'ANCHO.PNG'#IMG)", s), 20 * kMm, 20 * kMm);
}

TEST_F(Picture, LookupMatchesBareNamesOnlyAndPrefersTheExactOne) {
    const char* seguros[] = {"FLASK.JPG", "a b.png", "x", "\xF1" "and\xFA.png", "a.b.c"};
    const char* inseguros[] = {"", ".", "..", "../x", "a/b", "a\\b", "C:x", "x:", "a\tb", "a\x7F", "a..b"};
    for (const char* n : seguros) EXPECT_TRUE(engine::NombreImagenSeguro(n)) << n;
    for (const char* n : inseguros) EXPECT_FALSE(engine::NombreImagenSeguro(n)) << n;

    Archivo(Img(), "Flask.jpg", 1, 1);
    Archivo(Img(), "FLASK.JPG", 1, 1);
    Archivo(Img(), "Tube.PNG", 1, 1);
    fs::create_directories(Img() / "folder.png");
    const std::string img = Img().string();
    EXPECT_EQ(engine::BuscaEnCarpeta(img, "FLASK.JPG"), (Img() / "FLASK.JPG").string());
    EXPECT_EQ(engine::BuscaEnCarpeta(img, "flask.jpg"), (Img() / "FLASK.JPG").string())
        << "the smallest of several case-blind matches";
    EXPECT_EQ(engine::BuscaEnCarpeta(img, "TUBE.png"), (Img() / "Tube.PNG").string());
    EXPECT_EQ(engine::BuscaEnCarpeta(img, "FOLDER.PNG"), "") << "only files";
    EXPECT_EQ(engine::BuscaEnCarpeta(img, "TUBE.PN"), "");
    EXPECT_EQ(engine::BuscaEnCarpeta((raiz_ / "none").string(), "TUBE.PNG"), "");

    // img before temp; without a temp folder of its own, the program folder's temp.
    Archivo(Temp(), "tube.png", 1, 1);
    Archivo(Temp(), "Only.png", 1, 1);
    const std::string prog = (raiz_ / "prog").string();
    EXPECT_EQ(engine::BuscaImagen("TUBE.PNG", prog, Temp().string()), (Img() / "Tube.PNG").string());
    EXPECT_EQ(engine::BuscaImagen("ONLY.PNG", prog, Temp().string()), (Temp() / "Only.png").string());
    fs::create_directories(raiz_ / "prog" / "temp");
    Archivo(raiz_ / "prog" / "temp", "Own.png", 1, 1);
    EXPECT_EQ(engine::BuscaImagen("OWN.PNG", prog, ""), (raiz_ / "prog" / "temp" / "Own.png").string());
    EXPECT_EQ(engine::BuscaImagen("../TEMP/Only.png", prog, Temp().string()), "");
}

}  // namespace
