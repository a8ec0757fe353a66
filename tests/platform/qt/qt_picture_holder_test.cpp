#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <filesystem>

#include "platform/qt/qt_picture_holder.h"
#include "platform/qt/qt_surface.h"
#include "qt_test_app.h"
#include "support/removed_folder.h"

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
    // A pipe under a picture's name has no writer: reading it must not wait for one.
    const QString tubo = dir.filePath(QStringLiteral("pipe.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tubo).constData(), 0600), 0);

    for (const QString& ruta : {texto, vacio, tubo, dir.filePath(QStringLiteral("missing.png")), dir.path()}) {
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

// A pictures folder whose name is not UTF-8 (a home named in Latin-1): its pictures are
// read by their bytes, measured and drawn, never missed as if they were not there. The
// contents tell the format, whatever the name's extension says.
TEST_F(PictureHolderTest, APictureInAFolderQtCannotNameIsMeasuredAndDrawn) {
    const std::filesystem::path carpeta = dir.path().toStdString() + "/caf\xE9";
    std::filesystem::create_directory(carpeta);
    testing_support::BorraAlFinal borra(carpeta.string());
    struct Caso {
        const char* nombre;
        const char* formato;
    } casos[] = {{"p\xE9.png", "PNG"}, {"photo.png", "JPG"}, {"plain", "BMP"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(QColor(0, 0, 255));
        const QString aqui = dir.filePath(QStringLiteral("made"));
        ASSERT_TRUE(img.save(aqui, c.formato));
        const std::string ruta = (carpeta / c.nombre).string();
        std::filesystem::rename(aqui.toStdString(), ruta);

        QtPictureHolder h;
        ASSERT_TRUE(h.load(ruta));
        EXPECT_NEAR(h.widthTwips(), 300, 0.5);  // a JPEG keeps its resolution only nearly
        EXPECT_NEAR(h.heightTwips(), 150, 0.5);

        platform::qt::ScreenSurface s(40, 40);
        s.paintPicture(ruta, 150, 150, 300, 150);  // pixels 10..29 across, 10..19 down
        const QColor visto = s.image().pixelColor(20, 15);
        EXPECT_LT(visto.red(), 30);
        EXPECT_LT(visto.green(), 30);
        EXPECT_GT(visto.blue(), 220);
        EXPECT_EQ(s.image().pixel(20, 25), qRgb(255, 255, 255));
    }
}
