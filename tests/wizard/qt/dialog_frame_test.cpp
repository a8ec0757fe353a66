#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "app/qt/dialog_test_app.h"
#include "wizard/dialog_frame.h"

namespace {

using wizard::CalculaMarcoTitulo;
using wizard::PiezaMarco;

int Cuenta(const wizard::GeometriaMarco& g, const QRect& fuente) {
    int n = 0;
    for (const auto& p : g.piezas) n += p.fuente == fuente;
    return n;
}

const PiezaMarco* Busca(const wizard::GeometriaMarco& g, const QRect& fuente) {
    for (const auto& p : g.piezas)
        if (p.fuente == fuente) return &p;
    return nullptr;
}

struct CasoMarco {
    const char* nombre;
    double x, y, w, h, tw;
    bool activo;
    // Expected: rounded y, rounded h, edge tiles per side.
    double yE, hE;
    int tiles;
};

class MarcoTitulo : public ::testing::TestWithParam<CasoMarco> {};

TEST_P(MarcoTitulo, PiecesSitWhereTheBoxNeedsThem) {
    const auto& c = GetParam();
    const auto g = CalculaMarcoTitulo(c.x, c.y, c.w, c.h, c.tw, c.activo);
    const QRect tabIzq(0, 0, 13, 26), tabCentro(13, 0, 8, 26), tabDer(23, 0, 14, 26);
    const QRect sup(38, 0, 12, 26), supDer(54, 0, 12, 26);
    const QRect izq(0, 26, 13, 6), der(54, 26, 12, 6);
    const QRect infIzq(0, 43, 13, 12), inf(13, 43, 12, 12), infDer(54, 43, 12, 12);

    // Tab: from the inactive bitmap only when not active; the frame always active.
    ASSERT_TRUE(Busca(g, tabIzq));
    EXPECT_EQ(Busca(g, tabIzq)->destino, QRectF(c.x, c.yE, 13, 26));
    EXPECT_EQ(Busca(g, tabIzq)->gris, !c.activo);
    EXPECT_EQ(Busca(g, tabCentro)->destino, QRectF(c.x + 13, c.yE, c.tw + 10, 26));
    EXPECT_EQ(Busca(g, tabCentro)->gris, !c.activo);
    EXPECT_EQ(Busca(g, tabDer)->destino, QRectF(c.x + c.tw + 20, c.yE, 14, 26));
    EXPECT_EQ(Busca(g, sup)->destino, QRectF(c.x + c.tw + 34, c.yE, c.w - c.tw - 46, 26));
    EXPECT_FALSE(Busca(g, sup)->gris);
    EXPECT_EQ(Busca(g, supDer)->destino, QRectF(c.x + c.w - 12, c.yE, 12, 26));

    ASSERT_EQ(Cuenta(g, izq), c.tiles);
    ASSERT_EQ(Cuenta(g, der), c.tiles);
    int i = 26;
    for (const auto& p : g.piezas) {
        if (p.fuente != izq) continue;
        EXPECT_EQ(p.destino, QRectF(c.x, c.yE + i, 13, 6));
        i += 6;
    }
    i = 26;
    for (const auto& p : g.piezas) {
        if (p.fuente != der) continue;
        EXPECT_EQ(p.destino, QRectF(c.x + c.w - 12, c.yE + i, 12, 6));
        i += 6;
    }

    const double yb = c.yE + c.hE - 13;
    EXPECT_EQ(Busca(g, infIzq)->destino, QRectF(c.x, yb, 13, 12));
    EXPECT_EQ(Busca(g, inf)->destino, QRectF(c.x + 13, yb, c.w - 25, 12));
    EXPECT_EQ(Busca(g, infDer)->destino, QRectF(c.x + c.w - 12, yb, 12, 12));

    EXPECT_EQ(g.texto, QPointF(c.x + 12, c.yE));
    EXPECT_EQ(g.colorTexto, c.activo ? QColor(64, 64, 128) : QColor(104, 104, 108));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, MarcoTitulo,
    ::testing::Values(
        // h 100: tiles at 26, 32 ... 86 (hE - 12 = 88).
        CasoMarco{"Even", 13, 20, 300, 100, 50, true, 20, 100, 11},
        // Odd y and h are rounded down to even; odd x and w stay.
        CasoMarco{"Odd", 13.0, 21, 301, 101, 50, false, 20, 100, 11},
        CasoMarco{"Fraction", 7.5, 33.9, 200.5, 77.7, 30, true, 32, 76, 7},
        // Below h 38 no edge tile fits (26 > hE - 12); 37 rounds to 36; 38 and 39 hold one.
        CasoMarco{"Low", 0, 0, 120, 37, 40, true, 0, 36, 0},
        CasoMarco{"OneTile", 0, 0, 120, 39, 40, true, 0, 38, 1},
        // A title wider than w - 46 leaves a top edge of no width; the rest is there.
        CasoMarco{"WideTitle", 0, 0, 100, 60, 80, true, 0, 60, 4}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(MarcoTitulo, DrawsFrameAndTitleOntoTheCanvas) {
    QImage img(320, 140, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        wizard::DibujaMarcoTitulo(p, 10, 10, 300, 120, "Printer", true);
    }
    auto oscuro = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (qGray(img.pixel(x, y)) < 200) return true;
        return false;
    };
    // The left frame line runs down the left edge, the bottom line along the bottom.
    EXPECT_TRUE(oscuro(14, 60, 18, 80));
    EXPECT_TRUE(oscuro(150, 115, 170, 125));
    // The right frame line.
    EXPECT_TRUE(oscuro(300, 60, 306, 80));
    // Nothing inside the box.
    EXPECT_FALSE(oscuro(40, 50, 280, 100));
    // The title text is dark blue on the tab.
    bool azul = false;
    for (int y = 10; y < 36 && !azul; ++y)
        for (int x = 22; x < 80 && !azul; ++x) {
            const QColor c(img.pixel(x, y));
            azul = c.blue() > c.red() + 30 && c.red() < 120;
        }
    EXPECT_TRUE(azul);
}

QMouseEvent Raton(QEvent::Type t, QWidget* w, QPoint local, Qt::MouseButton b) {
    const QPointF global = w->mapToGlobal(QPointF(local));
    return QMouseEvent(t, QPointF(local), global, b, t == QEvent::MouseButtonRelease ? Qt::NoButton : b,
                       Qt::NoModifier);
}

TEST(BotonDibujado, SinksWhilePressedAndClicksOnlyWhenReleasedOverIt) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    QWidget dlg;
    dlg.resize(400, 300);
    wizard::BotonDibujado b(&dlg, wizard::ImagenBoton(120, 34), "Print");
    b.coloca(100, 200);
    int clicks = 0;
    QObject::connect(&b, &wizard::BotonDibujado::clicked, [&] { ++clicks; });
    EXPECT_EQ(b.imagen()->pos(), QPoint(100, 200));
    EXPECT_EQ(b.etiqueta()->pos(), QPoint(100, 206));
    EXPECT_EQ(b.etiqueta()->width(), 120);

    struct Caso {
        QPoint suelta;
        Qt::MouseButton boton;
        int clicks;
    };
    const Caso casos[] = {
        {{10, 10}, Qt::LeftButton, 1},     // released over it: the command runs
        {{10, 300}, Qt::LeftButton, 0},    // released outside: back at rest, no command
        {{-5, 10}, Qt::LeftButton, 0},
        {{10, 10}, Qt::RightButton, 0},    // only the left button clicks
    };
    for (const auto& c : casos) {
        clicks = 0;
        auto press = Raton(QEvent::MouseButtonPress, b.etiqueta(), {10, 10}, c.boton);
        QCoreApplication::sendEvent(b.etiqueta(), &press);
        EXPECT_EQ(b.imagen()->pos(), QPoint(101, 201));
        EXPECT_EQ(b.etiqueta()->pos(), QPoint(101, 207));
        auto rel = Raton(QEvent::MouseButtonRelease, b.etiqueta(), c.suelta, c.boton);
        QCoreApplication::sendEvent(b.etiqueta(), &rel);
        EXPECT_EQ(b.imagen()->pos(), QPoint(100, 200));
        EXPECT_EQ(b.etiqueta()->pos(), QPoint(100, 206));
        EXPECT_EQ(clicks, c.clicks) << c.suelta.x() << "," << c.suelta.y();
    }
}

TEST(MarcaCerrar, WhiteAndShiftedWhilePressed) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    QWidget dlg;
    wizard::MarcaCerrar m(&dlg, "Close this window");
    m.etiqueta()->move(300, 4);
    int clicks = 0;
    QObject::connect(&m, &wizard::MarcaCerrar::clicked, [&] { ++clicks; });
    EXPECT_EQ(m.etiqueta()->toolTip(), "Close this window");
    EXPECT_TRUE(m.etiqueta()->styleSheet().contains("rgb(64, 64, 128)"));
    auto press = Raton(QEvent::MouseButtonPress, m.etiqueta(), {5, 5}, Qt::LeftButton);
    QCoreApplication::sendEvent(m.etiqueta(), &press);
    EXPECT_EQ(m.etiqueta()->pos(), QPoint(301, 5));
    EXPECT_TRUE(m.etiqueta()->styleSheet().contains("rgb(255, 255, 255)"));
    auto rel = Raton(QEvent::MouseButtonRelease, m.etiqueta(), {5, 5}, Qt::LeftButton);
    QCoreApplication::sendEvent(m.etiqueta(), &rel);
    EXPECT_EQ(m.etiqueta()->pos(), QPoint(300, 4));
    EXPECT_TRUE(m.etiqueta()->styleSheet().contains("rgb(64, 64, 128)"));
    EXPECT_EQ(clicks, 1);
}

