// The start window: open one of the three example worksheets, open a saved worksheet or
// start the wizard. It only records the choice as a start command and closes.
//
// How the main window uses it (its one-shot start timer, 300 ms after activation):
//   if (!lineaComandos.empty() || app::InicioHecho) return;
//   std::string cmd = app::FormIniOpt::Ejecuta(this, ajustes, app::CarpetaPrograma(),
//                                              [this](bool on) { check the View menu item });
//   "OPEN:<path>"  -> open that file when it exists (SetUNDO(""), ActualizarBotones)
//   "OPEN?:"       -> File > Open;   "WIZARD:" -> File > New;   ""  -> nothing
// Closing the window in any way sets InicioHecho and stores the check box as
// "INI_WIN"/"SHOW" ("1" / "0").
#pragma once

#include <QDialog>

#include <functional>
#include <string>

#include "platform/desktop.h"

class QCheckBox;
class QFrame;
class QLabel;

namespace app {

// The start command of the last start window (empty: do nothing).
extern std::string ComandoInicio;
// The start window is not to be offered again in this run.
extern bool InicioHecho;

constexpr int kOpcionesInicio = 5;

// The command of option 0..4 (0-2: the example worksheets of the program's folder).
std::string ComandoDeOpcion(int opcion, const std::string& carpetaPrograma);
// The example worksheet of option 0..2, in the program's folder.
std::string RutaEjemplo(int opcion, const std::string& carpetaPrograma);

class FormIniOpt : public QDialog {
    Q_OBJECT
public:
    // marcaMenu sets the check mark of View > Start-up Options window.
    FormIniOpt(platform::SettingsStore& ajustes, std::string carpetaPrograma, std::function<void(bool)> marcaMenu,
               QWidget* parent = nullptr);

    // Shows the window modally and returns the start command it recorded.
    static std::string Ejecuta(QWidget* parent, platform::SettingsStore& ajustes, const std::string& carpetaPrograma,
                               std::function<void(bool)> marcaMenu);

    // Normal places of the option pictures.
    static int OptLeft(int i) { return 50 + 140 * i; }
    static int OptTop(int) { return 75; }

    // The controls, for tests and screenshots.
    QLabel* ImageOP[kOpcionesInicio] = {};
    QLabel* Label1[kOpcionesInicio] = {};
    QLabel* Label2[kOpcionesInicio] = {};
    QLabel* Label4[2] = {};
    QLabel* Image1 = nullptr;  // the Cancel picture
    QLabel* Label3 = nullptr;  // the Cancel caption
    QFrame* Shape1 = nullptr;
    QCheckBox* Check1 = nullptr;

public slots:
    void ImageOP_Click(int index);
    void Label3_Click();

protected:
    void done(int r) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void Set2English();
    void Coloca(int i, bool pulsada);
    void ColocaCancelar(bool pulsado);
    void Form_Unload();

    platform::SettingsStore& ajustes_;
    std::string carpeta_;
    std::function<void(bool)> marcaMenu_;
    bool descargado_ = false;
};

}  // namespace app
