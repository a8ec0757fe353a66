// Texts printed one after another reach the painter as runs of glyphs: one per face,
// size, colour and baseline, drawn before anything else, with every glyph where it stood
// when each text was drawn alone.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_surface.h"
#include "qt_test_app.h"

using namespace platform::qt;
using platform::Color;

namespace {

// What reaches a painter, in order: each glyph run (its colour and the outlines of its
// glyphs where they stand) and anything else drawn.
struct Trazo {
    bool texto = false;
    QColor color;
    QPainterPath glifos;
};

class MotorGrabador final : public QPaintEngine {
public:
    MotorGrabador() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { Otro(); }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        ++llamadas;
        trazos.push_back({true, painter()->pen().color(), {}});
        // The base class fills the glyphs' outlines, which come back through drawPath.
        enTexto_ = true;
        QPaintEngine::drawTextItem(p, item);
        enTexto_ = false;
    }
    void drawPath(const QPainterPath& path) override {
        if (enTexto_) trazos.back().glifos = painter()->transform().map(path);
        else Otro();
    }
    using QPaintEngine::drawLines;
    void drawLines(const QLineF*, int) override { Otro(); }
    using QPaintEngine::drawRects;
    void drawRects(const QRectF*, int) override { Otro(); }

    std::vector<Trazo> trazos;
    int llamadas = 0;  // drawing calls, each on its own

private:
    // Consecutive shapes count as one.
    void Otro() {
        ++llamadas;
        if (trazos.empty() || trazos.back().texto) trazos.push_back({});
    }
    bool enTexto_ = false;
};

class DispositivoGrabador final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &motor; }
    mutable MotorGrabador motor;

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth: case PdmHeight: return 2000;
            case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
            case PdmDepth: return 32;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
            default: return 0;
        }
    }
};

// The Qt surface drawing on a device of the test. `solos`: every text is drawn at once
// and on its own, as texts were drawn before they were gathered into runs.
class SuperficiePrueba final : public QtSurface {
public:
    SuperficiePrueba(QPaintDevice& d, bool solos) : QtSurface(15), dispositivo_(d), solos_(solos) {}
    ~SuperficiePrueba() override { termina(); }
    void print(const std::string& text) override {
        if (!solos_) {
            QtSurface::print(text);
            return;
        }
        const Color c = foreColor();
        const TablaFuente& t = Fuentes::Global().Tabla(FamiliaDeNombre(fontName()), fontBold(), fontItalic());
        Fuentes::Global().Dibuja(*painter(), t, text, currentX() / 15, (currentY() + fontAscent()) / 15,
                                 fontSize() * 20.0 / 15, QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255),
                                 fontUnderline(), fontStrikethru());
        setCurrentX(currentX() + textWidth(text));
    }
    // Everything is drawn and the painter ended.
    void termina() {
        flush();
        if (p_.isActive()) p_.end();
    }
    double width() const override { return 30000; }
    double height() const override { return 30000; }
    bool isPrinter() const override { return false; }
    // Asked before each drawing call, as a printer asks whether memory is there for it;
    // every call goes through when it is not set.
    std::function<bool()> permiso;

protected:
    bool puedeDibujar(std::size_t) override { return !permiso || permiso(); }
    QPainter* painter() override {
        if (!p_.isActive()) {
            p_.begin(&dispositivo_);
            p_.setRenderHint(QPainter::TextAntialiasing, true);
            p_.setRenderHint(QPainter::Antialiasing, false);
        }
        return &p_;
    }

private:
    QPaintDevice& dispositivo_;
    QPainter p_;
    bool solos_;
};

using Elementos = std::vector<std::tuple<int, double, double>>;

void Agrega(Elementos& e, const QPainterPath& p) {
    for (int i = 0; i < p.elementCount(); ++i) e.emplace_back(p.elementAt(i).type, p.elementAt(i).x, p.elementAt(i).y);
}

}  // namespace

class QtTextRunsTest : public ::testing::Test {
protected:
    void SetUp() override { qt_test::EnsureApp(); }
};

