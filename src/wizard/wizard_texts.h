// Texts of the wizard in the three languages, side by side (Windows-1252): the captions
// and tool tips its controls get at load, its commands, caption boxes and message, the
// words of the proposed title and of the tree's editors, the seven texts of the
// page-number lists, and the answers word of its preview pictures. The build takes the
// column of its language (document::Texto); a translator finds everything here.
#pragma once

#include <string>
#include <vector>

#include "document/document_texts.h"
#include "document/language.h"

class QWidget;

namespace wizard {

using document::Texto;

// --- Commands, caption boxes and the over-500 message -------------------------------

namespace textos {

inline constexpr Texto Siguiente{"Next >", "Siguiente >", "Weiter >"};
inline constexpr Texto Finalizar{"Finish", "Finalizar", "Fertig stellen"};
inline constexpr Texto Atras{"< Back", "< Atr\xE1" "s", "< Zur\xFC" "ck"};
inline constexpr Texto Cancelar{"Cancel", "Cancelar", "Abbrechen"};

inline constexpr Texto CajaAsistente{"Wizard", "Asistente", "Assistent"};
inline constexpr Texto CajaAsignatura{"Select the subject", "Selecci\xF3" "n de la asignatura",
                                      "Auswahl des Fachs"};
inline constexpr Texto CajaTipos{"Types of documents", "Tipos de documentos", "Dokumenttypen"};
inline constexpr Texto CajaTemas{"Select topics, types and amount of problems",
                                 "Selecci\xF3" "n de temas, tipo y cantidad de problemas",
                                 "Auswahl von Themen, Typen und Anzahl der Aufgaben"};
inline constexpr Texto CajaNumeros{"Problem numbers", "Numeraci\xF3" "n de problemas", "Aufgabennummerierung"};
inline constexpr Texto CajaPaginas{"Page numbers", "Numeraci\xF3" "n de p\xE1" "ginas", "Seitennummerierung"};
inline constexpr Texto CajaOrden{"Sorting method", "Ordenaci\xF3" "n de temas", "Sortierung"};
inline constexpr Texto CajaSoluciones{"Position of answers", "Posici\xF3" "n de las soluciones",
                                      "Position der Ergebnisse"};
inline constexpr Texto CajaTitulo{"Title of the worksheet (optional)", "T\xED" "tulo de la colecci\xF3" "n (opcional)",
                                  "Titel des Arbeitsblatts (optional)"};

inline constexpr Texto DemasiadosProblemas{
    "Too much problems. (Maximum is 500)",
    "La cantidad de problemas es superior a 500.\r\n"
    "Por favor reduzca la cantidad de problemas o cree varias colecciones \r\n"
    "con cantidades menores de problemas.",
    "Die Anzahl der Aufgaben ist gr\xF6\xDF" "er als 500.\r\n"
    "Bitte verringern Sie die Anzahl der Aufgaben oder erstellen Sie mehrere Arbeitsbl\xE4" "tter \r\n"
    "mit weniger Aufgaben."};

// The title label of the TEQA edition, whatever the language.
inline constexpr const char* TituloTEQA = "Asistente para crear colecciones de ejercicios";

// The total beside the amount editors.
inline constexpr Texto Total{"Total:", "Total:", "Gesamt:"};

// Caption of the items-per-problem editor, by the kind of the selected type.
inline constexpr Texto ItemsCuestiones{"N\xBA of question for each one", "N\xBA cuestiones en cada uno",
                                       "Anzahl Fragen je Aufgabe"};
inline constexpr Texto ItemsEjercicios{"N\xBA of exercises for each one", "N\xBA ejercicios en cada uno",
                                       "Anzahl \xDC" "bungen je Aufgabe"};

// The proposed title: a word for the kind, the joiner, the topic or subject.
inline constexpr Texto TituloCuestiones{"Questions", "Cuestiones", "Fragen"};
inline constexpr Texto TituloEjercicios{"Exercises", "Ejercicios", "\xDC" "bungen"};
inline constexpr Texto TituloProblemas{"Problems", "Problemas", "Aufgaben"};
inline constexpr Texto TituloTeoria{"Theory", "Temas de teor\xED" "a", "Theorie"};
inline constexpr Texto TituloUnion{" of ", " de ", " zu "};

// The letters on the kind icons: the initial of the kind's word (Theory keeps T).
inline constexpr Texto LetraCuestiones{"Q", "C", "F"};
inline constexpr Texto LetraEjercicios{"E", "E", "\xDC"};
inline constexpr Texto LetraProblemas{"P", "P", "A"};

// The word over the answers in the answers-placement previews: the page's own heading of
// the answers gathered at the end, so the wizard says what the page will say.
inline constexpr const Texto& PalabraSoluciones = document::textos::Soluciones;

// The page-number lists: top, bottom, left, center, right, odd right - even left, odd
// left - even right.
inline constexpr Texto Arriba{"Top", "Arriba", "Oben"};
inline constexpr Texto Abajo{"Bottom", "Abajo", "Unten"};
inline constexpr Texto Izquierda{"Left", "Izquierda", "Links"};
inline constexpr Texto Centro{"Center", "Centro", "Mitte"};
inline constexpr Texto Derecha{"Right", "Derecha", "Rechts"};
inline constexpr Texto ImparDerecha{"Odd right - even left", "Interior", "Ungerade rechts - gerade links"};
inline constexpr Texto ImparIzquierda{"Odd left - even right", "Exterior", "Ungerade links - gerade rechts"};

}  // namespace textos

// Texts of the two page-number lists, in the order top, bottom, left, center, right,
// odd-right-even-left, odd-left-even-right.
struct TextosPosicion {
    std::string Arriba, Abajo, Izquierda, Centro, Derecha, ImparDerecha, ImparIzquierda;
};

// The seven texts in the build language (the wizard's lists).
const TextosPosicion& TextosPosicionIdioma();
// The seven English texts (the properties dialog's lists, which have no other language).
const TextosPosicion& TextosPosicionIngles();

// --- Captions and tool tips of the controls -----------------------------------------

// One text put on one control of the wizard: the control is found by its object name;
// arrays of controls are named "Label1_3", "ChkTIP_1", ... (name, underscore, index).
struct TextoControl {
    const char* control;
    bool tooltip;  // false: the caption (property "text"), true: the tool tip
    Texto texto;
};

// The captions and tool tips, in the order they are applied.
const std::vector<TextoControl>& TextosControles();

// The caption of a control in the three languages (nullptr when the table has none).
const Texto* TextoDeControl(const char* control);

// Puts the build language's caption or tool tip on each control of TextosControles
// (children of the window with those object names; missing controls are skipped). The
// window is designed with the Spanish texts: the English build's Set2English, the German
// build's counterpart, and nothing new for the Spanish build. Call it at the start of the
// wizard's load.
void Set2Idioma(QWidget* ventana);

}  // namespace wizard
