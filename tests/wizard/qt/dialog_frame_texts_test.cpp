// The dialog frame's caption-box titles in the build's language: the print dialog's two
// boxes, and the wizard's, which draw with the same routine (checked in full by the
// wizard's own table).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/print_dialog.h"
#include "document/language.h"
#include "platform/desktop.h"
#include "platform/qt/qt_test_app.h"
#include "wizard/dialog_frame.h"

namespace {

struct Tres {
    const char* eng;
    const char* esp;
    const char* deu;
    QString operator()() const {
        using document::Idioma;
        return QString::fromUtf8(document::kIdioma == Idioma::ESP   ? esp
                                 : document::kIdioma == Idioma::DEU ? deu
                                                                    : eng);
    }
};

struct UnaImpresora : platform::Printers {
    std::vector<std::string> deviceNames() const override { return {"Laser"}; }
    std::string current() const override { return "Laser"; }
    bool setCurrent(const std::string&) override { return true; }
};
struct SinMensajes : platform::MessageBoxes {
    platform::Answer show(const std::string&, const std::string&, platform::Icon, platform::Buttons, bool) override {
        return platform::Answer::Ok;
    }
};
struct SinEventos : platform::Events {
    void runPending() override {}
};

TEST(TextosMarco, PrintDialogCaptionBoxes) {
    ASSERT_TRUE(qt_test::HayWidgets());
    UnaImpresora impresoras;
    SinMensajes mensajes;
    SinEventos eventos;
    app::ParametrosImpresion par;
    app::frmImprimir dlg(par, impresoras, mensajes, eventos, 1);
    const QStringList esperados{Tres{"Printer", "Impresora", "Drucker"}(), Tres{"Pages", "Páginas", "Seitenbereich"}()};
    EXPECT_EQ(wizard::TitulosCajas(&dlg), esperados);
}

}  // namespace