TEST_F(QtTextRunsTest, TextsGatherIntoRunsWithTheGlyphsWhereEachTextPutThem) {
    struct Caso {
        const char* nombre;
        std::function<void(platform::Surface&)> dibuja;
        // Per thing drawn: the number of texts its run gathers, 0 for another shape.
        std::vector<int> esperado;
    };
    const Caso casos[] = {
        {"same font and line", [](platform::Surface& s) { s.print("Sulfuric"); s.print(" acid, H"); }, {2}},
        {"pen moved along the line",
         [](platform::Surface& s) {
             s.print("CH");
             s.setCurrentX(s.currentX() + 2000);
             s.print("OH");
             s.setCurrentX(500);
             s.print("back");
         },
         {3}},
        {"another font",
         [](platform::Surface& s) {
             s.print("CH");
             s.setFontName("Arial");
             s.print("OH");
         },
         {1, 1}},
        {"bold", [](platform::Surface& s) { s.print("CH"); s.setFontBold(true); s.print("OH"); }, {1, 1}},
        {"another size", [](platform::Surface& s) { s.print("H"); s.setFontSize(8); s.print("2"); }, {1, 1}},
        {"another colour",
         [](platform::Surface& s) {
             s.print("red");
             s.setForeColor(platform::Rgb(255, 0, 0));
             s.print("red");
             s.print("der");
         },
         {1, 2}},
        {"another baseline",
         [](platform::Surface& s) {
             s.print("H");
             s.setCurrentY(s.currentY() + 100);
             s.print("2");
         },
         {1, 1}},
        {"a line between",
         [](platform::Surface& s) {
             s.print("C");
             s.line(s.currentX(), 600, s.currentX() + 200, 600);
             s.setCurrentY(500);
             s.print("C");
         },
         {1, 0, 1}},
        {"a box and a circle between",
         [](platform::Surface& s) {
             s.print("1)");
             s.box(0, 0, 300, 300, platform::Rgb(200, 220, 255), true);
             s.print(" Name");
             s.circle(900, 900, 100, 0);
         },
         {1, 0, 1, 0}},
        {"underlined text between",
         [](platform::Surface& s) {
             s.print("a ");
             s.setFontUnderline(true);
             s.print("link");
             s.setFontUnderline(false);
             s.print(" b");
         },
         {1, 1, 0, 1}},
    };
    for (const Caso& c : casos) {
        DispositivoGrabador grabaJuntos, grabaSolos;
        SuperficiePrueba juntos(grabaJuntos, false), solos(grabaSolos, true);
        for (SuperficiePrueba* s : {&juntos, &solos}) {
            s->setFontSize(12);
            s->setCurrentX(300);
            s->setCurrentY(500);
            c.dibuja(*s);
            s->termina();
        }
        const std::vector<Trazo>& a = grabaJuntos.motor.trazos;
        const std::vector<Trazo>& b = grabaSolos.motor.trazos;
        ASSERT_EQ(a.size(), c.esperado.size()) << c.nombre;
        size_t k = 0;  // next thing drawn alone
        for (size_t i = 0; i < a.size(); ++i) {
            SCOPED_TRACE(std::string(c.nombre) + ", drawn " + std::to_string(i));
            if (c.esperado[i] == 0) {
                ASSERT_LT(k, b.size());
                EXPECT_FALSE(a[i].texto);
                EXPECT_FALSE(b[k++].texto);
                continue;
            }
            ASSERT_TRUE(a[i].texto);
            // The run holds the glyphs of its texts drawn alone, at the same places.
            Elementos esperados, vistos;
            for (int n = 0; n < c.esperado[i]; ++n, ++k) {
                ASSERT_LT(k, b.size());
                ASSERT_TRUE(b[k].texto);
                EXPECT_EQ(b[k].color, a[i].color);
                Agrega(esperados, b[k].glifos);
            }
            Agrega(vistos, a[i].glifos);
            EXPECT_FALSE(vistos.empty());
            EXPECT_EQ(vistos, esperados);
        }
        EXPECT_EQ(k, b.size()) << c.nombre;
    }
}

TEST_F(QtTextRunsTest, PixelsAreThoseOfTextsDrawnOneByOne) {
    // Sizes on both sides of the largest glyphs Qt may blend from its cache (64 device
    // pixels); styles, symbols and decorations among them.
    auto dibuja = [](platform::Surface& s) {
        double y = 150;
        for (double puntos : {1.0, 6.0, 9.5, 12.0, 30.0, 47.0, 48.0, 49.0, 60.0, 100.0}) {
            s.setFontSize(puntos);
            s.setCurrentX(150);
            s.setCurrentY(y);
            int k = 0;
            for (const char* t : {"rn", "mw", "AV", "ff", "i", "(", "\xE1", "Te", "st"}) {
                s.setFontItalic(k % 4 == 3);
                s.setFontBold(k % 5 == 4);
                s.setFontUnderline(k == 6);
                s.print(t);
                ++k;
            }
            s.setFontName("Symbol");
            s.print("ab\xAE");
            s.setFontName("Times New Roman");
            y += puntos * 20 * 1.3;
        }
    };
    for (qreal razon : {1.0, 2.0}) {
        QImage a(QSize(1000, 700) * razon, QImage::Format_RGB32), b(a.size(), a.format());
        for (QImage* img : {&a, &b}) {
            img->setDevicePixelRatio(razon);
            img->fill(Qt::white);
            SuperficiePrueba s(*img, img == &b);
            dibuja(s);
        }
        int distintos = 0, tinta = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                distintos += a.pixel(x, y) != b.pixel(x, y);
                tinta += a.pixel(x, y) != qRgb(255, 255, 255);
            }
        EXPECT_EQ(distintos, 0) << "ratio " << razon;
        EXPECT_GT(tinta, 10000) << "ratio " << razon;
    }
}

