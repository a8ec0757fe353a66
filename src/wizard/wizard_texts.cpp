#include "wizard/wizard_texts.h"

#include <QVariant>
#include <QWidget>

#include <cstring>

#include "platform/qt/qt_fonts.h"

namespace wizard {

const TextosPosicion& TextosPosicionIdioma() {
    using namespace textos;
    static const TextosPosicion t{Arriba(), Abajo(), Izquierda(), Centro(), Derecha(), ImparDerecha(), ImparIzquierda()};
    return t;
}

const TextosPosicion& TextosPosicionIngles() {
    using namespace textos;
    static const TextosPosicion t{Arriba.eng,  Abajo.eng,        Izquierda.eng,     Centro.eng,
                                  Derecha.eng, ImparDerecha.eng, ImparIzquierda.eng};
    return t;
}

const std::vector<TextoControl>& TextosControles() {
    static const std::vector<TextoControl> t{
        {"Label4", false,
         {"Wizard to create Worksheets", "Asistente para crear colecciones de problemas",
          "Assistent zum Erstellen von Arbeitsbl\xE4" "ttern"}},
        {"Label6", true, {"Close this window", "Cerrar", "Schlie\xDF" "en"}},
        {"LabelOA", false, {"Show advanced options", "Mostrar opciones avanzadas", "Erweiterte Optionen anzeigen"}},
        {"LabelVI", false,
         {"Show wizard start window", "Mostrar ventana inicial", "Startseite des Assistenten anzeigen"}},
        {"Label3_0", false, textos::Cancelar},
        {"CmdCancel", false, textos::Cancelar},
        {"Label3_1", false, textos::Atras},
        {"CmdBack", false, textos::Atras},
        {"Label3_2", false, textos::Siguiente},
        {"CmdNext", false, textos::Siguiente},
        {"Label1_3", false,
         {"This wizard helps you to create a new Worksheet.",
          "Este asistente le guiar\xE1 paso a paso en la creaci\xF3" "n de su colecci\xF3"
          "n de problemas y/o ejercicios.",
          "Dieser Assistent hilft Ihnen Schritt f\xFC" "r Schritt, ein neues Arbeitsblatt zu erstellen."}},
        {"Label1_4", false,
         {"Click  'Next'  to start or  'Cancel'  to exit.",
          "Haga clic en Siguiente para continuar o en Cancelar para salir del asistente.",
          "Klicken Sie auf 'Weiter', um zu beginnen, oder auf 'Abbrechen', um den Assistenten zu verlassen."}},
        {"Image7", true, {"Hi! I'm Quibby", "Quibby", "Hallo! Ich bin Quibby"}},
        {"Label1_18", false, {"No subject selected", "No hay asignaturas seleccionadas", "Kein Fach ausgew\xE4" "hlt"}},
        {"ChkTIP_1", false, {"Questions", "Cuestiones", "Fragen"}},
        {"ChkTIP_2", false, {"Exercises", "Ejercicios", "\xDC" "bungen"}},
        {"ChkTIP_3", false, {"Problems", "Problemas", "Aufgaben"}},
        {"Label1_30", false,
         {"WARNING: If you change the document type the problems and exercises selected for each topic "
          "will be lost",
          "AVISO:  Al cambiar los tipos de documentos se perder\xE1" "n las selecciones de temas y tipos de "
          "problemas.",
          "ACHTUNG: Wenn Sie die Dokumenttypen \xE4" "ndern, gehen die f\xFC" "r jedes Thema gew\xE4"
          "hlten Aufgaben und \xDC" "bungen verloren."}},
        {"Label1_16", false, {"Amount:", "Cantidad:", "Anzahl:"}},
        {"Label1_31", false, {"Problems", "Problemas", "Aufgaben"}},
        {"Label1_32", false, {"Exercises", "Ejercicios", "\xDC" "bungen"}},
        {"Label1_33", false, {"Questions", "Cuestiones te\xF3" "ricas", "Fragen"}},
        {"Label1_10", false, {"Progressive difficulty", "Dificultad progresiva", "Steigende Schwierigkeit"}},
        {"Label1_5", false, {"Prefix:", "Prefijo:", "Pr\xE4" "fix:"}},
        {"Label1_0", false, {"Start at:", "Iniciar en:", "Beginn:"}},
        {"Label1_9", false, {"Suffix:", "Sufijo:", "Suffix:"}},
        {"Label1_14", false,
         {"Highlight color for problem number", "Color resalte n\xBA de problema:",
          "Hervorhebungsfarbe der Aufgabennummer"}},
        {"Check1", false, {"Insert page number", "Numerar p\xE1" "ginas", "Seitenzahlen einf\xFC" "gen"}},
        {"Label1_13", false, {"Start at:", "Iniciar en", "Beginn:"}},
        {"Label1_11", false, {"Position", "Posici\xF3" "n", "Position"}},
        {"Label1_12", false, {"Alignment", "Alineaci\xF3" "n", "Ausrichtung"}},
        {"Option1", false, {"No answers", "Sin soluciones", "Keine Ergebnisse"}},
        {"Option13", false, {"After each problem", "Despu\xE9" "s de cada problema", "Nach jeder Aufgabe"}},
        {"Option19", false, {"Together at the end", "Todas juntas al final", "Alle zusammen am Ende"}},
        {"Option5", false, {"Separate page", "En p\xE1" "gina aparte", "Auf eigener Seite"}},
        {"Option11", false, {"Sorted by topics", "Ordenar por temas", "Nach Themen sortiert"}},
        {"Option12", false, {"Unsorted", "No ordenar (aleatorio)", "Nicht sortiert (zuf\xE4" "llig)"}},
        // Not in the English table: the theory box keeps its designed text in every build.
        {"ChkTIP_4", false, {"Temas de teor\xED" "a", "Temas de teor\xED" "a", "Temas de teor\xED" "a"}},
        {"LabelTotal", false, textos::Total},
    };
    return t;
}

const Texto* TextoDeControl(const char* control) {
    for (const TextoControl& t : TextosControles())
        if (!t.tooltip && std::strcmp(t.control, control) == 0) return &t.texto;
    return nullptr;
}

void Set2Idioma(QWidget* ventana) {
    if (!ventana) return;
    for (const TextoControl& t : TextosControles()) {
        const QString texto = platform::qt::ToQString(t.texto());
        for (QWidget* w : ventana->findChildren<QWidget*>(QString::fromLatin1(t.control))) {
            if (t.tooltip)
                w->setToolTip(texto);
            else
                w->setProperty("text", texto);
        }
    }
}

}  // namespace wizard
