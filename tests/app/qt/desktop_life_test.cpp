// The main window on a desktop: what runs when a window manager switches the active
// window, the first paint, and the progress shown while a long worksheet is composed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "app/app_dialogs.h"
#include "app/form_main.h"
#include "app/main_logic.h"
#include "app/services.h"
#include "app/start_window.h"
#include "dialog_test_app.h"
#include "document/worksheet.h"
#include "engine/engine.h"
#include "main_window_fakes.h"
#include "support/qt_wait.h"

using app::FormMain;
using testing_support::EsperaHasta;

namespace {

class VentanaEnEscritorio : public ::testing::Test {
protected:
    void SetUp() override {
        if (!dialog_test::HayWidgets()) GTEST_SKIP() << "no QApplication";
        // Events run during long work as in the program.
        motor_.emplace(true, [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
        doc = std::make_unique<document::Documento>();
        doc->TituloApp = app::TituloAplicacion();
    }
    void TearDown() override {
        f.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app::Estado().LineaComandos.clear();
        motor_.reset();
    }

    FormMain& Abre() {
        f = std::make_unique<FormMain>(*doc, e.srv);
        f->resize(1000, 800);
        f->show();
        return *f;
    }

    // A saved worksheet of n problems in dir.
    std::string Guarda(const QTemporaryDir& dir, int n) {
        auto& c = doc->Coleccion;
        c = {};
        c.NumProblemas = n;
        c.ProIni = 1;
        c.ProSuf = ")";
        for (int i = 1; i <= n; ++i) {
            auto& p = doc->Problemas[i];
            p = {};
            p.Modulo = "SUDE_CHEM_FIN";
            p.Rutina = 2;
            p.ItemsProblema = 3;
            p.TotalTipo = static_cast<std::int16_t>(n);
            p.IndiceTipo = static_cast<std::int16_t>(i);
            p.Enunciado = "Problem " + std::to_string(i) + ": write the formula of water.&LF";
            p.Solucion = "H_2O&LF";
        }
        doc->NombreArchivo = dir.path().toStdString() + "/sheet.col";
        EXPECT_TRUE(doc->SaveFile());
        return doc->NombreArchivo;
    }

    // Runs f inside an event handler of a running event loop, as the window system's
    // events are delivered in the program.
    static void DesdeElBucle(const std::function<void()>& fn) {
        QEventLoop bucle;
        QTimer::singleShot(0, &bucle, [&] {
            fn();
            bucle.quit();
        });
        bucle.exec();
    }

    main_test::Escritorio e;
    std::optional<main_test::MotorDeVentana> motor_;
    std::unique_ptr<document::Documento> doc;
    std::unique_ptr<FormMain> f;
};

}  // namespace

// The window manager activating the main window while the splash is the active window:
// Qt then tells the splash it lost the activation, so the splash must still exist when
// the main window's handler returns, and the file of the command line opens afterwards.
TEST_F(VentanaEnEscritorio, ActivationWorkWaitsUntilQtHasSwitchedWindows) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string ruta = Guarda(dir, 30);
    doc = std::make_unique<document::Documento>();
    doc->TituloApp = app::TituloAplicacion();
    app::Estado().LineaComandos = {ruta};
    Abre();
    app::MuestraSplash([] {});
    QPointer<QWidget> splash = app::SplashInicio();
    ASSERT_TRUE(splash);
    QApplication::setActiveWindow(splash);

    bool splashDuranteElCambio = false;
    size_t pendientesDuranteElCambio = 0;
    DesdeElBucle([&] {
        QApplication::setActiveWindow(f.get());
        splashDuranteElCambio = !splash.isNull();
        pendientesDuranteElCambio = f->ArchivosPendientes.size();
    });
    EXPECT_TRUE(splashDuranteElCambio);
    EXPECT_EQ(pendientesDuranteElCambio, 1u);

    EsperaHasta([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return splash.isNull() && doc->Coleccion.NumProblemas != 0;
    });
    EXPECT_TRUE(splash.isNull());
    EXPECT_EQ(doc->NombreArchivo, ruta);
    EXPECT_EQ(doc->Coleccion.NumProblemas, 30);
    EXPECT_TRUE(f->ArchivosPendientes.empty());
}

namespace {

// Counts the paintings of one widget.
class Pinturas : public QObject {
public:
    int veces = 0;
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() == QEvent::Paint) ++veces;
        return false;
    }
};

}  // namespace

// The window shows its page area before the activation's work starts composing.
TEST_F(VentanaEnEscritorio, PageAreaIsPaintedBeforeTheFirstComposition) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string ruta = Guarda(dir, 30);
    doc = std::make_unique<document::Documento>();
    doc->TituloApp = app::TituloAplicacion();
    app::Estado().LineaComandos = {ruta};
    f = std::make_unique<FormMain>(*doc, e.srv);
    Pinturas area;
    f->centralWidget()->installEventFilter(&area);
    int pintadasAlComponer = -1;
    engine::Motor().DejarEventos = [&] {
        if (pintadasAlComponer < 0) pintadasAlComponer = area.veces;
    };
    f->resize(1000, 800);
    DesdeElBucle([&] {
        f->show();
        QApplication::setActiveWindow(f.get());
    });
    EsperaHasta([&] { return doc->Coleccion.NumProblemas != 0; });
    ASSERT_EQ(doc->Coleccion.NumProblemas, 30);
    EXPECT_GT(pintadasAlComponer, 0);
    f->centralWidget()->removeEventFilter(&area);
}