namespace {

// The content of every page of a PDF, inflated.
std::vector<QByteArray> PaginasPdf(const QString& archivo) {
    QFile f(archivo);
    std::vector<QByteArray> r;
    if (!f.open(QIODevice::ReadOnly)) return r;
    const QByteArray pdf = f.readAll();
    static const QRegularExpression contenidos(QStringLiteral("/Contents (\\d+) 0 R"));
    auto m = contenidos.globalMatch(QString::fromLatin1(pdf));
    while (m.hasNext()) {
        qsizetype i = pdf.indexOf("\n" + m.next().captured(1).toLatin1() + " 0 obj");
        const qsizetype fin = pdf.indexOf("endstream", i);
        i = pdf.indexOf("stream", i);
        if (i < 0 || fin < 0) return {};
        i += pdf.at(i + 6) == '\r' ? 8 : 7;
        // qUncompress wants the size first; it grows its buffer when that is short.
        QByteArray datos = QByteArray(3, '\0') + QByteArray(1, '\1') + pdf.mid(i, fin - i);
        r.push_back(qUncompress(datos));
    }
    return r;
}

}  // namespace

TEST_F(QtTextRunsTest, PrinterWritesATextObjectPerRunOnItsOwnPage) {
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("runs.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(archivo);
        PrinterSurface p(printer);
        p.setCurrentX(907);
        p.setCurrentY(907);
        p.print("Page");
        p.print(" one");  // joins the run
        p.newPage();      // the run is drawn on its page first
        p.setCurrentX(907);
        p.print("H");
        p.setFontSize(8);
        p.print("2");
        p.setFontSize(12);
        p.print("O");
        EXPECT_EQ(p.finish(), 2);  // the last run is drawn before the end
    }
    const std::vector<QByteArray> paginas = PaginasPdf(archivo);
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].count("BT\n"), 1);
    EXPECT_EQ(paginas[0].count("Tj\n"), 8);
    EXPECT_EQ(paginas[1].count("BT\n"), 3);
    EXPECT_EQ(paginas[1].count("Tj\n"), 3);
}

// A surface that may refuse drawing calls (a printer short of memory) is asked before
// every call that reaches the painter, and draws nothing once it has refused: refused at
// each call in turn, nothing reaches the painter after the refusal. Texts that only join
// the run kept back are not asked about.
TEST_F(QtTextRunsTest, EveryDrawingCallIsAskedForAndARefusalDrawsNothingMore) {
    auto Dibuja = [](SuperficiePrueba& s) {
        s.setFontName("Arial");
        s.setFontSize(12);
        s.setCurrentX(150);
        s.setCurrentY(150);
        for (const char* t : {"one ", "two ", "three "}) s.print(t);  // one run
        s.setFontBold(true);
        s.print("four ");  // another face: the run before is drawn
        s.setCurrentY(600);
        s.print("five");  // another baseline
        s.setFontUnderline(true);
        s.print("six");  // drawn at once, after the run
        s.setFontUnderline(false);
        s.print("seven");
        s.line(150, 900, 3000, 900);
        s.box(150, 1000, 3000, 1200, 0xFF, true);
        s.box(150, 1300, 3000, 1500, 0, false);
        s.circle(1500, 2500, 600, 0);
        s.setCurrentX(150);
        s.setCurrentY(3500);
        s.print("eight");
        s.termina();  // the last run
    };
    int preguntas = 0, llamadas = 0;
    {
        DispositivoGrabador graba;
        SuperficiePrueba s(graba, false);
        s.permiso = [&preguntas] { return ++preguntas > 0; };
        Dibuja(s);
        llamadas = graba.motor.llamadas;
    }
    ASSERT_GE(llamadas, 10);
    EXPECT_LE(preguntas, llamadas) << "texts that join the run are not asked about";
    for (int k = 0; k < preguntas; ++k) {
        SCOPED_TRACE("refused at question " + std::to_string(k + 1));
        DispositivoGrabador graba;
        SuperficiePrueba s(graba, false);
        int n = 0, alNegar = -1;
        s.permiso = [&] {
            if (alNegar < 0 && n++ == k) alNegar = graba.motor.llamadas;
            return alNegar < 0;
        };
        Dibuja(s);
        ASSERT_GE(alNegar, 0);
        EXPECT_EQ(graba.motor.llamadas, alNegar);
    }
}
