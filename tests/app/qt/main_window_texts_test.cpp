// What the main window shows for the build's language and edition: its title, the Help
// menu (the TEQA edition has no home page or donation items), the toolbar's legends.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>

#include <memory>

#include "app/button_art.h"
#include "app/form_main.h"
#include "app/main_logic.h"
#include "app/qt/dialog_test_app.h"
#include "app/qt/main_window_fakes.h"
#include "app/qt/texts_cases.h"
#include "document/worksheet.h"
#include "engine/engine.h"

namespace {

using texts_test::Esperado;
using texts_test::kTEQA;

// The main window of the build, on the recording desktop.
class MainWindowTexts : public testing::Test {
protected:
    void SetUp() override {
        if (!dialog_test::HayWidgets()) GTEST_SKIP() << "no QApplication";
        engine::InicializaSimbolosNumero();
        engine::InicializaSimbolos();
        doc.TituloApp = app::TituloAplicacion();
        f = std::make_unique<app::FormMain>(doc, e.srv);
    }
    main_test::Escritorio e;
    document::Documento doc;
    std::unique_ptr<app::FormMain> f;
};

TEST_F(MainWindowTexts, TitleAndHelpMenu) {
    // The TEQA edition's title stands whatever the language.
    const Esperado titulo{"Quen Software - Pandrile", "Quen Software - Pandrile",
                          "Quen Software - Pandrile Chemie-Arbeitsblätter"};
    const std::string esperado = kTEQA ? "Pandrile" : titulo.utf8();
    EXPECT_EQ(f->windowTitle().toStdString(), esperado);
    EXPECT_EQ(doc.TituloApp, platform::Utf8ToCp1252(esperado));

    struct Caso {
        const char* accion;
        bool visible;
    } casos[] = {
        {"mnu_Help_Manual", true},  {"mnu_Ayuda_WEB", !kTEQA},  {"mnu_Ayuda_DONA", !kTEQA},
        {"mnu_Help_About", true},   {"mnu_Help_MoreProd", true},
    };
    for (const auto& c : casos) {
        QAction* a = f->accion(c.accion);
        ASSERT_NE(a, nullptr) << c.accion;
        EXPECT_EQ(a->isVisible(), c.visible) << c.accion;
    }
    const Esperado inicio{"Home page: https://www.example.org/...", "Home page: https://www.example.org/es/...",
                          "Home page: https://www.example.org/..."};
    EXPECT_EQ(f->accion("mnu_Ayuda_WEB")->text().toStdString(), inicio.utf8());
}

// The legends under the toolbar's pictures, in the toolbar's order, as the buttons draw
// them; each stays clear of the button's edges.
TEST_F(MainWindowTexts, ToolbarLegends) {

    const Esperado leyendas[12] = {
        {"Open", "Abrir", "Öffnen"},        {"New", "Nueva", "Neu"},
        {"Save", "Guardar", "Speichern"},   {"Re-create", "Regenerar", "Erneuern"},
        {"Undo", "Deshacer", "Zurück"},     {"Redo", "Rehacer", "Vorwärts"},
        {"Cut", "Cortar", "Schneiden"},     {"Copy", "Copiar", "Kopieren"},
        {"Paste", "Pegar", "Einfügen"},     {"Print", "Imprimir", "Drucken"},
        {"Zoom", "Zoom", "Zoom"},           {"Help", "Ayuda", "Hilfe"},
    };
    auto plano = [](const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); };
    for (int k = 0; k < 12; ++k) {
        const QString leyenda = QString::fromUtf8(leyendas[k].utf8());
        QWidget* boton = f->botonBarra(k);
        const int aspecto = boton->isEnabled() ? app::Normal : app::Desactivado;
        EXPECT_EQ(plano(boton->grab().toImage()),
                  plano(app::ImagenBotonBarra(k, aspecto, leyenda, boton->devicePixelRatioF()).toImage()))
            << leyendas[k].eng;
        // Nothing of the legend within three pixels of the sides.
        const QImage solo = plano(app::ImagenBotonBarra(k, app::Normal, leyenda, 1).toImage());
        int tinta = 0;
        for (int y = 36; y < app::kAltoBoton; ++y)
            for (int x : {0, 1, 2, app::kAnchoBoton - 3, app::kAnchoBoton - 2, app::kAnchoBoton - 1})
                if (solo.pixelColor(x, y) != QColor(244, 244, 236)) ++tinta;
        EXPECT_EQ(tinta, 0) << leyendas[k].eng;
    }
}

}  // namespace
