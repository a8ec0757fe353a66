// A print into a PDF file is at its name whole or not at all: on a disk that fills up half
// way, in a folder that cannot be written, after a print that throws; and at any name the
// file system takes (one that is not UTF-8, one as long as a name may be). Its pages look
// as the printer's do.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/qt/qt_pdf_file.h"
#include "platform/qt/qt_surface.h"
#include "qt_test_app.h"
#include "support/file_size_limit.h"

using namespace platform::qt;

namespace {

namespace fs = std::filesystem;

std::string Lee(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return f ? std::string(std::istreambuf_iterator<char>(f), {}) : std::string("(none)");
}

void Escribe(const fs::path& p, const std::string& datos) { std::ofstream(p, std::ios::binary) << datos; }

std::vector<std::string> Contenido(const fs::path& carpeta) {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(carpeta)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

// The output of a program run on a PDF file, and its exit code. A program is handed its
// arguments as texts, so it gets a copy of the file at a name any text can hold.
std::pair<int, std::string> Corre(const char* programa, QStringList args, const fs::path& pdf,
                                  const QStringList& despues = {}) {
    QTemporaryDir copia;
    const fs::path nombrable = fs::path(copia.path().toStdString()) / "copy.pdf";
    fs::copy_file(pdf, nombrable);
    QProcess q;
    q.setProcessChannelMode(QProcess::MergedChannels);
    args << QString::fromStdString(nombrable.string()) << despues;
    q.start(QString::fromLatin1(programa), args);
    if (!q.waitForFinished(300000)) return {-1, "did not finish"};
    return {q.exitStatus() == QProcess::NormalExit ? q.exitCode() : -1, q.readAll().toStdString()};
}

// qpdf finds the file whole and well-formed.
bool EsPdfEntero(const fs::path& pdf) {
    const auto [codigo, texto] = Corre(QPDF_PROGRAM, {QStringLiteral("--check")}, pdf);
    return codigo == 0 && texto.find("No syntax or stream encoding errors") != std::string::npos;
}

int Paginas(const fs::path& pdf) {
    const auto [codigo, texto] = Corre("pdfinfo", {}, pdf);
    const size_t i = texto.find("Pages:");
    return codigo != 0 || i == std::string::npos ? -1 : std::atoi(texto.c_str() + i + 6);
}

class ArchivoPdf : public ::testing::Test {
protected:
    void SetUp() override {
        qt_test::EnsureApp();
        ASSERT_TRUE(dir_.isValid());
        carpeta_ = dir_.path().toStdString();
        // A picture of noise: Qt's writer takes it in a piece larger than the device's
        // buffer.
        QImage ruido(400, 300, QImage::Format_RGB32);
        for (int y = 0; y < ruido.height(); ++y)
            for (int x = 0; x < ruido.width(); ++x) ruido.setPixel(x, y, QRandomGenerator::global()->generate());
        foto_ = (carpeta_ / "noise.png").string();
        ASSERT_TRUE(ruido.save(QString::fromStdString(foto_)));
    }
    // Qt cannot remove what it cannot name.
    void TearDown() override { fs::remove_all(carpeta_); }

    // Two sheets: texts, lines, a box, a circle and the picture.
    void Dibuja(PrinterSurface& s) const {
        s.setFontName("Arial");
        s.setFontSize(14);
        s.setCurrentX(1440);
        s.setCurrentY(1440);
        s.print("First sheet");
        s.line(1440, 2000, 9000, 2000);
        s.box(1440, 2500, 5000, 4000, 0xFF0000, false);
        s.paintPicture(foto_, 1440, 5000, 3000, 2400);
        s.newPage();
        s.setFontBold(true);
        s.setCurrentX(1440);
        s.setCurrentY(1440);
        s.print("Second sheet");
        s.circle(6000, 6000, 1200, 0x00A000);
        s.box(1440, 9000, 9000, 9500, 0x0000FF, true);
    }

    // Prints the two sheets into destino: what Termina says, and its code.
    std::pair<bool, int> Imprime(const fs::path& destino) const {
        PdfEnCurso pdf(destino.string(), "Test sheets");
        Dibuja(pdf.hoja());
        const bool bien = pdf.Termina();
        return {bien, pdf.error()};
    }

    QTemporaryDir dir_;
    fs::path carpeta_;
    std::string foto_;
};

TEST_F(ArchivoPdf, TheWholeFileTakesTheNameAndNothingIsLeftBeside) {
    const std::string largo = std::string(251, 'a') + ".pdf";  // 255 bytes, the longest name
    ASSERT_EQ(largo.size(), 255u);
    struct Caso {
        const char* que;
        fs::path carpeta;  // within the test's folder
        std::string nombre;
        bool existe;  // a file of the name is there before
    } casos[] = {
        {"new", "new", "w.pdf", false},
        {"replacing a file", "old", "w.pdf", true},
        {"the longest name", "long", largo, true},
        {"a folder whose name is not UTF-8", "caf\xE9", "w\xE9.pdf", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const fs::path carpeta = carpeta_ / c.carpeta;
        fs::create_directories(carpeta);
        const fs::path destino = carpeta / c.nombre;
        if (c.existe) Escribe(destino, "the user's own file\n");
        const auto [bien, error] = Imprime(destino);
        EXPECT_TRUE(bien);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(Paginas(destino), 2);
        EXPECT_TRUE(EsPdfEntero(destino));
        EXPECT_EQ(Contenido(carpeta), std::vector<std::string>{c.nombre});
    }
}

// Nothing drawn: no sheet, no file, and no failure.
TEST_F(ArchivoPdf, AJobThatSendsNoSheetWritesNothing) {
    {
        PdfEnCurso pdf((carpeta_ / "empty.pdf").string(), "");
        pdf.hoja().newPage();
        EXPECT_TRUE(pdf.Termina());
        EXPECT_EQ(pdf.hoja().pagesSent(), 0);
    }
    EXPECT_EQ(Contenido(carpeta_), std::vector<std::string>{"noise.png"});
}

// A disk that fills up: with no byte to spare, with a few kilobytes, and half way through
// the picture. Qt's writer does not notice; the file is not put in place, the one there
// stays byte for byte, and nothing is left beside it.
TEST_F(ArchivoPdf, AFileTheDiskCannotHoldIsNotWrittenAndTheOneThereStays) {
    const fs::path destino = carpeta_ / "w.pdf";
    ASSERT_TRUE(Imprime(destino).first);
    const std::string entero = Lee(destino);
    ASSERT_GT(entero.size(), 100000u) << "the picture is written in a piece larger than the buffer";
    for (const rlim_t limite : {rlim_t{0}, rlim_t{8192}, rlim_t{100000}, static_cast<rlim_t>(entero.size() - 1)}) {
        for (const bool existe : {false, true}) {
            SCOPED_TRACE("limit " + std::to_string(limite) + (existe ? ", over a file" : ""));
            fs::remove(destino);
            if (existe) Escribe(destino, entero);
            std::pair<bool, int> r;
            {
                const testing_support::LimiteArchivo lleno(limite);
                r = Imprime(destino);
            }
            EXPECT_FALSE(r.first);
            EXPECT_EQ(r.second, EFBIG);
            if (existe) {
                EXPECT_EQ(Lee(destino), entero);
                EXPECT_EQ(Contenido(carpeta_), (std::vector<std::string>{"noise.png", "w.pdf"}));
            } else {
                EXPECT_EQ(Contenido(carpeta_), std::vector<std::string>{"noise.png"});
            }
        }
    }
    // Room for it all: the same print goes through.
    const testing_support::LimiteArchivo justo(entero.size());
    EXPECT_TRUE(Imprime(destino).first);
    EXPECT_TRUE(EsPdfEntero(destino));
}

TEST_F(ArchivoPdf, AFolderThatCannotBeWrittenDrawsNothingAndSaysWhy) {
    const auto [bien, error] = Imprime(carpeta_ / "missing" / "w.pdf");
    EXPECT_FALSE(bien);
    EXPECT_EQ(error, ENOENT);
    EXPECT_EQ(Contenido(carpeta_), std::vector<std::string>{"noise.png"});
}

// A print that throws half way (memory running out in the page composer): the job is
// dropped, and the half-written file with it.
TEST_F(ArchivoPdf, APrintDroppedHalfWayLeavesTheFileThereAsItWas) {
    const fs::path destino = carpeta_ / "w.pdf";
    Escribe(destino, "the user's own file\n");
    try {
        PdfEnCurso pdf(destino.string(), "Test sheets");
        Dibuja(pdf.hoja());
        pdf.hoja().newPage();
        pdf.hoja().print("third sheet");
        throw std::runtime_error("half way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Lee(destino), "the user's own file\n");
    EXPECT_EQ(Contenido(carpeta_), (std::vector<std::string>{"noise.png", "w.pdf"}));
}

// The PDF file printer's sheets are the printer's: the same paper, resolution, layout and
// look as a printer set to write a PDF file.
TEST_F(ArchivoPdf, SheetsLookAsThePrintersDo) {
    const fs::path deImpresora = carpeta_ / "printer.pdf", propio = carpeta_ / "own.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(deImpresora.string()));
    PrinterSurface impresora(printer);
    Dibuja(impresora);
    ASSERT_EQ(impresora.finish(), 2);
    PdfEnCurso pdf(propio.string(), "Test sheets");
    EXPECT_DOUBLE_EQ(pdf.hoja().twipsPerPixelX(), impresora.twipsPerPixelX());
    EXPECT_DOUBLE_EQ(pdf.hoja().paperWidth(), impresora.paperWidth());
    EXPECT_DOUBLE_EQ(pdf.hoja().paperHeight(), impresora.paperHeight());
    Dibuja(pdf.hoja());
    ASSERT_TRUE(pdf.Termina());

    const auto Tamano = [](const fs::path& p) {
        const std::string info = Corre("pdfinfo", {}, p).second;
        const size_t i = info.find("Page size:");
        return i == std::string::npos ? std::string() : info.substr(i, info.find('\n', i) - i);
    };
    EXPECT_EQ(Tamano(propio), Tamano(deImpresora));
    EXPECT_NE(Tamano(propio).find("595 x 842 pts (A4)"), std::string::npos) << Tamano(propio);
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE("sheet " + std::to_string(n));
        QImage hojas[2];
        for (int k = 0; k < 2; ++k) {
            const fs::path pdfK = k == 0 ? deImpresora : propio;
            const std::string raiz = (carpeta_ / ("sheet" + std::to_string(k))).string();
            ASSERT_EQ(Corre("pdftoppm", {"-f", QString::number(n), "-l", QString::number(n), "-r", "40", "-singlefile"},
                            pdfK, {QString::fromStdString(raiz)})
                          .first,
                      0);
            hojas[k] = QImage(QString::fromStdString(raiz + ".ppm"));
        }
        ASSERT_FALSE(hojas[0].isNull());
        EXPECT_TRUE(hojas[0] == hojas[1]);
    }
}

}  // namespace

// A page picture saved as PNG is at its name whole (in a folder whose name is not UTF-8 too)
// or not at all: on a full disk the file there stays and nothing is left beside it.
TEST_F(ArchivoPdf, APagePictureIsSavedWholeOrNotAtAll) {
    const QImage pagina(QString::fromStdString(foto_));
    ASSERT_FALSE(pagina.isNull());
    const fs::path cafe = carpeta_ / "caf\xE9";
    fs::create_directories(cafe);
    const fs::path png = cafe / "page-1.png";
    ASSERT_EQ(GuardaPng(pagina, png.string()), 0);
    QImage leida;
    ASSERT_TRUE(leida.loadFromData(QByteArray::fromStdString(Lee(png)), "PNG"));
    EXPECT_EQ(leida.convertToFormat(pagina.format()), pagina);

    Escribe(png, "old");
    {
        testing_support::LimiteArchivo lleno(8192);
        EXPECT_EQ(GuardaPng(pagina, png.string()), EFBIG);
    }
    EXPECT_EQ(Lee(png), "old");
    EXPECT_EQ(Contenido(cafe), std::vector<std::string>{"page-1.png"});
    EXPECT_EQ(GuardaPng(pagina, (carpeta_ / "missing" / "p.png").string()), ENOENT);
}
