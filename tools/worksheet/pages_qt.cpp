#include <QGuiApplication>

#include <cstdio>
#include <cstring>

#include "engine/engine.h"
#include "pages.h"
#include "platform/qt/qt_pdf_file.h"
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
            if (platform::qt::GuardaPng(pantalla->image(), ruta) != 0) {
                std::fprintf(stderr, "cannot write %s\n", ruta.c_str());
                bien = false;
            }
        }
    }
    if (!pdf.empty()) {
        // Put in its place once whole: a file it replaces stays as it was until then, and
        // after a print that fails (also one that throws: memory running out).
        platform::qt::PdfEnCurso archivo(pdf, d.Coleccion.Titulo.empty() ? "Worksheet" : d.Coleccion.Titulo);
        platform::qt::PrinterSurface& impresora = archivo.hoja();
        d.Impresora = &impresora;
        d.NuevaPaginaImpresora = [&] { impresora.newPage(); };
        const double zoom = d.Zoom;
        d.Zoom = 1.0;
        d.EmpiezaImpresion();
        for (int p = 1; p <= d.NPaginas; ++p) d.ImprimirPagina(p);
        const bool escrito = archivo.Termina();
        d.Zoom = zoom;
        d.Impresora = nullptr;
        d.NuevaPaginaImpresora = nullptr;
        if (!escrito) {
            if (archivo.error() != 0)
                std::fprintf(stderr, "cannot write %s: %s\n", pdf.c_str(), std::strerror(archivo.error()));
            else
                std::fprintf(stderr, "cannot write %s\n", pdf.c_str());
            bien = false;
        } else {
            const int enviadas = impresora.pagesSent();
            std::printf("pdf: %d page%s -> %s\n", enviadas, enviadas == 1 ? "" : "s", pdf.c_str());
        }
    }
    return bien;
}

}  // namespace worksheet_tool
