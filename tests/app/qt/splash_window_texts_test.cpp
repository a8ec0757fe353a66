// What the splash and About window and the help links show in the build's language and
// edition: the labels, the TEQA edition's hidden picture, web link and notice with its
// own contact address, and the messages of failed links.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include <string>
#include <utility>
#include <vector>

#include "app/qt/dialog_test_app.h"
#include "app/qt/main_window_fakes.h"
#include "app/qt/texts_cases.h"
#include "app/splash_window.h"
#include "wizard/qt/texts_fit.h"

namespace {

using texts_test::Esperado;
using texts_test::kTEQA;

void Clic(QWidget* w) {
    for (auto t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent ev(t, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                       t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &ev);
    }
}

const std::string kInicio = Esperado{"https://www.example.org/", "https://www.example.org/es/",
                                     "https://www.example.org/"}.utf8();
const std::string kCorreo = kTEQA ? "teqa@example.org" : "contact@example.org";

TEST(SplashTexts, LabelsOfTheBuildLanguageAndEdition) {
    if (!dialog_test::HayWidgets()) GTEST_SKIP() << "no QApplication";
    main_test::ShellFalso sh;
    main_test::MensajesFalsos m;
    app::FormSplash s(true, sh, m, nullptr);
    s.show();
    struct Caso {
        const char* control;
        QLabel* etiqueta;
        Esperado texto;
    } casos[] = {
        {"lblVersion", s.lblVersion, {"Version: 1.7", "Versión: 1.7", "Version: 1.7"}},
        {"LblTIT1", s.LblTIT1, {"Pandrile - MIRT", "", "Pandrile - MIRT"}},
        {"LblTIT2", s.LblTIT2,
         {"Chemistry: Organic and Inorganic Nomenclature", "", "Chemie: Organische und anorganische Nomenklatur"}},
        {"LblWEB", s.LblWEB, {kInicio.c_str(), kInicio.c_str(), kInicio.c_str()}},
        {"LlblMAIL", s.LlblMAIL, {kCorreo.c_str(), kCorreo.c_str(), kCorreo.c_str()}},
    };
    for (const auto& c : casos) EXPECT_EQ(c.etiqueta->text().toStdString(), c.texto.utf8()) << c.control;
    EXPECT_EQ(s.LblWEB->toolTip().toStdString(), kInicio);
    EXPECT_EQ(s.LlblMAIL->toolTip().toStdString(), "mailto:" + kCorreo);

    // The TEQA edition hides the picture, the web link and the notice.
    EXPECT_EQ(s.Image1->isVisible(), !kTEQA);
    EXPECT_EQ(s.LblWEB->isVisible(), !kTEQA);
    EXPECT_EQ(s.Aviso->isVisible(), !kTEQA);
    EXPECT_TRUE(s.LlblMAIL->isVisible());
    EXPECT_EQ(texts_fit::TextosCortados(s), std::vector<std::string>{});
}

TEST(SplashTexts, MessagesOfFailedLinks) {
    if (!dialog_test::HayWidgets()) GTEST_SKIP() << "no QApplication";
    main_test::ShellFalso sh;
    sh.resultado = false;
    main_test::MensajesFalsos m;
    app::FormSplash s(true, sh, m, nullptr);
    s.show();
    Clic(s.LblWEB);
    Clic(s.LlblMAIL);
    app::AbrirPaginaWeb("https://www.example.org/donate", sh, m);
    EXPECT_EQ(sh.abiertos,
              (std::vector<std::string>{kInicio, "mailto:" + kCorreo, "https://www.example.org/donate"}));

    const std::string web = "https://www.example.org/donate";
    const std::string navegador = "\r\nAsegúrese de tener una conexión activa a internet y un navegador instalado.";
    const std::string paginaEsp = "No se puede abrir la página ";
    const std::string correoEsp =
        "No se puede acceder al correo.\r\nAsegúrese de tener una conexión activa a internet y un lector de correos "
        "instalado.";
    struct Caso {
        const char* que;
        std::string texto[3], titulo[3];  // English, Spanish, German; empty German text: no message
    } casos[] = {
        {"web link",
         {"Sorry, cannot connect to " + kInicio, paginaEsp + kInicio + navegador,
          "Entschuldigung. Kann die Seite nicht öffnen " + kInicio},
         {"Error", "No se puede abrir la página", "Fehler"}},
        // The TEQA edition has the Spanish message in every language.
        {"mail link",
         {kTEQA ? correoEsp : "Sorry, cannot found your email client application.", correoEsp,
          kTEQA ? correoEsp : "Fehler. E-Mail-Client nicht gefunden"},
         {kTEQA ? "No se puede acceder al correo" : "", "No se puede acceder al correo",
          kTEQA ? "No se puede acceder al correo" : "Fehler"}},
        {"help page",
         {"Error: Unable to open the page " + web, paginaEsp + web + navegador, ""},
         {"Unable to open the page", "No se puede abrir la página", ""}},
    };
    const int i = document::kIdioma == document::Idioma::ESP ? 1 : document::kIdioma == document::Idioma::DEU ? 2 : 0;
    std::vector<std::pair<std::string, std::string>> esperados;  // text, title
    for (const auto& c : casos)
        if (!c.texto[i].empty())
            esperados.emplace_back(platform::Utf8ToCp1252(c.texto[i]), platform::Utf8ToCp1252(c.titulo[i]));
    ASSERT_EQ(m.vistos.size(), esperados.size());
    for (size_t k = 0; k < esperados.size(); ++k) {
        EXPECT_EQ(m.vistos[k].texto, esperados[k].first) << k;
        EXPECT_EQ(m.vistos[k].titulo, esperados[k].second) << k;
    }
    for (const auto& v : m.vistos) EXPECT_EQ(v.icono, platform::Icon::Exclamation);
}

}  // namespace
