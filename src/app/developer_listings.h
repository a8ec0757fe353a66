// Listings for the people who maintain the problem catalogue: its subjects, its topics and
// problem types (with and without codes), and the program's identity, put on the
// clipboard as plain text (Spanish, CR LF lines) and confirmed with a message box.
//
// How the main window uses it: its four hidden developer menu items (shown by its key
// handling) call
//   app::mnu_PROGRAMADOR_LISTAASIG_Click(portapapeles, mensajes);
//   app::mnu_PROGRAMADOR_LISTAT_S_SIM_Click(portapapeles, mensajes);
//   app::mnu_PROGRAMADOR_LISTATEMASUB_Click(portapapeles, mensajes);
//   app::mnu_PROGRAMADOR_VERIDPROD_Click(portapapeles, mensajes, app::DatosPrograma());
// The topic listings rebuild document::Actual().Arbol subject by subject, so afterwards
// it holds the tree of the last subject listed; the wizard builds its own when it opens.
#pragma once

#include <string>
#include <vector>

#include "platform/desktop.h"

namespace document {
class Documento;
}

namespace app {

// The catalogue's subjects in order of first appearance (exact comparison); the
// catalogue is collected first when it is not yet.
std::vector<std::string> Asignaturas();

// Rebuilds d.Arbol and d.NumItemsArbol as the tree of one subject (the subject root,
// its topics and their problem types, in code order). Returns the number of topics.
int ArbolDeAsignatura(const std::string& asignatura, document::Documento& d);

std::string ListadoAsignaturas(const std::string& idprod);
std::string ListadoTemasSinCodigos(document::Documento& d);
std::string ListadoTemasConCodigos(document::Documento& d);

struct DatosAplicacion {
    std::string idprod, ejecutable, titulo, carpeta;
};
// The running program's identity (executable name without extension, title, folder).
DatosAplicacion DatosPrograma();
std::string ListadoIdentidad(const DatosAplicacion& a);

void mnu_PROGRAMADOR_LISTAASIG_Click(platform::Clipboard& portapapeles, platform::MessageBoxes& mensajes);
void mnu_PROGRAMADOR_LISTAT_S_SIM_Click(platform::Clipboard& portapapeles, platform::MessageBoxes& mensajes);
void mnu_PROGRAMADOR_LISTATEMASUB_Click(platform::Clipboard& portapapeles, platform::MessageBoxes& mensajes);
void mnu_PROGRAMADOR_VERIDPROD_Click(platform::Clipboard& portapapeles, platform::MessageBoxes& mensajes,
                                     const DatosAplicacion& a);

}  // namespace app
