// The words the document side writes into the worksheet and the page label, in the
// three languages (Windows-1252). The build's language picks one: textos::Solucion().
#pragma once

#include "document/language.h"

namespace document::textos {

// The answer after a problem, and the heading of the answers gathered at the end.
inline constexpr Texto Solucion{"Answer", "Soluci\xF3n", "Ergebnis"};
inline constexpr Texto Soluciones{"Answers", "Soluciones", "Ergebnisse"};

// The page label of the status strip: this word, the page, "/" and the page count.
inline constexpr Texto EtiquetaPagina{"Pag. ", "P\xE1g. ", "Seite "};
// While pagination runs: this text and the number of the page just closed.
inline constexpr Texto EtiquetaPaginando{"Pag. 1/", "P\xE1g. 1/", "Seite 1/"};

}  // namespace document::textos
