// The toolbar's own pictures and the edit pointer: every command has a picture of its
// own, every look of a button differs, the disabled look is grey, and the pictures are
// drawn afresh (not enlarged) at a device pixel ratio of 2.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

#include "app/button_art.h"
#include "dialog_test_app.h"

namespace {

const QColor kFondo(255, 255, 255);

QImage Dibujo(int k, bool activo, int lado = 32) {
    QImage img(lado + 16, lado + 16, QImage::Format_RGB32);
    img.fill(kFondo);
    QPainter p(&img);
    app::PintaDibujoBoton(p, k, QRectF(8, 8, lado, lado), activo);
    return img;
}

int Distintos(const QImage& a, const QImage& b, int tolerancia = 24) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor c = a.pixelColor(x, y), d = b.pixelColor(x, y);
            if (std::abs(c.red() - d.red()) + std::abs(c.green() - d.green()) + std::abs(c.blue() - d.blue()) >
                tolerancia)
                ++n;
        }
    return n;
}

QImage Plano(const QPixmap& px) {
    QImage i = px.toImage().convertToFormat(QImage::Format_RGB32);
    i.setDevicePixelRatio(1);
    return i;
}

class ArteBotones : public ::testing::Test {
protected:
    void SetUp() override {
        if (!dialog_test::HayWidgets()) GTEST_SKIP() << "no QApplication";
    }
};

}  // namespace

TEST_F(ArteBotones, EachCommandHasAPictureOfItsOwnInsideItsArea) {
    std::vector<QImage> dibujos;
    for (int k = 0; k < 12; ++k) {
        const QImage d = Dibujo(k, true);
        int tinta = 0, fuera = 0;
        for (int y = 0; y < d.height(); ++y)
            for (int x = 0; x < d.width(); ++x) {
                if (d.pixelColor(x, y) == kFondo) continue;
                ++tinta;
                // The shadow may reach a pixel or two beyond the area; nothing more.
                if (x < 6 || y < 6 || x >= 8 + 32 + 3 || y >= 8 + 32 + 3) ++fuera;
            }
        EXPECT_GT(tinta, 200) << "picture " << k;
        EXPECT_EQ(fuera, 0) << "picture " << k;
        dibujos.push_back(d);
    }
    for (int a = 0; a < 12; ++a)
        for (int b = a + 1; b < 12; ++b) EXPECT_GT(Distintos(dibujos[a], dibujos[b]), 120) << a << " and " << b;
}

TEST_F(ArteBotones, FourLooksDifferAndTheDisabledOneIsGrey) {
    for (int k = 0; k < 12; ++k) {
        QImage looks[4];
        for (int l = 0; l < 4; ++l) {
            looks[l] = Plano(app::ImagenBotonBarra(k, l, "Caption", 1));
            ASSERT_EQ(looks[l].size(), QSize(app::kAnchoBoton, app::kAltoBoton));
        }
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b) EXPECT_GT(Distintos(looks[a], looks[b], 6), 50) << k << ": " << a << "/" << b;
        int color = 0;
        const QImage& gris = looks[app::Desactivado];
        for (int y = 0; y < gris.height(); ++y)
            for (int x = 0; x < gris.width(); ++x) {
                const QColor c = gris.pixelColor(x, y);
                // Only the bar's own warm background may carry a tint.
                if (c == QColor(244, 244, 236)) continue;
                if (std::abs(c.red() - c.green()) > 10 || std::abs(c.green() - c.blue()) > 10) ++color;
            }
        EXPECT_EQ(color, 0) << "disabled look of " << k;
    }
}

TEST_F(ArteBotones, DrawnAfreshAtTwiceThePixelRatio) {
    for (int k : {2, 6, 11}) {
        const QPixmap doble = app::ImagenBotonBarra(k, app::Normal, "Save", 2);
        EXPECT_EQ(doble.deviceIndependentSize().toSize(), QSize(app::kAnchoBoton, app::kAltoBoton));
        const QImage fino = Plano(doble);
        ASSERT_EQ(fino.size(), QSize(2 * app::kAnchoBoton, 2 * app::kAltoBoton));
        const QImage ampliado =
            Plano(app::ImagenBotonBarra(k, app::Normal, "Save", 1)).scaled(fino.size(), Qt::IgnoreAspectRatio,
                                                                            Qt::FastTransformation);
        // Same picture (they agree on most pixels), but with edges of its own.
        const int distintos = Distintos(fino, ampliado);
        EXPECT_LT(distintos, fino.width() * fino.height() / 4) << k;
        EXPECT_GT(distintos, 100) << k;
    }
}

TEST_F(ArteBotones, EditPointerIsAnArrowWithItsTipAtTheHotSpot) {
    for (qreal dpr : {1.0, 2.0}) {
        const QCursor c = app::PunteroEdicion(dpr);
        EXPECT_EQ(c.shape(), Qt::BitmapCursor);
        EXPECT_EQ(c.hotSpot(), QPoint(1, 1));
        const QImage img = c.pixmap().toImage();
        ASSERT_EQ(img.size(), QSize(32, 32) * dpr);
        const int d = static_cast<int>(dpr);
        EXPECT_GT(qAlpha(img.pixel(1 * d + d / 2, 2 * d)), 128);    // the tip is drawn
        EXPECT_EQ(qAlpha(img.pixel(31 * d - 1, 1 * d)), 0);          // the rest is see-through
        // The whole arrow is inside the picture: nothing reaches its top row or left
        // column (where a cursor is cut off), and the left edge is solid, not a half-lit
        // line straddling two pixels.
        int borde = 0;
        for (int i = 0; i < img.width(); ++i) borde = std::max({borde, qAlpha(img.pixel(i, 0)), qAlpha(img.pixel(0, i))});
        EXPECT_LE(borde, 16) << "ratio " << dpr;
        for (int y = 3 * d; y < 16 * d; ++y)
            for (int x = d; x < 2 * d; ++x) {
                const QRgb px = img.pixel(x, y);
                EXPECT_EQ(qAlpha(px), 255) << "ratio " << dpr << " at " << x << "," << y;
                EXPECT_LT(qGray(px), 64) << "ratio " << dpr << " at " << x << "," << y;
            }
    }
}
