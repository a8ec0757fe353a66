// The properties dialog: every way out but OK puts back the whole settings record as it
// was found, OK keeps the edits (and the title's trimming done at load), the tabs show
// one page each, and the colour strip is drawn where the dialog shows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>

#include <functional>

#include "app/qt/dialog_test_app.h"
#include "wizard/frm_prop_col.h"
#include "wizard/settings_editors.h"
#include "wizard/qt/see_through.h"
#include "wizard/qt/texts_fit.h"

namespace {

using document::TipoColeccion;
using wizard::FrmPropCol;

TipoColeccion Registro() {
    TipoColeccion c;
    c.PagIni = 4;
    c.PosNumPag = 12;
    c.NumProblemas = 30;
    c.ColResPro = wizard::RGB(224, 192, 192);  // only in the wizard's palette
    c.ProPre = " P";
    c.ProSuf = "] ";
    c.ProIni = 11;
    c.PosSol = 2;
    c.Titulo = "  Oxides and hydrides  ";
    c.Ordena = false;
    return c;
}

// Touch every tab's editors.
void EditaTodo(FrmPropCol& d) {
    wizard::EditoresColeccion& e = *d.Editores();
    for (int k = 1; k <= 5; ++k) d.LblTAB_Click(k);
    e.TxTITULO->setText(QStringLiteral("Other"));
    e.Option11->click();
    e.Option5->click();
    e.TxNumProbINI->setText(QStringLiteral("99"));
    e.TxProPre->setText(QStringLiteral("Q"));
    e.TxProSuf->setText(QStringLiteral("."));
    e.Picture2_MouseDown(Qt::LeftButton, 65, 10);
    e.TxINIPAG->setText(QStringLiteral("8"));
    e.Combo1->setCurrentIndex(0);
    e.Check1->setChecked(false);
}

TEST(FrmPropCol, EveryWayButOkPutsTheRecordBack) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    const struct {
        const char* nombre;
        std::function<void(FrmPropCol&)> sale;
    } salidas[] = {
        {"drawn Cancel", [](FrmPropCol& d) { d.Label3_Click(0); }},
        {"close mark", [](FrmPropCol& d) { d.Label6_Click(); }},
        {"Esc in the title box",
         [](FrmPropCol& d) {
             QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(d.Editores()->TxTITULO, &e);
         }},
        {"window closed", [](FrmPropCol& d) { d.close(); }},
    };
    for (const auto& s : salidas) {
        SCOPED_TRACE(s.nombre);
        document::Documento doc;
        doc.Coleccion = Registro();
        doc.ColeccionAceptada = true;
        FrmPropCol d(nullptr, doc);
        d.show();
        EXPECT_EQ(d.ColeccionInicial, Registro());
        // The load alone already trimmed the title in the live record.
        EXPECT_EQ(doc.Coleccion.Titulo, "Oxides and hydrides");
        EditaTodo(d);
        ASSERT_NE(doc.Coleccion, Registro());
        s.sale(d);
        EXPECT_EQ(doc.Coleccion, Registro());
        EXPECT_FALSE(doc.ColeccionAceptada);
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_FALSE(d.isVisible());
    }
}

TEST(FrmPropCol, OkKeepsTheEdits) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    {
        // Untouched: only the title loses its surrounding blanks.
        document::Documento doc;
        doc.Coleccion = Registro();
        FrmPropCol d(nullptr, doc);
        d.show();
        d.Label3_Click(1);
        TipoColeccion esperado = Registro();
        esperado.Titulo = "Oxides and hydrides";
        EXPECT_EQ(doc.Coleccion, esperado);
        EXPECT_TRUE(doc.ColeccionAceptada);
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    {
        document::Documento doc;
        doc.Coleccion = Registro();
        FrmPropCol d(nullptr, doc);
        EditaTodo(d);
        d.CmdNext_Click();
        TipoColeccion esperado = Registro();
        esperado.Titulo = "Other";
        esperado.Ordena = true;
        esperado.PosSol = 3;
        esperado.ProIni = 99;
        esperado.ProPre = "Q";
        esperado.ProSuf = ".";
        esperado.ColResPro = wizard::PaletaPropiedades()[3];
        esperado.PagIni = 8;
        esperado.PosNumPag = 0;
        EXPECT_EQ(doc.Coleccion, esperado);
        EXPECT_TRUE(doc.ColeccionAceptada);
    }
}

