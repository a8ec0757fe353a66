// The "PDF file" printer: always listed last, it asks for the file and writes the pages,
// copies and collation chosen in the print dialog.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <optional>
#include <string>
#include <vector>

#include "print_road.h"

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
        EXPECT_TRUE(pedido.confirmOverwrite);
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

}  // namespace
