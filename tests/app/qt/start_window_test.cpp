#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <map>
#include <string>

#include "app/qt/dialog_test_app.h"
#include "app/start_window.h"
#include "wizard/qt/texts_fit.h"

namespace {

struct Ajustes : platform::SettingsStore {
    std::map<std::string, std::string> valores;
    std::string get(const std::string& a, const std::string& s, const std::string& k,
                    const std::string& d) const override {
        auto it = valores.find(a + "|" + s + "|" + k);
        return it == valores.end() ? d : it->second;
    }
    void set(const std::string& a, const std::string& s, const std::string& k, const std::string& v) override {
        valores[a + "|" + s + "|" + k] = v;
    }
    void remove(const std::string& a, const std::string& s, const std::string& k) override {
        valores.erase(a + "|" + s + "|" + k);
    }
    std::string mostrar() const {
        for (const auto& [k, v] : valores)
            if (k.size() >= 13 && k.substr(k.size() - 13) == "|INI_WIN|SHOW") return v;
        return "(none)";
    }
};

TEST(ComandoDeOpcion, EveryChoice) {
    struct Caso {
        int opcion;
        std::string comando;
    } casos[] = {
        {0, "OPEN:/opt/prog/Examples/Example Mathematics.col"},
        {1, "OPEN:/opt/prog/Examples/Example Mathematics2.col"},
        {2, "OPEN:/opt/prog/Examples/Example Chemistry.col"},
        {3, "OPEN?:"},
        {4, "WIZARD:"},
        {5, ""},
        {-1, ""},
    };
    for (const auto& c : casos) EXPECT_EQ(app::ComandoDeOpcion(c.opcion, "/opt/prog"), c.comando) << c.opcion;
}

TEST(ComandoDeOpcion, TheExamplesAreThere) {
    for (int i = 0; i < 3; ++i) {
        const std::string ruta = app::RutaEjemplo(i, SOURCE_DIR);
        FILE* f = std::fopen(ruta.c_str(), "rb");
        EXPECT_NE(f, nullptr) << ruta;
        if (f) std::fclose(f);
    }
}

void Raton(QWidget* w, QEvent::Type t, QPoint p) {
    QMouseEvent ev(t, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                   t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &ev);
}

struct Ventana {
    Ajustes ajustes;
    std::vector<bool> marcas;
    std::unique_ptr<app::FormIniOpt> f;
    Ventana() {
        app::ComandoInicio = "stale";
        app::InicioHecho = false;
        f = std::make_unique<app::FormIniOpt>(ajustes, "/opt/prog", [this](bool on) { marcas.push_back(on); });
        f->show();
    }
};

TEST(FormIniOpt, OpensWithEnglishCaptionsAndAnEmptyCommand) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    Ventana v;
    EXPECT_EQ(app::ComandoInicio, "");
    EXPECT_TRUE(v.f->Check1->isChecked());
    const char* l2[] = {"Open example of", "Open example of", "Open example of", "Open a saved", "Wizard for a new"};
    const char* l1[] = {"Maths / K-12", "Maths / High School", "Chemistry", "Worksheet", "Worksheet"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(v.f->Label2[i]->text(), l2[i]);
        EXPECT_EQ(v.f->Label1[i]->text(), l1[i]);
        EXPECT_EQ(v.f->ImageOP[i]->pos(), QPoint(50 + 140 * i, 75));
        EXPECT_EQ(v.f->Label2[i]->geometry(), QRect(14 + 140 * i, 140, 136, 17));
        EXPECT_EQ(v.f->Label1[i]->pos(), QPoint(14 + 140 * i, 157));
    }
    EXPECT_EQ(v.f->Label4[0]->text(), "What do you want to do?");
    EXPECT_EQ(v.f->Label3->text(), "Cancel");
    EXPECT_EQ(v.f->Check1->text(), "Show this window on start up");
    EXPECT_EQ(v.f->Image1->pos(), QPoint(573, 233));
    EXPECT_EQ(v.f->Label3->pos(), QPoint(573, 239));
    EXPECT_FALSE(v.f->Shape1->isVisible());
    EXPECT_EQ(v.f->Shape1->width(), 140);
    EXPECT_TRUE(v.f->Label1[0]->styleSheet().contains("rgb(192, 0, 0)"));
    EXPECT_TRUE(v.f->Label1[4]->styleSheet().contains("rgb(96, 96, 96)"));
}

