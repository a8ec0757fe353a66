// A worksheet paginated and drawn on the Qt surfaces: the breaks must not depend on the
// zoom, and every page shown or printed must hold all of its pieces.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "document/worksheet.h"
#include "engine/engine.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_test_app.h"

using platform::qt::PageSizeForZoom;
using platform::qt::ScreenSurface;

namespace {

void Hoja(document::Documento& d, int n, int posSol) {
    auto& c = d.Coleccion;
    c = {};
    c.NumProblemas = n;
    c.ProIni = 1;
    c.ProSuf = ")";
    c.ColResPro = 0x80C0FF;
    c.PosSol = posSol;
    c.PosNumPag = 11;
    c.PagIni = 1;
    c.Titulo = "Nomenclature \x96 oxides and acids";
    const char* palabras[] = {"sulfuric", "acid", "H_2SO_4", "sodium", "hydroxide", "NaOH", "iron(III)", "oxide",
                              "Fe_2O_3", "nitrate", "NO_3^-", "&+Iperoxide&-I"};
    for (int i = 1; i <= n; ++i) {
        auto& p = d.Problemas[i];
        p = {};
        p.Modulo = "SUDE_CHEM_FIN";
        std::string e = "Write the formula or the name of:&LF";
        for (int w = 0; w < 6 + (i * 7) % 40; ++w) e += std::string(palabras[(i + w) % 12]) + " ";
        // Rings and fractions carry the engine's smallest lengths, which must scale too.
        if (i % 3 == 0) e += "c = #COC(n#N)(V#COC) ";
        if (i % 5 == 0) e += "#A6V(DSDSDS#R1(OH#R1)#A6V) ";
        if (i % 9 == 0) e += "&LF&LF&LF";
        p.Enunciado = e + "&LF";
        p.Solucion = "Na_2SO_4, " + std::string(palabras[i % 12]) + "&LF";
    }
}

struct Paginado {
    std::vector<int> paginas;
    int npaginas = 0;
};

class PaginasQt : public ::testing::Test {
protected:
    void SetUp() override {
        qt_test::EnsureApp();
        engine::InicializaSimbolosNumero();
        engine::InicializaSimbolos();
        engine::Motor().NumImpresoras = 1;
    }
    void TearDown() override {
        engine::Motor().PaginaPantalla = nullptr;
        engine::Motor().Impresora = nullptr;
        engine::Motor().Zoom = 1.0;
    }

