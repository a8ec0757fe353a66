// The main window's way to the other windows of the program: the wizard, the
// properties dialog, the start window, the splash and About window, the print dialog
// with its print loop, and the developer listings.
#pragma once

class QWidget;

namespace app {

class FormMain;

// Shows the wizard modally; the result is in the worksheet (ColeccionAceptada).
void MuestraAsistente(FormMain* f);
// Shows the worksheet properties modally; the result is in the worksheet.
void MuestraPropiedades(FormMain* f);
// The start window, modally; its choice is left in Estado().ComandoInicio.
void MuestraInicio(FormMain* f);
// The About box, modally.
void MuestraAcercaDe(FormMain* f);
// Closes the start-up splash window when it is still open.
void CierraSplash();
// The print dialog and, when accepted, the print loop.
void ImprimeColeccion(FormMain* f);
// Developer listing i: 0 subjects, 1 topics without codes, 2 topics, 3 identity.
void ListadoProgramador(FormMain* f, int i);

}  // namespace app

namespace app {
// The splash window at start-up, without waiting for it.
void MuestraSplash();
}  // namespace app
