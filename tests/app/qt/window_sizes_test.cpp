// Sizes that keep things readable and reachable: the main window at its smallest width
// keeps every toolbar button on the strip; a message box is as wide as its title bar
// needs, and the bad-file box names the file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "app/form_main.h"
#include "app/main_logic.h"
#include "app/start_window.h"
#include "dialog_test_app.h"
#include "document/worksheet.h"
#include "engine/engine.h"
#include "main_window_fakes.h"
#include "platform/qt/qt_desktop.h"

namespace {

TEST(VentanaMasEstrecha, EveryToolbarButtonStaysOnTheStrip) {
    if (!dialog_test::HayWidgets()) GTEST_SKIP() << "no QApplication";
    engine::InicializaSimbolosNumero();
    engine::InicializaSimbolos();
    app::Estado().LineaComandos.clear();
    app::InicioHecho = true;
    main_test::Escritorio e;
    e.ajustes.set(app::kNombreAplicacion, "Ver", "EdicBotones", "S");
    document::Documento doc;
    doc.TituloApp = app::TituloAplicacion();
    {
        app::FormMain f(doc, e.srv);
        f.show();
        doc.Coleccion.NumProblemas = 1;  // the editing buttons show only with a worksheet
        f.HayColeccion();
        ASSERT_TRUE(f.accion("mnu_Ver_BotEdic")->isChecked());
        f.resize(200, 400);  // as narrow as the window goes
        f.Form_Resize();
        const QWidget* barra = f.botonBarra(0)->parentWidget();
        for (int k = 0; k < 12; ++k) {
            SCOPED_TRACE(k);
            const QWidget* b = f.botonBarra(k);
            EXPECT_TRUE(b->isVisible());
            EXPECT_LE(b->geometry().right(), barra->width() - 1);
            EXPECT_LE(barra->mapTo(&f, b->geometry().bottomRight()).x(), f.width() - 1);
        }
        doc.Coleccion.NumProblemas = 0;
    }
    engine::Motor().PaginaPantalla = nullptr;
}

// The box as shown: its width and its text, read while it is up, then closed.
struct CajaVista {
    int ancho = 0;
    QString texto;
};

CajaVista Muestra(const std::string& texto, const std::string& titulo) {
    CajaVista v;
    QTimer::singleShot(0, [&v] {
        auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!m) return;
        v.ancho = m->width();
        v.texto = m->text();
        m->accept();
    });
    platform::qt::QtMessageBoxes cajas("Pandrile MIRT");
    cajas.show(texto, titulo, platform::Icon::Exclamation, platform::Buttons::Ok);
    return v;
}

TEST(CajaDeMensaje, WideEnoughForItsTitleAndNamesTheBadFile) {
    if (!dialog_test::HayWidgets()) GTEST_SKIP() << "no QApplication";
    QFont negrita = QApplication::font("QMdiSubWindowTitleBar");
    negrita.setBold(true);
    const QFontMetrics fm(negrita);
    struct Caso {
        std::string texto, titulo, tituloVisto;
    };
    const Caso casos[] = {
        {"Bad file.\r\n/home/teacher/broken.col", "Error", "Error"},
        {"Error: File no exist.", "", "Pandrile MIRT"},
        {"Too much problems. (Maximum is 500)", "A title far longer than the text of its box", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const CajaVista v = Muestra(c.texto, c.titulo);
        ASSERT_GT(v.ancho, 0) << "the box was not shown";
        const QString titulo = QString::fromStdString(c.tituloVisto.empty() ? c.titulo : c.tituloVisto);
        EXPECT_GE(v.ancho, fm.horizontalAdvance(titulo) + platform::qt::QtMessageBoxes::kMarcoTitulo);
        QString esperado = QString::fromStdString(c.texto);
        esperado.replace("\r\n", "\n");
        EXPECT_EQ(v.texto, esperado);
    }
}

}  // namespace
