#include "app/app_dialogs.h"

#include "app/form_main.h"

namespace app {

void MuestraAsistente(FormMain* f) { (void)f; }
void MuestraPropiedades(FormMain* f) { (void)f; }
void MuestraInicio(FormMain* f) { (void)f; }
void MuestraAcercaDe(FormMain* f) { (void)f; }
void CierraSplash() {}
void ImprimeColeccion(FormMain* f) { (void)f; }
void ListadoProgramador(FormMain* f, int i) {
    (void)f;
    (void)i;
}

}  // namespace app

namespace app {
void MuestraSplash() {}
}  // namespace app
