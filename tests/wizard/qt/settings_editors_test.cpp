// The worksheet settings editors: each control writes its field of the settings record
// at once, with the number boxes' checks, the page-number code from the two lists and
// the check box, the colour strip's cells, and the load routines of both windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <functional>
#include <memory>

#include "app/qt/dialog_test_app.h"
#include "wizard/settings_editors.h"

namespace {

using document::TipoColeccion;
using wizard::EditoresColeccion;
using wizard::RGB;
using wizard::Ventana;

class Editores : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog_test::HayWidgets());
        ventana = std::make_unique<QWidget>();
    }
    EditoresColeccion& Crea(Ventana tipo) {
        ed = new EditoresColeccion(tipo, ventana.get(), doc);
        return *ed;
    }
    TipoColeccion Ejemplo() const {
        TipoColeccion c;
        c.PagIni = 3;
        c.PosNumPag = 0;
        c.NumProblemas = 20;
        c.ColResPro = RGB(255, 255, 255);
        c.ProPre = "Ex ";
        c.ProSuf = ")";
        c.ProIni = 7;
        c.PosSol = 1;
        c.Titulo = "Alkanes";
        c.Ordena = true;
        return c;
    }
    document::Documento doc;
    std::unique_ptr<QWidget> ventana;
    EditoresColeccion* ed = nullptr;
};

