// What the print dialog shows in the build's language: its captions, the titles of its
// caption boxes, and the messages of a refused choice, every one readable whole.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>
#include <string>
#include <vector>

#include "app/print_dialog.h"
#include "app/qt/dialog_test_app.h"
#include "app/qt/texts_cases.h"
#include "platform/qt/qt_desktop.h"
#include "wizard/dialog_frame.h"
#include "wizard/qt/texts_fit.h"

namespace {

using texts_test::Esperado;

struct Impresoras : platform::Printers {
    std::vector<std::string> deviceNames() const override { return {"Office Laser"}; }
    std::string current() const override { return "Office Laser"; }
    bool setCurrent(const std::string&) override { return true; }
};
struct Mensajes : platform::MessageBoxes {
    std::vector<std::pair<std::string, std::string>> vistos;
    platform::Answer show(const std::string& t, const std::string& ti, platform::Icon i, platform::Buttons,
                          bool) override {
        EXPECT_EQ(i, platform::Icon::Exclamation);
        vistos.push_back({t, ti});
        return platform::Answer::Ok;
    }
};
struct Eventos : platform::Events {
    void runPending() override {}
};

struct Dialogo {
    Impresoras impresoras;
    Mensajes mensajes;
    Eventos eventos;
    app::ParametrosImpresion par;
    app::frmImprimir dlg{par, impresoras, mensajes, eventos, 1};
};

TEST(PrintDialogTexts, CaptionsOfTheBuildLanguage) {
    if (!dialog_test::HayWidgets()) GTEST_SKIP() << "no QApplication";
    using D = app::frmImprimir;
    struct Caso {
        const char* control;
        std::function<QString(D&)> lee;
        Esperado texto;
    } casos[] = {
        {"Label4", [](D& d) { return d.Label4->text(); }, {"Print", "Imprimir", "Drucken"}},
        {"Label6 tool tip", [](D& d) { return d.Label6->etiqueta()->toolTip(); },
         {"Close this window", "Cerrar", "Schließen"}},
        {"Option1", [](D& d) { return d.Option1->text(); }, {"All pages", "Todas las páginas", "Alles"}},
        {"Option3", [](D& d) { return d.Option3->text(); }, {"Current page", "Página actual", "Aktuelle Seite"}},
        {"Option2", [](D& d) { return d.Option2->text(); }, {"Pages:", "Páginas:", "Seiten:"}},
        {"Label5", [](D& d) { return d.Label5->text(); },
         {"Type page numbers and/or page ranges separated by commas. For example, type 1, 3, 6-9",
          "Escriba números de páginas y/o intervalos separados por comas (intervalos se indican con un guión). "
          "Ejemplo: 1, 3, 5-12, 14",
          "Geben Sie entweder eine Seitenzahl oder einen Seitenbereich ein. Z. B.: 1,3,5-8"}},
        {"Label3(0)", [](D& d) { return d.Label3[0]->text(); }, {"Print", "Imprimir", "Drucken"}},
        {"Label3(1)", [](D& d) { return d.Label3[1]->text(); }, {"Cancel", "Cancelar", "Abbrechen"}},
        {"Label1", [](D& d) { return d.Label1->text(); }, {"Number of copies:", "Número de copias:", "Anzahl Exemplare:"}},
        {"ChkCOLLATE", [](D& d) { return d.ChkCOLLATE->text(); }, {"Collate", "Intercalar", "Sortieren"}},
        {"printer caption box", [](D& d) { return d.TitulosMarco[0]; }, {"Printer", "Impresora", "Drucker"}},
        {"pages caption box", [](D& d) { return d.TitulosMarco[1]; }, {"Pages", "Páginas", "Seitenbereich"}},
    };
    Dialogo t;
    t.dlg.show();
    for (const auto& c : casos) EXPECT_EQ(c.lee(t.dlg).toStdString(), c.texto.utf8()) << c.control;
    // Every caption can be read whole, also with the page list chosen and collation on.
    EXPECT_EQ(texts_fit::TextosCortados(t.dlg), std::vector<std::string>{});
    t.dlg.ChkCOLLATE->setChecked(true);
    t.dlg.Option2->setChecked(true);
    EXPECT_EQ(texts_fit::TextosCortados(t.dlg), std::vector<std::string>{});
    t.dlg.CmdCancelar_Click();
}

// The printer that writes a PDF file stands last in the real printer list, named in the
// build's language.
TEST(PrintDialogTexts, PdfPrinterName) {
    platform::qt::QtPrinters impresoras(app::kImpresoraPdf());
    const auto nombres = impresoras.deviceNames();
    ASSERT_FALSE(nombres.empty());
    EXPECT_EQ(nombres.back(), (Esperado{"PDF file", "Archivo PDF", "PDF-Datei"}.cp1252()));
}

TEST(PrintDialogTexts, MessagesOfARefusedChoice) {
    if (!dialog_test::HayWidgets()) GTEST_SKIP() << "no QApplication";
    struct Caso {
        const char* que;
        std::function<void(app::frmImprimir&)> elige;
        Esperado texto;
    } casos[] = {
        {"copies", [](app::frmImprimir& d) { d.Text1->setText("2000"); },
         {"The number of copies isn't valid. Max. 1999 copies.", "El número de copias no es válido. Máximo 1999 copias.",
          "Fehler: Anzahl Exemplare ist zu groß: Maximum: 1999"}},
        {"empty pages",
         [](app::frmImprimir& d) {
             d.Option2->setChecked(true);
             d.Text2->setText("  ");
         },
         {"You must type page numbers and/or page ranges.", "Debe especificar números y/o intervalos de páginas.",
          "Fehler: Seitenzahl/Seitenbereich hat Fehler."}},
        {"page 200",
         [](app::frmImprimir& d) {
             d.Option2->setChecked(true);
             d.Text2->setText("200");
         },
         {"The page numbers and/or page ranges are not valid.",
          "Los números y/o intervalos de páginas no son válidos.", "Fehler: Seitenzahl/Seitenbereich hat Fehler."}},
    };
    const Esperado titulo{"Error", "Error", "Fehler"};
    for (const auto& c : casos) {
        Dialogo t;
        t.dlg.show();
        c.elige(t.dlg);
        t.dlg.cmdImprimir_Click();
        ASSERT_EQ(t.mensajes.vistos.size(), 1u) << c.que;
        EXPECT_EQ(t.mensajes.vistos[0].first, c.texto.cp1252()) << c.que;
        EXPECT_EQ(t.mensajes.vistos[0].second, titulo.cp1252()) << c.que;
        EXPECT_TRUE(t.dlg.isVisible()) << c.que;
        t.dlg.CmdCancelar_Click();
    }
}

}  // namespace
