// The rules of the main window that need no widget: the command line, dropped files,
// the clipboard text of a problem, the recent-files list, the page-view layout, the
// scroll bars moved by keys and the wheel, and the language add-on file.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "document/clipboard_text.h"
#include "document/language.h"
#include "document/types.h"

namespace app {

// Build constants.
using document::EDICION;
using document::IDIOMA;
inline constexpr const char* IDPROD = "PMIRT17";
// Title of the settings store and of message boxes given no title.
inline constexpr const char* kNombreAplicacion = "Pandrile MIRT";
// The main window's caption without a worksheet file.
std::string TituloAplicacion();

constexpr int MaxArchivosPendientes = 16;

// True when the name ends in ".col" (any letter case).
bool EsArchivoCol(const std::string& ruta);

// The worksheet files named by the program's arguments (paths, each as argv held it):
// a single argument is taken whatever its extension; of several, those ending in .col,
// at most 16.
std::vector<std::string> ProcesaCommand(const std::vector<std::string>& argumentos);

// The files of a drop that are opened: the .col names in order, at most 16.
std::vector<std::string> ArchivosSoltados(const std::vector<std::string>& nombres);

// --- Clipboard text of one problem (kept with the worksheet, which it encodes) ------
using document::EmpiezaConPrefijo;
using document::kPrefijoPortapapeles;
using document::LeeTextoPortapapeles;
using document::TextoPortapapeles;

// --- Recent files ------------------------------------------------------------------
struct ListaReciente {
    // Slots 1..9; slot 0 unused.
    std::array<std::string, 10> Archivo{};
    std::array<std::string, 10> Titulo{};
    std::array<bool, 10> Visible{};
    bool SeparadorVisible = false;

    // The file opened or saved last goes first; a path already listed (byte for byte, as
    // the file system tells files apart) moves to the front, a new one drops the ninth
    // entry.
    void Actualiza(const std::string& ruta);
};

std::string NombreSinCarpeta(const std::string& ruta);
std::string CarpetaDe(const std::string& ruta);

// --- Scroll bars -------------------------------------------------------------------
// A scroll bar whose minimum may lie above its maximum (the value then runs down as the
// thumb moves on). Values are 16-bit.
struct Barra {
    int min = 0, max = 0, value = 0;
    int small = 1, large = 1;
    bool visible = false;
};

// Round to the nearest integer, halves to even, then to 16 bits.
int Redondea16(double v);

// What a key press does to the page view.
enum class Accion { Nada, PaginaSiguiente, PaginaAnterior };
// Down arrow (hacia abajo) or Up arrow on the vertical bar: move it or turn the page.
Accion FlechaVertical(Barra& v, bool abajo);
// Right or Left arrow on the horizontal bar: only moves it when it is shown.
void FlechaHorizontal(Barra& h, bool derecha);
// One wheel message: a small step towards the top when rotation > 0, else towards the
// bottom; never turns a page, nothing when the bar is hidden.
void Rueda(Barra& v, int rotation);

// --- Page-view layout ----------------------------------------------------------------
struct EntradaDisposicion {
    double anchoVentana = 0;     // outer width in pixels
    double altoInterior = 0;     // the window's inner height
    double toolbarTop = 0, toolbarAlto = 55;
    double picture2Top = 0;      // top of the bottom strip
    double picture3Ancho = 20;   // width of the right strip
    double zoom = 1.0;
};
struct Disposicion {
    double paginaIzq = 0, paginaArriba = 0, paginaAncho = 0, paginaAlto = 0;
    Barra h, v;
    double hAncho = 0;  // width of the horizontal bar when shown
};
Disposicion CalculaDisposicion(const EntradaDisposicion& e, const Barra& hAntes, const Barra& vAntes);
// Zoom of "Fit to page width" for a window of outer width w.
double ZoomAncho(double anchoVentana, double picture3Ancho);

// --- Selection on the page -------------------------------------------------------------
// The first mark of the page drawn last whose band holds y (twips), or -1.
int MarcaEn(double y);
// X (twips) lies in the edit area of the page.
bool EnZonaEdicion(double x);

// --- Language add-on file -------------------------------------------------------------
struct IdiomaLAC {
    std::string TextoCombo;
    std::vector<std::string> LineasLAC;
    std::vector<std::string> TextosLMG;
};
// Reads the add-on file named by the setting, when it is one of the first 19 "*.lac"
// files of the folder (names compared exactly). Never fails: missing pieces give less.
IdiomaLAC CargaIdiomaLAC(const std::string& carpetaPrograma, const std::string& ajuste);
// The lines of the language block of a file's text (CR LF separated).
void LeeBloqueLMG(const std::string& datos, IdiomaLAC& r);

// State of the running program that outlives its windows.
struct EstadoApp {
    // The program's arguments, one path each, as the system gave them.
    std::vector<std::string> LineaComandos;
    // The language add-on file in use.
    IdiomaLAC Idioma;
};
EstadoApp& Estado();

// The five lines asked when the window is closed while busy.
std::string TextoOcupado();

}  // namespace app