    // Paginates at a zoom (on the page picture itself, or on a zoom-1 layout page), then
    // shows every page and checks it holds exactly its pieces.
    Paginado Pagina(double zoom, bool maqueta, int problemas, int posSol) {
        ScreenSurface pantalla(PageSizeForZoom(zoom));
        ScreenSurface capa(PageSizeForZoom(1.0));
        document::Documento d;
        d.Pantalla = &pantalla;
        d.Maqueta = maqueta ? &capa : nullptr;
        d.Zoom = zoom;
        Hoja(d, problemas, posSol);
        EXPECT_TRUE(d.ComponerColeccion(1));
        Paginado r;
        r.npaginas = d.NPaginas;
        for (int k = 1; k <= d.NumBloques; ++k) r.paginas.push_back(d.Bloques[k].Pagina);
        auto& m = engine::Motor();
        for (int p = 1; p <= d.NPaginas; ++p) {
            d.PaginaActual = static_cast<std::int16_t>(p);
            d.MostrarPagina();
            std::vector<long> esperadas;
            for (int k = 1; k <= d.NumBloques; ++k)
                if (d.Bloques[k].Pagina == p) esperadas.push_back(k);
            EXPECT_FALSE(m.PaginaDesbordada) << "zoom " << zoom << " page " << p;
            EXPECT_EQ(std::vector<long>(m.MarcaBloque.begin(), m.MarcaBloque.begin() + m.NumMarcas), esperadas)
                << "zoom " << zoom << " page " << p;
        }
        return r;
    }
};

TEST_F(PaginasQt, BreaksAreTheSameAtEveryZoom) {
    const Paginado base = Pagina(1.0, false, 60, 1);
    ASSERT_GT(base.npaginas, 2);
    for (double zoom : {0.5, 0.75, 1.5, 2.0}) {
        const Paginado r = Pagina(zoom, false, 60, 1);
        EXPECT_EQ(r.paginas, base.paginas) << zoom;
        EXPECT_EQ(r.npaginas, base.npaginas) << zoom;
        EXPECT_EQ(Pagina(zoom, true, 60, 1).paginas, base.paginas) << zoom;
    }
}

TEST_F(PaginasQt, FiveHundredProblemsWithAnswersOnTheirOwnPages) {
    const Paginado r = Pagina(1.0, false, 500, 3);
    ASSERT_EQ(r.paginas.size(), 1000u);
    for (size_t k = 0; k < r.paginas.size(); ++k) {
        ASSERT_GE(r.paginas[k], 1) << k + 1;
        ASSERT_LE(r.paginas[k], r.npaginas) << k + 1;
    }
    EXPECT_LT(r.paginas[499], r.paginas[500]);  // answers start a fresh page
    EXPECT_EQ(r.paginas[999], r.npaginas);
}

// With the real engine: a title taller than the page and a piece taller than the page
// still give every piece a page of its own, cut at the bottom.
TEST_F(PaginasQt, OversizedTitleAndPieceStillPlaceEveryPiece) {
    ScreenSurface pantalla(PageSizeForZoom(1.0));
    std::string largo;
    for (int i = 0; i < 80; ++i) largo += "line " + std::to_string(i) + "&LF";
    struct Caso {
        const char* nombre;
        bool tituloLargo;
        int piezaLarga;
        std::vector<int> paginas;
    } casos[] = {
        {"title", true, 0, {1, 2, 3, 4}},
        {"piece", false, 2, {1, 2, 3, 3}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        document::Documento d;
        d.Pantalla = &pantalla;
        Hoja(d, 4, 0);
        for (int i = 1; i <= 4; ++i) d.Problemas[i].Enunciado = "Short statement " + std::to_string(i) + "&LF";
        if (c.tituloLargo) d.Coleccion.Titulo = "Title&LF" + largo;
        if (c.piezaLarga) d.Problemas[c.piezaLarga].Enunciado = largo;
        ASSERT_TRUE(d.ComponerColeccion(1));
        std::vector<int> paginas;
        for (int k = 1; k <= d.NumBloques; ++k) paginas.push_back(d.Bloques[k].Pagina);
        EXPECT_EQ(paginas, c.paginas);
        EXPECT_EQ(d.NPaginas, c.paginas.back());
    }
}

TEST_F(PaginasQt, PrintedPagesAreTheShownPages) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("sheet.pdf"));
    platform::qt::PrinterSurface impresora(printer);
    ScreenSurface pantalla(PageSizeForZoom(1.0));
    document::Documento d;
    d.Pantalla = &pantalla;
    d.Impresora = &impresora;
    d.NuevaPaginaImpresora = [&] { impresora.newPage(); };
    Hoja(d, 40, 2);
    ASSERT_TRUE(d.ComponerColeccion(1));
    ASSERT_GT(d.NPaginas, 1);
    auto& m = engine::Motor();
    d.EmpiezaImpresion();
    for (int p = 1; p <= d.NPaginas; ++p) {
        d.PaginaActual = static_cast<std::int16_t>(p);
        d.MostrarPagina();
        d.ImprimirPagina(p);
        EXPECT_FALSE(m.PaginaDesbordada) << "page " << p;
        long piezas = 0;
        for (int k = 1; k <= d.NumBloques; ++k) piezas += d.Bloques[k].Pagina == p;
        EXPECT_EQ(m.NumMarcas, piezas) << "page " << p;
    }
    EXPECT_EQ(impresora.finish(), d.NPaginas);
}

}  // namespace