TEST(ArrastreTitulo, AnyButtonDragsTheWindow) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    for (Qt::MouseButton boton : {Qt::LeftButton, Qt::RightButton}) {
        QWidget dlg(nullptr, Qt::FramelessWindowHint);
        dlg.resize(300, 200);
        dlg.move(100, 100);
        QLabel titulo("Print", &dlg);
        titulo.setGeometry(0, 0, 300, 30);
        wizard::ArrastreTitulo drag(&dlg);
        drag.vigila(&titulo);
        const QPoint antes = dlg.frameGeometry().topLeft();
        const QPointF g0 = titulo.mapToGlobal(QPointF(20, 10));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 10), g0, boton, boton, Qt::NoModifier);
        QCoreApplication::sendEvent(&titulo, &press);
        EXPECT_TRUE(drag.arrastrando());
        QMouseEvent move(QEvent::MouseMove, QPointF(20, 10), g0 + QPointF(35, -12), Qt::NoButton, boton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&titulo, &move);
        EXPECT_EQ(dlg.frameGeometry().topLeft(), antes + QPoint(35, -12));
        QMouseEvent rel(QEvent::MouseButtonRelease, QPointF(20, 10), g0 + QPointF(35, -12), boton, Qt::NoButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(&titulo, &rel);
        EXPECT_FALSE(drag.arrastrando());
        // Moving without a button held does nothing.
        QMouseEvent suelto(QEvent::MouseMove, QPointF(20, 10), g0 + QPointF(80, 80), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&titulo, &suelto);
        EXPECT_EQ(dlg.frameGeometry().topLeft(), antes + QPoint(35, -12));
    }
}

}  // namespace
