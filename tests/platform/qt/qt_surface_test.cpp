#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "platform/entity_table.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_surface.h"
#include "qt_test_app.h"

using namespace platform::qt;

namespace {

class QtSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override { qt_test::EnsureApp(); }
};

bool Tinta(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 160; }

int TintaEnFila(const QImage& img, int y) {
    int n = 0;
    for (int x = 0; x < img.width(); ++x) n += Tinta(img, x, y);
    return n;
}

// Rows [first, last] that hold ink, or (-1, -1).
std::pair<int, int> FilasConTinta(const QImage& img) {
    int primera = -1, ultima = -1;
    for (int y = 0; y < img.height(); ++y)
        if (TintaEnFila(img, y) > 0) {
            if (primera < 0) primera = y;
            ultima = y;
        }
    return {primera, ultima};
}

int PaginasPdf(const QString& archivo) {
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QString pdf = QString::fromLatin1(f.readAll());
    return static_cast<int>(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

}  // namespace

// Advances (in ems) of the characters of URW's Standard Symbols PS by their Symbol
// font code, from the font's metrics file.
std::map<int, double> AvancesSymbol() {
    std::map<int, double> r;
    std::ifstream f("/usr/share/fonts/type1/urw-base35/StandardSymbolsPS.afm");
    std::string linea;
    while (std::getline(f, linea)) {
        int codigo = 0, ancho = 0;
        if (std::sscanf(linea.c_str(), "C %d ; WX %d ;", &codigo, &ancho) == 2 && codigo > 0) r[codigo] = ancho / 1000.0;
    }
    return r;
}

TEST_F(QtSurfaceTest, EveryEntityHasItsCharacterInTheFontsDrawingIt) {
    // The Symbol font's characters, and the union and intersection signs, come from its
    // metric match at their own widths; the other two "MT Extra" signs from a font that
    // has their Unicode characters.
    const std::map<int, double> avances = AvancesSymbol();
    ASSERT_FALSE(avances.empty()) << "fonts-urw-base35 is not installed";
    for (const auto& e : entity_table::kEntidades) {
        const Familia f = e.mtExtra ? Familia::MtExtra : Familia::Symbol;
        const int enSymbol = !e.mtExtra ? e.codigo : e.codigo == 'U' ? 200 : e.codigo == 'I' ? 199 : 0;
        for (int estilo = 0; estilo < 4; ++estilo) {
            SCOPED_TRACE(std::string(e.nombre) + " in style " + std::to_string(estilo));
            const TablaFuente& t = Fuentes::Global().Tabla(f, estilo & 1, estilo & 2);
            const auto code = static_cast<unsigned char>(e.codigo);
            EXPECT_EQ(t.caracteres[code], e.muestra);
            ASSERT_TRUE(t.Tiene(code)) << "no font shows it";
            const TablaFuente::Cara& cara = t.caras[static_cast<size_t>(t.glifos[code].cara)];
            const QRawFont& rf = Fuentes::Global().CaraReferencia(cara.id);
            if (enSymbol != 0) {
                ASSERT_TRUE(cara.codigosSymbol);
                EXPECT_EQ(rf.familyName(), QStringLiteral("Standard Symbols PS"));
                EXPECT_TRUE(rf.supportsCharacter(static_cast<uint>(enSymbol)));
                ASSERT_EQ(avances.count(enSymbol), 1u);
                EXPECT_NEAR(t.glifos[code].avance, avances.at(enSymbol), 0.002);
            } else {
                EXPECT_FALSE(cara.codigosSymbol);
                EXPECT_TRUE(rf.supportsCharacter(static_cast<uint>(e.muestra)));
                EXPECT_GT(t.glifos[code].avance, 0.1);
            }
        }
    }
    // Reaction arrows are about an em wide, as in the font the markup was made for.
    const TablaFuente& s = Fuentes::Global().Tabla(Familia::Symbol, false, false);
    for (int code : {171, 172, 174, 219, 220, 222}) EXPECT_GT(s.glifos[static_cast<size_t>(code)].avance, 0.95) << code;
}

TEST_F(QtSurfaceTest, EntityTableOfTheEngineMatches) {
    engine::InicializaSimbolos();
    const auto& m = engine::Motor();
    if (m.NombreSimbolo[1].empty()) GTEST_SKIP() << "the engine's symbol table is not built yet";
    for (const auto& e : entity_table::kEntidades) {
        EXPECT_EQ(m.NombreSimbolo[static_cast<size_t>(e.slot)], e.nombre) << "slot " << e.slot;
        EXPECT_EQ(m.GlifoSimbolo[static_cast<size_t>(e.slot)], std::string(1, static_cast<char>(e.codigo)))
            << "slot " << e.slot;
    }
}

TEST_F(QtSurfaceTest, TextFontsHaveEveryPrintableByteAndSymbolsTheirPieces) {
    for (Familia f : {Familia::Serif, Familia::Sans, Familia::Mono}) {
        const TablaFuente& t = Fuentes::Global().Tabla(f, false, false);
        for (int b = 0x20; b < 0x100; ++b) {
            if (b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;
            EXPECT_TRUE(t.Tiene(static_cast<unsigned char>(b))) << "family " << int(f) << " byte " << b;
        }
    }
    const TablaFuente& s = Fuentes::Global().Tabla(Familia::Symbol, false, false);
    for (int b : {172, 173, 174, 175, 242, 243, 244, 245, 190, 189, 230, 254})
        EXPECT_TRUE(s.Tiene(static_cast<unsigned char>(b))) << "Symbol byte " << b;
}

TEST_F(QtSurfaceTest, FontsAreMetricCompatibleWithTheNamedOnes) {
    ScreenSurface s(10, 10);
    s.setFontSize(12);
    // Times New Roman and its stand-in: an em of 240 twips, a line of 1.107 em.
    EXPECT_NEAR(s.textHeight("Hp"), 265.7, 1.0);
    EXPECT_NEAR(s.fontAscent(), 213.9, 1.0);
    EXPECT_NEAR(s.textWidth("H"), 240 * 0.722, 1.0);
    s.setFontName("Arial");
    EXPECT_NEAR(s.textWidth("H"), 240 * 0.722, 1.0);
    EXPECT_NEAR(s.textWidth("i"), 240 * 0.222, 1.0);
    s.setFontName("Courier New");
    EXPECT_NEAR(s.textWidth("i"), 240 * 0.6, 0.5);
    EXPECT_NEAR(s.textWidth("MMMM"), 4 * 240 * 0.6, 0.5);
    s.setFontName("NoSuchFont");
    s.setFontBold(true);
    EXPECT_EQ(s.fontName(), "NoSuchFont");
    EXPECT_GT(s.textWidth("H"), 0);
}

TEST_F(QtSurfaceTest, WidthsScaleExactlyWithTheSize) {
    ScreenSurface s(10, 10);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("w.pdf")));
    PrinterSurface p(printer);
    const std::string textos[] = {"Sulfuric acid H", "\x96\xD7" "10", "W", "a b c", ""};
    for (const char* nombre : {"Times New Roman", "Arial", "Courier New", "Symbol", "MT Extra"}) {
        for (int estilo = 0; estilo < 4; ++estilo) {
            for (platform::Surface* sup : {static_cast<platform::Surface*>(&s), static_cast<platform::Surface*>(&p)}) {
                sup->setFontName(nombre);
                sup->setFontBold(estilo & 1);
                sup->setFontItalic(estilo & 2);
            }
            for (const std::string& t : textos) {
                s.setFontSize(12);
                const double w1 = s.textWidth(t), h1 = s.textHeight(t), a1 = s.fontAscent();
                s.setFontSize(6);
                EXPECT_EQ(s.textWidth(t) * 2, w1) << nombre << " '" << t << "'";
                EXPECT_EQ(s.textHeight(t) * 2, h1) << nombre;
                EXPECT_EQ(s.fontAscent() * 2, a1) << nombre;
                s.setFontSize(24);
                EXPECT_EQ(s.textWidth(t), w1 * 2) << nombre << " '" << t << "'";
                // The printer measures as the screen does.
                p.setFontSize(12);
                EXPECT_EQ(p.textWidth(t), w1) << nombre;
                EXPECT_EQ(p.fontAscent(), a1) << nombre;
            }
        }
    }
    // A text's width is the sum of its characters' widths (no kerning between them).
    s.setFontName("Times New Roman");
    s.setFontBold(false);
    s.setFontItalic(false);
    s.setFontSize(12);
    EXPECT_DOUBLE_EQ(s.textWidth("AV"), s.textWidth("A") + s.textWidth("V"));
}