// Each box writes its own field, validated, and nothing else.
TEST_F(Editores, TextBoxesWriteTheirFieldOnly) {
    struct Caso {
        const char* nombre;
        std::function<QLineEdit*(EditoresColeccion&)> caja;
        const char* texto;
        std::function<void(TipoColeccion&)> esperado;  // changes expected in the record
        const char* cajaDespues;                     // what the box shows afterwards
    };
    const Caso casos[] = {
        {"prefix keeps blanks", [](auto& e) { return e.TxProPre; }, " No. ", [](auto& c) { c.ProPre = " No. "; }, " No. "},
        {"suffix keeps blanks", [](auto& e) { return e.TxProSuf; }, ") ", [](auto& c) { c.ProSuf = ") "; }, ") "},
        {"title trimmed", [](auto& e) { return e.TxTITULO; }, "  Alkenes 2  ", [](auto& c) { c.Titulo = "Alkenes 2"; }, "  Alkenes 2  "},
        {"first number", [](auto& e) { return e.TxNumProbINI; }, "25", [](auto& c) { c.ProIni = 25; }, "25"},
        {"first number 1999", [](auto& e) { return e.TxNumProbINI; }, "1999", [](auto& c) { c.ProIni = 1999; }, "1999"},
        {"first number emptied", [](auto& e) { return e.TxNumProbINI; }, "", [](auto& c) { c.ProIni = 1; }, ""},
        {"first number 2000", [](auto& e) { return e.TxNumProbINI; }, "2000", [](auto&) {}, "7"},
        {"first number 0", [](auto& e) { return e.TxNumProbINI; }, "0", [](auto&) {}, "7"},
        {"first number letters", [](auto& e) { return e.TxNumProbINI; }, "x", [](auto&) {}, "7"},
        {"start page", [](auto& e) { return e.TxINIPAG; }, "12", [](auto& c) { c.PagIni = 12; }, "12"},
        {"start page 3.5", [](auto& e) { return e.TxINIPAG; }, "3.5", [](auto& c) { c.PagIni = 4; }, "3.5"},
        {"start page 2.5", [](auto& e) { return e.TxINIPAG; }, "2.5", [](auto& c) { c.PagIni = 2; }, "2.5"},
        {"start page 12 and letters", [](auto& e) { return e.TxINIPAG; }, "12ab", [](auto& c) { c.PagIni = 12; }, "12ab"},
        {"start page emptied", [](auto& e) { return e.TxINIPAG; }, "", [](auto&) {}, "3"},
        {"start page 0", [](auto& e) { return e.TxINIPAG; }, "0", [](auto&) {}, "3"},
        {"start page negative", [](auto& e) { return e.TxINIPAG; }, "-4", [](auto&) {}, "3"},
        {"start page 2000", [](auto& e) { return e.TxINIPAG; }, "2000", [](auto&) {}, "3"},
        {"start page beyond 16 bits", [](auto& e) { return e.TxINIPAG; }, "40000", [](auto&) {}, "3"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ventana = std::make_unique<QWidget>();
        Crea(Ventana::Asistente);
        QLineEdit* caja = caso.caja(*ed);
        // Start from a box holding something, so that every case is a change.
        const TipoColeccion inicial = Ejemplo();
        doc.Coleccion = inicial;
        {
            QSignalBlocker b(caja);
            caja->setText(QStringLiteral("5x"));
        }
        caja->setText(QString::fromLatin1(caso.texto));
        TipoColeccion esperado = inicial;
        caso.esperado(esperado);
        EXPECT_EQ(doc.Coleccion, esperado);
        EXPECT_EQ(caja->text(), QString::fromLatin1(caso.cajaDespues));
    }
}

TEST_F(Editores, FirstNumberBoxTakesDigitsOnly) {
    for (Ventana tipo : {Ventana::Asistente, Ventana::Propiedades}) {
        ventana = std::make_unique<QWidget>();
        Crea(tipo);
        doc.Coleccion = Ejemplo();
        auto teclea = [&](QLineEdit* caja, Qt::Key tecla, const QString& texto) {
            QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
            QApplication::sendEvent(caja, &e);
        };
        ed->TxNumProbINI->clear();
        teclea(ed->TxNumProbINI, Qt::Key_1, QStringLiteral("1"));
        teclea(ed->TxNumProbINI, Qt::Key_A, QStringLiteral("a"));
        teclea(ed->TxNumProbINI, Qt::Key_Period, QStringLiteral("."));
        teclea(ed->TxNumProbINI, Qt::Key_2, QStringLiteral("2"));
        teclea(ed->TxNumProbINI, Qt::Key_Backspace, QStringLiteral("\b"));
        teclea(ed->TxNumProbINI, Qt::Key_5, QStringLiteral("5"));
        EXPECT_EQ(ed->TxNumProbINI->text(), QStringLiteral("15"));
        EXPECT_EQ(doc.Coleccion.ProIni, 15);
        // The start-page box has no filter: letters after the number are taken as typed.
        ed->TxINIPAG->setText(QStringLiteral("9"));
        teclea(ed->TxINIPAG, Qt::Key_A, QStringLiteral("a"));
        EXPECT_EQ(ed->TxINIPAG->text(), QStringLiteral("9a"));
        EXPECT_EQ(doc.Coleccion.PagIni, 9);

        // A fifth digit: refused as typed by the dialog, taken and put back (over 1999)
        // by the wizard.
        ed->TxNumProbINI->setText(QStringLiteral("123"));
        teclea(ed->TxNumProbINI, Qt::Key_4, QStringLiteral("4"));
        teclea(ed->TxNumProbINI, Qt::Key_5, QStringLiteral("5"));
        EXPECT_EQ(ed->TxNumProbINI->text(), QStringLiteral("1234"));
        EXPECT_EQ(doc.Coleccion.ProIni, 1234);
        // Only the properties dialog limits the suffix, to 3 characters.
        ed->TxProSuf->setText(QStringLiteral(").-"));
        teclea(ed->TxProSuf, Qt::Key_X, QStringLiteral("x"));
        EXPECT_EQ(doc.Coleccion.ProSuf, tipo == Ventana::Propiedades ? ").-" : ").-x");
        // A longer suffix made elsewhere is shown and kept whole.
        ed->TxProSuf->setText(QStringLiteral(" ]) - "));
        EXPECT_EQ(doc.Coleccion.ProSuf, " ]) - ");
    }
}

TEST_F(Editores, AnswersPlacementAndSorting) {
    Crea(Ventana::Propiedades);
    doc.Coleccion = Ejemplo();
    const struct {
        QRadioButton* opcion;
        int imagen;
        int posSol;
    } casos[] = {{ed->Option1, 12, 0}, {ed->Option13, 0, 1}, {ed->Option19, 1, 2}, {ed->Option5, 2, 3}};
    for (const auto& c : casos) {
        TipoColeccion esperado = doc.Coleccion;
        esperado.PosSol = c.posSol;
        c.opcion->click();
        EXPECT_EQ(doc.Coleccion, esperado) << c.posSol;
        EXPECT_EQ(ed->Image2->pixmap().cacheKey(), ed->Image5[c.imagen].cacheKey()) << c.posSol;
    }
    ed->Option12->click();
    EXPECT_FALSE(doc.Coleccion.Ordena);
    ed->Option11->click();
    EXPECT_TRUE(doc.Coleccion.Ordena);
    EXPECT_EQ(doc.Coleccion.PosSol, 3);
}

TEST_F(Editores, ColourStripPicksByPositionAlone) {
    for (Ventana tipo : {Ventana::Propiedades, Ventana::Asistente}) {
        ventana = std::make_unique<QWidget>();
        Crea(tipo);
        const wizard::Paleta& paleta = tipo == Ventana::Asistente ? wizard::PaletaAsistente() : wizard::PaletaPropiedades();
        const struct {
            double x, y;
            int celda;  // -1: nothing happens
        } casos[] = {{0, 10, 0},   {19.9, 0, 0},  {20, 30, 1},    {133, 8, 6},
                     {439, 10, 21}, {440, 10, -1}, {500, 10, -1}, {-0.5, 10, -1}};
        for (const auto& c : casos) {
            doc.Coleccion = Ejemplo();
            doc.Coleccion.ColResPro = RGB(1, 2, 3);
            ed->Shape2->move(62, 2);
            TipoColeccion esperado = doc.Coleccion;
            if (c.celda >= 0) esperado.ColResPro = paleta[c.celda];
            ed->Picture2_MouseDown(Qt::RightButton, c.x, c.y);
            EXPECT_EQ(doc.Coleccion, esperado) << c.x;
            EXPECT_EQ(ed->Shape2->x(), c.celda >= 0 ? 20 * c.celda + 2 : 62) << c.x;
            EXPECT_EQ(ed->Shape2->y(), 2);
        }
    }
    // The two palettes differ where they should; the wizard's has one colour twice.
    EXPECT_EQ(wizard::PaletaAsistente()[1], RGB(224, 192, 192));
    EXPECT_EQ(wizard::PaletaPropiedades()[1], RGB(224, 224, 224));
    EXPECT_EQ(wizard::PaletaAsistente()[15], wizard::PaletaAsistente()[19]);
    EXPECT_EQ(wizard::PaletaPropiedades()[21], RGB(255, 224, 224));
}

TEST_F(Editores, PageNumberCodeFromTheListsAndTheCheckBox) {
    Crea(Ventana::Propiedades);
    doc.Coleccion = Ejemplo();
    ed->CargaPropiedades();
    ASSERT_FALSE(ed->Check1->isChecked());
    ASSERT_TRUE(ed->Frame2->isHidden());
    ed->Check1->setChecked(true);  // the lists start on Bottom and Center
    EXPECT_FALSE(ed->Frame2->isHidden());
    EXPECT_EQ(doc.Coleccion.PosNumPag, 11);

    // Combo1: 0 Top, 1 Bottom. Combo2: 0 Left, 1 Center, 2 Right, 3 odd right, 4 odd left.
    const struct {
        int lugar, alineacion, codigo;
        bool dosVistas;
        int vista0;
    } casos[] = {
        {0, 2, 1, false, 7},  {0, 0, 2, false, 5},  {0, 1, 3, false, 6},  {0, 3, 4, true, 7},
        {0, 4, 5, true, 5},   {1, 2, 9, false, 10}, {1, 0, 10, false, 8}, {1, 1, 11, false, 9},
        {1, 3, 12, true, 10}, {1, 4, 13, true, 8},
    };
    for (const auto& c : casos) {
        ed->Combo1->setCurrentIndex(c.lugar);
        ed->Combo2->setCurrentIndex(c.alineacion);
        EXPECT_EQ(doc.Coleccion.PosNumPag, c.codigo);
        EXPECT_EQ(!ed->Image4[1]->isHidden(), c.dosVistas) << c.codigo;
        EXPECT_EQ(ed->Image4[0]->pixmap().cacheKey(), ed->Image5[c.vista0].cacheKey()) << c.codigo;
    }
    // Nothing is written while a window fills its editors.
    doc.CargandoForm = true;
    ed->Combo2->setCurrentIndex(0);
    ed->Combo1->setCurrentIndex(0);
    EXPECT_EQ(doc.Coleccion.PosNumPag, 13);
    doc.CargandoForm = false;
    ed->Combo2->setCurrentIndex(1);  // Top, Center
    EXPECT_EQ(doc.Coleccion.PosNumPag, 3);

    // Unticked: hidden and 0 at once (also while loading); ticked again: the lists' code.
    doc.CargandoForm = true;
    ed->Check1->setChecked(false);
    EXPECT_TRUE(ed->Frame2->isHidden());
    EXPECT_EQ(doc.Coleccion.PosNumPag, 0);
    doc.CargandoForm = false;
    ed->Combo1->setCurrentIndex(1);  // a list choice while unticked keeps 0
    EXPECT_EQ(doc.Coleccion.PosNumPag, 0);
    ed->Check1->setChecked(true);
    EXPECT_EQ(doc.Coleccion.PosNumPag, 11);
}

TEST_F(Editores, PropertiesLoadPresetsFromTheRecord) {
    struct Caso {
        const char* nombre;
        std::function<void(TipoColeccion&)> cambia;
        bool marcada;
        int lugar, alineacion;  // list choices
        bool dosVistas;
        int marcador;           // left of the colour marker
        std::int32_t posNumPag; // after the load
    };
    const Caso casos[] = {
        {"bottom odd left, colour cell 6",
         [](auto& c) { c.PosNumPag = 13; c.ColResPro = RGB(192, 224, 255); }, true, 1, 4, true, 122, 13},
        {"top right", [](auto& c) { c.PosNumPag = 1; }, true, 0, 2, false, 2, 1},
        {"low bits 6 leave Center", [](auto& c) { c.PosNumPag = 14; }, true, 1, 1, false, 2, 11},
        {"no page numbers, colour only in the wizard",
         [](auto& c) { c.PosNumPag = 0; c.ColResPro = RGB(224, 192, 192); }, false, 1, 1, false, 2, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ventana = std::make_unique<QWidget>();
        Crea(Ventana::Propiedades);
        TipoColeccion c = Ejemplo();
        c.Titulo = "  Alkanes ";
        caso.cambia(c);
        doc.Coleccion = c;
        ed->CargaPropiedades();
        EXPECT_FALSE(doc.CargandoForm);
        EXPECT_EQ(ed->Check1->isChecked(), caso.marcada);
        EXPECT_EQ(ed->Frame2->isHidden(), !caso.marcada);
        EXPECT_EQ(ed->Combo1->currentIndex(), caso.lugar);
        EXPECT_EQ(ed->Combo2->currentIndex(), caso.alineacion);
        EXPECT_EQ(!ed->Image4[1]->isHidden(), caso.dosVistas);
        EXPECT_EQ(ed->Shape2->x(), caso.marcador);
        EXPECT_EQ(ed->TxINIPAG->text(), caso.marcada ? QStringLiteral("3") : QString());
        EXPECT_EQ(ed->TxNumProbINI->text(), QStringLiteral("7"));
        EXPECT_EQ(ed->TxProPre->text(), QStringLiteral("Ex "));
        EXPECT_TRUE(ed->Option11->isChecked());
        EXPECT_TRUE(ed->Option13->isChecked());
        // The load wrote back what it found, the title trimmed by its box.
        TipoColeccion esperado = c;
        esperado.Titulo = "Alkanes";
        esperado.PosNumPag = caso.posNumPag;
        EXPECT_EQ(doc.Coleccion, esperado);
    }
}

TEST_F(Editores, WizardLoadStartsANewWorksheet) {
    Crea(Ventana::Asistente);
    TipoColeccion c = Ejemplo();
    c.Ordena = false;
    c.PosSol = 7;       // no option for it: stays
    c.PosNumPag = 11;
    c.ColResPro = RGB(224, 192, 192);
    c.ProSuf = ") ";
    doc.Coleccion = c;
    ed->CargaAsistente();
    TipoColeccion esperado = c;
    esperado.ProIni = 1;
    esperado.PagIni = 1;
    esperado.Titulo = "";
    EXPECT_EQ(doc.Coleccion, esperado);
    EXPECT_FALSE(doc.CargandoForm);
    EXPECT_TRUE(ed->Option12->isChecked());
    EXPECT_FALSE(ed->Option1->isChecked() || ed->Option13->isChecked() || ed->Option19->isChecked() ||
                 ed->Option5->isChecked());
    EXPECT_EQ(ed->TxNumProbINI->text(), QStringLiteral("1"));
    EXPECT_EQ(ed->TxINIPAG->text(), QStringLiteral("1"));
    EXPECT_EQ(ed->TxTITULO->text(), QString());
    EXPECT_EQ(ed->TxProSuf->text(), QStringLiteral(") "));
    EXPECT_EQ(ed->Shape2->x(), 22);  // the wizard's cell 1
    EXPECT_TRUE(ed->Check1->isChecked());
    EXPECT_EQ(ed->Combo1->currentText(), QStringLiteral("Bottom"));
    EXPECT_EQ(ed->Combo2->currentText(), QStringLiteral("Center"));
}

}  // namespace
