// The main window offscreen: File > New finished in the wizard with 500 problems of
// every type, up to the first page's pixels in the window. Events run during the work as
// they do in the program, and the clock stops only when the window itself (what the
// platform shows, not a fresh painting of the widget) holds the first page where the page
// view is seen, so this measures what the teacher waits for. Run with QT_QPA_PLATFORM=xcb
// on a desktop, the pixels are the screen's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <memory>
#include <string>

#include "app/form_main.h"
#include "app/services.h"
#include "app/qt/main_window_fakes.h"
#include "document/worksheet.h"

#include "every_type.h"
#include "qt_bench_env.h"

namespace {

// Counts the paintings of one widget.
class Pinturas : public QObject {
public:
    int veces = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++veces;
        return false;
    }
};

EntornoQt<QApplication>& Env() {
    static auto* e = [] {
        auto* nuevo = new EntornoQt<QApplication>("bench_main_window");
        engine::Motor().DejarEventos = app::DejarEventos;
        return nuevo;
    }();
    return *e;
}

// What the wizard leaves on Finish: every problem type of both modules, 500 problems
// in all, answers after each problem, a title and page numbers.
void EleccionesDelAsistente(document::Documento& d) {
    HojaDeTodosLosTipos(d, 1);
    d.Coleccion.NumProblemas = 500;
    d.ColeccionAceptada = true;
}

// The window's pixels where the page view is seen (below the toolbar, beside the scroll
// bars), as the platform holds them.
QImage PaginaEnVentana(app::FormMain& f) {
    QWidget* lienzo = f.lienzo();
    const QRect visible = lienzo->visibleRegion().boundingRect();
    if (visible.isEmpty()) return {};
    const QPoint o = lienzo->mapTo(&f, visible.topLeft());
    return f.screen()->grabWindow(f.winId(), o.x(), o.y(), visible.width(), visible.height()).toImage();
}

// Runs events until the window's page area is (or is no longer) the given picture; false
// when that has not happened within a few seconds.
bool EsperaPagina(app::FormMain& f, const QImage& imagen, bool igual) {
    QElapsedTimer reloj;
    reloj.start();
    while ((PaginaEnVentana(f) == imagen) != igual) {
        if (reloj.elapsed() > 5000) return false;
        QCoreApplication::processEvents();
    }
    return true;
}

void BM_WizardToFirstPage(benchmark::State& state) {
    Env();
    main_test::Escritorio escritorio;
    document::Documento doc;
    doc.TituloApp = "Pandrile";
    app::FormMain f(doc, escritorio.srv);
    f.resize(1000, 800);
    f.show();
    f.Form_Activate();
    QCoreApplication::processEvents();
    const QImage vacia = PaginaEnVentana(f);
    f.asistente = [&doc] { EleccionesDelAsistente(doc); };
    // Once untimed: the first page as the window shows it when all is done.
    f.mnu_File_New_Click();
    if (!EsperaPagina(f, vacia, false)) return state.SkipWithError("the first page never showed");
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    const QImage primera = PaginaEnVentana(f);
    Pinturas pinturas, etiqueta;
    f.lienzo()->installEventFilter(&pinturas);
    f.etiquetaPagina()->installEventFilter(&etiqueta);
    int pintadas = 0, etiquetas = 0;
    for (auto _ : state) {
        // The page view blank again, as it is before a new worksheet's first page.
        state.PauseTiming();
        f.NoColeccion();
        if (!EsperaPagina(f, primera, false)) return state.SkipWithError("the page view was not cleared");
        doc.Modificado = false;
        const int antes = pinturas.veces, etiquetaAntes = etiqueta.veces;
        state.ResumeTiming();
        f.mnu_File_New_Click();
        if (!EsperaPagina(f, primera, true)) return state.SkipWithError("the first page never showed");
        pintadas += pinturas.veces - antes;
        etiquetas += etiqueta.veces - etiquetaAntes;
    }
    state.counters["problems"] = doc.Coleccion.NumProblemas;
    state.counters["pages"] = doc.NPaginas;
    // How often the page view and the progress label were painted for one worksheet.
    state.counters["page_paints"] = benchmark::Counter(pintadas, benchmark::Counter::kAvgIterations);
    state.counters["label_paints"] = benchmark::Counter(etiquetas, benchmark::Counter::kAvgIterations);
    f.lienzo()->removeEventFilter(&pinturas);
    f.etiquetaPagina()->removeEventFilter(&etiqueta);
}
BENCHMARK(BM_WizardToFirstPage)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
