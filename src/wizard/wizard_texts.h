// Texts of the wizard in the build language (this build is English): the captions and
// tool tips the wizard window is given at load, and the seven texts of the page-number
// lists the settings editors compare with.
#pragma once

#include <string>
#include <vector>

#include "document/language.h"

class QWidget;

namespace wizard {

// The build language of the wizard's texts.
inline constexpr const char* IdiomaAsistente = document::IDIOMA;

// Texts of the two page-number lists, in the order top, bottom, left, center, right,
// odd-right-even-left, odd-left-even-right.
struct TextosPosicion {
    std::string Arriba, Abajo, Izquierda, Centro, Derecha, ImparDerecha, ImparIzquierda;
};

// The seven texts in the build language ("Top", "Bottom", "Left", "Center", "Right",
// "Odd right - even left", "Odd left - even right").
const TextosPosicion& TextosPosicionIdioma();

// One text put on one control of the wizard: the control is found by its object name;
// arrays of controls are named "Label1_3", "ChkTIP_1", ... (name, underscore, index).
struct TextoControl {
    const char* control;
    bool tooltip;   // false: the caption (property "text"), true: the tool tip
    const char* texto;  // Windows-1252
};

// The English captions and tool tips, in the order they are applied.
const std::vector<TextoControl>& TextosIngles();

// Puts the English captions and tool tips on the wizard's controls (children of the
// window with those object names; missing controls are skipped), copies the English
// picture of "ImgENGTIP_1" onto "ImgTIP_1", and has the settings editors that live in
// the window (wizard::EditoresColeccion) use their English answers pictures. Call it at
// the start of the wizard's load.
void Set2English(QWidget* ventana);

}  // namespace wizard
