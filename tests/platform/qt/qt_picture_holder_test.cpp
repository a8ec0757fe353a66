#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/qt/qt_picture_holder.h"
#include "qt_test_app.h"

using platform::qt::QtPictureHolder;

namespace {

class PictureHolderTest : public ::testing::Test {
protected:
    void SetUp() override { qt_test::EnsureApp(); }
    std::string Escribe(const QString& nombre, int w, int h, int dpi) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::green);
        if (dpi > 0) {
            img.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
            img.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
        }
        const QString ruta = dir.filePath(nombre);
        EXPECT_TRUE(img.save(ruta));
        return ruta.toStdString();
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(PictureHolderTest, SizeInTwipsAtThePicturesResolution) {
    struct Caso {
        const char* nombre;
        int w, h, dpi;
        double twipsPorPixel;
    };
    const Caso casos[] = {
        {"screen.png", 40, 20, 96, 15},
        {"print.png", 40, 20, 300, 4.8},
        {"photo.jpg", 30, 60, 150, 9.6},
        {"plain.bmp", 8, 4, 0, 15},  // no resolution of its own
    };
    for (const Caso& c : casos) {
        QtPictureHolder h;
        ASSERT_TRUE(h.load(Escribe(QString::fromLatin1(c.nombre), c.w, c.h, c.dpi))) << c.nombre;
        EXPECT_NEAR(h.widthTwips(), c.w * c.twipsPorPixel, 0.01 * c.w) << c.nombre;
        EXPECT_NEAR(h.heightTwips(), c.h * c.twipsPorPixel, 0.01 * c.h) << c.nombre;
    }
}

TEST_F(PictureHolderTest, UnreadableFilesAreRefusedAndKeepThePreviousPicture) {
    QtPictureHolder h;
    ASSERT_TRUE(h.load(Escribe(QStringLiteral("good.png"), 40, 20, 96)));

    const QString texto = dir.filePath(QStringLiteral("notes.png"));
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a picture");
    f.close();
    const QString vacio = dir.filePath(QStringLiteral("empty.png"));
    QFile(vacio).open(QIODevice::WriteOnly);

    for (const QString& ruta : {texto, vacio, dir.filePath(QStringLiteral("missing.png")), dir.path()}) {
        EXPECT_FALSE(h.load(ruta.toStdString())) << ruta.toStdString();
        EXPECT_EQ(h.widthTwips(), 600);
        EXPECT_EQ(h.heightTwips(), 300);
    }
}

TEST_F(PictureHolderTest, PathsAreTakenAsTheFileSystemHoldsThem) {
    // A UTF-8 folder and name beyond ASCII load as they are; the lookup has already
    // turned the markup's name into the file's, so no other spelling is tried.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("B\u00E4r")));
    Escribe(QStringLiteral("B\u00E4r/qu\u00EDmica.png"), 10, 30, 96);
    const std::string carpeta = dir.path().toStdString() + "/B\xC3\xA4r";
    QtPictureHolder h;
    ASSERT_TRUE(h.load(carpeta + "/qu\xC3\xADmica.png"));
    EXPECT_EQ(h.heightTwips(), 450);
    EXPECT_FALSE(h.load(carpeta + "/QU\xC3\x8DMICA.PNG"));
    EXPECT_FALSE(h.load(carpeta + "\\qu\xC3\xADmica.png"));
    EXPECT_FALSE(h.load(dir.path().toStdString() + "/B\xE4r/qu\xEDmica.png")) << "cp1252 bytes are not the path";
}