TEST(FrmPropCol, TabsShowOnePageEach) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    document::Documento doc;
    doc.Coleccion = Registro();
    FrmPropCol d(nullptr, doc);
    EXPECT_EQ(d.PestanaActual(), 1);
    const int etiquetas[6] = {0, 0, 2, 0, 4, 4};  // the third tab has none
    for (int elegida : {1, 4, 4, 3, 5, 2}) {
        d.LblTAB_Click(elegida);
        EXPECT_EQ(d.PestanaActual(), elegida);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(d.Frame1(k)->isHidden(), k != elegida) << elegida << " " << k;
            const int t = FrmPropCol::EtiquetaPestana(k);
            EXPECT_EQ(t, etiquetas[k]);
            EXPECT_EQ(d.Image3(k)->pixmap().cacheKey(), d.Image6(k == elegida ? t + 1 : t).cacheKey());
        }
    }
    // Tabs follow one another, each overlapping the previous by one pixel.
    for (int k = 2; k <= 5; ++k)
        EXPECT_EQ(d.Image3(k)->x(), d.Image3(k - 1)->x() + d.Image3(k - 1)->width() - 1);
    EXPECT_EQ(d.LblTAB(3)->text(), QStringLiteral(" Answers"));
}

// Pressing and releasing the mouse on the drawn controls, as a user does.
void Pulsa(QWidget* w, QPoint dentro) {
    QMouseEvent pulsa(QEvent::MouseButtonPress, dentro, w->mapToGlobal(dentro), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &pulsa);
    QMouseEvent suelta(QEvent::MouseButtonRelease, dentro, w->mapToGlobal(dentro), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(w, &suelta);
}

TEST(FrmPropCol, DrawnButtonsCloseMarkAndTabsByMouse) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    const struct {
        const char* control;
        bool aceptado;
    } casos[] = {{"Label3_0", false}, {"Label3_1", true}, {"Label6", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.control);
        document::Documento doc;
        doc.Coleccion = Registro();
        FrmPropCol d(nullptr, doc);
        d.show();
        d.Editores()->Option1->click();
        auto* w = d.findChild<QLabel*>(QString::fromLatin1(c.control));
        ASSERT_NE(w, nullptr);
        Pulsa(w, QPoint(5, 5));
        EXPECT_EQ(doc.ColeccionAceptada, c.aceptado);
        EXPECT_EQ(d.result(), c.aceptado ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(doc.Coleccion.PosSol, c.aceptado ? 0 : 2);
    }
    document::Documento doc;
    doc.Coleccion = Registro();
    FrmPropCol d(nullptr, doc);
    d.show();
    Pulsa(d.LblTAB(4), QPoint(5, 5));
    EXPECT_EQ(d.PestanaActual(), 4);
    EXPECT_FALSE(d.Frame1(4)->isHidden());
    // A press on a tab released outside it changes nothing.
    QMouseEvent pulsa(QEvent::MouseButtonPress, QPoint(5, 5), QPoint(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(d.LblTAB(2), &pulsa);
    QMouseEvent suelta(QEvent::MouseButtonRelease, QPoint(5, 300), QPoint(5, 300), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(d.LblTAB(2), &suelta);
    EXPECT_EQ(d.PestanaActual(), 4);
}

// Looks at the dialog as drawn: the colour cells of the problem-numbers tab carry the
// palette where the strip stands, and the marker stands on the record's colour. With
// CHEMSHEETS_SHOTS set to a folder, each tab is saved there as a picture.
TEST(FrmPropCol, DrawnDialog) {
    ASSERT_TRUE(dialog_test::HayWidgets());
    document::Documento doc;
    doc.Coleccion = Registro();
    doc.Coleccion.ColResPro = wizard::PaletaPropiedades()[5];
    FrmPropCol d(nullptr, doc);
    d.show();
    const QString carpeta = qEnvironmentVariable("CHEMSHEETS_SHOTS");
    for (int k = 1; k <= 5; ++k) {
        d.LblTAB_Click(k);
        const QImage img = d.grab().toImage();
        ASSERT_EQ(img.size(), QSize(631, 485));
        if (!carpeta.isEmpty()) img.save(QDir(carpeta).filePath(QStringLiteral("properties_tab%1.png").arg(k)));
        EXPECT_EQ(texts_fit::TextosCortados(d), std::vector<std::string>{}) << "tab " << k;
        EXPECT_EQ(see_through::TapanRayas(img, d, *d.Frame1(k)), std::vector<std::string>{}) << "tab " << k;
        if (k != 4) continue;
        wizard::EditoresColeccion& e = *d.Editores();
        for (int celda : {0, 5, 13, 21}) {
            const QPoint p = e.Picture2->mapTo(&d, QPoint(20 * celda + 10, 10));
            const QRgb c = img.pixel(p);
            EXPECT_EQ(wizard::RGB(qRed(c), qGreen(c), qBlue(c)), wizard::PaletaPropiedades()[celda]) << celda;
        }
        EXPECT_EQ(e.Shape2->x(), 20 * 5 + 2);
        // The marker is drawn around cell 5, not around cell 0.
        const QPoint borde5 = e.Picture2->mapTo(&d, QPoint(20 * 5 + 2, 10));
        const QPoint borde0 = e.Picture2->mapTo(&d, QPoint(2, 10));
        EXPECT_EQ(img.pixel(borde5), qRgb(0, 0, 128));
        EXPECT_NE(img.pixel(borde0), qRgb(0, 0, 128));
    }
    d.Label3_Click(0);
}

}  // namespace
