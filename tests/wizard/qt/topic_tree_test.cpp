#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "wizard/topic_tree.h"
#include "wizard_fixtures.h"

namespace {

using wizard_test::CatalogoDePrueba;
using wizard_test::Entrada;
using wizard_test::Registro;

Registro Tema(const char* tema, const char* asig, const char* nombre) {
    Registro r;
    r.tema = tema;
    r.asignatura = asig;
    r.nombreTema = nombre;
    return r;
}

using wizard_test::Tipo;

// Two modules share the topic "Acids"; a lower-case spelling of the subject brings a
// topic of its own; Physics is another subject. Entries are out of code order.
std::vector<std::string> Catalogo() {
    return {
        Entrada("MOD_A", Tipo("010", "020", "Chemistry", "Acids", "Name acids", 2, 5, 20, "&DPHarder and harder")),
        Entrada("MOD_A", Tema("010", "Chemistry", "Acids")),
        Entrada("MOD_A", Tipo("010", "010", "Chemistry", "Acids", "Acid questions", 1, 3, 12, "  Some questions  ")),
        Entrada("MOD_A", Tema("020", "Chemistry", "Bases")),
        Entrada("MOD_A", Tipo("020", "010", "Chemistry", "Bases", "Base problems", 3, 7, 0)),
        Entrada("PHYS", Tema("001", "Physics", "Motion")),
        Entrada("PHYS", Tipo("001", "010", "Physics", "Motion", "Speed", 2, 1, 10)),
        Entrada("MOD_B", Tema("010", "Chemistry", "Acids")),
        Entrada("MOD_B", Tipo("010", "030", "Chemistry", "Acids", "Acid theory", 4, 1, 0)),
        Entrada("MOD_B", Tema("030", "chemistry", "Salts")),
    };
}

struct Nodo {
    int nivel, clase;
    const char* nombre;
    bool carpeta;
};

void CompruebaArbol(const document::Documento& d, const std::vector<Nodo>& esperado) {
    ASSERT_EQ(d.NumItemsArbol, static_cast<int>(esperado.size()));
    for (size_t i = 0; i < esperado.size(); ++i) {
        const auto& n = d.Arbol[i + 1];
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(n.Nivel, esperado[i].nivel);
        EXPECT_EQ(n.Clase, esperado[i].clase);
        EXPECT_EQ(n.Nombre, esperado[i].nombre);
        EXPECT_EQ(n.EsCarpeta, esperado[i].carpeta);
        EXPECT_FALSE(n.Marcado);
        EXPECT_EQ(n.Cantidad, 0);
    }
}

TEST(TopicTree, BuildsTopicsAndTypesOfTheSubjectInCodeOrder) {
    CatalogoDePrueba cat(Catalogo());
    document::Documento d;
    wizard::ConstruyeArbol(d, "Chemistry", {false, true, true, true, true});
    CompruebaArbol(d, {{0, 6, "Chemistry", true},
                       {1, 5, "Acids", true},
                       {2, 1, "Acid questions", false},
                       {2, 2, "Name acids", false},
                       {2, 4, "Acid theory", false},
                       {1, 5, "Bases", true},
                       {2, 3, "Base problems", false},
                       {1, 5, "Salts", true}});
    EXPECT_TRUE(d.Arbol[1].Expandido);
    EXPECT_FALSE(d.Arbol[2].Expandido);

    const auto& q = d.Arbol[3];
    EXPECT_EQ(q.Rutina, 3);
    EXPECT_EQ(q.MaxItems, 12);
    EXPECT_EQ(q.Descripcion, "Some questions");
    EXPECT_EQ(q.Modulo, std::string("MOD_A") + std::string(75, ' '));
    EXPECT_EQ(q.IndiceLista, 2);  // after the two headings of "Acids"
    EXPECT_EQ(d.Arbol[4].Descripcion, "&DPHarder and harder");
    EXPECT_EQ(d.Arbol[4].MaxItems, 20);
    EXPECT_EQ(d.Arbol[5].Modulo.substr(0, 6), "MOD_B ");
    EXPECT_EQ(d.Arbol[7].Rutina, 7);
}

TEST(TopicTree, DocumentTypesFilterTypesButKeepTheirTopics) {
    CatalogoDePrueba cat(Catalogo());
    document::Documento d;
    // Marks and amounts of an earlier build do not survive a rebuild.
    wizard::ConstruyeArbol(d, "Chemistry", {false, true, true, true, false});
    d.Arbol[3].Marcado = true;
    d.Arbol[3].Cantidad = 9;
    wizard::ConstruyeArbol(d, "CHEMISTRY", {false, true, true, false, false});
    CompruebaArbol(d, {{0, 6, "CHEMISTRY", true},
                       {1, 5, "Acids", true},
                       {2, 1, "Acid questions", false},
                       {2, 2, "Name acids", false},
                       {1, 5, "Bases", true},
                       {1, 5, "Salts", true}});

    wizard::ConstruyeArbol(d, "", {false, true, true, true, false});
    CompruebaArbol(d, {{0, 6, "", true}});
}

TEST(TopicTree, TreeStopsAtItsLastNode) {
    std::vector<std::string> entradas{Entrada("M", Tema("001", "Big", "Only topic"))};
    for (int i = 1; i <= 300; ++i)
        entradas.push_back(Entrada("M", Tipo("001", wizard_test::Num3(i).c_str(), "Big", "Only topic",
                                             ("Type " + std::to_string(i)).c_str(), 2, i % 900, 5)));
    CatalogoDePrueba cat(entradas);
    document::Documento d;
    wizard::ConstruyeArbol(d, "Big", {false, true, true, true, true});
    EXPECT_EQ(d.NumItemsArbol, document::MaxItemsArbol);
    EXPECT_EQ(d.Arbol[document::MaxItemsArbol].Nombre, "Type 254");
}

TEST(TopicTree, SubjectsAreDistinctSortedAndAtMostFifteen) {
    {
        CatalogoDePrueba cat(Catalogo());
        EXPECT_EQ(wizard::ListaAsignaturas(), (std::vector<std::string>{"Chemistry", "chemistry", "Physics"}));
    }
    std::vector<std::string> entradas;
    for (char c = 'T'; c >= 'A'; --c) entradas.push_back(Entrada("M", Tema("001", std::string(1, c).c_str(), "x")));
    CatalogoDePrueba cat(entradas);
    auto lista = wizard::ListaAsignaturas();
    ASSERT_EQ(lista.size(), 15u);
    // The first fifteen met (T down to F), then sorted.
    EXPECT_EQ(lista.front(), "F");
    EXPECT_EQ(lista.back(), "T");
}

TEST(TopicTree, DocumentTypeCode) {
    EXPECT_EQ(wizard::CodigoTipos({false, true, true, true, false}), 111);
    EXPECT_EQ(wizard::CodigoTipos({false, false, true, false, true}), 1010);
    EXPECT_EQ(wizard::CodigoTipos({false, false, false, false, false}), 0);
}

// Root "Chem"; topic T1 with a Questions, an Exercises and a Theory type; topic T2
// with a Questions and a Problems type.
void ArbolDeTitulos(document::Documento& d) {
    auto nodo = [&](int i, int nivel, int clase, const char* nombre) {
        auto& n = d.Arbol[i];
        n = {};
        n.Nivel = static_cast<std::int16_t>(nivel);
        n.Clase = static_cast<std::int16_t>(clase);
        n.Nombre = nombre;
        n.EsCarpeta = clase >= 5;
        n.Expandido = true;
    };
    nodo(1, 0, 6, "Chem");
    nodo(2, 1, 5, "T1");
    nodo(3, 2, 1, "q1");
    nodo(4, 2, 2, "e1");
    nodo(5, 2, 4, "t1");
    nodo(6, 1, 5, "T2");
    nodo(7, 2, 1, "q2");
    nodo(8, 2, 3, "p2");
    d.NumItemsArbol = 8;
}

TEST(TopicTree, DefaultTitleFromTheCheckedTypes) {
    struct Caso {
        std::set<int> marcados;
        const char* titulo;
    } casos[] = {
        {{3}, "Questions of T1"},
        {{4}, "Exercises of T1"},
        {{3, 4}, "Problems of T1"},
        {{3, 7}, "Questions of Chem"},
        {{3, 5}, "Theory of T1"},
        {{5, 7}, "Problems of Chem"},
        {{8}, "Problems of T2"},
        {{}, " of "},
    };
    for (const auto& c : casos) {
        document::Documento d;
        ArbolDeTitulos(d);
        for (int i : c.marcados) {
            d.Arbol[i].Marcado = true;
            d.Arbol[i].Cantidad = 1;
        }
        EXPECT_EQ(wizard::GetDefaultTitle(d), c.titulo) << c.titulo;
    }
}

TEST(TopicTree, TotalCountsOnlyCheckedTypes) {
    document::Documento d;
        ArbolDeTitulos(d);
    d.Arbol[3].Marcado = true;
    d.Arbol[3].Cantidad = 99;
    d.Arbol[4].Cantidad = 50;  // amount kept, but not checked
    d.Arbol[7].Marcado = true;
    d.Arbol[7].Cantidad = 7;
    EXPECT_EQ(wizard::SumaCantidades(d), 106);
    for (int i = 3; i <= 8; ++i) {
        d.Arbol[i].Marcado = true;
        d.Arbol[i].Cantidad = 32767;
    }
    EXPECT_EQ(wizard::SumaCantidades(d), 7 * 32767 - 32767);  // no 16-bit wrap
}

TEST(TopicTree, CollapsedFoldersHideTheirRows) {
    document::Documento d;
        ArbolDeTitulos(d);
    EXPECT_EQ(wizard::NodosVisibles(d), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    d.Arbol[2].Expandido = false;
    EXPECT_EQ(wizard::NodosVisibles(d), (std::vector<int>{1, 2, 6, 7, 8}));
    d.Arbol[6].Expandido = false;
    EXPECT_EQ(wizard::NodosVisibles(d), (std::vector<int>{1, 2, 6}));
    d.Arbol[1].Expandido = false;
    EXPECT_EQ(wizard::NodosVisibles(d), (std::vector<int>{1}));
}

}  // namespace
