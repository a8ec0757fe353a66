#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/developer_listings.h"
#include "document/worksheet.h"
#include "generators/catalogue.h"

namespace {

std::string Campo(const std::string& s, size_t largo) {
    std::string r = s.substr(0, largo);
    r.resize(largo, ' ');
    return r;
}

// One store entry: the module tag, ":" and a 400-character record.
std::string Entrada(const std::string& tag, const std::string& tema, const std::string& tipo,
                    const std::string& asignatura, const std::string& nombreTema, const std::string& titulo,
                    char clase, const std::string& rutina, const std::string& max) {
    std::string r = tema + tipo + Campo(asignatura, 65) + Campo(nombreTema, 80) + Campo(titulo, 80) + clase + rutina +
                    max + Campo("Description of " + titulo, 160) + "\r\n";
    EXPECT_EQ(r.size(), 400u);
    return tag + ":" + r;
}

// A small catalogue in store order: out of code order, a repeated topic heading, and a
// second subject that differs only in letter case.
class Listados : public ::testing::Test {
protected:
    void SetUp() override {
        const std::vector<std::string> e = {
            Entrada("MODA", "750", "000", "Chemistry", "Inorganic", "", '5', "000", "000"),
            Entrada("MODA", "750", "010", "Chemistry", "Inorganic", "F: Elements", '2', "001", "026"),
            Entrada("MODB", "780", "000", "Chemistry", "Organic", "", '5', "000", "000"),
            Entrada("MODB", "780", "011", "Chemistry", "Organic", "N: Alkanes", '1', "002", "020"),
            Entrada("MODA", "750", "005", "Chemistry", "Inorganic", "F: Ions", '3', "003", "010"),
            Entrada("MODC", "100", "000", "chemistry", "Lab", "", '5', "000", "000"),
            Entrada("MODC", "100", "001", "chemistry", "Lab", "Safety", '4', "004", "001"),
            Entrada("MODA", "750", "000", "Chemistry", "Inorganic", "", '5', "000", "000"),
        };
        for (size_t i = 0; i < e.size(); ++i) generators::BUILT_CODE[i + 1] = e[i];
        generators::NumBUILT_CODE = static_cast<long>(e.size());
    }
    void TearDown() override {
        for (auto& s : generators::BUILT_CODE) s.clear();
        generators::NumBUILT_CODE = 0;  // the next reader collects the real catalogue
    }
    document::Documento d;
};

const std::string kCRLF = "\r\n";

TEST_F(Listados, SubjectList) {
    EXPECT_EQ(app::Asignaturas(), (std::vector<std::string>{"Chemistry", "chemistry"}));
    const std::string iguales(47, '=');
    EXPECT_EQ(app::ListadoAsignaturas("TESTID"), "LISTA DE ASIGNATURAS\r\n"
                                                 "APLICACI\xD3N.ID = TESTID\r\n" +
                                                     iguales + kCRLF + "Chemistry\r\nchemistry\r\n" + iguales + kCRLF +
                                                     "TOTAL =  2 ASIGNATURAS\r\n");
}

TEST_F(Listados, TreeOfOneSubjectCollectsBothLetterCases) {
    EXPECT_EQ(app::ArbolDeAsignatura("chemistry", d), 3);
    ASSERT_EQ(d.NumItemsArbol, 8);
    struct Item {
        int clase, nivel, indice, rutina, max;
        const char* nombre;
    } esperados[] = {
        {6, 0, 0, 0, 0, "chemistry"}, {5, 1, 100, 0, 0, "Lab"},      {4, 2, 1, 4, 1, "Safety"},
        {5, 1, 750, 0, 0, "Inorganic"}, {3, 2, 5, 3, 10, "F: Ions"}, {2, 2, 10, 1, 26, "F: Elements"},
        {5, 1, 780, 0, 0, "Organic"},  {1, 2, 11, 2, 20, "N: Alkanes"},
    };
    for (int j = 1; j <= 8; ++j) {
        const auto& it = d.Arbol[static_cast<size_t>(j)];
        const auto& e = esperados[j - 1];
        EXPECT_EQ(it.Clase, e.clase) << j;
        EXPECT_EQ(it.Nivel, e.nivel) << j;
        EXPECT_EQ(it.IndiceLista, e.indice) << j;
        EXPECT_EQ(it.Rutina, e.rutina) << j;
        EXPECT_EQ(it.MaxItems, e.max) << j;
        EXPECT_EQ(it.Nombre, e.nombre) << j;
        EXPECT_EQ(it.EsCarpeta, e.clase >= 5) << j;
    }
    EXPECT_TRUE(d.Arbol[1].Expandido);
    EXPECT_FALSE(d.Arbol[2].Expandido);
    EXPECT_EQ(d.Arbol[5].Descripcion, "Description of F: Ions");
    EXPECT_EQ(d.Arbol[5].Modulo, Campo("MODA", 80));
}

// The working list keeps its lines in text order without regard to case: records that
// differ only in the letter case of their subject are ordered by what follows it.
TEST_F(Listados, WorkingListIgnoresLetterCase) {
    const std::vector<std::string> e = {
        Entrada("MODP", "200", "000", "Physics", "Waves", "", '5', "000", "000"),
        Entrada("MODP", "200", "001", "physics", "Waves", "Alpha", '1', "001", "010"),
        Entrada("MODQ", "200", "001", "PHYSICS", "Waves", "Beta", '1', "002", "010"),
    };
    for (auto& s : generators::BUILT_CODE) s.clear();
    for (size_t i = 0; i < e.size(); ++i) generators::BUILT_CODE[i + 1] = e[i];
    generators::NumBUILT_CODE = static_cast<long>(e.size());
    EXPECT_EQ(app::ArbolDeAsignatura("Physics", d), 1);
    ASSERT_EQ(d.NumItemsArbol, 4);
    const char* nombres[] = {"Physics", "Waves", "Alpha", "Beta"};
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(d.Arbol[static_cast<size_t>(j)].Nombre, nombres[j - 1]) << j;
}

std::string SinCodigos(const std::string& s) {
    return kCRLF + s + kCRLF + "\r\n\r\nLab\r\n        Safety\r\n\r\n\r\nInorganic\r\n        F: Ions\r\n" +
           "        F: Elements\r\n\r\n\r\nOrganic\r\n        N: Alkanes\r\n\r\n" +
           "Temas en esta asignatura =  3\r\nSubtemas en esta asignatura =  4\r\n";
}

std::string ConCodigos(const std::string& s) {
    const std::string iguales(51, '='), guiones(50, '-');
    return kCRLF + iguales + kCRLF + kCRLF + s + kCRLF + kCRLF + iguales + kCRLF + "\r\n\r\n[100]  Lab\r\n\r\n" +
           "   [1]  Safety\r\n        MODC.bas    Tipo =  4 ( TEOR )    Rutina = 4\r\n\r\n" +
           "\r\n\r\n[750]  Inorganic\r\n\r\n" +
           "   [5]  F: Ions\r\n        MODA.bas    Tipo =  3 ( PROB )    Rutina = 3\r\n\r\n" +
           "   [10]  F: Elements\r\n        MODA.bas    Tipo =  2 ( EJER )    Rutina = 1\r\n\r\n" +
           "\r\n\r\n[780]  Organic\r\n\r\n" +
           "   [11]  N: Alkanes\r\n        MODB.bas    Tipo =  1 ( CUES )    Rutina = 2\r\n\r\n" + kCRLF + guiones +
           kCRLF + "Temas en esta asignatura =  3\r\nSubtemas en esta asignatura =  4\r\n" + guiones + kCRLF + kCRLF;
}

TEST_F(Listados, TopicListings) {
    EXPECT_EQ(app::ListadoTemasSinCodigos(d), SinCodigos("Chemistry") + SinCodigos("chemistry"));
    // The tree of the last subject stays.
    EXPECT_EQ(d.Arbol[1].Nombre, "chemistry");
    const std::string asteriscos(53, '*');
    EXPECT_EQ(app::ListadoTemasConCodigos(d), ConCodigos("Chemistry") + ConCodigos("chemistry") + asteriscos + kCRLF +
                                                  "TOTAL asignaturas =  2\r\n"
                                                  "TOTAL Temas de TODAS las asignaturas =  6\r\n"
                                                  "TOTAL Subtemas en TODAS las asignaturas =  8\r\n" +
                                                  asteriscos + kCRLF);
}

TEST(ListadoIdentidad, Text) {
    app::DatosAplicacion a{"PMIRT17", "chemsheets", "Pandrile MIRT", "/opt/chemsheets"};
    EXPECT_EQ(app::ListadoIdentidad(a), "IDPROD = PMIRT17\r\n"
                                        "APP.EXEname = chemsheets <-- chemsheets.vbp\r\n"
                                        "APP.title = Pandrile MIRT\r\n"
                                        "APP.path = /opt/chemsheets\r\n");
}

struct Portapapeles : platform::Clipboard {
    std::string guardado;
    bool pierde = false;  // a clipboard that keeps nothing
    std::string text() const override { return guardado; }
    void setText(const std::string& t) override { guardado = pierde ? "" : t; }
    void clear() override { guardado.clear(); }
};
struct Mensajes : platform::MessageBoxes {
    std::vector<std::string> textos;
    platform::Answer show(const std::string& t, const std::string& ti, platform::Icon i, platform::Buttons b,
                          bool) override {
        EXPECT_EQ(ti, "");
        EXPECT_EQ(i, platform::Icon::None);
        EXPECT_EQ(b, platform::Buttons::Ok);
        textos.push_back(t);
        return platform::Answer::Ok;
    }
};

TEST_F(Listados, MenuItemsFillTheClipboardAndConfirm) {
    struct Caso {
        void (*accion)(platform::Clipboard&, platform::MessageBoxes&);
        bool pierde;
        const char* mensaje;
    } casos[] = {
        {app::mnu_PROGRAMADOR_LISTAASIG_Click, false, "Lista de asignaturas copiadas al portapapeles"},
        {app::mnu_PROGRAMADOR_LISTAT_S_SIM_Click, false, "Listado de TEMAS (SIN NUMEROS ID) copiados al portapapeles"},
        {app::mnu_PROGRAMADOR_LISTAT_S_SIM_Click, true, "El portapapeles no copia el texto"},
        {app::mnu_PROGRAMADOR_LISTATEMASUB_Click, false, "Listado de TEMAS copiados al portapapeles"},
        {app::mnu_PROGRAMADOR_LISTATEMASUB_Click, true, "El portapapeles no copia el texto"},
    };
    for (const auto& c : casos) {
        Portapapeles pp;
        pp.pierde = c.pierde;
        Mensajes m;
        c.accion(pp, m);
        EXPECT_EQ(m.textos, std::vector<std::string>{c.mensaje});
        if (!c.pierde) {
            EXPECT_EQ(pp.guardado.substr(0, 2), c.accion == app::mnu_PROGRAMADOR_LISTAASIG_Click ? "LI" : "\r\n");
        }
    }
    Portapapeles pp;
    Mensajes m;
    app::DatosAplicacion a{"X1", "prog", "Title", "/p"};
    app::mnu_PROGRAMADOR_VERIDPROD_Click(pp, m, a);
    EXPECT_EQ(pp.guardado, app::ListadoIdentidad(a));
    EXPECT_EQ(m.textos, std::vector<std::string>{app::ListadoIdentidad(a) + "<Datos copiados al portapapeles>"});
}

}  // namespace