TEST_F(QtSurfaceTest, PageSizeFollowsTheZoom) {
    EXPECT_EQ(PageSizeForZoom(1.0), QSize(796, 1125));
    EXPECT_EQ(PageSizeForZoom(0.5), QSize(398, 563));
    EXPECT_EQ(PageSizeForZoom(2.0), QSize(1592, 2250));
    ScreenSurface s(PageSizeForZoom(1.0));
    EXPECT_EQ(s.width(), 796 * 15);
    EXPECT_EQ(s.height(), 1125 * 15);
    EXPECT_EQ(s.twipsPerPixelX(), 15);
    EXPECT_FALSE(s.isPrinter());
    EXPECT_EQ(s.image().pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(QtSurfaceTest, LinesAreWholePixelsOfFifteenTwips) {
    ScreenSurface s(200, 60);
    // One inch is 96 pixels.
    s.line(0, 150, 1440, 150);
    EXPECT_EQ(s.currentX(), 1440);
    EXPECT_EQ(s.currentY(), 150);
    const QImage& a = s.image();
    EXPECT_EQ(TintaEnFila(a, 10), 96);
    EXPECT_TRUE(Tinta(a, 0, 10));
    EXPECT_TRUE(Tinta(a, 95, 10));
    EXPECT_EQ(TintaEnFila(a, 9) + TintaEnFila(a, 11), 0);

    // A pen of 3 pixels covers three rows; colours come as 0x00BBGGRR.
    s.clear();
    s.setDrawWidth(3);
    s.line(300, 450, 1200, 450, platform::Rgb(255, 0, 0));
    const QImage& b = s.image();
    int filas = 0;
    for (int y = 20; y < 40; ++y) filas += Tinta(b, 40, y) || b.pixel(40, y) != qRgb(255, 255, 255);
    EXPECT_EQ(filas, 3);
    EXPECT_EQ(b.pixel(40, 30), qRgb(255, 0, 0));
}

TEST_F(QtSurfaceTest, BoxesFillOrOutlineAndLeaveThePen) {
    ScreenSurface s(100, 100);
    s.setCurrentX(7);
    s.setCurrentY(9);
    s.box(150, 150, 300, 225, platform::Rgb(0, 0, 255), true);  // pixels 10..19 x 10..14
    s.box(900, 900, 600, 600, 0, false);                        // corners in any order
    EXPECT_EQ(s.currentX(), 7);
    EXPECT_EQ(s.currentY(), 9);
    const QImage& img = s.image();
    int azules = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) azules += img.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_EQ(azules, 50);
    EXPECT_EQ(img.pixel(10, 10), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(19, 14), qRgb(0, 0, 255));
    // The outline leaves its inside white.
    EXPECT_TRUE(Tinta(img, 40, 50));
    EXPECT_TRUE(Tinta(img, 60, 50));
    EXPECT_FALSE(Tinta(img, 50, 50));
    s.clear();
    EXPECT_EQ(FilasConTinta(s.image()).first, -1);
}

TEST_F(QtSurfaceTest, CircleIsCentredWithItsRadius) {
    ScreenSurface s(100, 100);
    s.circle(750, 750, 300, 0);  // centre (50, 50), radius 20 pixels
    const QImage& img = s.image();
    EXPECT_FALSE(Tinta(img, 50, 50));
    int tinta = 0;
    for (int x = 28; x <= 32; ++x) tinta += Tinta(img, x, 50);
    EXPECT_GT(tinta, 0);
    tinta = 0;
    for (int x = 68; x <= 72; ++x) tinta += Tinta(img, x, 50);
    EXPECT_GT(tinta, 0);
}

TEST_F(QtSurfaceTest, TextHangsBelowThePenAndMovesItRight) {
    ScreenSurface s(300, 100);
    s.setFontSize(24);
    s.setCurrentX(150);
    s.setCurrentY(300);  // pixel row 20
    s.print("HH");
    EXPECT_DOUBLE_EQ(s.currentX(), 150 + s.textWidth("HH"));
    EXPECT_EQ(s.currentY(), 300);
    const auto [primera, ultima] = FilasConTinta(s.image());
    const double base = (300 + s.fontAscent()) / 15;
    EXPECT_GE(primera, 20);
    EXPECT_LE(ultima, static_cast<int>(std::ceil(base)));
    EXPECT_GT(ultima - primera, 10);  // cap height of 24 points is about 21 pixels
    // Nothing reaches left of the pen.
    const QImage& img = s.image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < 9; ++x) ASSERT_FALSE(Tinta(img, x, y));
}

