// Whatever a page asks for, the PDF the printer writes is well-formed: sizes and positions
// far beyond the sheet, infinite ones and ones that are no number at all reach Qt's
// writer only within the range it writes correctly. Each file is checked with qpdf, and
// every number of its pages' drawing must stay below 2^25 pixels, where Qt's fixed-point
// glyph positions saturate (a text far off the sheet would be written at a false place
// without any syntax error).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/qt/qt_picture_holder.h"
#include "platform/qt/qt_surface.h"
#include "qt_test_app.h"
#include "support/hostile_markup.h"

using namespace platform::qt;

namespace {

constexpr double kFijoMaximo = 33554432;  // 2^25

struct Salida {
    int codigo = -1;
    QString texto;
};

Salida Qpdf(const QStringList& argumentos) {
    QProcess q;
    q.setProcessChannelMode(QProcess::MergedChannels);
    q.start(QStringLiteral(QPDF_PROGRAM), argumentos);
    // Only a hang reaches this limit.
    if (!q.waitForFinished(300000)) return {-1, QStringLiteral("qpdf did not finish")};
    return {q.exitStatus() == QProcess::NormalExit ? q.exitCode() : -1, QString::fromLocal8Bit(q.readAll())};
}

// The largest magnitude among the numbers of the pages' drawing (content streams);
// NaN when one of them is no number.
double MayorNumero(const QString& pdf) {
    const QString qdf = pdf + QStringLiteral(".qdf");
    const Salida s = Qpdf({QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), pdf, qdf});
    EXPECT_TRUE(s.codigo == 0 || s.codigo == 3) << s.texto.toStdString();
    QFile f(qdf);
    if (!f.open(QIODevice::ReadOnly)) return std::numeric_limits<double>::quiet_NaN();
    const QByteArray todo = f.readAll();
    double mayor = 0;
    int paginas = 0;
    // qpdf marks each page's drawing with this comment before its object.
    for (qsizetype i = todo.indexOf("%% Contents for page"); i >= 0; i = todo.indexOf("%% Contents for page", i + 1)) {
        const qsizetype desde = todo.indexOf("stream\n", i);
        const qsizetype hasta = todo.indexOf("endstream", desde);
        if (desde < 0 || hasta < 0) return std::numeric_limits<double>::quiet_NaN();
        ++paginas;
        QString contenido = QString::fromLatin1(todo.mid(desde + 7, hasta - desde - 7));
        // Strings and names hold digits that are no numbers.
        contenido.remove(QRegularExpression(QStringLiteral("<[^>]*>|\\([^)]*\\)|/[^\\s/\\[<(]+")));
        for (const QString& palabra : contenido.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (!palabra.front().isDigit() && palabra.front() != '-' && palabra.front() != '.') continue;
            bool ok = false;
            const double v = palabra.toDouble(&ok);
            if (!ok) {
                ADD_FAILURE() << "not a number in the drawing: " << palabra.toStdString();
                return std::numeric_limits<double>::quiet_NaN();
            }
            mayor = std::max(mayor, std::fabs(v));
        }
    }
    EXPECT_GT(paginas, 0);
    return mayor;
}

// qpdf finds the file well-formed, without warnings, and its numbers within range.
void EsPdfSano(const QString& pdf) {
    const Salida s = Qpdf({QStringLiteral("--check"), pdf});
    EXPECT_EQ(s.codigo, 0) << s.texto.toStdString();
    EXPECT_FALSE(s.texto.contains(QStringLiteral("WARNING"), Qt::CaseInsensitive)) << s.texto.toStdString();
    EXPECT_LT(MayorNumero(pdf), kFijoMaximo);
}

