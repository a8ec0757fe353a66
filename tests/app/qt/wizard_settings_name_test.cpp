// File > New runs the wizard with the application's name: the wizard's remembered
// settings live beside the main window's (not under the window caption), and its
// messages carry that name as their title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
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
#include "generators/catalogue.h"
#include "main_window_fakes.h"
#include "wizard/frm_wizard.h"

namespace {

using wizard::FrmWizard;

// Up to the topics, with every folder open and the first `tipos` problem types ticked
// with `cantidad` problems each.
void MarcaTipos(FrmWizard& w, int tipos, int cantidad) {
    for (int guard = 0; guard < 8 && w.PasoActual() != 4; ++guard) {
        if (w.PasoActual() == 2 && w.AsignaturaElegida().empty()) w.ImageASIG_Click(1);
        w.CmdNext_Click();
    }
    auto& d = document::Actual();
    for (int i = 2; i <= d.NumItemsArbol; ++i)
        if (d.Arbol[i].EsCarpeta && !d.Arbol[i].Expandido) w.HeadIMG_DblClick(i);
    for (int i = 2; i <= d.NumItemsArbol && tipos > 0; ++i) {
        if (d.Arbol[i].EsCarpeta) continue;
        w.ItemCHK_MouseDown(i);
        w.ItemCHK_MouseUp(i);
        w.ItemCHK_Click(i);
        w.TxCan(0)->setText(QString::number(cantidad));
        --tipos;
    }
}

// Runs File > New and `conduce` on the wizard once it is up; the wizard is cancelled
// if it is still open afterwards.
bool NuevaHoja(app::FormMain& f, const std::function<void(FrmWizard&)>& conduce) {
    bool visto = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<FrmWizard*>(t); w && w->isVisible()) {
                visto = true;
                conduce(*w);
                if (w->isVisible()) w->CmdCancel_Click();
            }
    });
    f.mnu_File_New_Click();
    return visto;
}

TEST(AsistenteDesdeLaVentana, RemembersUnderTheApplicationName) {
    if (!dialog_test::HayWidgets()) GTEST_SKIP() << "no QApplication";
    engine::InicializaSimbolosNumero();
    engine::InicializaSimbolos();
    app::Estado().LineaComandos.clear();
    app::InicioHecho = true;
    const auto dejarEventos = engine::Motor().DejarEventos;
    engine::Motor().DejarEventos = nullptr;
    generators::NumBUILT_CODE = 0;
    auto& d = document::Actual();
    d.Coleccion = {};
    d.NumItemsArbol = 0;
    for (auto& n : d.Arbol) n = {};
    d.TituloApp = app::TituloAplicacion();
    ASSERT_NE(d.TituloApp, app::kNombreAplicacion);

    main_test::Escritorio e;
    e.ajustes.set(app::kNombreAplicacion, "Wizard", "Prosuf", "]");
    e.ajustes.set(d.TituloApp, "Wizard", "Prosuf", "caption");
    {
        app::FormMain f(d, e.srv);
        f.show();

        // Too many problems: the message carries the application's name.
        std::string sufijo;
        ASSERT_TRUE(NuevaHoja(f, [&](FrmWizard& w) {
            sufijo = d.Coleccion.ProSuf;
            MarcaTipos(w, 6, 99);
            w.CmdNext_Click();
        }));
        EXPECT_EQ(sufijo, "]");
        ASSERT_FALSE(e.mensajes.vistos.empty());
        EXPECT_EQ(e.mensajes.vistos.back().texto, "Too much problems. (Maximum is 500)");
        EXPECT_EQ(e.mensajes.vistos.back().titulo, app::kNombreAplicacion);

        // Finished: the choices are remembered under the same name.
        ASSERT_TRUE(NuevaHoja(f, [&](FrmWizard& w) {
            MarcaTipos(w, 1, 2);
            d.Coleccion.ProSuf = ".-";
            for (int guard = 0; guard < 8 && w.isVisible(); ++guard) w.CmdNext_Click();
        }));
        EXPECT_TRUE(d.ColeccionAceptada);
        EXPECT_EQ(e.ajustes.get(app::kNombreAplicacion, "Wizard", "Prosuf", ""), ".-");
        EXPECT_EQ(e.ajustes.get(app::kNombreAplicacion, "Wizard", "Showini", ""), "S");
        EXPECT_EQ(e.ajustes.get(d.TituloApp, "Wizard", "Prosuf", ""), "caption");
    }
    engine::Motor().PaginaPantalla = nullptr;
    engine::Motor().NumMarcas = 0;
    engine::Motor().DejarEventos = dejarEventos;
    d.NoColeccion();
}

}  // namespace