TEST_F(QtSurfaceTest, UnderlineAndStrikeThroughAreDrawn) {
    struct Caso {
        bool subrayado, tachado;
        bool tintaBajoLaBase, tintaEnMedio;
    };
    const Caso casos[] = {{false, false, false, false}, {true, false, true, false}, {false, true, false, true}};
    for (const Caso& c : casos) {
        ScreenSurface s(300, 60);
        s.setFontSize(24);
        s.setFontUnderline(c.subrayado);
        s.setFontStrikethru(c.tachado);
        s.setCurrentY(150);
        s.print("      ");  // blanks: any ink is the decoration
        const QImage& img = s.image();
        const int base = static_cast<int>((150 + s.fontAscent()) / 15);
        int bajo = 0, medio = 0;
        for (int y = base; y < base + 6; ++y) bajo += TintaEnFila(img, y);
        for (int y = 10 + 4; y < base - 2; ++y) medio += TintaEnFila(img, y);
        EXPECT_EQ(bajo > 0, c.tintaBajoLaBase) << c.subrayado << c.tachado;
        EXPECT_EQ(medio > 0, c.tintaEnMedio) << c.subrayado << c.tachado;
    }
}

TEST_F(QtSurfaceTest, SymbolTextStandsOnTheSameBaseline) {
    // The entity glyph and the text around it share the ascent the surface reports.
    ScreenSurface s(10, 10);
    s.setFontSize(12);
    const double texto = s.fontAscent();
    s.setFontName("Symbol");
    EXPECT_EQ(s.fontAscent(), texto);
    EXPECT_GT(s.textWidth("p"), 0);
    EXPECT_NE(s.textWidth("\xAE"), s.textWidth("\xAC\xAC"));
}

