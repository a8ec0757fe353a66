// The main window offscreen: File > New finished in the wizard with 500 problems of
// every type, up to the first page painted in the page view. Events run during the work
// as they do in the program, so this measures what the teacher waits for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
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
    Pinturas pinturas, etiqueta;
    f.lienzo()->installEventFilter(&pinturas);
    f.etiquetaPagina()->installEventFilter(&etiqueta);
    f.asistente = [&doc] { EleccionesDelAsistente(doc); };
    for (auto _ : state) {
        doc.Modificado = false;
        const int antes = pinturas.veces;
        f.mnu_File_New_Click();
        while (pinturas.veces == antes) QCoreApplication::processEvents();
    }
    state.counters["problems"] = doc.Coleccion.NumProblemas;
    state.counters["pages"] = doc.NPaginas;
    // How often the page view and the progress label were painted for one worksheet.
    state.counters["page_paints"] = benchmark::Counter(pinturas.veces, benchmark::Counter::kAvgIterations);
    state.counters["label_paints"] = benchmark::Counter(etiqueta.veces, benchmark::Counter::kAvgIterations);
    f.lienzo()->removeEventFilter(&pinturas);
    f.etiquetaPagina()->removeEventFilter(&etiqueta);
}
BENCHMARK(BM_WizardToFirstPage)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
