// The "PDF file" printer: always listed last, it asks for the file and writes the pages,
// copies and collation chosen in the print dialog.
#include <gtest/gtest.h>

#include <new>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "print_road.h"
#include "support/file_size_limit.h"

namespace {

using print_road::Eleccion;
using print_road::kTituloEjemplo;

TEST(QtPrinters, ThePdfFilePrinterEndsTheList) {
    platform::qt::QtPrinters p;
    const auto nombres = p.deviceNames();
    ASSERT_FALSE(nombres.empty());
    EXPECT_EQ(nombres.back(), "PDF file");
    // With no printer of the system's, the PDF file printer is the current one.
    if (nombres.size() == 1) {
        EXPECT_EQ(p.current(), "PDF file");
    }
    EXPECT_TRUE(p.setCurrent("PDF file"));
    EXPECT_EQ(p.current(), "PDF file");
}

TEST(NombrePdf, TheWorksheetsNameWithPdf) {
    struct Caso {
        std::string archivo, titulo, pdf;
    } casos[] = {
        {"/w/Sheet one.col", "Acids", "/w/Sheet one.pdf"},
        {"/w.d/sheet", "", "/w.d/sheet.pdf"},
        {"C:\\w.d\\sheet.col", "", "C:\\w.d\\sheet.pdf"},
        {"", "  Acids: a/b?  ", "Acids_ a_b_.pdf"},
        {"", "", "Worksheet.pdf"},
        // A path: the title's letters as a file name holds them.
        {"", "Qu\xEDmica", "Qu\xC3\xADmica.pdf"},
        {"/w/Qu\xC3\xADmica/\xD0\x94.col", "", "/w/Qu\xC3\xADmica/\xD0\x94.pdf"},
    };
    for (const auto& c : casos) {
        document::Documento d;
        d.NombreArchivo = c.archivo;
        d.Coleccion.Titulo = c.titulo;
        EXPECT_EQ(app::NombrePdf(d), c.pdf) << c.archivo << " " << c.titulo;
    }
}

class ImpresionPdf : public print_road::Impresion {};

const std::string kPdf = app::kImpresoraPdf();

TEST_F(ImpresionPdf, WritesThePagesCopiesAndCollationChosen) {
    AbreEjemplo();
    const bool soloPdf = impresoras_.deviceNames().size() == 1;
    struct Caso {
        const char* nombre;
        Eleccion eleccion;
        std::vector<int> hojas;  // the worksheet page on each sheet
    } casos[] = {
        // With no printer at all the dialog opens on the PDF file printer.
        {"all", {soloPdf ? "" : kPdf}, {1, 2}},
        {"collated", {kPdf, "2", true, "2,1"}, {1, 2, 1, 2}},
        {"uncollated", {kPdf, "2", false, "1-2"}, {1, 1, 2, 2}},
    };
    std::vector<std::string> paginas;  // the text of each worksheet page, from "all"
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString pdf = dir_.filePath(QString(c.nombre) + ".pdf");
        e_.dialogos.pedidos.clear();
        e_.dialogos.respuestas = {pdf.toStdString()};
        ASSERT_TRUE(Imprime(c.eleccion));
        ASSERT_EQ(e_.dialogos.pedidos.size(), 1u);
        const auto& pedido = e_.dialogos.pedidos.back();
        EXPECT_EQ(pedido.proposedName, dir_.filePath("Example Chemistry.pdf").toStdString());
        EXPECT_EQ(pedido.title, kPdf);
        EXPECT_EQ(pedido.filter, kPdf + " (*.pdf)|*.pdf");
        ASSERT_EQ(print_road::PaginasPdf(pdf), static_cast<int>(c.hojas.size()));
        std::vector<std::string> textos;
        for (size_t n = 1; n <= c.hojas.size(); ++n) textos.push_back(print_road::TextoPagina(pdf, static_cast<int>(n)));
        if (paginas.empty()) {
            paginas = textos;
            ASSERT_NE(paginas[0].find(kTituloEjemplo), std::string::npos) << paginas[0];
            ASSERT_NE(paginas[0], paginas[1]);
        }
        for (size_t n = 0; n < c.hojas.size(); ++n)
            EXPECT_EQ(textos[n], paginas[static_cast<size_t>(c.hojas[n] - 1)]) << "sheet " << n + 1;
    }
    EXPECT_TRUE(e_.mensajes.vistos.empty());
    // The view is back on the page it showed.
    EXPECT_EQ(document::Actual().PaginaActual, 1);
}

