// One full A4 page of mixed markup (styles, scripts, bonds, entities, tab stops, marks,
// fractions) laid out and drawn by the engine: on the Qt screen page at zoom 1.0 and 2.0,
// on the printer surface (PDF), and on the recording fake surface, which shows what the
// engine itself costs.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

#include "engine/engine.h"
#include "platform/qt/qt_picture_holder.h"
#include "platform/qt/qt_surface.h"
#include "support/fake_surface.h"

namespace {

// More entries than a page holds: the driver fills the page and stops at the first one
// that does not fit.
std::string PaginaLlena() {
    std::string t = "&FS=16:&+BNomenclature worksheet&-B&FS=12:&LF&+IName:&-I ____________________&SP=62:&+IDate:&-I ________";
    for (int k = 1; k <= 40; ++k) {
        char marca[16];
        std::snprintf(marca, sizeof marca, "#MARK=%03d", k);
        t += "&LF&LF";
        t += marca;
        t += "&BC=200;220;255:&FF=REC,20,5.5:&+B" + std::to_string(k) + ".&-B &BC=Blanco:&FF=REC,20,5.5:";
        switch (k % 4) {
            case 0:
                t += "Write the formulas of sulfuric acid, H_2SO_4, of the iron(III) ion, Fe^3^+, and of "
                     "calcium hydroxide, Ca(OH)_2; then name the sulfate ion SO_4^2^- and the ammonium ion NH_4^+.";
                t += "&LF&LSAN=10:&+Ia)&-I Ethanol&SP=30:CH_3-CH_2-OH&SP=60:&+Uethanol&-U&LF"
                     "&+Ib)&-I Ethene&SP=30:CH_2&=CH_2&SP=60:&+Sethylene&-S ethene&LSAN=0:";
                break;
            case 1:
                t += "Symbols: &alfa, &beta, &pi, &Delta H < 0, &Sigma, &omega, 20 &pm 0.5 \xB0" "C &ars products, "
                     "x &<= y &!= z &oo, A &union B &inter C; N_A = 6.022&E23 mol^-^1, e = 1.602&E-19 C.";
                break;
            case 2:
                t += "Ethyne, HC&#CH, burns in oxygen: the concentration is c = #COC(n#N)(V#COC) = "
                     "#COC(0.25 mol#N)(0.500 L#COC) = 0.50 mol&_L^-^1 and the density &ro = #COC(m#N)(V#COC).";
                break;
            default:
                t += "&+IName the compound&-I&SP=40:CH_3-CH(CH_3)-CH_2-CH_3&SP=75:&FN=Arial:2-methylbutane"
                     "&FN=Times New Roman:, a branched alkane with five carbon atoms in all.";
                break;
        }
    }
    return t;
}

void Prepara() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    engine::InicializaSimbolosNumero();
    engine::InicializaSimbolos();
    static platform::qt::QtPictureHolder holder;
    auto& m = engine::Motor();
    m.ImgBOLN = &holder;
    m.NumImpresoras = 1;
    m.PantallaTwipsPorPixelX = m.PantallaTwipsPorPixelY = 15;
}

void Informa(benchmark::State& state) {
    const auto& m = engine::Motor();
    state.counters["marks"] = static_cast<double>(m.NumMarcas);
    state.counters["overflow_at"] = static_cast<double>(-m.BloqueActual);
}

void BM_PageLayout_QtScreen(benchmark::State& state) {
    Prepara();
    const double zoom = static_cast<double>(state.range(0)) / 100;
    const std::string texto = PaginaLlena();
    platform::qt::ScreenSurface s(platform::qt::PageSizeForZoom(zoom));
    auto& m = engine::Motor();
    m.PaginaPantalla = &s;
    m.Impresora = nullptr;
    m.Zoom = zoom;
    for (auto _ : state) {
        s.clear();
        double size = 12 * zoom;
        engine::ComponePagina(texto, size, s);
        benchmark::DoNotOptimize(s.image().constBits());
    }
    Informa(state);
    m.PaginaPantalla = nullptr;
}
BENCHMARK(BM_PageLayout_QtScreen)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_PageLayout_QtPrinterPdf(benchmark::State& state) {
    Prepara();
    const std::string texto = PaginaLlena();
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("bench.pdf")));
    platform::qt::PrinterSurface p(printer);
    auto& m = engine::Motor();
    m.PaginaPantalla = nullptr;
    m.Impresora = &p;
    m.Zoom = 1;
    for (auto _ : state) {
        p.newPage();
        double size = 12;
        engine::ComponePagina(texto, size, p);
    }
    Informa(state);
    p.finish();
    m.Impresora = nullptr;
}
BENCHMARK(BM_PageLayout_QtPrinterPdf)->Unit(benchmark::kMillisecond);

void BM_PageLayout_Fake(benchmark::State& state) {
    Prepara();
    const std::string texto = PaginaLlena();
    testing_support::FakeSurface s;
    auto& m = engine::Motor();
    m.PaginaPantalla = &s;
    m.Impresora = nullptr;
    m.Zoom = 1;
    for (auto _ : state) {
        s.limpia();
        double size = 12;
        engine::ComponePagina(texto, size, s);
    }
    Informa(state);
    m.PaginaPantalla = nullptr;
}
BENCHMARK(BM_PageLayout_Fake)->Unit(benchmark::kMillisecond);

// Text metrics alone: what the measuring pass asks of the Qt surface most often.
void BM_TextWidth_Qt(benchmark::State& state) {
    platform::qt::ScreenSurface s(10, 10);
    s.setFontSize(12);
    const std::string t = "Write the formulas of sulfuric acid";
    for (auto _ : state) benchmark::DoNotOptimize(s.textWidth(t));
}
BENCHMARK(BM_TextWidth_Qt);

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
