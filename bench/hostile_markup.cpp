// Pages of about 100 KB of hostile markup (deep nesting, openers without closers,
// closers without openers) laid out and drawn by the engine: on the recording fake
// surface, which shows what the engine itself costs, on the Qt screen page and on the
// printer surface writing a PDF, as the program prints. Each must take at most 50 ms on
// one core; a normal full page is measured beside them.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include <string>

#include "engine/engine.h"
#include "platform/qt/qt_surface.h"
#include "support/fake_surface.h"
#include "support/hostile_markup.h"

namespace {

void Prepara() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    engine::InicializaSimbolosNumero();
    engine::InicializaSimbolos();
    auto& m = engine::Motor();
    m.ImgBOLN = nullptr;
    m.NumImpresoras = 1;
    m.PantallaTwipsPorPixelX = m.PantallaTwipsPorPixelY = 15;
}

// A page that a worksheet really holds: numbered problems with formulas, fractions and
// entities, more than fit.
std::string PaginaNormal() {
    std::string t = "&FS=16:&+BNomenclature worksheet&-B&FS=12:";
    for (int k = 1; k <= 40; ++k) {
        t += "&LF&LF#MARK=" + std::string(k < 10 ? "00" : "0") + std::to_string(k);
        t += "&BC=200;220;255:&FF=REC,20,5.5:&+B" + std::to_string(k) + ".&-B &BC=Blanco:&FF=REC,20,5.5:";
        t += "Write the formula of sulfuric acid, H_2SO_4, and find c = #COC(n#N)(V#COC) = "
             "#COC(0.25 mol#N)(0.500 L#COC); &alfa + &beta &ars #A6V(DSDSDS#R1(OH#R1)#A6V) &Delta H < 0.";
    }
    return t;
}

const std::string& Texto(int k) {
    static const auto hostiles = testing_support::PaginasHostiles();
    static const std::string normal = PaginaNormal();
    return k < static_cast<int>(hostiles.size()) ? hostiles[static_cast<size_t>(k)].texto : normal;
}

std::string Nombre(int k) {
    static const auto hostiles = testing_support::PaginasHostiles(0);
    return k < static_cast<int>(hostiles.size()) ? hostiles[static_cast<size_t>(k)].nombre : "normal_page";
}

void Limpia(testing_support::FakeSurface& s) { s.limpia(); }
void Limpia(platform::qt::ScreenSurface& s) { s.clear(); }
// A sheet of its own for every page; the page is written out when the next one starts.
void Limpia(platform::qt::PrinterSurface& s) { s.newPage(); }

// The page as shown: everything drawn is in the image.
void Termina(testing_support::FakeSurface&) {}
void Termina(platform::qt::ScreenSurface& s) { benchmark::DoNotOptimize(s.image().constBits()); }
void Termina(platform::qt::PrinterSurface&) {}

template <class Superficie>
void Compone(benchmark::State& state, Superficie& s) {
    Prepara();
    const std::string& texto = Texto(static_cast<int>(state.range(0)));
    auto& m = engine::Motor();
    m.PaginaPantalla = s.isPrinter() ? nullptr : &s;
    m.Impresora = s.isPrinter() ? &s : nullptr;
    m.Zoom = 1;
    for (auto _ : state) {
        Limpia(s);
        double size = 12;
        engine::ComponePagina(texto, size, s);
        Termina(s);
    }
    state.SetLabel(Nombre(static_cast<int>(state.range(0))));
    state.counters["bytes"] = static_cast<double>(texto.size());
    m.PaginaPantalla = nullptr;
    m.Impresora = nullptr;
}

void BM_Hostile_Fake(benchmark::State& state) {
    testing_support::FakeSurface s;
    Compone(state, s);
}

void BM_Hostile_QtScreen(benchmark::State& state) {
    platform::qt::ScreenSurface s(platform::qt::PageSizeForZoom(1.0));
    Compone(state, s);
}

void BM_Hostile_QtPdf(benchmark::State& state) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("bench.pdf")));
    platform::qt::PrinterSurface s(printer);
    Compone(state, s);
    s.finish();
}

void Casos(benchmark::internal::Benchmark* b) {
    const int n = static_cast<int>(testing_support::PaginasHostiles(0).size());
    for (int k = 0; k <= n; ++k) b->Arg(k);
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_Hostile_Fake)->Apply(Casos);
BENCHMARK(BM_Hostile_QtScreen)->Apply(Casos);
BENCHMARK(BM_Hostile_QtPdf)->Apply(Casos);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