TEST_F(ImpresionPdf, CancelledFileWritesNothingAndAFileThatCannotBeWrittenIsReported) {
    AbreEjemplo();
    e_.dialogos.respuestas = {std::nullopt};
    ASSERT_TRUE(Imprime({kPdf}));
    EXPECT_EQ(e_.dialogos.pedidos.size(), 2u);  // Open, then the PDF file
    EXPECT_TRUE(QDir(dir_.path()).entryList({"*.pdf"}).isEmpty());
    EXPECT_TRUE(e_.mensajes.vistos.empty());

    const std::string inalcanzable = dir_.filePath("no such folder/out.pdf").toStdString();
    e_.dialogos.respuestas = {inalcanzable};
    ASSERT_TRUE(Imprime({kPdf}));
    ASSERT_EQ(e_.mensajes.vistos.size(), 1u);
    if (document::kIdioma == document::Idioma::ENG) {
        EXPECT_EQ(e_.mensajes.vistos[0].texto, "The file " + inalcanzable + " could not be written.");
        EXPECT_EQ(e_.mensajes.vistos[0].titulo, "Error");
    }
    EXPECT_EQ(e_.mensajes.vistos[0].icono, platform::Icon::Exclamation);
}

// Pages the print dialog accepts but that choose no page of the two-page worksheet print
// nothing and say nothing, on the PDF file printer (no file asked for, none written, none
// begun beside it, a file of the name kept) and on a printer of the system's alike.
TEST_F(ImpresionPdf, PagesThatChooseNoPageOfTheWorksheetEndSilently) {
    AbreEjemplo();
    const QString pdf = dir_.filePath("out.pdf");
    const QByteArray viejo("the user's own out.pdf\r\n");
    document::Documento& doc = document::Actual();
    int dibujadas = 0;  // pages drawn for a printer
    const print_road::PaginaEnganchada cuenta(doc, [&dibujadas](platform::Surface& sup) {
        if (sup.isPrinter()) ++dibujadas;
    });
    struct Caso {
        const char* que;
        bool sistema;  // the fakes' printer "Office laser" instead of the PDF file printer
        QString paginas;
        bool existe;  // out.pdf is there before
        int hojas;    // 0: nothing printed
    } casos[] = {
        {"beyond the worksheet", false, "50", false, 0},
        {"a range past its end, over a file", false, "3-9", true, 0},
        {"only a comma", false, ",", false, 0},
        {"beyond the worksheet, system printer", true, "50", false, 0},
        {"only a comma, system printer", true, ",", false, 0},
        {"page 1", false, "1", false, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        for (const QString& n : QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).filter("out"))
            QFile::remove(dir_.filePath(n));
        if (c.existe) {
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(viejo);
        }
        e_.srv.impresoras = c.sistema ? static_cast<platform::Printers*>(&e_.impresoras) : &impresoras_;
        const std::string impresora = c.sistema ? e_.impresoras.actual : kPdf;
        e_.dialogos.pedidos.clear();
        e_.dialogos.respuestas = {pdf.toStdString()};
        e_.mensajes.vistos.clear();
        e_.mensajes.respuestas = {platform::Answer::Yes};
        dibujadas = 0;
        ASSERT_TRUE(Imprime({impresora, "1", false, c.paginas}));
        EXPECT_EQ(dibujadas, c.hojas);
        for (const auto& m : e_.mensajes.vistos) ADD_FAILURE() << "message: " << m.texto;
        const QStringList archivos = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).filter("out");
        if (c.hojas == 0) {
            EXPECT_TRUE(e_.dialogos.pedidos.empty()) << "no file is asked for";
            EXPECT_EQ(archivos, c.existe ? QStringList{"out.pdf"} : QStringList{});
            if (c.existe) {
                QFile f(pdf);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                EXPECT_EQ(f.readAll(), viejo);
            }
        } else {
            EXPECT_EQ(e_.dialogos.pedidos.size(), 1u);
            EXPECT_EQ(archivos, QStringList{"out.pdf"});
            EXPECT_EQ(print_road::PaginasPdf(pdf), c.hojas);
            EXPECT_NE(print_road::Salida("qpdf", {"--check", pdf}).find("No syntax or stream encoding errors"),
                      std::string::npos);
        }
    }
}

