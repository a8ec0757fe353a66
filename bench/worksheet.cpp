// A 500-problem worksheet of every problem type: built, produced, composed and
// paginated on the Qt screen page; one page drawn; all pages printed into a PDF; the
// file saved and opened; files of the shapes a reader must still read in one pass.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QRegularExpression>

#include <cstdio>
#include <filesystem>
#include <functional>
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

// Every problem type of both modules, 500 problems in all, answers gathered at the end,
// built, generated and paginated.
void Crea500(document::Documento& d) {
    HojaDeTodosLosTipos(d, 2);
    d.Arbol_to_Var();
    d.CrearColeccion(1);
}

void BM_BuildToPaginated(benchmark::State& state) {
    Env();
    platform::qt::ScreenSurface pantalla(platform::qt::PageSizeForZoom(1.0));
    document::Documento d;
    d.Pantalla = &pantalla;
    for (auto _ : state) {
        Crea500(d);
    }
    state.counters["problems"] = d.Coleccion.NumProblemas;
    state.counters["pieces"] = d.NumBloques;
    state.counters["pages"] = d.NPaginas;
}
BENCHMARK(BM_BuildToPaginated)->Unit(benchmark::kMillisecond)->Iterations(5);

// The worksheet above, laid out for a Qt screen page (the application comes first).
struct Mostrada500 {
    bool app = (Env(), true);
    platform::qt::ScreenSurface pantalla{platform::qt::PageSizeForZoom(1.0)};
    document::Documento d;
    Mostrada500() {
        d.Pantalla = &pantalla;
        Crea500(d);
    }
};

void BM_OnePageDrawn(benchmark::State& state) {
    Mostrada500 h;
    int p = 0;
    for (auto _ : state) {
        h.d.PaginaActual = static_cast<std::int16_t>(p++ % h.d.NPaginas + 1);
        h.d.MostrarPagina();
    }
}
BENCHMARK(BM_OnePageDrawn)->Unit(benchmark::kMillisecond);

// What the guard every command runs under costs on the same worksheet: a command that
// leaves the arrays alone (a page turn, a zoom), and one that changes them and so has
// them kept first (an edit); to set beside one page drawn.
void BM_GuardOfACommand(benchmark::State& state) {
    Mostrada500 h;
    const std::function<void()> nada = [] {};
    for (auto _ : state) benchmark::DoNotOptimize(h.d.Orden(nada));
}
BENCHMARK(BM_GuardOfACommand)->Unit(benchmark::kMicrosecond);

void BM_GuardKeepingTheArrays(benchmark::State& state) {
    Mostrada500 h;
    const std::function<void()> escribe = [&h] { benchmark::DoNotOptimize(&h.d.Problemas[1]); };
    for (auto _ : state) benchmark::DoNotOptimize(h.d.Orden(escribe));
}
BENCHMARK(BM_GuardKeepingTheArrays)->Unit(benchmark::kMicrosecond);

// Bytes of the pages' content streams of a PDF once inflated: what the drawing costs in
// the file before compression.
double ContenidoPaginas(const QString& archivo) {
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray pdf = f.readAll();
    double total = 0;
    static const QRegularExpression contenidos(QStringLiteral("/Contents (\\d+) 0 R"));
    auto m = contenidos.globalMatch(QString::fromLatin1(pdf));
    while (m.hasNext()) {
        const QByteArray objeto = "\n" + m.next().captured(1).toLatin1() + " 0 obj";
        qsizetype i = pdf.indexOf(objeto);
        if (i < 0) return -1;
        const qsizetype fin = pdf.indexOf("endstream", i);
        i = pdf.indexOf("stream", i);
        if (fin < 0 || i < 0) return -1;
        const QByteArray cabecera = pdf.mid(pdf.lastIndexOf("obj", i), i - pdf.lastIndexOf("obj", i));
        i += pdf.at(i + 6) == '\r' ? 8 : 7;
        QByteArray datos = pdf.mid(i, fin - i);
        if (cabecera.contains("/FlateDecode")) {
            // qUncompress wants the size first; it grows its buffer when that is short.
            datos.prepend(QByteArray(4, '\0'));
            datos[3] = 1;
            datos = qUncompress(datos);
        }
        total += static_cast<double>(datos.size());
    }
    return total;
}