TEST_F(QtSurfaceTest, PicturesAreScaledAndMirroredByNegativeSizes) {
    QTemporaryDir dir;
    QImage pic(20, 20, QImage::Format_RGB32);
    pic.fill(Qt::red);
    QPainter(&pic).fillRect(0, 10, 20, 10, Qt::blue);  // red over blue
    // A name beyond ASCII: the path is the file system's UTF-8, taken as it is.
    const QString ruta = dir.filePath(QStringLiteral("fl\u00E8che \u20AC.png"));
    ASSERT_TRUE(pic.save(ruta));
    const std::string path = ruta.toStdString();
    ASSERT_NE(path.find("fl\xC3\xA8" "che \xE2\x82\xAC.png"), std::string::npos);

    ScreenSurface s(100, 100);
    s.paintPicture(path, 150, 150, 300, 300);  // pixels 10..29
    const QImage& a = s.image();
    EXPECT_EQ(a.pixel(20, 12), qRgb(255, 0, 0));
    EXPECT_EQ(a.pixel(20, 27), qRgb(0, 0, 255));
    EXPECT_EQ(a.pixel(20, 31), qRgb(255, 255, 255));

    // Negative height: upwards from y, upside down.
    s.clear();
    s.paintPicture(path, 150, 900, 300, -300);  // pixels 40..59
    const QImage& b = s.image();
    EXPECT_EQ(b.pixel(20, 42), qRgb(0, 0, 255));
    EXPECT_EQ(b.pixel(20, 57), qRgb(255, 0, 0));
    EXPECT_EQ(b.pixel(20, 61), qRgb(255, 255, 255));
    EXPECT_EQ(b.pixel(20, 38), qRgb(255, 255, 255));

    // The same name written anew (the next worksheet's picture) shows the new picture.
    QImage verde(20, 20, QImage::Format_RGB32);
    verde.fill(Qt::green);
    ASSERT_TRUE(verde.save(ruta));
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
    s.clear();
    s.paintPicture(path, 150, 150, 300, 300);
    EXPECT_EQ(s.image().pixel(20, 12), qRgb(0, 255, 0));

    // A file that is not there, or a size of nothing, draws nothing and does not fail.
    s.clear();
    s.paintPicture(path + ".missing", 0, 0, 300, 300);
    s.paintPicture(path, 0, 0, 0, 300);
    EXPECT_EQ(FilasConTinta(s.image()).first, -1);
}

