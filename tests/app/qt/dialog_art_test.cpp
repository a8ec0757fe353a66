// The drawn frame of the three borderless dialogs: both title-bar end pictures sit at the
// window's edges and are drawn; the print dialog shows its two group outlines; drawn
// buttons take their size from a picture's window pixels, not its device pixels.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPixmap>

#include <functional>
#include <memory>

#include "app/print_dialog.h"
#include "dialog_test_app.h"
#include "document/worksheet.h"
#include "main_window_fakes.h"
#include "wizard/dialog_frame.h"
#include "wizard/frm_prop_col.h"
#include "wizard/frm_wizard.h"

namespace {

struct Eventos : platform::Events {
    void runPending() override {}
};

// Enough of a dialog for these checks: the window and the names of its end pictures.
struct Ventana {
    std::unique_ptr<QDialog> dlg;
    const char* extremo1;
    const char* extremo2;
};

struct Caso {
    const char* nombre;
    std::function<Ventana()> abre;
};

main_test::ImpresorasFalsas impresoras;
main_test::MensajesFalsos mensajes;
main_test::AjustesFalsos ajustes;
Eventos eventos;
app::ParametrosImpresion parametros;

const Caso kDialogos[] = {
    {"Print",
     [] { return Ventana{std::make_unique<app::frmImprimir>(parametros, impresoras, mensajes, eventos, 1), "Image8_1", "Image8_2"}; }},
    {"Properties",
     [] { return Ventana{std::make_unique<wizard::FrmPropCol>(nullptr, document::Actual()), "Image8_1", "Image8_2"}; }},
    {"Wizard", [] { return Ventana{std::make_unique<wizard::FrmWizard>(ajustes, mensajes, "Test App"), "Image3_1", "Image3_2"}; }},
};

class MarcoDialogo : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        if (!dialog_test::HayWidgets()) GTEST_SKIP() << "no QApplication";
    }
};

bool Dibujado(const QLabel* l) {
    const QImage img = l->pixmap().toImage();
    if (img.isNull()) return false;
    int oscuros = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) oscuros += qGray(img.pixel(x, y)) < 200;
    return oscuros > img.height();
}

}  // namespace

TEST_P(MarcoDialogo, TitleBarEndsSitAtBothEdges) {
    Ventana v = GetParam().abre();
    v.dlg->show();
    auto* izq = v.dlg->findChild<QLabel*>(v.extremo1);
    auto* der = v.dlg->findChild<QLabel*>(v.extremo2);
    ASSERT_TRUE(izq && der);
    EXPECT_EQ(izq->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(der->geometry().top(), 0);
    EXPECT_EQ(der->geometry().right(), v.dlg->width() - 1);
    EXPECT_EQ(izq->width(), 6);
    EXPECT_GE(izq->height(), 30);
    EXPECT_TRUE(izq->isVisible() && der->isVisible());
    EXPECT_TRUE(Dibujado(izq));
    EXPECT_TRUE(Dibujado(der));
    v.dlg->close();
}

INSTANTIATE_TEST_SUITE_P(Dialogos, MarcoDialogo, ::testing::ValuesIn(kDialogos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(MarcoDialogo, PrintDialogOutlinesItsTwoGroups) {
    if (!dialog_test::HayWidgets()) GTEST_SKIP() << "no QApplication";
    app::frmImprimir dlg(parametros, impresoras, mensajes, eventos, 1);
    dlg.show();
    const QImage img = dlg.grab().toImage();
    const int x = dlg.width() / 2;
    auto gris = [&](int y) { return QColor(img.pixel(x, y)); };
    // Under each group's last control, inside its outline: the panel hides the ruling.
    for (int y : {149, 150, 288, 289}) EXPECT_EQ(gris(y), QColor(248, 249, 253)) << y;
    // Between the two groups the background keeps its ruled lines.
    EXPECT_NE(gris(174), gris(175));
}

TEST(MarcoDialogo, DrawnButtonTakesThePictureSizeInWindowPixels) {
    if (!dialog_test::HayWidgets()) GTEST_SKIP() << "no QApplication";
    QWidget dlg;
    QImage doble(240, 68, QImage::Format_ARGB32_Premultiplied);
    doble.setDevicePixelRatio(2);
    doble.fill(Qt::gray);
    wizard::BotonDibujado b(&dlg, doble, "Print");
    b.coloca(10, 20);
    EXPECT_EQ(b.imagen()->size(), QSize(120, 34));
    EXPECT_EQ(b.etiqueta()->width(), 120);
    EXPECT_EQ(b.etiqueta()->height(), 28);
}