TEST(FormIniOpt, EachChoiceRecordsItsCommandAndCloses) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    for (int i = 0; i < 5; ++i) {
        for (int control = 0; control < 3; ++control) {
            Ventana v;
            QLabel* w = control == 0 ? v.f->ImageOP[i] : control == 1 ? v.f->Label1[i] : v.f->Label2[i];
            Raton(w, QEvent::MouseButtonPress, {5, 5});
            Raton(w, QEvent::MouseButtonRelease, {5, 5});
            EXPECT_EQ(app::ComandoInicio, app::ComandoDeOpcion(i, "/opt/prog")) << i << " " << control;
            EXPECT_FALSE(v.f->isVisible());
            EXPECT_TRUE(app::InicioHecho);
            EXPECT_EQ(v.ajustes.mostrar(), "1");
            EXPECT_EQ(v.marcas, std::vector<bool>{true});
        }
    }
}

TEST(FormIniOpt, PressEffectAndReleaseOutside) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    Ventana v;
    // A press on the caption moves the option's picture and captions and shows the frame.
    Raton(v.f->Label1[2], QEvent::MouseButtonPress, {5, 5});
    EXPECT_EQ(v.f->ImageOP[2]->pos(), QPoint(331, 76));
    EXPECT_EQ(v.f->Label2[2]->pos(), QPoint(295, 141));
    EXPECT_EQ(v.f->Label1[2]->pos(), QPoint(295, 158));
    EXPECT_TRUE(v.f->Shape1->isVisible());
    EXPECT_EQ(v.f->Shape1->pos(), QPoint(293, 67));
    // Released outside: back in place, nothing chosen.
    Raton(v.f->Label1[2], QEvent::MouseButtonRelease, {5, 400});
    EXPECT_EQ(v.f->ImageOP[2]->pos(), QPoint(330, 75));
    EXPECT_EQ(v.f->Label1[2]->pos(), QPoint(294, 157));
    EXPECT_FALSE(v.f->Shape1->isVisible());
    EXPECT_TRUE(v.f->isVisible());
    EXPECT_EQ(app::ComandoInicio, "");
    EXPECT_FALSE(app::InicioHecho);
    // The Cancel caption sinks too.
    Raton(v.f->Label3, QEvent::MouseButtonPress, {5, 5});
    EXPECT_EQ(v.f->Image1->pos(), QPoint(574, 234));
    EXPECT_EQ(v.f->Label3->pos(), QPoint(574, 240));
    Raton(v.f->Label3, QEvent::MouseButtonRelease, {5, 400});
    EXPECT_EQ(v.f->Image1->pos(), QPoint(573, 233));
    EXPECT_TRUE(v.f->isVisible());
}

TEST(FormIniOpt, CancelAndEscGiveNoCommandButKeepTheCheckBox) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    for (int forma = 0; forma < 3; ++forma) {
        for (bool marcado : {true, false}) {
            Ventana v;
            v.f->Check1->setChecked(marcado);
            if (forma == 0) {
                Raton(v.f->Label3, QEvent::MouseButtonPress, {5, 5});
                Raton(v.f->Label3, QEvent::MouseButtonRelease, {5, 5});
            } else if (forma == 1) {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(v.f.get(), &esc);
            } else {
                v.f->close();
            }
            EXPECT_FALSE(v.f->isVisible()) << forma;
            EXPECT_EQ(app::ComandoInicio, "") << forma;
            EXPECT_TRUE(app::InicioHecho);
            EXPECT_EQ(v.ajustes.mostrar(), marcado ? "1" : "0") << forma;
            EXPECT_EQ(v.marcas, std::vector<bool>{marcado}) << forma;
        }
    }
}

// Every caption of the start window can be read whole, also while an option is pressed.
TEST(FormIniOpt, EveryTextFits) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    Ventana v;
    EXPECT_EQ(texts_fit::TextosCortados(*v.f), std::vector<std::string>{});
    texts_fit::GuardaFoto(*v.f, "start_window.png");
    Raton(v.f->Label1[1], QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_EQ(texts_fit::TextosCortados(*v.f), std::vector<std::string>{});
    texts_fit::GuardaFoto(*v.f, "start_window_pressed.png");
    Raton(v.f->Label1[1], QEvent::MouseButtonRelease, QPoint(500, 500));
}

}  // namespace