// The name typed gets ".pdf" when it has no extension, and a PDF file that would be
// replaced is named in a question first; No keeps it and brings the dialog back there.
TEST_F(ImpresionPdf, ANameWithoutExtensionGetsPdfAndAnExistingFileIsAskedAbout) {
    AbreEjemplo();
    const std::string d = dir_.path().toStdString();
    const QByteArray viejo("the user's own ws1.pdf\r\n");
    auto Contenido = [](const std::string& ruta) {
        QFile f(QString::fromStdString(ruta));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    };
    struct Caso {
        const char* que;
        bool existe;                               // ws1.pdf is there before
        std::vector<std::optional<std::string>> tecleados;  // nothing = Cancel
        std::vector<platform::Answer> respuestas;
        std::string escrito;  // empty: nothing written
    };
    using platform::Answer;
    const std::vector<Caso> casos = {
        {"new", false, {"/ws1"}, {}, "/ws1.pdf"},
        {"own extension", false, {"/ws1.PDF"}, {}, "/ws1.PDF"},
        {"another extension", false, {"/ws1.v2"}, {}, "/ws1.v2"},
        {"replaced", true, {"/ws1"}, {Answer::Yes}, "/ws1.pdf"},
        {"kept, then cancelled", true, {"/ws1", std::nullopt}, {Answer::No}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        for (const QString& n : QDir(dir_.path()).entryList({"ws1*"})) QFile::remove(dir_.filePath(n));
        if (c.existe) {
            QFile f(dir_.filePath("ws1.pdf"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(viejo);
        }
        e_.dialogos.pedidos.clear();
        e_.dialogos.respuestas.clear();
        for (const auto& t : c.tecleados) e_.dialogos.respuestas.push_back(t ? std::optional(d + *t) : std::nullopt);
        e_.mensajes.vistos.clear();
        e_.mensajes.respuestas = {c.respuestas.begin(), c.respuestas.end()};
        ASSERT_TRUE(Imprime({kPdf}));
        ASSERT_EQ(e_.dialogos.pedidos.size(), c.tecleados.size());
        ASSERT_EQ(e_.mensajes.vistos.size(), c.respuestas.size());
        if (c.existe) {
            EXPECT_EQ(e_.mensajes.vistos[0].texto, "ws1.pdf already exists.\r\nDo you want to replace it?");
            EXPECT_EQ(e_.mensajes.vistos[0].titulo, kPdf);
            EXPECT_EQ(e_.mensajes.vistos[0].botones, platform::Buttons::YesNo);
        }
        if (c.tecleados.size() > 1) {
            EXPECT_EQ(e_.dialogos.pedidos[1].proposedName, d + "/ws1.pdf");
        }
        if (c.escrito.empty()) {
            EXPECT_EQ(Contenido(d + "/ws1.pdf"), viejo);
            EXPECT_EQ(QDir(dir_.path()).entryList({"ws1*"}), QStringList{"ws1.pdf"});
        } else {
            EXPECT_EQ(QDir(dir_.path()).entryList({"ws1*"}), QStringList{QString::fromStdString(c.escrito.substr(1))});
            EXPECT_EQ(print_road::PaginasPdf(QString::fromStdString(d + c.escrito)), 2);
        }
    }
}

// A folder of the name with ".pdf" is not offered for replacing: the message names it, the
// dialog comes back at the name typed, and the PDF goes under the next name given.
TEST_F(ImpresionPdf, AFolderOfTheNameIsRefusedAndTheDialogComesBack) {
    AbreEjemplo();
    const std::string d = dir_.path().toStdString();
    ASSERT_TRUE(QDir(dir_.path()).mkdir("ws1.pdf"));
    e_.dialogos.respuestas = {d + "/ws1", d + "/ws2"};
    ASSERT_TRUE(Imprime({kPdf}));
    ASSERT_EQ(e_.mensajes.vistos.size(), 1u);
    EXPECT_EQ(e_.mensajes.vistos[0].texto, "ws1.pdf is a folder.\r\nPlease, select a different file name");
    EXPECT_EQ(e_.mensajes.vistos[0].titulo, kPdf);
    EXPECT_EQ(e_.mensajes.vistos[0].botones, platform::Buttons::Ok);
    ASSERT_EQ(e_.dialogos.pedidos.size(), 3u);  // Open, then the PDF file twice
    EXPECT_EQ(e_.dialogos.pedidos[2].proposedName, d + "/ws1");
    EXPECT_TRUE(QFileInfo(dir_.filePath("ws1.pdf")).isDir());
    EXPECT_TRUE(QDir(dir_.filePath("ws1.pdf")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter("ws"),
              (QStringList{"ws1.pdf", "ws2.pdf"}));
    EXPECT_EQ(print_road::PaginasPdf(dir_.filePath("ws2.pdf")), 2);
}

// A print that fails half way leaves the PDF file it was to replace as it was, and
// nothing of its own beside it.
TEST_F(ImpresionPdf, APrintThatFailsHalfWayKeepsTheFileItWasToReplace) {
    AbreEjemplo();
    const QString pdf = dir_.filePath("ws1.pdf");
    const QByteArray viejo("the user's own ws1.pdf\r\n");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(viejo);
    }
    document::Documento& doc = document::Actual();
    int paginas = 0;
    {
        const print_road::PaginaEnganchada falla(doc, [&paginas](platform::Surface& sup) {
            if (sup.isPrinter() && ++paginas == 2) throw std::bad_alloc();
        });
        e_.dialogos.respuestas = {pdf.toStdString()};
        e_.mensajes.respuestas = {platform::Answer::Yes};
        ASSERT_TRUE(Imprime({kPdf}));
    }
    EXPECT_EQ(paginas, 2) << "the second page failed";
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), viejo);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).filter("ws1"), QStringList{"ws1.pdf"});
    EXPECT_EQ(doc.PaginaActual, 1);
    // Once the worksheet is back, the user is told.
    ASSERT_EQ(e_.mensajes.vistos.size(), 2u);  // replace it?, then that
    EXPECT_EQ(e_.mensajes.vistos[1].texto, "The file " + pdf.toStdString() + " could not be written.");
    EXPECT_EQ(e_.mensajes.vistos[1].icono, platform::Icon::Exclamation);
}