// Every page printed into a PDF, as the program prints; the counters give the file's
// size and the inflated content of its pages.
void BM_Print500Pdf(benchmark::State& state) {
    Env();
    platform::qt::ScreenSurface pantalla(platform::qt::PageSizeForZoom(1.0));
    document::Documento d;
    d.Pantalla = &pantalla;
    Crea500(d);
    const QString archivo = QString::fromStdString((Env().carpeta / "five_hundred.pdf").string());
    int enviadas = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(archivo);
        platform::qt::PrinterSurface hoja(printer);
        d.Impresora = &hoja;
        d.NuevaPaginaImpresora = [&] { hoja.newPage(); };
        d.EmpiezaImpresion();
        for (int p = 1; p <= d.NPaginas; ++p) d.ImprimirPagina(p);
        enviadas = hoja.finish();
        d.Impresora = nullptr;
        d.NuevaPaginaImpresora = nullptr;
    }
    state.counters["pages"] = enviadas;
    state.counters["pdf_bytes"] = static_cast<double>(QFile(archivo).size());
    state.counters["content_bytes"] = ContenidoPaginas(archivo);
}
BENCHMARK(BM_Print500Pdf)->Unit(benchmark::kMillisecond)->Iterations(3);

struct Archivo {
    Archivo() {
        d.Pantalla = &pantalla;
        Crea500(d);
        d.NombreArchivo = (Env().carpeta / "five_hundred.col").string();
        d.SaveFile();
    }
    EntornoQt<QGuiApplication>& entorno = Env();  // before the surface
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

// One problem and a title that fills a file of `bytes` bytes with one run of "#": every
// text routine of the reader and writer meets the whole run.
struct ArchivoAlmohadillas {
    explicit ArchivoAlmohadillas(size_t bytes) {
        d.Pantalla = &pantalla;
        d.Coleccion = {};
        d.Coleccion.NumProblemas = 1;
        d.Coleccion.ProIni = 1;
        d.Coleccion.ProSuf = ")";
        d.Coleccion.PagIni = 1;
        d.Coleccion.PosSol = 1;
        auto& p = d.Problemas[1];
        p = {};
        p.Modulo = "SUDE_CHEM_FOR";
        p.Rutina = 7;
        p.SemillaA = 312;
        p.ItemsProblema = 1;
        p.Enunciado = "Name CH_4&LF";
        p.Solucion = "methane&LF";
        d.NombreArchivo = (Env().carpeta / "hash_title.col").string();
        d.SaveFile();
        const size_t resto = bytes - static_cast<size_t>(fs::file_size(d.NombreArchivo));
        d.Coleccion.Titulo.assign(resto, '#');
        d.SaveFile();
    }
    EntornoQt<QGuiApplication>& entorno = Env();  // before the surface
    platform::qt::ScreenSurface pantalla{platform::qt::PageSizeForZoom(1.0)};
    document::Documento d;
};

// A 1 MB worksheet whose title is one run of "#", saved and opened as the program does.
void BM_SaveHashRunTitle1MB(benchmark::State& state) {
    ArchivoAlmohadillas a(1 << 20);
    for (auto _ : state) benchmark::DoNotOptimize(a.d.SaveFile());
    state.counters["bytes"] = static_cast<double>(fs::file_size(a.d.NombreArchivo));
}
BENCHMARK(BM_SaveHashRunTitle1MB)->Unit(benchmark::kMillisecond);

void BM_OpenHashRunTitle1MB(benchmark::State& state) {
    ArchivoAlmohadillas a(1 << 20);
    bool abierto = false;
    for (auto _ : state) abierto = a.d.OpenFile(a.d.NombreArchivo);
    state.counters["bytes"] = static_cast<double>(fs::file_size(a.d.NombreArchivo));
    state.counters["opened"] = abierto;
}
BENCHMARK(BM_OpenHashRunTitle1MB)->Unit(benchmark::kMillisecond);

// A good 1 MB worksheet followed by zero bytes up to one byte more than the format
// holds (sparse: the disk holds none of them). It is refused without being read.
void BM_OpenOversized(benchmark::State& state) {
    ArchivoAlmohadillas a(1 << 20);
    const fs::path grande = Env().carpeta / "oversized.col";
    fs::copy_file(a.d.NombreArchivo, grande, fs::copy_options::overwrite_existing);
    fs::resize_file(grande, document::kMaxBytesCOL + 1);
    bool abierto = false;
    for (auto _ : state) abierto = a.d.OpenFile(grande.string());
    state.counters["bytes"] = static_cast<double>(fs::file_size(grande));
    state.counters["opened"] = abierto;
    fs::remove(grande);
}
BENCHMARK(BM_OpenOversized)->Unit(benchmark::kMillisecond);

// A worksheet of one problem showing 20 pictures of its own (small PNG files), opened
// and saved as the program does, beside `otros` other pictures in the pictures folder
// (that folder only grows: every worksheet ever opened leaves its pictures there).
struct HojaConImagenes {
    explicit HojaConImagenes(int otros) {
        d.Pantalla = &pantalla;
        const fs::path temp = Env().carpeta / ("temp_" + std::to_string(otros));
        fs::create_directories(temp);
        for (int i = 0; i < otros; ++i) {
            char n[32];
            std::snprintf(n, sizeof n, "OTHER%06d.PNG", i);
            std::FILE* f = std::fopen((temp / n).c_str(), "wb");
            if (f) std::fclose(f);
        }
        engine::Motor().CarpetaTemp = temp.string();
        document::ContenidoCOL c;
        c.coleccion.NumProblemas = 1;
        c.coleccion.ProIni = 1;
        c.coleccion.ProSuf = ")";
        document::TipoProblema p;
        p.Modulo = "SUDE_CHEM_FOR";
        p.Rutina = 1;
        p.SemillaA = p.SemillaB = 1;
        p.ItemsProblema = 5;
        p.TotalTipo = p.IndiceTipo = 1;
        for (int i = 0; i < 20; ++i) {
            const std::string nombre = "PICTURE" + std::to_string(i) + ".PNG";
            p.Enunciado += "#IMG(DXMM=20:DYMM=20:'" + nombre + "'#IMG) ";
            QImage img(16, 16, QImage::Format_RGB32);
            img.fill(QColor::fromHsv(i * 18, 200, 200));
            QByteArray png;
            QBuffer b(&png);
            b.open(QIODevice::WriteOnly);
            img.save(&b, "PNG");
            c.imagenes.push_back({nombre, png.toStdString()});
        }
        p.Enunciado += "&LF";
        p.Solucion = "Answer&LF";
        c.problemas.push_back(p);
        std::string bytes;
        document::ArmaCOL(document::TextoCOL(c.coleccion, c.problemas), c.imagenes, bytes);
        origen = Env().carpeta / ("pictures_" + std::to_string(otros) + ".col");
        int error = 0;
        document::EscribeArchivoSeguro(origen, bytes, error);
        guardado = Env().carpeta / ("pictures_" + std::to_string(otros) + " saved.col");
    }
    ~HojaConImagenes() { engine::Motor().CarpetaTemp = (Env().carpeta / "temp").string(); }
    EntornoQt<QGuiApplication>& entorno = Env();  // before the surface
    platform::qt::ScreenSurface pantalla{platform::qt::PageSizeForZoom(1.0)};
    document::Documento d;
    fs::path origen, guardado;
};

void BM_OpenSave20Pictures(benchmark::State& state) {
    HojaConImagenes h(static_cast<int>(state.range(0)));
    bool bien = true;
    for (auto _ : state) {
        bien = h.d.OpenFile(h.origen.string()) && bien;
        h.d.NombreArchivo = h.guardado.string();
        bien = h.d.SaveFile() && bien;
    }
    state.counters["ok"] = bien;
    state.counters["other_files"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_OpenSave20Pictures)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);

// What start-up does in the pictures folder before the first window (the folder made
// sure of, the part files of ended programs removed), beside `otros` pictures: that
// folder only grows.
void BM_StartUpPicturesFolder(benchmark::State& state) {
    const int otros = static_cast<int>(state.range(0));
    const fs::path temp = Env().carpeta / ("startup_" + std::to_string(otros));
    fs::create_directories(temp);
    for (int i = 0; i < otros; ++i) {
        char n[32];
        std::snprintf(n, sizeof n, "OTHER%06d.PNG", i);
        if (std::FILE* f = std::fopen((temp / n).c_str(), "wb")) std::fclose(f);
    }
    engine::Motor().CarpetaTemp = temp.string();
    // As after any picture was placed: the placer's folder is there, empty.
    fs::create_directories(document::CarpetaPartes());
    const QString carpeta = QString::fromStdString(temp.string());
    for (auto _ : state) {
        QDir().mkpath(carpeta);
        benchmark::DoNotOptimize(document::BorraPartesAbandonadas());
    }
    engine::Motor().CarpetaTemp = (Env().carpeta / "temp").string();
    fs::remove_all(temp);
    state.counters["other_files"] = otros;
}
BENCHMARK(BM_StartUpPicturesFolder)->Arg(0)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