class PdfDesmedido : public ::testing::Test {
protected:
    void SetUp() override {
        qt_test::EnsureApp();
        ASSERT_TRUE(dir_.isValid());
        engine::InicializaSimbolosNumero();
        engine::InicializaSimbolos();
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("img")));
        QImage foto(40, 30, QImage::Format_RGB32);
        foto.fill(Qt::blue);
        ASSERT_TRUE(foto.save(dir_.filePath(QStringLiteral("img/P.PNG"))));
        auto& m = engine::Motor();
        m.ImgBOLN = &holder_;
        m.CarpetaPrograma = dir_.path().toStdString();
        m.NumImpresoras = 1;
        m.PantallaTwipsPorPixelX = m.PantallaTwipsPorPixelY = kTwipsPorPixelPantalla;
        m.DejarEventos = nullptr;
    }
    void TearDown() override {
        auto& m = engine::Motor();
        m.PaginaPantalla = m.Impresora = nullptr;
        m.ImgBOLN = nullptr;
        m.CarpetaPrograma.clear();
        m.Zoom = 1;
    }

    // Prints with the printer surface, as the program prints, into NAME.pdf.
    QString Imprime(const std::string& nombre, const std::function<void(PrinterSurface&)>& dibuja) {
        const QString pdf = dir_.filePath(QString::fromStdString(nombre) + QStringLiteral(".pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        PrinterSurface p(printer);
        // Something on the sheet, so that a page is sent even when nothing else is drawn
        // (a first line taller than the page is not).
        p.setCurrentX(1000);
        p.setCurrentY(500);
        p.print("page");
        dibuja(p);
        EXPECT_GE(p.finish(), 1) << "a page is sent";
        EXPECT_FALSE(p.failed());
        return pdf;
    }

    QString ImprimePagina(const testing_support::PaginaHostil& pagina) {
        return Imprime(pagina.nombre, [&](PrinterSurface& p) {
            auto& m = engine::Motor();
            m.PaginaPantalla = nullptr;
            m.Impresora = &p;
            m.Zoom = 1;
            double size = 12;
            engine::ComponePagina(pagina.texto, size, p);
        });
    }

    QTemporaryDir dir_;
    QtPictureHolder holder_;
};

TEST_F(PdfDesmedido, PagesWithSizesBeyondTheSheetPrintWellFormed) {
    auto paginas = testing_support::PaginasDesmedidas();
    // The deep and long hostile pages too, shorter: the printer draws what the screen draws.
    for (auto& p : testing_support::PaginasHostiles(20000)) paginas.push_back(std::move(p));
    for (const auto& pagina : paginas) {
        SCOPED_TRACE(pagina.nombre);
        EsPdfSano(ImprimePagina(pagina));
    }
}

TEST_F(PdfDesmedido, DrawingCallsWithAnyNumberPrintWellFormed) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::string foto = dir_.filePath(QStringLiteral("img/P.PNG")).toStdString();
    struct Caso {
        const char* nombre;
        std::function<void(PrinterSurface&)> dibuja;
    } casos[] = {
        {"line_nan", [&](PrinterSurface& s) { s.line(1000, 1000, nan, 2000); s.line(nan, nan, nan, nan); }},
        {"line_infinite", [&](PrinterSurface& s) { s.line(1000, 1000, inf, 1000); s.line(-inf, -inf, inf, inf); }},
        {"line_huge", [&](PrinterSurface& s) { s.line(-1e300, 1000, 1e300, 2000); s.line(1000, -1e12, 1e12, 1e12); }},
        {"line_all_far_off", [&](PrinterSurface& s) { s.line(1e12, 1e12, 2e12, -1e12); }},
        {"box_nan", [&](PrinterSurface& s) { s.box(nan, 0, 1000, 1000, 255, true); s.box(0, 0, 1000, nan, 255, false); }},
        {"box_infinite", [&](PrinterSurface& s) { s.box(-inf, -inf, inf, inf, 255, true); s.box(0, 0, inf, -inf, 0, false); }},
        {"box_huge", [&](PrinterSurface& s) { s.box(-1e300, 1000, 1e300, 1e12, 255, true); s.box(1e12, 1e12, -1e12, -1e12, 0, false); }},
        {"circle_nan", [&](PrinterSurface& s) { s.circle(nan, 1000, 500, 0); s.circle(1000, 1000, nan, 0); }},
        {"circle_infinite", [&](PrinterSurface& s) { s.circle(1000, 1000, inf, 0); s.circle(inf, -inf, 500, 0); }},
        {"circle_huge", [&](PrinterSurface& s) { s.circle(1e12, 1000, 1e12, 0); s.circle(1000, 1000, -1e300, 0); }},
        {"picture_nan", [&](PrinterSurface& s) { s.paintPicture(foto, nan, 1000, 600, 400); s.paintPicture(foto, 0, 0, nan, 400); }},
        {"picture_infinite", [&](PrinterSurface& s) { s.paintPicture(foto, inf, 0, 600, 400); s.paintPicture(foto, 0, 0, inf, -inf); }},
        {"picture_huge", [&](PrinterSurface& s) { s.paintPicture(foto, -1e300, 0, 1e300, -1e12); s.paintPicture(foto, 1000, 1000, 1e12, 1e12); }},
        {"text_nan",
         [&](PrinterSurface& s) {
             s.setCurrentX(nan);
             s.print("a");
             s.setCurrentX(1000);
             s.setCurrentY(nan);
             s.print("b");
         }},
        {"text_far",
         [&](PrinterSurface& s) {
             for (double x : {-inf, -1e300, -1e12, 1e12, 1e300, inf}) {
                 s.setCurrentX(x);
                 s.setCurrentY(1000);
                 s.print("far x ");
                 s.setCurrentX(1000);
                 s.setCurrentY(x);
                 s.print("far y ");
             }
         }},
        {"pen_widest",
         [&](PrinterSurface& s) {
             s.setDrawWidth(INT_MAX);
             s.line(1000, 1000, 2000, 2000);
             s.box(1000, 1000, 2000, 2000, 0, false);
             s.circle(1000, 1000, 500, 0);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EsPdfSano(Imprime(c.nombre, c.dibuja));
    }
}

// On the screen, a line or box reaching far beyond the page shows on it what the same
// course would show ending just past the page: only what lies off the page is cut.
TEST(QtSurfaceBound, ShapesReachingFarShowTheSameOnThePage) {
    qt_test::EnsureApp();
    const double inf = std::numeric_limits<double>::infinity();
    const double ancho = kPaginaAnchoPx * kTwipsPorPixelPantalla, alto = kPaginaAltoPx * kTwipsPorPixelPantalla;
    const double lejos = 1e12;  // twips, beyond the bound
    using Dibujo = std::function<void(ScreenSurface&)>;
    struct Caso {
        const char* nombre;
        Dibujo lejano, cercano;
    } casos[] = {
        {"horizontal line", [&](ScreenSurface& s) { s.line(-lejos, 3000, lejos, 3000); },
         [&](ScreenSurface& s) { s.line(-3000, 3000, ancho + 3000, 3000); }},
        {"vertical line to infinity", [&](ScreenSurface& s) { s.line(4000, 1500, 4000, inf); },
         [&](ScreenSurface& s) { s.line(4000, 1500, 4000, alto + 3000); }},
        {"diagonal line", [&](ScreenSurface& s) { s.line(-lejos, -lejos, lejos, lejos); },
         [&](ScreenSurface& s) { s.line(-3000, -3000, alto + 3000, alto + 3000); }},
        {"shallow line", [&](ScreenSurface& s) { s.line(1500, 1500, 1500 + 8 * lejos, 1500 + lejos); },
         [&](ScreenSurface& s) { s.line(1500, 1500, 1500 + 8 * 3000.0 * 8, 1500 + 3000.0 * 8); }},
        {"filled box", [&](ScreenSurface& s) { s.box(2000, 2500, lejos, -inf, 255, true); },
         [&](ScreenSurface& s) { s.box(2000, 2500, ancho + 3000, -3000, 255, true); }},
        {"box outline", [&](ScreenSurface& s) { s.box(-lejos, 2500, 5000, lejos, 0, false); },
         [&](ScreenSurface& s) { s.box(-3000, 2500, 5000, alto + 3000, 0, false); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ScreenSurface a(PageSizeForZoom(1)), b(PageSizeForZoom(1));
        c.lejano(a);
        c.cercano(b);
        EXPECT_TRUE(a.image() == b.image());
        EXPECT_FALSE(b.image() == ScreenSurface(PageSizeForZoom(1)).image()) << "something shows";
    }
}

}  // namespace
