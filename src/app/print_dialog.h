// The print dialog and the print loop.
//
// How the main window prints (File > Print and the toolbar's print button):
//   if (!app::PuedeImprimir(document::Actual(), impresoras)) return;
//   app::ParametrosImpresion par;
//   app::frmImprimir::Ejecuta(this, par, servicios);      // modal; fills par
//   toolbar print button tool tip := app::AyudaBotonImprimir(impresoras.current());
//   if (par.ImpAceptado) app::Imprimir(par, impresoras.current(), dialogos, mensajes, carpeta,
//                                      [this] { Form_Resize(); });
// The dialog never prints; Imprimir walks copies and pages as the dialog chose them and
// leaves the page view as it found it.
#pragma once

#include <QDialog>
#include <QImage>

#include <array>
#include <functional>
#include <string>

#include "app/app_texts.h"
#include "document/language.h"
#include "platform/desktop.h"
#include "platform/surface.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace wizard {
class MarcaCerrar;
}

namespace document {
class Documento;
}

namespace app {

constexpr int kMaxPaginasImpresion = 199;
constexpr int kMaxCopias = 1999;
constexpr int kMaxEntradasPaginas = 100;

// What the print dialog hands to the print loop.
struct ParametrosImpresion {
    bool ImpAceptado = false;   // closed by Print with a valid choice
    bool ImpIntercalar = false; // collate copies
    long ImpCopias = 1;         // 1..1999
    // Pages 1..199 to print (entry 0 unused).
    std::array<bool, kMaxPaginasImpresion + 1> ImpPaginas{};
};

// The leading number of a text the way the platform reads one: blanks anywhere are
// skipped, reading stops at the first character that cannot continue the number, and a
// text without one reads as 0.
double LeeNumero(const std::string& texto);
// Rounded to the nearest whole number, halves to even.
long long RedondeaPar(double v);

// Flags the pages of a text of page numbers and ranges ("1, 3, 6-9"); false when a page
// lies outside 1..199, a number is too large or there are more than 100 entries (the
// valid pages are flagged all the same).
bool LeePaginas(const std::string& texto, std::array<bool, kMaxPaginasImpresion + 1>& paginas);

enum class Rango { Todas, Actual, Paginas };

// What the dialog shows when Print is pressed.
struct EleccionImpresion {
    bool intercalar = false;
    std::string copias = " 1";
    Rango rango = Rango::Todas;
    std::string paginas;
    int paginaActual = 1;
};

enum class ResultadoImprimir { Aceptado, CopiasInvalidas, PaginasVacias, PaginasInvalidas };

// The Print press: fills p (ImpAceptado is set true first, also when the choice is
// refused) and says whether the dialog may close or which message to give.
ResultadoImprimir AceptaEleccion(const EleccionImpresion& e, ParametrosImpresion& p);
// The message of a refused choice (empty for Aceptado).
std::string MensajeImprimir(ResultadoImprimir r);

// Nothing to print or no printer: the print command does nothing.
bool PuedeImprimir(const document::Documento& d, const platform::Printers& impresoras);

// "Print (<printer>)", the tool tip of the toolbar's print button.
std::string AyudaBotonImprimir(const std::string& impresora);

// The print loop on any surface: prints the flagged pages of d (copies and collation as
// chosen), showing each on the screen page on the way, then ends the document and puts
// back the page and zoom the view had. reajustaVista lays the page view out for
// PaginaActual and Zoom (the main window's resize handler).
void ImprimirPaginas(const ParametrosImpresion& p, document::Documento& d, platform::Surface& impresora,
                     const std::function<void()>& nuevaPagina, const std::function<void()>& finDocumento,
                     const std::function<void()>& reajustaVista);

// The printer that writes a PDF file, last in the printer list.
inline constexpr const document::Texto& kImpresoraPdf = textos::impresion::ImpresoraPdf;

// The file (a path) the "PDF file" printer proposes: the worksheet's file with ".pdf" for
// its extension, else its title (letters no file name may hold become "_") with ".pdf".
std::string NombrePdf(const document::Documento& d);

// The print loop on the current printer (the job goes to the system's spooler). The
// "PDF file" printer first asks for the file (cancelled: nothing is printed), starting in
// carpeta when the worksheet has no file yet, and says so when it cannot be written.
// Pages that choose no page of the worksheet print nothing and say nothing: no file is
// asked for, no job begun. A print that fails half way (memory running out) makes the
// command it runs in go back, and the PDF file it was to write is named as not written;
// a file of that name stays as it was.
void Imprimir(const ParametrosImpresion& p, const std::string& impresora, platform::FileDialogs& dialogos,
              platform::MessageBoxes& mensajes, const std::string& carpeta,
              const std::function<void()>& reajustaVista);

// The print dialog: printer, copies, collation and pages.
class frmImprimir : public QDialog {
    Q_OBJECT
public:
    frmImprimir(ParametrosImpresion& par, platform::Printers& impresoras, platform::MessageBoxes& mensajes,
                platform::Events& eventos, int paginaActual, QWidget* parent = nullptr);

    // Shows the dialog modally; true when Print closed it (par.ImpAceptado).
    static bool Ejecuta(QWidget* parent, ParametrosImpresion& par, platform::Printers& impresoras,
                        platform::MessageBoxes& mensajes, platform::Events& eventos, int paginaActual);

    // The controls, for the main window's tests and for screenshots.
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QCheckBox* ChkCOLLATE = nullptr;
    QLabel* ImgCOLLATE[2] = {nullptr, nullptr};
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label1 = nullptr;     // caption of the copies box
    QLabel* Label4 = nullptr;     // window title
    QLabel* Label5 = nullptr;     // hint under the pages box
    QLabel* Label3[2] = {nullptr, nullptr};  // captions of the drawn Print and Cancel buttons
    wizard::MarcaCerrar* Label6 = nullptr;
    // The titles drawn on the caption boxes of the printer and page groups.
    QString TitulosMarco[2];

public slots:
    void cmdImprimir_Click();
    void CmdCancelar_Click();
    void CmdAyuda_Click() {}

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void Combo1_Click();
    void Text1_Change();
    void Text1_LostFocus();
    void VScroll1_Change();
    void ChkCOLLATE_Click();
    void Text2_Change();
    void Form_Activate();
    // The captions of the build language other than English, the design language.
    void Set2SPANISH();
    void Set2DEUTSCH();
    void PonTextos(document::Idioma idioma);

    ParametrosImpresion& par_;
    platform::Printers& impresoras_;
    platform::MessageBoxes& mensajes_;
    platform::Events& eventos_;
    int paginaActual_;
    QImage fondo_;
    bool cambiando_ = false;
    bool activado_ = false;
    bool cerrando_ = false;
};

}  // namespace app