// A long worksheet: the progress label changes no more often than every 50 ms and ends
// on the page shown; the page view is painted once, when the page is finished, even when
// something asks for it while the work goes on. The label is looked at between two lines
// of the work, so a change is seen some time after it was made: two changes are at least
// 50 ms apart when the second is seen 50 ms after the last look that did not yet see the
// first, however long a busy machine takes between the looks.
TEST_F(VentanaEnEscritorio, ComposingPacesTheLabelAndNeverPaintsThePageView) {
    Abre();
    QCoreApplication::processEvents();
    Pinturas pagina;
    f->lienzo()->installEventFilter(&pagina);
    QElapsedTimer reloj;
    struct Cambio {
        qint64 vistoMs;         // when the new text was first seen
        qint64 antesVistoMs;    // the last look that still saw the text before it
        QString texto;
    };
    std::vector<Cambio> cambios;
    qint64 ultimaMiradaMs = 0;
    int pintadasDurante = 0;
    bool enTrabajo = false;
    engine::Motor().DejarEventos = [&] {
        // Slow work, with a window that wants its page repainted all the while.
        QThread::usleep(100);
        f->lienzo()->update();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (enTrabajo) pintadasDurante = pagina.veces;
        const QString t = f->etiquetaPagina()->text();
        const qint64 ahora = reloj.elapsed();
        if (cambios.empty() || cambios.back().texto != t) cambios.push_back({ahora, ultimaMiradaMs, t});
        ultimaMiradaMs = ahora;
    };
    auto& c = doc->Coleccion;
    c = {};
    c.NumProblemas = 240;
    c.ProIni = 1;
    for (int i = 1; i <= c.NumProblemas; ++i) {
        auto& p = doc->Problemas[i];
        p = {};
        p.Modulo = "SUDE_CHEM_FIN";
        p.Enunciado = "Problem " + std::to_string(i) + "&LF&LF&LF&LF&LF&LF&LF&LF";
    }
    reloj.start();
    enTrabajo = true;
    pagina.veces = 0;
    ASSERT_TRUE(doc->ComponerColeccion(1));
    enTrabajo = false;
    const qint64 total = reloj.elapsed();
    ASSERT_GT(doc->NPaginas, 20);

    EXPECT_EQ(pintadasDurante, 0);
    QCoreApplication::processEvents();
    EXPECT_GE(pagina.veces, 1);
    EXPECT_EQ(f->etiquetaPagina()->text().toStdString(), "Pag. 1/" + std::to_string(doc->NPaginas));
    ASSERT_GE(cambios.size(), 2u);
    EXPECT_LE(static_cast<qint64>(cambios.size()), total / 50 + 3) << total << " ms";
    for (size_t i = 2; i < cambios.size(); ++i)
        EXPECT_GE(cambios[i].vistoMs - cambios[i - 1].antesVistoMs, 50) << cambios[i].texto.toStdString();

    // Zooming draws the page while events run: the view waits for the whole page.
    pagina.veces = 0;
    enTrabajo = true;
    f->mnu_zoom_Click(1.5);
    enTrabajo = false;
    EXPECT_EQ(pintadasDurante, 0);
    QCoreApplication::processEvents();
    EXPECT_GE(pagina.veces, 1);
    f->lienzo()->removeEventFilter(&pagina);
}

// The engine's hook runs the pending events at most every 50 ms, however often it is
// called, and it does run them: called for 220 ms (and, on a machine too busy to let it
// run that long, until it has run them twice), it runs them no more often than the time
// it was called for allows.
TEST_F(VentanaEnEscritorio, EventsRunAtMostEvery50Ms) {
    int tandas = 0;
    bool pendiente = false;
    QElapsedTimer reloj;
    reloj.start();
    while ((reloj.elapsed() < 220 || tandas < 2) && reloj.elapsed() < testing_support::kLimiteEsperaMs) {
        if (!pendiente) {
            pendiente = true;
            QTimer::singleShot(0, [&] {
                pendiente = false;
                ++tandas;
            });
        }
        app::DejarEventos();
    }
    const qint64 llamado = reloj.elapsed();
    QCoreApplication::processEvents();
    EXPECT_GE(tandas, 2);
    // One batch at the first call, one per 50 ms after it, and the one left for the end.
    EXPECT_LE(tandas, llamado / 50 + 2) << llamado << " ms";
}

// The start window's timer fires while a worksheet is being composed (events run then):
// the start window comes once the work is done, not inside it and not never.
TEST_F(VentanaEnEscritorio, StartWindowDueDuringWorkComesAfterIt) {
    app::InicioHecho = false;
    Abre();
    int veces = 0;
    f->inicio = [&] {
        ++veces;
        EXPECT_FALSE(doc->Ocupado);
        return std::string();
    };
    doc->Ocupado = true;
    f->Timer6_Timer();
    EXPECT_EQ(veces, 0);
    doc->Ocupado = false;
    EsperaHasta([&] { return veces != 0; });
    EXPECT_EQ(veces, 1);
}
