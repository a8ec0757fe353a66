/*
 * Tests the splash and About window and the helpers that open web pages and the manual, all
 * against fakes. The fake shell records each target it is asked to open and answers with
 * `resultado`, either at once or, with `espera`, only when `Responde` is called. `Mensajes`
 * records each message box shown. `Splash` builds a window over both fakes and counts calls to the
 * callback that opens the main window. Clicks and key presses are delivered to the widgets
 * directly with `sendEvent`, so each test checks the result as soon as the event returns.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_logic.h"
#include "app/qt/dialog_test_app.h"
#include "app/splash_window.h"
#include "support/fake_shell.h"
#include "support/qt_wait.h"
#include "wizard/qt/texts_fit.h"

namespace {

using Shell = testing_support::ShellFalso;
// Keeps the text and title of every message and requires the exclamation icon on each one. It
// answers Ok whatever buttons were asked for, so nothing waits on a user.
struct Mensajes : platform::MessageBoxes {
    struct M {
        std::string texto, titulo;
    };
    std::vector<M> vistos;
    platform::Answer show(const std::string& t, const std::string& ti, platform::Icon i, platform::Buttons,
                          bool) override {
        EXPECT_EQ(i, platform::Icon::Exclamation);
        vistos.push_back({t, ti});
        return platform::Answer::Ok;
    }
};

// Two cases run here. When the shell succeeds, no message is shown. When it fails, one message
// names the page, titled "Unable to open the page".
TEST(AyudaWeb, PagesAndManualReportFailures) {
    struct Caso {
        bool funciona;
        std::string texto, titulo;
    };
    for (const Caso& c : {Caso{true, "", ""}, Caso{false, std::string("Error: Unable to open the page ") +
                                                                app::kPaginaDonacion,
                                                   "Unable to open the page"}}) {
        Shell sh;
        sh.resultado = c.funciona;
        Mensajes m;
        app::AbrirPaginaWeb(app::kPaginaDonacion, sh, m);
        EXPECT_EQ(sh.abiertos, std::vector<std::string>{app::kPaginaDonacion});
        ASSERT_EQ(m.vistos.size(), c.funciona ? 0u : 1u);
        if (!c.funciona) {
            EXPECT_EQ(m.vistos[0].texto, c.texto);
            EXPECT_EQ(m.vistos[0].titulo, c.titulo);
        }
    }
    // The manual path is the folder, then "/Manual_", then `IDPROD`, then ".pdf"; the shell fails
    // here, so exactly one error message must name that path.
    const std::string manual = std::string("/opt/prog/Manual_") + app::IDPROD + ".pdf";
    EXPECT_EQ(app::RutaManual("/opt/prog"), manual);
    Shell sh;
    sh.resultado = false;
    Mensajes m;
    app::AbrirManual("/opt/prog", sh, m);
    EXPECT_EQ(sh.abiertos, std::vector<std::string>{manual});
    ASSERT_EQ(m.vistos.size(), 1u);
    EXPECT_EQ(m.vistos[0].texto, "Cannot find/open file " + manual);
    EXPECT_EQ(m.vistos[0].titulo, "Error");

    EXPECT_EQ(app::CaptionPaginaInicio(), std::string("Home page: ") + app::kPaginaInicio + "...");
    // Only the first two fields reach the caption: {"Name", "Subject", "x"} gives six spaces, then
    // "- Name: Subject".
    EXPECT_EQ(app::CaptionProducto({"Name", "Subject", "x"}), "      - Name: Subject");
    EXPECT_EQ(app::TextoVersion(), "Version: 1.7");
}

// Sends a left-button press and then a release at (3, 3) in the widget's own coordinates. On the
// release the held-buttons state is `NoButton`, since no button is down once it has been let go.
void Clic(QWidget* w) {
    for (auto t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent ev(t, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                       t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &ev);
    }
}

// `s` is declared after the fakes, so it is destroyed first and the window never outlives the
// shell or the messages it was given.
struct Splash {
    Shell shell;
    Mensajes mensajes;
    int principal = 0;
    std::unique_ptr<app::FormSplash> s;
    explicit Splash(bool acercaDe) {
        // Each call of the callback adds one to `principal`; the tests expect exactly one call
        // when the splash closes and none while the About box stays up.
        s = std::make_unique<app::FormSplash>(acercaDe, shell, mensajes, [this] { ++principal; });
        s->show();
    }
};

TEST(FormSplash, Labels) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    Splash t(true);
    EXPECT_EQ(t.s->lblVersion->text(), "Version: 1.7");
    EXPECT_EQ(t.s->LblTIT1->text(), "Pandrile - MIRT");
    EXPECT_EQ(t.s->LblTIT2->text(), "Chemistry: Organic and Inorganic Nomenclature");
    EXPECT_EQ(t.s->LblWEB->text(), app::kPaginaInicio);
    EXPECT_EQ(t.s->LblWEB->toolTip(), app::kPaginaInicio);
    EXPECT_EQ(t.s->LlblMAIL->text(), app::kCorreoContacto);
    // The About box must not start the close timer.
    EXPECT_FALSE(t.s->Timer1->isActive());
}

TEST(FormSplash, ClosesOnAClickOrAKeyAndShowsTheMainWindow) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    // The five ways to close are a click on the window, a click on the title label, a click on the
    // version label, the X key and the space bar. Each must hide the window, call the main-window
    // callback once and stop the timer.
    for (int forma = 0; forma < 5; ++forma) {
        Splash t(false);
        // The start-up splash runs a 400 ms timer.
        EXPECT_TRUE(t.s->Timer1->isActive());
        EXPECT_EQ(t.s->Timer1->interval(), 400);
        if (forma == 0) Clic(t.s.get());
        if (forma == 1) Clic(t.s->LblTIT1);
        if (forma == 2) Clic(t.s->lblVersion);
        if (forma == 3) {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
            QCoreApplication::sendEvent(t.s.get(), &k);
        }
        if (forma == 4) {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
            QCoreApplication::sendEvent(t.s.get(), &k);
        }
        EXPECT_FALSE(t.s->isVisible()) << forma;
        EXPECT_EQ(t.principal, 1) << forma;
        EXPECT_FALSE(t.s->Timer1->isActive());
    }
}

TEST(FormSplash, StartUpSplashClosesItselfTheAboutBoxDoesNot) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    Splash inicio(false), acerca(true);
    // The about box has no timer of its own, so once the start-up splash has closed
    // itself the about box had every chance to do the same.
    EXPECT_FALSE(acerca.s->Timer1->isActive());
    // Waits until the start-up splash hides itself, with no click or key sent.
    testing_support::EsperaHasta([&] { return !inicio.s->isVisible(); });
    EXPECT_FALSE(inicio.s->isVisible());
    EXPECT_GE(inicio.principal, 1);
    EXPECT_TRUE(acerca.s->isVisible());
    EXPECT_EQ(acerca.principal, 0);
}

TEST(FormSplash, LinksOpenAndReportButDoNotClose) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    Splash t(true);
    // Both links open their target and leave the window up; the mail link is opened with a
    // "mailto:" prefix.
    Clic(t.s->LblWEB);
    Clic(t.s->LlblMAIL);
    EXPECT_TRUE(t.s->isVisible());
    EXPECT_EQ(t.shell.abiertos,
              (std::vector<std::string>{app::kPaginaInicio, std::string("mailto:") + app::kCorreoContacto}));
    EXPECT_TRUE(t.mensajes.vistos.empty());
    // From here the shell fails. The web link reports with the title "Error", the mail link with
    // an empty title.
    t.shell.resultado = false;
    Clic(t.s->LblWEB);
    Clic(t.s->LlblMAIL);
    ASSERT_EQ(t.mensajes.vistos.size(), 2u);
    EXPECT_EQ(t.mensajes.vistos[0].texto, std::string("Sorry, cannot connect to ") + app::kPaginaInicio);
    EXPECT_EQ(t.mensajes.vistos[0].titulo, "Error");
    EXPECT_EQ(t.mensajes.vistos[1].texto, "Sorry, cannot found your email client application.");
    EXPECT_EQ(t.mensajes.vistos[1].titulo, "");
}

// The shell's answer may come after the About box closed; the failure is still reported.
TEST(FormSplash, AnAnswerAfterTheWindowClosedIsStillReported) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    Splash t(true);
    t.shell.espera = true;
    t.shell.resultado = false;
    Clic(t.s->LblWEB);
    Clic(t.s->LlblMAIL);
    EXPECT_TRUE(t.mensajes.vistos.empty());
    // The window is destroyed while both answers are still pending. The messages land in
    // `t.mensajes`, which outlives the window.
    t.s.reset();
    t.shell.Responde();
    ASSERT_EQ(t.mensajes.vistos.size(), 2u);
    EXPECT_EQ(t.mensajes.vistos[0].texto, std::string("Sorry, cannot connect to ") + app::kPaginaInicio);
    EXPECT_EQ(t.mensajes.vistos[1].texto, "Sorry, cannot found your email client application.");
}

// The title, subject, version and links of the About box can be read whole.
TEST(FormSplash, EveryTextFits) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    Splash t(true);
    // An empty list means that no text in the window is cut. A picture of the window is also saved
    // as about.png.
    EXPECT_EQ(texts_fit::TextosCortados(*t.s), std::vector<std::string>{});
    texts_fit::GuardaFoto(*t.s, "about.png");
}

}  // namespace
