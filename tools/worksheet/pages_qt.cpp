#include <QFile>
#include <QGuiApplication>
#include <QPrinter>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/engine.h"
#include "pages.h"
#include "platform/qt/qt_picture_holder.h"
#include "platform/qt/qt_surface.h"

namespace worksheet_tool {

namespace {
// Live to the end of the process: Qt must not be torn down by static destructors.
QGuiApplication* app = nullptr;
platform::qt::ScreenSurface* pantalla = nullptr;
platform::qt::ScreenSurface* maqueta = nullptr;
platform::qt::QtPictureHolder* holder = nullptr;
}  // namespace

void PreparaPaginas(document::Documento& d, double zoom) {
    if (!app) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nombre[] = "worksheet";
        static char* argv[] = {nombre, nullptr};
        app = new QGuiApplication(argc, argv);
        holder = new platform::qt::QtPictureHolder;
    }
    delete pantalla;
    pantalla = new platform::qt::ScreenSurface(platform::qt::PageSizeForZoom(zoom));
    // Pages are made at zoom 1, as the program makes them, whatever zoom they are shown at.
    if (!maqueta) maqueta = new platform::qt::ScreenSurface(platform::qt::PageSizeForZoom(1.0));
    engine::Motor().ImgBOLN = holder;
    engine::Motor().NumImpresoras = 1;
    d.Zoom = zoom;
    d.Pantalla = pantalla;
    d.Maqueta = maqueta;
}

bool EscribePaginas(document::Documento& d, const std::string& png, const std::string& pdf) {
    bool bien = true;
    if (!png.empty()) {
        for (int p = 1; p <= d.NPaginas; ++p) {
            d.PaginaActual = static_cast<std::int16_t>(p);
            d.MostrarPagina();
            const std::string ruta = png + "-" + std::to_string(p) + ".png";
            if (!pantalla->image().save(QString::fromStdString(ruta))) {
                std::fprintf(stderr, "cannot write %s\n", ruta.c_str());
                bien = false;
            }
        }
    }
    if (!pdf.empty()) {
        // Written beside it and put in its place once whole: a file it replaces stays as
        // it was until then, and after a print that fails.
        const std::filesystem::path destino(pdf);
        const std::filesystem::path parte =
            destino.parent_path() / (".~" + destino.filename().string() + ".part");
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QFile::decodeName(parte.c_str()));
        platform::qt::PrinterSurface impresora(std::move(printer));
        // A print that throws leaves no half-written file behind (and no half job
        // ended), with nothing that needs memory, which may be what ran out.
        struct Descarta {
            platform::qt::PrinterSurface& impresora;
            const char* parte;
            const int enCurso = std::uncaught_exceptions();
            ~Descarta() {
                if (std::uncaught_exceptions() <= enCurso) return;
                impresora.abort();
                std::remove(parte);
            }
        } descarta{impresora, parte.c_str()};
        d.Impresora = &impresora;
        d.NuevaPaginaImpresora = [&] { impresora.newPage(); };
        const double zoom = d.Zoom;
        d.Zoom = 1.0;
        d.EmpiezaImpresion();
        for (int p = 1; p <= d.NPaginas; ++p) d.ImprimirPagina(p);
        const int enviadas = impresora.finish();
        d.Zoom = zoom;
        d.Impresora = nullptr;
        d.NuevaPaginaImpresora = nullptr;
        std::error_code ec;
        if (!impresora.failed() && enviadas > 0) std::filesystem::rename(parte, destino, ec);
        if (impresora.failed() || ec) {
            std::remove(parte.c_str());
            std::fprintf(stderr, "cannot write %s\n", pdf.c_str());
            bien = false;
        } else {
            std::printf("pdf: %d page%s -> %s\n", enviadas, enviadas == 1 ? "" : "s", pdf.c_str());
        }
    }
    return bien;
}

}  // namespace worksheet_tool
