#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "app/print_dialog.h"
#include "app/qt/dialog_test_app.h"
#include "document/doc_fixtures.h"
#include "platform/qt/qt_surface.h"
#include "support/fake_surface.h"
#include "wizard/qt/texts_fit.h"

namespace {

using app::ParametrosImpresion;

std::string Marcadas(const ParametrosImpresion& p) {
    std::string s;
    for (int i = 1; i <= app::kMaxPaginasImpresion; ++i)
        if (p.ImpPaginas[static_cast<size_t>(i)]) s += (s.empty() ? "" : " ") + std::to_string(i);
    return s;
}

TEST(LeeNumero, ReadsTheLeadingNumber) {
    struct Caso {
        const char* texto;
        double valor;
    } casos[] = {
        {" 1", 1}, {"1 2", 12}, {" - 5", -5}, {"2.5", 2.5}, {"abc", 0}, {"", 0}, {"7-9", 7},
        {"3x", 3}, {"1e2", 100}, {"1e", 1}, {".5", 0.5}, {"+4", 4}, {"--4", 0}, {"1,000", 1},
    };
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(app::LeeNumero(c.texto), c.valor) << c.texto;
    EXPECT_EQ(app::RedondeaPar(2.5), 2);
    EXPECT_EQ(app::RedondeaPar(3.5), 4);
    EXPECT_EQ(app::RedondeaPar(-2.5), -2);
}

struct CasoEleccion {
    const char* nombre;
    app::EleccionImpresion e;
    app::ResultadoImprimir r;
    std::string paginas;  // flagged pages, "*" for all 199
    long copias;
};

class Eleccion : public ::testing::TestWithParam<CasoEleccion> {};

TEST_P(Eleccion, PrintPressFillsTheParameters) {
    const auto& c = GetParam();
    ParametrosImpresion p;
    EXPECT_EQ(app::AceptaEleccion(c.e, p), c.r);
    EXPECT_TRUE(p.ImpAceptado);  // set by every press, also a refused one
    EXPECT_EQ(p.ImpIntercalar, c.e.intercalar);
    if (c.r == app::ResultadoImprimir::CopiasInvalidas) return;
    EXPECT_EQ(p.ImpCopias, c.copias);
    if (c.paginas == "*") {
        EXPECT_FALSE(p.ImpPaginas[0]);
        for (int i = 1; i <= 199; ++i) EXPECT_TRUE(p.ImpPaginas[static_cast<size_t>(i)]) << i;
    } else {
        EXPECT_EQ(Marcadas(p), c.paginas);
    }
}

app::EleccionImpresion Rango(const std::string& texto, std::string copias = " 1", bool intercalar = false) {
    app::EleccionImpresion e;
    e.rango = app::Rango::Paginas;
    e.paginas = texto;
    e.copias = std::move(copias);
    e.intercalar = intercalar;
    return e;
}

std::string Entradas(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += (i > 1 ? ", " : "") + std::to_string(i % 199 + 1);
    return s;
}

std::string Uno_a(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += (s.empty() ? "" : " ") + std::to_string(i);
    return s;
}

using R = app::ResultadoImprimir;
INSTANTIATE_TEST_SUITE_P(
    Casos, Eleccion,
    ::testing::Values(
        CasoEleccion{"All", {true, " 3", app::Rango::Todas, "", 1}, R::Aceptado, "*", 3},
        CasoEleccion{"Current", {false, "2", app::Rango::Actual, "1-5", 7}, R::Aceptado, "7", 2},
        CasoEleccion{"CurrentAbove199", {false, "1", app::Rango::Actual, "", 200}, R::PaginasInvalidas, "", 1},
        CasoEleccion{"List", Rango("1, 3, 6-9"), R::Aceptado, "1 3 6 7 8 9", 1},
        CasoEleccion{"Backwards", Rango("9-6"), R::Aceptado, "6 7 8 9", 1},
        CasoEleccion{"SignDropped", Rango("-5"), R::Aceptado, "5", 1},
        CasoEleccion{"OpenEnd", Rango("5-"), R::PaginasInvalidas, "1 2 3 4 5", 1},
        CasoEleccion{"DoubleComma", Rango("1,,3"), R::Aceptado, "1 3", 1},
        CasoEleccion{"OuterCommas", Rango(",1,3,"), R::Aceptado, "1 3", 1},
        CasoEleccion{"OnlyComma", Rango(","), R::Aceptado, "", 1},
        CasoEleccion{"BlankInNumber", Rango("1 2"), R::Aceptado, "12", 1},
        CasoEleccion{"HalfDown", Rango("2.5"), R::Aceptado, "2", 1},
        CasoEleccion{"HalfUp", Rango("3.5"), R::Aceptado, "4", 1},
        CasoEleccion{"Zero", Rango("0"), R::PaginasInvalidas, "", 1},
        CasoEleccion{"Page200", Rango("200"), R::PaginasInvalidas, "", 1},
        CasoEleccion{"Letters", Rango("abc"), R::PaginasInvalidas, "", 1},
        CasoEleccion{"RangePastEnd", Rango("195-205"), R::PaginasInvalidas, "195 196 197 198 199", 1},
        CasoEleccion{"TooLarge", Rango("4, 99999, 1e300-2"), R::PaginasInvalidas, "4", 1},
        CasoEleccion{"Empty", Rango("   "), R::PaginasVacias, "", 1},
        CasoEleccion{"Entries100", Rango(Entradas(100)), R::Aceptado, Uno_a(101).substr(2), 1},
        CasoEleccion{"Entries101", Rango(Entradas(101)), R::PaginasInvalidas, Uno_a(101).substr(2), 1},
        CasoEleccion{"Copies0", Rango("1", "0"), R::CopiasInvalidas, "", 0},
        CasoEleccion{"Copies2000", Rango("1", "2000"), R::CopiasInvalidas, "", 0},
        CasoEleccion{"CopiesHuge", Rango("1", "1e30"), R::CopiasInvalidas, "", 0},
        CasoEleccion{"Copies1999", Rango("1", "1999", true), R::Aceptado, "1", 1999},
        CasoEleccion{"CopiesHalf", Rango("1", "2.5"), R::Aceptado, "1", 2}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(MensajeImprimir, Texts) {
    EXPECT_EQ(app::MensajeImprimir(R::CopiasInvalidas), "The number of copies isn't valid. Max. 1999 copies.");
    EXPECT_EQ(app::MensajeImprimir(R::PaginasVacias), "You must type page numbers and/or page ranges.");
    EXPECT_EQ(app::MensajeImprimir(R::PaginasInvalidas), "The page numbers and/or page ranges are not valid.");
    EXPECT_EQ(app::AyudaBotonImprimir("Office Laser"), "Print (Office Laser)");
}

// --- Print loop ------------------------------------------------------------------------

// A printer that notes each printed text and each page break in one sequence.
struct ImpresoraGrabadora : testing_support::FakeSurface {
    std::vector<std::string>* secuencia;
    explicit ImpresoraGrabadora(std::vector<std::string>* s) : FakeSurface(11906, 16838, true), secuencia(s) {}
    void print(const std::string& t) override {
        secuencia->push_back(t);
        FakeSurface::print(t);
    }
};

struct Hoja {
    doc_test::VistaGrabadora vista;
    testing_support::FakeSurface pantalla;
    doc_test::PaginaDeFilas filas;
    document::Documento d{&vista};

    // Three pages, each printing its page number.
    Hoja() {
        d.Pantalla = &pantalla;
        d.ComponePagina = [this](const std::string& t, double& s, platform::Surface& sup) { filas(t, s, sup); };
        filas.filas = 3;
        doc_test::LlenaProblemas(d, 7);
        d.Coleccion.PagIni = 1;
        d.Coleccion.PosNumPag = 9;
        d.ComponerColeccion(0);
    }
};

struct CasoBucle {
    const char* nombre;
    bool intercalar;
    long copias;
    std::vector<int> paginas;
    std::string impreso;  // numbers printed, "|" for each page break
};

class BucleImpresion : public ::testing::TestWithParam<CasoBucle> {};

TEST_P(BucleImpresion, CopiesAndPagesInJobOrder) {
    const auto& c = GetParam();
    Hoja h;
    ASSERT_EQ(h.d.NPaginas, 3);
    h.d.PaginaActual = 2;
    h.d.Zoom = 1.5;
    ParametrosImpresion p;
    p.ImpAceptado = true;
    p.ImpIntercalar = c.intercalar;
    p.ImpCopias = c.copias;
    for (int n : c.paginas) p.ImpPaginas[static_cast<size_t>(n)] = true;

    std::vector<std::string> secuencia;
    ImpresoraGrabadora impresora(&secuencia);
    int fines = 0;
    std::vector<std::pair<int, double>> vistas;
    app::ImprimirPaginas(p, h.d, impresora, [&] { secuencia.push_back("|"); }, [&] { ++fines; },
                         [&] { vistas.emplace_back(h.d.PaginaActual, h.d.Zoom); });
    std::string impreso;
    for (const auto& s : secuencia) impreso += s;
    EXPECT_EQ(impreso, c.impreso);
    EXPECT_EQ(fines, 1);
    // Each page is laid out at the view's zoom before it is shown; the view is put back.
    ASSERT_FALSE(vistas.empty());
    for (const auto& v : vistas) EXPECT_DOUBLE_EQ(v.second, 1.5);
    EXPECT_EQ(vistas.back().first, 2);
    EXPECT_EQ(h.d.PaginaActual, 2);
    EXPECT_DOUBLE_EQ(h.d.Zoom, 1.5);
    EXPECT_EQ(h.d.Impresora, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BucleImpresion,
    ::testing::Values(CasoBucle{"Collated", true, 2, {1, 2, 3}, "1|2|3|1|2|3"},
                      CasoBucle{"Uncollated", false, 2, {1, 2, 3}, "1|1|2|2|3|3"},
                      CasoBucle{"CollatedRange", true, 2, {1, 2}, "1|2|1|2"},
                      CasoBucle{"UncollatedRange", false, 2, {1, 2}, "1|1|2|2"},
                      CasoBucle{"OneCopyInPageOrder", true, 1, {3, 1}, "1|3"},
                      CasoBucle{"ThreeOfOne", false, 3, {2}, "2|2|2"},
                      CasoBucle{"PagesBeyondTheWorksheet", true, 2, {4, 5}, ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(BucleImpresion, PrinterGetsOneSheetPerPrintedPage) {
    Hoja h;
    ParametrosImpresion p;
    p.ImpAceptado = true;
    p.ImpCopias = 2;
    for (int n : {1, 3}) p.ImpPaginas[static_cast<size_t>(n)] = true;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (bool intercalar : {true, false}) {
        p.ImpIntercalar = intercalar;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(intercalar ? "a.pdf" : "b.pdf"));
        platform::qt::PrinterSurface hoja(printer);
        int fin = -1;
        app::ImprimirPaginas(p, h.d, hoja, [&] { hoja.newPage(); }, [&] { fin = hoja.finish(); }, nullptr);
        EXPECT_FALSE(hoja.failed());
        // Four sheets and no blank one after the last.
        EXPECT_EQ(fin, 4) << intercalar;
    }
}

// --- The dialog ----------------------------------------------------------------------

struct Impresoras : platform::Printers {
    std::vector<std::string> nombres{"Office Laser", "Colour Inkjet", "PDF"};
    std::string actual = "Colour Inkjet";
    std::vector<std::string>* registro = nullptr;
    std::vector<std::string> deviceNames() const override { return nombres; }
    std::string current() const override { return actual; }
    bool setCurrent(const std::string& n) override {
        registro->push_back("set " + n);
        actual = n;
        return true;
    }
};
struct Mensajes : platform::MessageBoxes {
    std::vector<std::string> textos;
    platform::Answer show(const std::string& t, const std::string& ti, platform::Icon i, platform::Buttons,
                          bool) override {
        EXPECT_EQ(ti, "Error");
        EXPECT_EQ(i, platform::Icon::Exclamation);
        textos.push_back(t);
        return platform::Answer::Ok;
    }
};
struct Eventos : platform::Events {
    std::vector<std::string>* registro = nullptr;
    void runPending() override { registro->push_back("events"); }
};

struct Dialogo {
    std::vector<std::string> registro;
    Impresoras impresoras;
    Mensajes mensajes;
    Eventos eventos;
    ParametrosImpresion par;
    std::unique_ptr<app::frmImprimir> dlg;
    explicit Dialogo(int paginaActual = 1) {
        impresoras.registro = &registro;
        eventos.registro = &registro;
        par.ImpAceptado = true;
        dlg = std::make_unique<app::frmImprimir>(par, impresoras, mensajes, eventos, paginaActual);
        dlg->show();
    }
};

void Tecla(QWidget* w, int key, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& t = {}) {
    QKeyEvent ev(QEvent::KeyPress, key, m, t);
    QCoreApplication::sendEvent(w, &ev);
}

TEST(frmImprimir, OpensWithOneCopyAllPagesAndTheCurrentPrinter) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    Dialogo t;
    EXPECT_FALSE(t.par.ImpAceptado);
    EXPECT_EQ(t.dlg->Text1->text(), " 1");
    EXPECT_EQ(t.dlg->VScroll1->value(), 1);
    EXPECT_TRUE(t.dlg->Option1->isChecked());
    ASSERT_EQ(t.dlg->Combo1->count(), 3);
    EXPECT_EQ(t.dlg->Combo1->currentText(), "Colour Inkjet");
    EXPECT_TRUE(t.registro.empty());
    EXPECT_TRUE(t.dlg->ImgCOLLATE[0]->isVisibleTo(t.dlg.get()));
    EXPECT_FALSE(t.dlg->ImgCOLLATE[1]->isVisibleTo(t.dlg.get()));
    t.dlg->ChkCOLLATE->setChecked(true);
    EXPECT_FALSE(t.dlg->ImgCOLLATE[0]->isVisibleTo(t.dlg.get()));
    EXPECT_TRUE(t.dlg->ImgCOLLATE[1]->isVisibleTo(t.dlg.get()));

    // Choosing a printer makes it current, lets events run, and makes it current again.
    t.dlg->Combo1->setCurrentIndex(0);
    emit t.dlg->Combo1->activated(0);
    EXPECT_EQ(t.registro, (std::vector<std::string>{"set Office Laser", "events", "set Office Laser"}));
}

TEST(frmImprimir, CopiesBoxAndSpinStayInStep) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    Dialogo t;
    t.dlg->Text1->setText("");
    EXPECT_EQ(t.dlg->Text1->text(), "1");
    t.dlg->VScroll1->setValue(5);
    EXPECT_EQ(t.dlg->Text1->text(), "5");
    Tecla(t.dlg->Text1, Qt::Key_Up);
    EXPECT_EQ(t.dlg->Text1->text(), "6");
    EXPECT_EQ(t.dlg->VScroll1->value(), 6);
    Tecla(t.dlg->Text1, Qt::Key_Down);
    Tecla(t.dlg->Text1, Qt::Key_Down);
    EXPECT_EQ(t.dlg->Text1->text(), "4");
    // Letters and keypad digits are refused; main-row digits go in.
    t.dlg->Text1->setCursorPosition(1);
    Tecla(t.dlg->Text1, Qt::Key_A, Qt::NoModifier, "a");
    Tecla(t.dlg->Text1, Qt::Key_7, Qt::KeypadModifier, "7");
    EXPECT_EQ(t.dlg->Text1->text(), "4");
    Tecla(t.dlg->Text1, Qt::Key_2, Qt::NoModifier, "2");
    EXPECT_EQ(t.dlg->Text1->text(), "42");
    EXPECT_EQ(t.dlg->VScroll1->value(), 42);
    // A value the spin control refuses is put back on leaving the box.
    t.dlg->Text1->setText("5000");
    EXPECT_EQ(t.dlg->VScroll1->value(), 42);
    emit t.dlg->Text1->editingFinished();
    EXPECT_EQ(t.dlg->Text1->text(), "42");
}

TEST(frmImprimir, PrintClosesOnlyWithAValidChoice) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    Dialogo t(4);
    // Typing in the pages box chooses "Pages:".
    t.dlg->Text2->setFocus();
    Tecla(t.dlg->Text2, Qt::Key_0, Qt::NoModifier, "0");
    EXPECT_TRUE(t.dlg->Option2->isChecked());
    EXPECT_FALSE(t.dlg->Option1->isChecked());
    t.dlg->cmdImprimir_Click();
    EXPECT_EQ(t.mensajes.textos, (std::vector<std::string>{"The page numbers and/or page ranges are not valid."}));
    EXPECT_TRUE(t.dlg->isVisible());
    EXPECT_TRUE(t.par.ImpAceptado);

    t.dlg->Text2->setText("2, 3");
    t.dlg->Text1->setText("2");
    t.dlg->ChkCOLLATE->setChecked(true);
    t.dlg->cmdImprimir_Click();
    EXPECT_EQ(t.mensajes.textos.size(), 1u);
    EXPECT_FALSE(t.dlg->isVisible());
    EXPECT_EQ(t.dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(t.par.ImpAceptado);
    EXPECT_TRUE(t.par.ImpIntercalar);
    EXPECT_EQ(t.par.ImpCopias, 2);
    EXPECT_EQ(Marcadas(t.par), "2 3");

    Dialogo actual(4);
    actual.dlg->Option3->setChecked(true);
    actual.dlg->cmdImprimir_Click();
    EXPECT_EQ(Marcadas(actual.par), "4");
}

TEST(frmImprimir, CancelEscAndCloseMarkPrintNothing) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    for (int forma = 0; forma < 3; ++forma) {
        Dialogo t;
        // A refused Print first leaves ImpAceptado set; leaving the dialog clears it.
        t.dlg->Text1->setText("0");
        t.dlg->cmdImprimir_Click();
        EXPECT_TRUE(t.par.ImpAceptado);
        if (forma == 0) t.dlg->CmdCancelar_Click();
        if (forma == 1) Tecla(t.dlg.get(), Qt::Key_Escape);
        if (forma == 2) t.dlg->close();
        EXPECT_FALSE(t.par.ImpAceptado) << forma;
        EXPECT_FALSE(t.dlg->isVisible()) << forma;
    }
}

// Every text of the dialog can be read whole, with and without collation and with the
// page list chosen.
TEST(frmImprimir, EveryTextFits) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    Dialogo t;
    EXPECT_EQ(t.dlg->size(), QSize(472, 386));
    EXPECT_EQ(texts_fit::TextosCortados(*t.dlg), std::vector<std::string>{});
    t.dlg->ChkCOLLATE->setChecked(true);
    t.dlg->Text2->setText("1, 3, 6-9");
    t.dlg->Option2->setChecked(true);
    EXPECT_EQ(texts_fit::TextosCortados(*t.dlg), std::vector<std::string>{});
    texts_fit::GuardaFoto(*t.dlg, "print_dialog.png");
    t.dlg->CmdCancelar_Click();
}

}  // namespace
