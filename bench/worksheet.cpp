// A 500-problem worksheet of every problem type: built, produced, composed and
// paginated on the Qt screen page; one page drawn; the file saved and opened.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <filesystem>
#include <string>

#include "document/col_file.h"
#include "document/files.h"
#include "document/worksheet.h"
#include "platform/qt/qt_surface.h"

#include "every_type.h"
#include "qt_bench_env.h"

namespace fs = std::filesystem;

namespace {

EntornoQt<QGuiApplication>& Env() {
    static auto* e = [] {
        auto* nuevo = new EntornoQt<QGuiApplication>("bench_worksheet");
        engine::Motor().NumImpresoras = 1;
        return nuevo;
    }();
    return *e;
}

// Every problem type of both modules, 500 problems in all, answers gathered at the end.
void Prepara(document::Documento& d) {
    HojaDeTodosLosTipos(d, 2);
}

void BM_BuildToPaginated(benchmark::State& state) {
    Env();
    platform::qt::ScreenSurface pantalla(platform::qt::PageSizeForZoom(1.0));
    document::Documento d;
    d.Pantalla = &pantalla;
    for (auto _ : state) {
        Prepara(d);
        d.Arbol_to_Var();
        d.CrearColeccion(1);
    }
    state.counters["problems"] = d.Coleccion.NumProblemas;
    state.counters["pieces"] = d.NumBloques;
    state.counters["pages"] = d.NPaginas;
}
BENCHMARK(BM_BuildToPaginated)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OnePageDrawn(benchmark::State& state) {
    Env();
    platform::qt::ScreenSurface pantalla(platform::qt::PageSizeForZoom(1.0));
    document::Documento d;
    d.Pantalla = &pantalla;
    Prepara(d);
    d.Arbol_to_Var();
    d.CrearColeccion(1);
    int p = 0;
    for (auto _ : state) {
        d.PaginaActual = static_cast<std::int16_t>(p++ % d.NPaginas + 1);
        d.MostrarPagina();
    }
}
BENCHMARK(BM_OnePageDrawn)->Unit(benchmark::kMillisecond);

struct Archivo {
    Archivo() {
        Env();
        d.Pantalla = &pantalla;
        Prepara(d);
        d.Arbol_to_Var();
        d.CrearColeccion(1);
        d.NombreArchivo = (Env().carpeta / "five_hundred.col").string();
        d.SaveFile();
    }
    platform::qt::ScreenSurface pantalla{platform::qt::PageSizeForZoom(1.0)};
    document::Documento d;
};

void BM_Save500(benchmark::State& state) {
    Archivo a;
    for (auto _ : state) benchmark::DoNotOptimize(a.d.SaveFile());
    state.counters["bytes"] = static_cast<double>(fs::file_size(a.d.NombreArchivo));
}
BENCHMARK(BM_Save500)->Unit(benchmark::kMillisecond);

// Reading and parsing the file apart from the open worksheet.
void BM_Read500(benchmark::State& state) {
    Archivo a;
    for (auto _ : state) {
        std::string bytes;
        document::LeeArchivo(a.d.NombreArchivo, bytes);
        document::ContenidoCOL c;
        benchmark::DoNotOptimize(document::LeeCOL(bytes, c));
    }
}
BENCHMARK(BM_Read500)->Unit(benchmark::kMillisecond);

// Opening as the program does: read, then compose and paginate again.
void BM_Open500(benchmark::State& state) {
    Archivo a;
    for (auto _ : state) benchmark::DoNotOptimize(a.d.OpenFile(a.d.NombreArchivo));
}
BENCHMARK(BM_Open500)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
