// The topic tree's mouse and key handlers let no other event run inside them: a timer
// due meanwhile fires only after the handler has returned.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <memory>

#include "wizard/frm_wizard.h"
#include "wizard_fixtures.h"

namespace {

using wizard_test::Entrada;
using wizard_test::Tipo;

TEST(ArbolDelAsistente, NoEventRunsInsideAClickOrAKeyOnTheTree) {
    if (!wizard_test::HayWidgets()) GTEST_SKIP() << "no QApplication in this process";
    wizard_test::DocLimpio();
    wizard_test::CatalogoDePrueba cat({
        Entrada("MOD_A", Tipo("010", "000", "Chemistry", "Acids", "", 5, 0, 0)),
        Entrada("MOD_A", Tipo("010", "010", "Chemistry", "Acids", "Name acids", 2, 3, 12)),
        Entrada("MOD_A", Tipo("010", "020", "Chemistry", "Acids", "Acid formulas", 2, 4, 12)),
    });
    wizard_test::AlmacenGrabador almacen;
    wizard_test::MensajesGrabador mensajes;
    wizard::FrmWizard w(almacen, mensajes, "Test App");
    w.show();
    for (int guard = 0; guard < 8 && w.PasoActual() != 4; ++guard) {
        if (w.PasoActual() == 2 && w.AsignaturaElegida().empty()) w.ImageASIG_Click(1);
        w.CmdNext_Click();
    }
    ASSERT_EQ(w.PasoActual(), 4);
    auto* lienzo = w.Picture1();
    ASSERT_GE(lienzo->filas.size(), 1u);

    struct Caso {
        const char* que;
        std::function<void()> envia;
    };
    const QPoint etiqueta = lienzo->filas.front().etiqueta.center();
    const Caso casos[] = {
        {"click on a label",
         [&] {
             QMouseEvent e(QEvent::MouseButtonPress, QPointF(etiqueta), lienzo->mapToGlobal(QPointF(etiqueta)),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(lienzo, &e);
         }},
        {"arrow key",
         [&] {
             QKeyEvent e(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
             QCoreApplication::sendEvent(lienzo, &e);
         }},
    };
    for (const Caso& c : casos) {
        bool disparado = false;
        QTimer::singleShot(0, [&] { disparado = true; });
        c.envia();
        EXPECT_FALSE(disparado) << c.que;
        QCoreApplication::processEvents();
        EXPECT_TRUE(disparado) << c.que;
    }
}

}  // namespace
