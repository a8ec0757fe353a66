// The splash window (also the About box), the web links of the Help menu and the manual.
//
// How the main window uses it:
//   at start-up:  QPointer<FormSplash> s = new app::FormSplash(false, shell, mensajes, [w] { w->show(); });
//                 s->setAttribute(Qt::WA_DeleteOnClose); s->show();   // closes itself after 400 ms, on a click or a key, or when
//                              // the main window calls s->close() on its activation
//   Help > About: app::FormSplash::AcercaDe(this, shell, mensajes);  // modal, no timer
//   Help > User's Manual:  app::AbrirManual(app::CarpetaPrograma(), shell, mensajes);
//   Help > Home page / donation / sibling products:
//                 app::AbrirPaginaWeb(app::kPaginaInicio, shell, mensajes);  (etc.)
// However the splash window closes, it calls mostrarPrincipal.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

#include "app/app_texts.h"
#include "platform/desktop.h"

class QLabel;
class QTimer;

namespace app {

// Addresses the Help menu and the About box open.
// The home page is the Spanish one in the Spanish build (app_texts.h).
inline constexpr const char* kPaginaInicio = textos::splash::PaginaInicio();
inline constexpr const char* kPaginaDonacion = "https://www.example.org/donate";
inline constexpr const char* kCorreoContacto = "contact@example.org";
struct ProductoHermano {
    const char* nombre;
    const char* materia;
    const char* pagina;
};
// The maker's other products, in the Help menu's order (YELD, TRIV, FARK, GLOP).
inline constexpr ProductoHermano kProductosHermanos[4] = {
    {"Physics Sheets", "Physics problems", "https://www.example.org/products/physics"},
    {"Maths Sheets", "Mathematics exercises", "https://www.example.org/products/maths"},
    {"Quiz Sheets", "Multiple-choice quizzes", "https://www.example.org/products/quiz"},
    {"Map Sheets", "Geography maps", "https://www.example.org/products/maps"},
};

// The caption of a Help menu item: "Home page: <address>...".
std::string CaptionPaginaInicio();
// "      - <name>: <subject>" for a sibling product.
std::string CaptionProducto(const ProductoHermano& p);

// Opens a web page through the shell; a failure is reported when the shell's answer
// comes, the windows going on meanwhile.
void AbrirPaginaWeb(const std::string& direccion, platform::Shell& shell, platform::MessageBoxes& mensajes);
// The manual: "<program folder>/Manual_<IDPROD>.pdf".
std::string RutaManual(const std::string& carpetaPrograma);
// Opens the manual; a failure is reported as a web page's.
void AbrirManual(const std::string& carpetaPrograma, platform::Shell& shell, platform::MessageBoxes& mensajes);

// "Version: 1.7".
std::string TextoVersion();

class FormSplash : public QDialog {
    Q_OBJECT
public:
    // acercaDe: the About box (no closing timer). mostrarPrincipal runs when it closes.
    FormSplash(bool acercaDe, platform::Shell& shell, platform::MessageBoxes& mensajes,
               std::function<void()> mostrarPrincipal, QWidget* parent = nullptr);

    // The About box of the Help menu: shown modally until a click or a key.
    static void AcercaDe(QWidget* parent, platform::Shell& shell, platform::MessageBoxes& mensajes);

    QLabel* lblVersion = nullptr;
    QLabel* LblTIT1 = nullptr;
    QLabel* LblTIT2 = nullptr;
    QLabel* LblWEB = nullptr;
    QLabel* LlblMAIL = nullptr;
    QLabel* Aviso = nullptr;
    QLabel* Image1 = nullptr;
    QTimer* Timer1 = nullptr;

public slots:
    void LblWEB_Click();
    void LlblMAIL_Click();

protected:
    void done(int r) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void Timer1_Timer();
    void Form_Unload();

    platform::Shell& shell_;
    platform::MessageBoxes& mensajes_;
    std::function<void()> mostrarPrincipal_;
    bool descargado_ = false;
};

}  // namespace app
