// Remembered wizard settings through a recording settings store, and the wizard's
// English texts.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>
#include <vector>

#include "app/qt/dialog_test_app.h"
#include "platform/qt/qt_fonts.h"
#include "wizard/settings_editors.h"
#include "wizard/wizard_settings.h"
#include "wizard/wizard_texts.h"

namespace {

// Keys compared without regard to case, as the real store does; every write recorded.
class FakeStore : public platform::SettingsStore {
public:
    std::string get(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& defecto) const override {
        auto it = valores.find(Clave(app, section, key));
        return it == valores.end() ? defecto : it->second;
    }
    void set(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) override {
        valores[Clave(app, section, key)] = value;
        escritas.push_back({section, key, value});
    }
    void remove(const std::string& app, const std::string& section, const std::string& key) override {
        valores.erase(Clave(app, section, key));
    }
    static std::tuple<std::string, std::string, std::string> Clave(std::string a, std::string s, std::string k) {
        for (std::string* t : {&a, &s, &k})
            std::transform(t->begin(), t->end(), t->begin(), [](unsigned char c) { return std::tolower(c); });
        return {a, s, k};
    }
    std::map<std::tuple<std::string, std::string, std::string>, std::string> valores;
    struct Escrita {
        std::string seccion, clave, valor;
    };
    std::vector<Escrita> escritas;
};

const std::string kApp = "Pandrile MIRT";

TEST(WizardSettings, NoWizardSectionGivesTheDefaults) {
    FakeStore store;
    // Another section with the same key names must not be read.
    store.set(kApp, "Ver", "Ordena", "N");
    store.set(kApp, "Ver", "Solpos", "3");
    const wizard::AjustesAsistente a = wizard::LeerAjustes(store, kApp);
    EXPECT_TRUE(a.Ordena);
    EXPECT_EQ(a.PosSol, 1);
    EXPECT_EQ(a.ProPre, "");
    EXPECT_EQ(a.ProSuf, ")");
    EXPECT_EQ(a.PosNumPag, 11);
    EXPECT_EQ(a.ColResPro, 16777215);
    EXPECT_TRUE(a.MostrarInicio);
    EXPECT_FALSE(a.MostrarAvanzadas);

    document::TipoColeccion c;
    c.PagIni = 7;
    c.Titulo = "kept";
    c.NumProblemas = 12;
    wizard::AplicaAjustes(a, c);
    EXPECT_TRUE(c.Ordena);
    EXPECT_EQ(c.PosSol, 1);
    EXPECT_EQ(c.ProSuf, ")");
    EXPECT_EQ(c.PosNumPag, 11);
    EXPECT_EQ(c.ColResPro, 16777215);
    // What is not remembered is left alone.
    EXPECT_EQ(c.PagIni, 7);
    EXPECT_EQ(c.Titulo, "kept");
    EXPECT_EQ(c.NumProblemas, 12);
}

TEST(WizardSettings, SavedInOrderAndReadBack) {
    struct Caso {
        document::TipoColeccion c;
        wizard::EstadoAsistente e;
        std::vector<std::string> valores;  // the nine values in key order
    };
    document::TipoColeccion a;
    a.Ordena = false;
    a.PosSol = 0;
    a.ProPre = " Ex ";
    a.ProSuf = ") ";
    a.PosNumPag = 0;  // page numbers switched off
    a.ColResPro = wizard::RGB(224, 192, 192);
    document::TipoColeccion b;
    b.Ordena = true;
    b.PosSol = 3;
    b.ProPre = "";
    b.ProSuf = "";
    b.PosNumPag = 13;
    b.ColResPro = 16777215;
    const Caso casos[] = {
        {a, {"Organic chemistry", false, true}, {"N", "0", " Ex ", ") ", "0", "12632288", "Organic chemistry", "N", "S"}},
        {b, {"", true, false}, {"S", "3", "", "", "13", "16777215", "", "S", "N"}},
    };
    const char* claves[] = {"Ordena", "Solpos", "Propre", "Prosuf", "Pagpos", "Procol", "Asignatura",
                            "Showini", "Showavan"};
    for (const Caso& caso : casos) {
        FakeStore store;
        wizard::GuardarAjustes(store, kApp, caso.c, caso.e);
        ASSERT_EQ(store.escritas.size(), 9u);
        for (size_t i = 0; i < 9; ++i) {
            EXPECT_EQ(store.escritas[i].seccion, "Wizard");
            EXPECT_EQ(store.escritas[i].clave, claves[i]);
            EXPECT_EQ(store.escritas[i].valor, caso.valores[i]) << claves[i];
        }
        const wizard::AjustesAsistente r = wizard::LeerAjustes(store, kApp);
        document::TipoColeccion leido;
        wizard::AplicaAjustes(r, leido);
        EXPECT_EQ(leido.Ordena, caso.c.Ordena);
        EXPECT_EQ(leido.PosSol, caso.c.PosSol);
        EXPECT_EQ(leido.ProPre, caso.c.ProPre);  // blanks kept
        EXPECT_EQ(leido.ProSuf, caso.c.ProSuf);
        EXPECT_EQ(leido.PosNumPag, caso.c.PosNumPag);  // "Pagpos" read back as "PagPos"
        EXPECT_EQ(leido.ColResPro, caso.c.ColResPro);
        EXPECT_EQ(r.MostrarInicio, caso.e.MostrarInicio);
        EXPECT_EQ(r.MostrarAvanzadas, caso.e.MostrarAvanzadas);
    }
}

TEST(WizardSettings, StoredTextsReadByTheLeadingNumberRule) {
    const struct {
        const char* texto;
        std::int32_t n;
    } casos[] = {
        {"12", 12},       {"12abc", 12},   {" 7", 7},       {"abc", 0},
        {"", 0},          {"2.5", 2},      {"3.5", 4},      {"-1", -1},
        {"16777215", 16777215},            {"2147483647", 2147483647},
        {"2147483648", 0},                 {"99999999999", 0},  // beyond 32 bits
        {"1e3", 1000},
    };
    for (const auto& c : casos) EXPECT_EQ(wizard::NumeroAjuste(c.texto), c.n) << c.texto;

    // Flags hold only for "S"; a stored value that is not a number reads as 0.
    FakeStore store;
    store.set(kApp, "Wizard", "ordena", "s");
    store.set(kApp, "Wizard", "SHOWINI", "Y");
    store.set(kApp, "Wizard", "Showavan", "S");
    store.set(kApp, "Wizard", "Solpos", "x");
    store.set(kApp, "Wizard", "Pagpos", "none");
    store.set(kApp, "Wizard", "Procol", "white");
    const wizard::AjustesAsistente a = wizard::LeerAjustes(store, kApp);
    EXPECT_FALSE(a.Ordena);
    EXPECT_FALSE(a.MostrarInicio);
    EXPECT_TRUE(a.MostrarAvanzadas);
    EXPECT_EQ(a.PosSol, 0);
    EXPECT_EQ(a.PosNumPag, 0);
    EXPECT_EQ(a.ColResPro, 0);
}

}  // namespace