// A disk that fills up as the PDF is written (no byte to spare, 8 KB): the user is told,
// a PDF already at the name stays byte for byte, and nothing is left beside it.
TEST_F(ImpresionPdf, AFullDiskIsReportedAndTheFileThereStays) {
    AbreEjemplo();
    const QString pdf = dir_.filePath("ws1.pdf");
    auto Lee = [&pdf] {
        QFile f(pdf);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    };
    e_.dialogos.respuestas = {pdf.toStdString()};
    ASSERT_TRUE(Imprime({kPdf}));
    ASSERT_EQ(print_road::PaginasPdf(pdf), 2);
    const QByteArray entero = Lee();
    const std::string noEscrito = "The file " + pdf.toStdString() + " could not be written.";
    for (const rlim_t limite : {rlim_t{0}, rlim_t{8192}}) {
        for (const bool existe : {false, true}) {
            SCOPED_TRACE("limit " + std::to_string(limite) + (existe ? ", over a whole PDF" : ""));
            QFile::remove(pdf);
            if (existe) {
                QFile f(pdf);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(entero);
            }
            e_.dialogos.respuestas = {pdf.toStdString()};
            e_.mensajes.vistos.clear();
            e_.mensajes.respuestas = {platform::Answer::Yes};  // replace it
            {
                const testing_support::LimiteArchivo lleno(limite);
                ASSERT_TRUE(Imprime({kPdf}));
            }
            const auto& vistos = e_.mensajes.vistos;
            ASSERT_EQ(vistos.size(), existe ? 2u : 1u);
            EXPECT_EQ(vistos.back().texto, noEscrito);
            EXPECT_EQ(vistos.back().icono, platform::Icon::Exclamation);
            EXPECT_EQ(Lee(), existe ? entero : QByteArray("(none)"));
            EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).filter("ws1"),
                      existe ? QStringList{"ws1.pdf"} : QStringList{});
        }
    }
}

