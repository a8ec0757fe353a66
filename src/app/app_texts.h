// The texts of the application's windows in the three languages (Windows-1252), one
// table per window: the window title, the start window, the splash and About window
// with the help links, the print dialog and the toolbar's legends. The build's language
// picks one column: textos::impresion::Titulo(). The wizard's texts are in
// wizard/wizard_texts.h.
#pragma once

#include "document/language.h"

namespace app::textos {

using document::Edicion;
using document::Idioma;
using document::kEdicion;
using document::kIdioma;
using document::Texto;

// The column of one language, for windows that put a design language first and then
// replace it (start window, print dialog).
constexpr const char* EnIdioma(const Texto& t, Idioma i) {
    return i == Idioma::ESP ? t.esp : i == Idioma::DEU ? t.deu : t.eng;
}

// --- Window title --------------------------------------------------------------------
namespace titulo {
// The main window's caption without a worksheet file, by language; the TEQA edition
// replaces it with TituloTEQA whatever the language.
inline constexpr Texto TituloApp{"Quen Software - Pandrile", "Quen Software - Pandrile",
                                 "Quen Software - Pandrile Chemie-Arbeitsbl\xE4tter"};
inline constexpr const char* TituloTEQA = "Pandrile";
}  // namespace titulo

// --- Start window ------------------------------------------------------------------
// The window is designed with the Spanish captions; the English build replaces them
// (Set2English) and the German build keeps them, so its column repeats the Spanish one.
namespace inicio {
inline constexpr Texto AbrirEjemplo{"Open example of", "Abrir ejemplo", "Abrir ejemplo"};  // Label2(0..2)
inline constexpr Texto Ejemplo0{"Maths / K-12", " MATEM\xC1TICAS", " MATEM\xC1TICAS"};     // Label1(0)
inline constexpr Texto Ejemplo1{"Maths / High School", "F\xCDSICA", "F\xCDSICA"};          // Label1(1)
inline constexpr Texto Ejemplo2{"Chemistry", "QU\xCDMICA", "QU\xCDMICA"};                   // Label1(2)
inline constexpr Texto AbrirGuardada{"Open a saved", "Abrir", "Abrir"};                      // Label2(3)
inline constexpr Texto Guardada{"Worksheet", "Colecci\xF3n guardada...", "Colecci\xF3n guardada..."};  // Label1(3)
inline constexpr Texto AsistentePara{"Wizard for a new", "Asistente para", "Asistente para"};          // Label2(4)
inline constexpr Texto Nueva{"Worksheet", "Nueva colecci\xF3n", "Nueva colecci\xF3n"};                 // Label1(4)
inline constexpr Texto Pregunta{"What do you want to do?", "\xBFQu\xE9 quiere usted hacer?",
                                "\xBFQu\xE9 quiere usted hacer?"};                                     // Label4(0)
inline constexpr Texto Producto{"Pandrile", "Pandrile", "Pandrile"};                                   // Label4(1)
inline constexpr Texto Cancelar{"Cancel", "Cancelar", "Cancelar"};                                     // Label3(0)
inline constexpr Texto MostrarAlInicio{"Show this window on start up", "Mostrar esta ventana al inicio",
                                       "Mostrar esta ventana al inicio"};                              // Check1

// The examples folder and the files of options 0..2. The German build has no examples
// of its own; it shows the Spanish captions, so it opens the Spanish worksheets they name.
inline constexpr Texto CarpetaEjemplos{"Examples", "Ejemplos", "Ejemplos"};
inline constexpr Texto Ejemplos[3] = {
    {"Example Mathematics.col", "Ejemplo matem\xE1ticas.col", "Ejemplo matem\xE1ticas.col"},
    {"Example Mathematics2.col", "Ejemplo f\xEDsica.col", "Ejemplo f\xEDsica.col"},
    {"Example Chemistry.col", "Ejemplo qu\xEDmica.col", "Ejemplo qu\xEDmica.col"},
};
}  // namespace inicio

// --- Splash and About window, help links -----------------------------------------------
namespace splash {
inline constexpr Texto Version{"Version: ", "Versi\xF3n: ", "Version: "};  // lblVersion, before "1.7"
inline constexpr Texto Titulo1{"Pandrile - MIRT", "", "Pandrile - MIRT"};  // LblTIT1
inline constexpr Texto Titulo2{"Chemistry: Organic and Inorganic Nomenclature", "",
                               "Chemie: Organische und anorganische Nomenklatur"};  // LblTIT2
// The maker's notice.
inline constexpr Texto Aviso{
    "Worksheets of nomenclature exercises with their answers, made for teachers and their students. "
    "Worksheets made with this program may be printed and shared freely.",
    "Colecciones de ejercicios de nomenclatura con sus soluciones, para profesores y alumnos. "
    "Las colecciones hechas con este programa pueden imprimirse y compartirse libremente.",
    "Arbeitsbl\xE4tter mit Nomenklatur\xFC" "bungen und ihren L\xF6sungen, f\xFCr Lehrer und Sch\xFCler. "
    "Mit diesem Programm erstellte Arbeitsbl\xE4tter d\xFCrfen frei gedruckt und weitergegeben werden."};

// Addresses: the Spanish build has the maker's Spanish home page; the TEQA edition has a
// contact address of its own.
inline constexpr Texto PaginaInicio{"https://www.example.org/", "https://www.example.org/es/",
                                    "https://www.example.org/"};
inline constexpr const char* CorreoTEQA = "teqa@example.org";

// The splash window's web link failed: text (followed by the address, and in Spanish by
// CR LF and a second line) and title.
inline constexpr Texto WebFallo{"Sorry, cannot connect to ", "No se puede abrir la p\xE1gina ",
                                "Entschuldigung. Kann die Seite nicht \xF6" "ffnen "};
inline constexpr Texto WebFalloFin{"", "\r\nAseg\xFArese de tener una conexi\xF3n activa a internet y un navegador instalado.",
                                   ""};
inline constexpr Texto WebFalloTitulo{"Error", "No se puede abrir la p\xE1gina", "Fehler"};

// The mail link failed (the TEQA edition shows the Spanish message in any language).
// An empty title gives the application title.
inline constexpr Texto CorreoFallo{
    "Sorry, cannot found your email client application.",
    "No se puede acceder al correo.\r\nAseg\xFArese de tener una conexi\xF3n activa a internet y un lector de correos "
    "instalado.",
    "Fehler. E-Mail-Client nicht gefunden"};
inline constexpr Texto CorreoFalloTitulo{"", "No se puede acceder al correo", "Fehler"};

// A page of the Help menu failed to open; the German build shows nothing (empty text).
inline constexpr Texto PaginaFallo{"Error: Unable to open the page ", "No se puede abrir la p\xE1gina ", ""};
inline constexpr Texto PaginaFalloFin{"", "\r\nAseg\xFArese de tener una conexi\xF3n activa a internet y un navegador instalado.",
                                      ""};
inline constexpr Texto PaginaFalloTitulo{"Unable to open the page", "No se puede abrir la p\xE1gina", ""};
}  // namespace splash

// --- Print dialog ----------------------------------------------------------------------
// The dialog is designed with the English captions; Set2SPANISH and Set2DEUTSCH put the
// other columns on it.
namespace impresion {
inline constexpr Texto Titulo{"Print", "Imprimir", "Drucken"};                           // Label4
inline constexpr Texto Cerrar{"Close this window", "Cerrar", "Schlie\xDF" "en"};         // Label6 tool tip
inline constexpr Texto Todas{"All pages", "Todas las p\xE1ginas", "Alles"};              // Option1
inline constexpr Texto Actual{"Current page", "P\xE1gina actual", "Aktuelle Seite"};     // Option3
inline constexpr Texto Paginas{"Pages:", "P\xE1ginas:", "Seiten:"};                      // Option2
inline constexpr Texto Ayuda{                                                            // Label5
    "Type page numbers and/or page ranges separated by commas. For example, type 1, 3, 6-9",
    "Escriba n\xFAmeros de p\xE1ginas y/o intervalos separados por comas (intervalos se indican con un gui\xF3n). "
    "Ejemplo: 1, 3, 5-12, 14",
    "Geben Sie entweder eine Seitenzahl oder einen Seitenbereich ein. Z. B.: 1,3,5-8"};
inline constexpr Texto BotonImprimir{"Print", "Imprimir", "Drucken"};                         // Label3(0)
inline constexpr Texto BotonCancelar{"Cancel", "Cancelar", "Abbrechen"};                      // Label3(1)
inline constexpr Texto Copias{"Number of copies:", "N\xFAmero de copias:", "Anzahl Exemplare:"};  // Label1
inline constexpr Texto Intercalar{"Collate", "Intercalar", "Sortieren"};                 // ChkCOLLATE
inline constexpr Texto MarcoImpresora{"Printer", "Impresora", "Drucker"};                // caption box of Shape1(0)
inline constexpr Texto MarcoPaginas{"Pages", "P\xE1ginas", "Seitenbereich"};             // caption box of Shape1(1)

// The printer that writes a PDF file, last in the printer list; the file it could not
// write is named between the two parts of its message.
inline constexpr Texto ImpresoraPdf{"PDF file", "Archivo PDF", "PDF-Datei"};
inline constexpr Texto PdfNoEscrito{"The file ", "No se pudo escribir el archivo ", "Die Datei "};
inline constexpr Texto PdfNoEscritoFin{" could not be written.", ".", " konnte nicht geschrieben werden."};

// Messages (exclamation icon) and their title.
inline constexpr Texto ErrorTitulo{"Error", "Error", "Fehler"};
inline constexpr Texto CopiasInvalidas{"The number of copies isn't valid. Max. 1999 copies.",
                                       "El n\xFAmero de copias no es v\xE1lido. M\xE1ximo 1999 copias.",
                                       "Fehler: Anzahl Exemplare ist zu gro\xDF: Maximum: 1999"};
inline constexpr Texto PaginasVacias{"You must type page numbers and/or page ranges.",
                                     "Debe especificar n\xFAmeros y/o intervalos de p\xE1ginas.",
                                     "Fehler: Seitenzahl/Seitenbereich hat Fehler."};
inline constexpr Texto PaginasInvalidas{"The page numbers and/or page ranges are not valid.",
                                        "Los n\xFAmeros y/o intervalos de p\xE1ginas no son v\xE1lidos.",
                                        "Fehler: Seitenzahl/Seitenbereich hat Fehler."};
}  // namespace impresion

// --- Toolbar ---------------------------------------------------------------------------
// The legends under the toolbar's pictures, in the toolbar's order. The Spanish ones are
// the buttons' own tags; each must fit the 60-pixel button.
namespace barra {
inline constexpr Texto Leyendas[12] = {
    {"Open", "Abrir", "\xD6" "ffnen"},
    {"New", "Nueva", "Neu"},
    {"Save", "Guardar", "Speichern"},
    {"Re-create", "Regenerar", "Erneuern"},
    {"Undo", "Deshacer", "Zur\xFC" "ck"},
    {"Redo", "Rehacer", "Vorw\xE4" "rts"},
    {"Cut", "Cortar", "Schneiden"},
    {"Copy", "Copiar", "Kopieren"},
    {"Paste", "Pegar", "Einf\xFC" "gen"},
    {"Print", "Imprimir", "Drucken"},
    {"Zoom", "Zoom", "Zoom"},
    {"Help", "Ayuda", "Hilfe"},
};
}  // namespace barra

}  // namespace app::textos
