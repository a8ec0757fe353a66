// The main window's way to the other windows of the program: the wizard, the
// properties dialog, the start window, the splash and About window, the print dialog
// with its print loop, and the developer listings.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace app {

class FormMain;

// Shows the wizard modally; the result is in the worksheet (ColeccionAceptada).
void MuestraAsistente(FormMain* f);
// Shows the worksheet properties modally; the result is in the worksheet.
void MuestraPropiedades(FormMain* f);
// The start window, modally; returns its start command.
std::string MuestraInicio(FormMain* f);
// The About box, modally.
void MuestraAcercaDe(FormMain* f);
// The splash window at start-up, without waiting for it; mostrarPrincipal shows the
// main window when the splash closes.
void MuestraSplash(std::function<void()> mostrarPrincipal);
// Closes the start-up splash window when it is still open.
void CierraSplash();
// The start-up splash window while it exists (nothing once it has gone).
QWidget* SplashInicio();
// The print dialog and, when accepted, the print loop.
void ImprimeColeccion(FormMain* f);
// Developer listing i: 0 subjects, 1 topics without codes, 2 topics, 3 identity.
void ListadoProgramador(FormMain* f, int i);
// Help menu: a page of the maker's web site, and the manual.
void AbrePaginaWeb(FormMain* f, const std::string& direccion);
void AbreManual(FormMain* f);

}  // namespace app