// A worksheet in a folder whose name is not UTF-8: the PDF dialog starts in the nearest
// folder above it that it can show, at the worksheet's name (at the title's when that name
// is not UTF-8 either), and the PDF goes where the user chose, in that folder too; and
// under a name as long as a name may be.
TEST_F(ImpresionPdf, APdfGoesIntoAFolderThatIsNotUtf8AndUnderTheLongestName) {
    namespace fs = std::filesystem;
    AbreEjemplo();
    const fs::path carpeta = fs::path(dir_.path().toStdString()) / "caf\xE9";
    fs::create_directory(carpeta);
    // Read where a text may name it.
    auto Paginas = [this](const fs::path& pdf) {
        const QString copia = dir_.filePath("check.pdf");
        QFile::remove(copia);
        std::error_code ec;
        if (!fs::copy_file(pdf, copia.toStdString(), ec)) return -1;
        return print_road::PaginasPdf(copia);
    };
    struct Caso {
        const char* que;
        std::string hoja;       // the worksheet, in that folder
        std::string propuesto;  // the name the dialog proposes
        fs::path destino;       // the name the user gives
    } casos[] = {
        {"a folder that is not UTF-8", "Example Chemistry.col", "Example Chemistry.pdf",
         carpeta / "Example Chemistry.pdf"},
        {"a name that is not UTF-8 either", "Qu\xEDmica.col", std::string(kTituloEjemplo) + ".pdf",
         carpeta / "Qu\xEDmica.pdf"},
        {"the longest name", "Example Chemistry.col", "Example Chemistry.pdf",
         carpeta.parent_path() / (std::string(251, 'a') + ".pdf")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        if (!fs::exists(carpeta / c.hoja))
            fs::copy_file(dir_.filePath("Example Chemistry.col").toStdString(), carpeta / c.hoja);
        e_.dialogos.respuestas = {(carpeta / c.hoja).string()};
        f_->mnu_File_Open_Click();
        ASSERT_EQ(document::Actual().NombreArchivo, (carpeta / c.hoja).string());
        e_.dialogos.pedidos.clear();
        e_.dialogos.respuestas = {c.destino.string()};
        e_.mensajes.vistos.clear();
        ASSERT_TRUE(Imprime({kPdf}));
        ASSERT_EQ(e_.dialogos.pedidos.size(), 1u);
        EXPECT_EQ(e_.dialogos.pedidos[0].folder, dir_.path().toStdString());
        EXPECT_EQ(e_.dialogos.pedidos[0].proposedName, c.propuesto);
        for (const auto& m : e_.mensajes.vistos) ADD_FAILURE() << "message: " << m.texto;
        EXPECT_EQ(Paginas(c.destino), 2);
        std::vector<std::string> junto;  // it, and any part file
        for (const auto& e : fs::directory_iterator(c.destino.parent_path())) {
            const std::string n = e.path().filename().string();
            if (n == c.destino.filename().string() || n.rfind(".~", 0) == 0) junto.push_back(n);
        }
        EXPECT_EQ(junto, std::vector<std::string>{c.destino.filename().string()}) << "nothing beside it";
        fs::remove(c.destino);
    }
    fs::remove_all(carpeta);  // Qt cannot remove what it cannot name
}

}  // namespace
