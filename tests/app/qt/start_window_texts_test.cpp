// What the start window shows in the build's language: the designed Spanish captions,
// which the English build replaces and the German build keeps, and the examples each
// language opens.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/qt/dialog_test_app.h"
#include "app/qt/texts_cases.h"
#include "app/start_window.h"
#include "wizard/qt/texts_fit.h"

namespace {

using texts_test::Esperado;

struct AjustesVacios : platform::SettingsStore {
    std::map<std::string, std::string> v;
    std::string get(const std::string&, const std::string&, const std::string&, const std::string& d) const override {
        return d;
    }
    void set(const std::string& a, const std::string& s, const std::string& k, const std::string& x) override {
        v[a + s + k] = x;
    }
    void remove(const std::string&, const std::string&, const std::string&) override {}
};

struct CasoTexto {
    const char* control;
    std::function<QString(app::FormIniOpt&)> lee;
    Esperado texto;
};

QString Texto(QLabel* l) { return l->text(); }

TEST(StartWindowTexts, CaptionsOfTheBuildLanguage) {
    if (!dialog_test::HayWidgets()) GTEST_SKIP() << "no QApplication";
    using F = app::FormIniOpt;
    const CasoTexto casos[] = {
        {"Label2(0)", [](F& f) { return Texto(f.Label2[0]); }, {"Open example of", "Abrir ejemplo", "Abrir ejemplo"}},
        {"Label2(1)", [](F& f) { return Texto(f.Label2[1]); }, {"Open example of", "Abrir ejemplo", "Abrir ejemplo"}},
        {"Label2(2)", [](F& f) { return Texto(f.Label2[2]); }, {"Open example of", "Abrir ejemplo", "Abrir ejemplo"}},
        {"Label1(0)", [](F& f) { return Texto(f.Label1[0]); }, {"Maths / K-12", " MATEMÁTICAS", " MATEMÁTICAS"}},
        {"Label1(1)", [](F& f) { return Texto(f.Label1[1]); }, {"Maths / High School", "FÍSICA", "FÍSICA"}},
        {"Label1(2)", [](F& f) { return Texto(f.Label1[2]); }, {"Chemistry", "QUÍMICA", "QUÍMICA"}},
        {"Label2(3)", [](F& f) { return Texto(f.Label2[3]); }, {"Open a saved", "Abrir", "Abrir"}},
        {"Label1(3)", [](F& f) { return Texto(f.Label1[3]); },
         {"Worksheet", "Colección guardada...", "Colección guardada..."}},
        {"Label2(4)", [](F& f) { return Texto(f.Label2[4]); }, {"Wizard for a new", "Asistente para", "Asistente para"}},
        {"Label1(4)", [](F& f) { return Texto(f.Label1[4]); }, {"Worksheet", "Nueva colección", "Nueva colección"}},
        {"Label4(0)", [](F& f) { return Texto(f.Label4[0]); },
         {"What do you want to do?", "¿Qué quiere usted hacer?", "¿Qué quiere usted hacer?"}},
        {"Label4(1)", [](F& f) { return Texto(f.Label4[1]); }, {"Pandrile", "Pandrile", "Pandrile"}},
        {"Label3(0)", [](F& f) { return Texto(f.Label3); }, {"Cancel", "Cancelar", "Cancelar"}},
        {"Check1", [](F& f) { return f.Check1->text(); },
         {"Show this window on start up", "Mostrar esta ventana al inicio", "Mostrar esta ventana al inicio"}},
    };
    AjustesVacios ajustes;
    app::FormIniOpt f(ajustes, "/opt/prog", nullptr);
    for (const auto& c : casos) EXPECT_EQ(c.lee(f).toStdString(), c.texto.utf8()) << c.control;
    EXPECT_EQ(texts_fit::TextosCortados(f), std::vector<std::string>{});
}

TEST(StartWindowTexts, ExamplesOfTheBuildLanguage) {
    // Folder and file of options 0..2; the German build, with the Spanish captions, opens
    // the Spanish examples.
    const Esperado casos[] = {
        {"Examples/Example Mathematics.col", "Ejemplos/Ejemplo matemáticas.col", "Ejemplos/Ejemplo matemáticas.col"},
        {"Examples/Example Mathematics2.col", "Ejemplos/Ejemplo física.col", "Ejemplos/Ejemplo física.col"},
        {"Examples/Example Chemistry.col", "Ejemplos/Ejemplo química.col", "Ejemplos/Ejemplo química.col"},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(app::RutaEjemplo(i, "/opt/prog"), std::string("/opt/prog/") + casos[i].utf8()) << i;
        EXPECT_EQ(app::ComandoDeOpcion(i, "/opt/prog"), std::string("OPEN:/opt/prog/") + casos[i].utf8()) << i;
    }
}

}  // namespace
