#include <gtest/gtest.h>

#include "doc_fixtures.h"
#include "engine/motor.h"
#include "support/fake_surface.h"

namespace {

using doc_test::PaginaDeFilas;
using doc_test::VistaGrabadora;

struct Hoja {
    VistaGrabadora vista;
    testing_support::FakeSurface pantalla;
    PaginaDeFilas filas;
    document::Documento d{&vista};
    std::vector<std::string>* textos = nullptr;

    explicit Hoja(int filasPorPagina) {
        d.Pantalla = &pantalla;
        d.ComponePagina = [this](const std::string& t, double& s, platform::Surface& sup) { filas(t, s, sup); };
        filas.filas = filasPorPagina;
    }
};

// Every piece sits on exactly one page, pages follow the piece order and none is empty.
void CompruebaPaginas(const document::Documento& d) {
    std::vector<int> porPagina(static_cast<size_t>(d.NPaginas) + 1, 0);
    int anterior = 1;
    for (int k = 1; k <= d.NumBloques; ++k) {
        const int p = d.Bloques[k].Pagina;
        ASSERT_GE(p, 1) << "piece " << k;
        ASSERT_LE(p, d.NPaginas) << "piece " << k;
        ASSERT_GE(p, anterior) << "piece " << k;
        anterior = p;
        ++porPagina[static_cast<size_t>(p)];
    }
    for (int p = 1; p <= d.NPaginas && d.NumBloques > 0; ++p) EXPECT_GT(porPagina[static_cast<size_t>(p)], 0) << p;
}

struct CasoPaginas {
    const char* nombre;
    int filas;
    int problemas;
    int posSol;
    std::string titulo;
    int piezaAlta;  // problem whose statement is 30 lines (0 = none)
    int paginas;
    std::vector<std::pair<int, int>> piezaEnPagina;
};

class Paginacion : public ::testing::TestWithParam<CasoPaginas> {};

TEST_P(Paginacion, EveryPieceLandsOnOnePage) {
    const auto& c = GetParam();
    Hoja h(c.filas);
    doc_test::LlenaProblemas(h.d, c.problemas);
    h.d.Coleccion.PosSol = c.posSol;
    h.d.Coleccion.Titulo = c.titulo;
    if (c.piezaAlta) {
        std::string alto;
        for (int i = 0; i < 30; ++i) alto += "line&LF";
        h.d.Problemas[c.piezaAlta].Enunciado = alto;
    }
    ASSERT_TRUE(h.d.ComponerColeccion(1));
    CompruebaPaginas(h.d);
    EXPECT_EQ(h.d.NPaginas, c.paginas);
    for (auto [pieza, pagina] : c.piezaEnPagina) EXPECT_EQ(h.d.Bloques[pieza].Pagina, pagina) << "piece " << pieza;
    EXPECT_EQ(h.d.PaginaActual, 1);
    EXPECT_FALSE(h.d.Ocupado);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Paginacion,
    ::testing::Values(
        CasoPaginas{"sixty_lines", 25, 60, 0, "", 0, 3, {{25, 1}, {26, 2}, {50, 2}, {51, 3}, {60, 3}}},
        // 49 pieces fit the first trial: the page goes on filling.
        CasoPaginas{"full_window_fits", 61, 60, 0, "", 0, 1, {{50, 1}, {60, 1}}},
        CasoPaginas{"piece_taller_than_page", 25, 10, 0, "", 5, 3, {{4, 1}, {5, 2}, {6, 3}, {10, 3}}},
        // The title alone overflows the page: each piece still gets a page.
        CasoPaginas{"title_fills_page", 25, 3, 0, std::string(3000, 'T'), 0, 3, {{1, 1}, {2, 2}, {3, 3}}},
        CasoPaginas{"short_title", 25, 30, 0, "Title", 0, 2, {{23, 1}, {24, 2}}},
        CasoPaginas{"answers_gathered_500", 25, 500, 2, "", 0, 41,
                    {{500, 20}, {501, 21}, {524, 21}, {525, 22}, {999, 40}, {1000, 41}}},
        CasoPaginas{"answers_separate_page", 25, 3, 3, "", 0, 2, {{3, 1}, {4, 2}, {6, 2}}},
        CasoPaginas{"answers_split_500", 25, 500, 3, "", 0, 41, {{500, 20}, {501, 21}, {1000, 41}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// More pieces than pages: the last page takes the rest instead of losing them.
TEST(Paginacion, PageLimitKeepsEveryPiece) {
    Hoja h(5);
    doc_test::LlenaProblemas(h.d, 500);
    h.d.Coleccion.PosSol = 1;
    for (int i = 1; i <= 500; ++i) h.d.Problemas[i].Enunciado = std::string(600, 'x');  // answer split off
    h.d.ComponerColeccion(1);
    ASSERT_EQ(h.d.NumBloques, 1000);
    CompruebaPaginas(h.d);
    EXPECT_EQ(h.d.NPaginas, 500);
    EXPECT_EQ(h.d.Bloques[1000].Pagina, 500);
}

TEST(Paginacion, NoPiecesGivesOnePage) {
    Hoja h(25);
    h.d.Coleccion.NumProblemas = 0;
    h.d.ComponerColeccion(0);
    EXPECT_EQ(h.d.NumBloques, 0);
    EXPECT_EQ(h.d.NPaginas, 1);
    EXPECT_EQ(h.d.PaginaActual, 1);
}

TEST(Paginacion, PageNumberRoomAndTitleFontInTrials) {
    for (int pos : {0, 1, 11}) {
        Hoja h(25);
        doc_test::LlenaProblemas(h.d, 3);
        h.d.Coleccion.PosNumPag = pos;
        h.d.Coleccion.Titulo = "Oxides";
        h.d.ComponerColeccion(1);
        ASSERT_GE(h.filas.textos.size(), 2u);
        const std::string& trial = h.filas.textos.front();
        const std::string titulo = "&+B&FN=Arial:Oxides&FN=Times New Roman:&-B&LF&LF";
        EXPECT_EQ(trial.rfind(pos == 1 ? " &LF" + titulo : titulo, 0), 0u) << pos;
        // The room for a bottom number is a blank last line; no empty line ends a page.
        EXPECT_EQ(trial.substr(trial.size() - 4), pos == 11 ? "&LF " : "nt 3") << pos;
        // The drawn page carries the same title block.
        EXPECT_NE(h.filas.textos.back().find(titulo), std::string::npos);
    }
}

TEST(Paginacion, PageOfProblemAndCurrentPageStayInRange) {
    Hoja h(25);
    doc_test::LlenaProblemas(h.d, 500);
    h.d.Coleccion.PosSol = 2;
    h.d.ComponerColeccion(500);
    EXPECT_EQ(h.d.PaginaActual, 20);  // the problem's own piece, not its answer
    EXPECT_EQ(h.d.PaginaDeProblema(-500), 20);
    h.d.PaginaActual = 41;
    h.d.Coleccion.NumProblemas = 3;
    h.d.ComponerColeccion(0);
    EXPECT_EQ(h.d.NPaginas, 1);
    EXPECT_EQ(h.d.PaginaActual, 1);
    h.d.PaginaActual = 0;
    h.d.MostrarPagina();
    EXPECT_EQ(h.d.PaginaActual, 1);
    EXPECT_EQ(h.vista.etiquetas.back(), "Pag. 1/1");
}

TEST(Paginacion, MarksOfTheDrawnPageNameTheirPieces) {
    Hoja h(25);
    doc_test::LlenaProblemas(h.d, 500);
    h.d.Coleccion.PosSol = 2;
    h.d.ComponerColeccion(0);
    h.d.PaginaActual = 41;
    h.d.MostrarPagina();
    auto& m = engine::Motor();
    ASSERT_EQ(m.NumMarcas, 1);
    EXPECT_EQ(m.MarcaBloque[0], 1000);
    h.d.PaginaActual = 40;
    h.d.MostrarPagina();
    ASSERT_EQ(m.NumMarcas, 25);
    EXPECT_EQ(m.MarcaBloque[0], 975);
    EXPECT_EQ(m.MarcaBloque[24], 999);
}

// Re-entry: a composition started from inside a running one does nothing.
TEST(Paginacion, BusyWorksheetRefusesSecondComposition) {
    Hoja h(25);
    doc_test::LlenaProblemas(h.d, 5);
    int intentos = 0, aceptados = 0;
    engine::Motor().DejarEventos = [&] {
        ++intentos;
        if (h.d.ComponerColeccion(1)) ++aceptados;
        h.d.MostrarPagina();
    };
    EXPECT_TRUE(h.d.ComponerColeccion(1));
    engine::Motor().DejarEventos = nullptr;
    EXPECT_GT(intentos, 0);
    EXPECT_EQ(aceptados, 0);
    CompruebaPaginas(h.d);
}

struct CasoNumero {
    int pos, pagIni, pagina;
    std::string texto;
    enum { Izq, Centro, Der } x;
    bool abajo;
};

TEST(PaginaDibujada, PageNumberPlacement) {
    const CasoNumero casos[] = {
        {11, 1, 3, "3", CasoNumero::Centro, true}, {4, 10, 1, "10", CasoNumero::Izq, false},
        {4, 10, 2, "11", CasoNumero::Der, false},  {5, 1, 1, "1", CasoNumero::Izq, false},
        {5, 1, 2, "2", CasoNumero::Der, false},    {9, -2, 1, "-2", CasoNumero::Der, true},
    };
    for (const auto& c : casos) {
        Hoja h(3);
        doc_test::LlenaProblemas(h.d, 12);
        h.d.Coleccion.PosNumPag = c.pos;
        h.d.Coleccion.PagIni = c.pagIni;
        h.d.ComponerColeccion(0);
        ASSERT_GE(h.d.NPaginas, c.pagina);
        h.d.PaginaActual = static_cast<std::int16_t>(c.pagina);
        h.pantalla.limpia();
        h.d.MostrarPagina();
        const testing_support::Llamada* num = nullptr;
        for (const auto& l : h.pantalla.llamadas)
            if (l.tipo == testing_support::Llamada::Texto) num = &l;
        ASSERT_NE(num, nullptr);
        EXPECT_EQ(num->texto, c.texto);
        const auto& m = engine::Motor();
        const double w = h.pantalla.textWidth(c.texto), W = h.pantalla.width();
        const double x = c.x == CasoNumero::Izq ? m.MargenIzq
                         : c.x == CasoNumero::Der ? W - m.MargenDer - w
                                                  : (W - m.MargenDer - m.MargenIzq) / 2 + m.MargenIzq - w / 2;
        EXPECT_NEAR(num->x, x, 1e-6) << c.pos << " page " << c.pagina;
        const double y = c.abajo ? h.pantalla.height() - m.MargenInf - h.pantalla.textHeight(c.texto) : m.MargenSup;
        EXPECT_NEAR(num->y, y, 1e-6);
        EXPECT_EQ(num->color, platform::Rgb(128, 128, 128));
        EXPECT_EQ(h.filas.textos.back().rfind(" &LF", 0) == 0, !c.abajo);
    }
}

TEST(PaginaDibujada, TitleRuleAndBlankLineForTopNumbers) {
    struct Caso {
        const char* titulo;
        int pos;
        double desde, hasta;  // rule below the top margin, in units of h (0: no rule)
        const char* comienzo;
    } casos[] = {
        {"Acids", 0, 1.0, 1.3, "&+B&FN=Arial:Acids&FN=Times New Roman:&-B&LF&LF#MARK=001"},
        {"Acids", 11, 1.0, 1.3, "&+B&FN=Arial:Acids&FN=Times New Roman:&-B&LF&LF#MARK=001"},
        {"Acids", 3, 2.2, 2.5, " &LF&+B&FN=Arial:Acids&FN=Times New Roman:&-B&LF&LF#MARK=001"},
        {"", 3, 0, 0, " &LF#MARK=001"},
        {"", 0, 0, 0, "#MARK=001"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.pos) + c.titulo);
        Hoja h(25);
        h.d.Zoom = 2.0;
        doc_test::LlenaProblemas(h.d, 2);
        h.d.Coleccion.Titulo = c.titulo;
        h.d.Coleccion.PosNumPag = c.pos;
        h.d.ComponerColeccion(1);
        EXPECT_EQ(h.filas.textos.back().rfind(c.comienzo, 0), 0u) << h.filas.textos.back();
        std::vector<testing_support::Llamada> reglas;
        for (const auto& l : h.pantalla.llamadas)
            if (l.tipo == testing_support::Llamada::CajaLlena && l.color == platform::Rgb(160, 160, 160))
                reglas.push_back(l);
        if (c.desde == 0) {
            EXPECT_TRUE(reglas.empty());
            continue;
        }
        ASSERT_EQ(reglas.size(), 1u);
        const double margen = 16 / 25.4 * 1440 * 2.0;
        h.pantalla.setFontSize(24);
        const double hh = h.pantalla.textHeight("HH");
        EXPECT_NEAR(reglas[0].x, margen, 1e-6);
        EXPECT_NEAR(reglas[0].x2, h.pantalla.width() - margen, 1e-6);
        EXPECT_NEAR(reglas[0].y, margen + c.desde * hh, 1e-6);
        EXPECT_NEAR(reglas[0].y2, margen + c.hasta * hh, 1e-6);
    }
}

TEST(PaginaImpresa, PageBreakOnlyBetweenPrintedPages) {
    Hoja h(3);
    testing_support::FakeSurface impresora(11906, 16838, true);
    doc_test::LlenaProblemas(h.d, 7);
    h.d.Coleccion.PagIni = 5;
    h.d.Coleccion.PosNumPag = 9;
    h.d.ComponerColeccion(0);
    ASSERT_EQ(h.d.NPaginas, 3);
    h.d.Impresora = &impresora;
    int saltos = 0;
    h.d.NuevaPaginaImpresora = [&] { ++saltos; };
    h.d.EmpiezaImpresion();
    for (int p = 1; p <= h.d.NPaginas; ++p) h.d.ImprimirPagina(p);
    EXPECT_EQ(saltos, 2);
    std::vector<std::string> numeros;
    for (const auto& l : impresora.llamadas)
        if (l.tipo == testing_support::Llamada::Texto) numeros.push_back(l.texto);
    EXPECT_EQ(numeros, (std::vector<std::string>{"5", "6", "7"}));
    // A page with nothing on it adds no sheet.
    h.d.Coleccion.PosNumPag = 0;
    h.d.ImprimirPagina(9);
    EXPECT_EQ(saltos, 2);
}

}  // namespace