TEST_F(QtSurfaceTest, PrinterSendsOnlyPagesWithSomethingOnThem) {
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("out.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(archivo);
    {
        PrinterSurface p(printer);
        EXPECT_TRUE(p.isPrinter());
        EXPECT_DOUBLE_EQ(p.twipsPerPixelX(), 1440.0 / printer.resolution());
        EXPECT_NEAR(p.paperWidth(), 210 / 25.4 * 1440, 2);
        EXPECT_NEAR(p.paperHeight(), 297 / 25.4 * 1440, 2);
        // Laid out as the screen page at zoom 1.
        EXPECT_EQ(p.width(), 796 * 15);
        EXPECT_EQ(p.height(), 1125 * 15);
        p.newPage();  // nothing drawn yet: no blank first page
        p.setCurrentX(907);
        p.setCurrentY(907);
        p.print("Page one");
        p.newPage();
        p.newPage();  // twice: still one new page
        p.line(907, 907, 5000, 907);
        p.newPage();  // at the end: no blank trailing page
        EXPECT_EQ(p.finish(), 2);
        p.print("after the end");  // ignored
        EXPECT_EQ(p.pagesSent(), 2);
    }
    EXPECT_EQ(PaginasPdf(archivo), 2);

    // Nothing drawn at all: no page.
    QPrinter vacia(QPrinter::HighResolution);
    vacia.setOutputFormat(QPrinter::PdfFormat);
    vacia.setOutputFileName(dir.filePath(QStringLiteral("empty.pdf")));
    PrinterSurface q(vacia);
    q.newPage();
    EXPECT_EQ(q.finish(), 0);
    EXPECT_FALSE(q.failed());

    // A file that cannot be written is a failure, not an empty job.
    QPrinter mala(QPrinter::HighResolution);
    mala.setOutputFormat(QPrinter::PdfFormat);
    mala.setOutputFileName(dir.filePath(QStringLiteral("no/such/folder/out.pdf")));
    PrinterSurface r(mala);
    r.print("text");
    r.line(0, 0, 100, 100);
    EXPECT_EQ(r.currentX(), 100);
    EXPECT_TRUE(r.failed());
    EXPECT_EQ(r.finish(), 0);

    // Qt's engine only warns when memory runs out as it compresses a stream (it writes a
    // damaged one): the job goes on, and has failed. A warning before the job began is
    // not its: that job ends whole. (The surfaces above have begun watching Qt's
    // messages, so that the warning is seen at all.)
    auto Avisada = [&](const char* nombre, bool avisoDurante) {
        SCOPED_TRACE(nombre);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QString::fromLatin1(nombre) + QStringLiteral(".pdf")));
        PrinterSurface w(printer);
        w.print("text");
        if (avisoDurante) qWarning("QPdfStream::writeCompressed: Error in deflateInit()");
        w.newPage();
        w.print("more");
        EXPECT_EQ(w.finish(), 2);
        return w.failed();
    };
    qWarning("QImage: out of memory, returning null image");
    EXPECT_FALSE(Avisada("warned_before", false));
    EXPECT_TRUE(Avisada("warned_during", true));
}
