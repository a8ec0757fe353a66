#include "app/developer_listings.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>

#include "app/main_logic.h"
#include "document/worksheet.h"
#include "generators/catalogue.h"
#include "platform/cp1252.h"
#include "wizard/topic_tree.h"

namespace app {

using document::Recorta;

namespace {

const char* const kFin = "\r\n";

// Columns desde..desde+largo-1 (1-based) of a record; short records give what there is.
std::string Columnas(const std::string& r, size_t desde, size_t largo) {
    if (desde - 1 >= r.size()) return {};
    return r.substr(desde - 1, largo);
}

// Upper case in Windows-1252 (letters with accents too).
std::string Mayusculas(std::string s) {
    for (char& c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 'a' && u <= 'z')
            c = static_cast<char>(u - 32);
        else if (u >= 0xE0 && u <= 0xFE && u != 0xF7)
            c = static_cast<char>(u - 32);
    }
    return s;
}

long Numero(const std::string& s) { return std::atol(Recorta(s).c_str()); }

void CargaCatalogo() {
    if (generators::NumBUILT_CODE == 0) generators::CargaBUILT_CODE();
}

const char* PalabraClase(int clase) {
    static const char* const palabras[6] = {"", "CUES", "EJER", "PROB", "TEOR", "<Carpeta>"};
    return clase >= 1 && clase <= 5 ? palabras[clase] : "";
}

// Hands the text to the clipboard and reads it back.
bool CopiaYComprueba(platform::Clipboard& portapapeles, const std::string& texto) {
    portapapeles.clear();
    portapapeles.setText(texto);
    return portapapeles.text() == texto;
}

void Aviso(platform::MessageBoxes& mensajes, const std::string& texto) {
    mensajes.show(texto, "", platform::Icon::None, platform::Buttons::Ok);
}

}  // namespace

std::vector<std::string> Asignaturas() {
    CargaCatalogo();
    std::vector<std::string> lista;
    for (long i = 1; i <= generators::NumBUILT_CODE; ++i) {
        const std::string& e = generators::BUILT_CODE[static_cast<size_t>(i)];
        const size_t dos = e.find(':');
        const std::string registro = dos == std::string::npos ? e : e.substr(dos + 1);
        const std::string s = Recorta(Columnas(registro, 7, 65));
        if (std::find(lista.begin(), lista.end(), s) == lista.end()) lista.push_back(s);
    }
    return lista;
}

int ArbolDeAsignatura(const std::string& asignatura, document::Documento& d) {
    // The records of the subject (letter case ignored), each followed by its module
    // tag, in the working list's text order (letter case ignored): by topic code, the
    // heading ("000") before its types.
    std::vector<std::string> lista;
    const std::string buscada = Mayusculas(asignatura);
    for (long i = 1; i <= generators::NumBUILT_CODE; ++i) {
        const std::string& e = generators::BUILT_CODE[static_cast<size_t>(i)];
        const size_t dos = e.find(':');
        const std::string etiqueta = dos == std::string::npos ? std::string() : e.substr(0, dos);
        const std::string registro = dos == std::string::npos ? e : e.substr(dos + 1);
        if (Mayusculas(Recorta(Columnas(registro, 7, 65))) == buscada) lista.push_back(registro + etiqueta);
    }
    std::stable_sort(lista.begin(), lista.end(), wizard::MenorSinCaso);

    d.Arbol.assign(2, document::TipoItemArbol{});
    auto& raiz = d.Arbol[1];
    raiz.Clase = 6;
    raiz.Nombre = asignatura;
    raiz.Expandido = true;
    raiz.EsCarpeta = true;
    raiz.Nivel = 0;
    raiz.IndiceLista = 0;
    int k = 1, temas = 0;
    for (const std::string& linea : lista) {
        const long clase = Numero(Columnas(linea, 232, 1));
        if (clase == 6) continue;
        document::TipoItemArbol it;
        if (clase == 5) {
            const auto& ultimo = d.Arbol[static_cast<size_t>(k)];
            if (ultimo.Clase == 5 && ultimo.Nombre == Recorta(Columnas(linea, 72, 160))) continue;
            it.Clase = 5;
            it.Nombre = Recorta(Columnas(linea, 72, 80));
            it.EsCarpeta = true;
            it.Nivel = 1;
            it.IndiceLista = static_cast<std::int16_t>(Numero(Columnas(linea, 1, 3)));
            ++temas;
        } else {
            it.Clase = static_cast<std::int16_t>(clase);
            it.Nombre = Recorta(Columnas(linea, 152, 80));
            it.Descripcion = Recorta(Columnas(linea, 239, 160));
            it.Nivel = 2;
            it.IndiceLista = static_cast<std::int16_t>(Numero(Columnas(linea, 4, 3)));
            it.Rutina = static_cast<std::int16_t>(Numero(Columnas(linea, 233, 3)));
            it.MaxItems = static_cast<std::int16_t>(Numero(Columnas(linea, 236, 3)));
            std::string modulo = linea.size() > 400 ? linea.substr(400) : std::string();
            modulo.resize(80, ' ');
            it.Modulo = modulo;
        }
        d.Arbol.push_back(it);
        ++k;
    }
    d.NumItemsArbol = static_cast<std::int16_t>(k);
    return temas;
}

std::string ListadoAsignaturas(const std::string& idprod) {
    const auto lista = Asignaturas();
    const std::string iguales(47, '=');
    std::string t = std::string("LISTA DE ASIGNATURAS") + kFin;
    t += "APLICACI\xD3N.ID = " + idprod + kFin;
    t += iguales + kFin;
    for (const auto& s : lista) t += s + kFin;
    t += iguales + kFin;
    t += "TOTAL = " + document::NumeroS(static_cast<long long>(lista.size())) + " ASIGNATURAS" + kFin;
    return t;
}

std::string ListadoTemasSinCodigos(document::Documento& d) {
    std::string t;
    for (const auto& s : Asignaturas()) {
        const int temas = ArbolDeAsignatura(s, d);
        const int subtemas = d.NumItemsArbol - temas - 1;
        for (int j = 1; j <= d.NumItemsArbol; ++j) {
            const auto& it = d.Arbol[static_cast<size_t>(j)];
            if (j == 1)
                t += std::string(kFin) + it.Nombre + kFin;
            else if (it.Clase == 5)
                t += std::string(kFin) + kFin + it.Nombre + kFin;
            else
                t += std::string(8, ' ') + it.Nombre + kFin;
        }
        t += kFin;
        t += "Temas en esta asignatura = " + document::NumeroS(temas) + kFin;
        t += "Subtemas en esta asignatura = " + document::NumeroS(subtemas) + kFin;
    }
    return t;
}

std::string ListadoTemasConCodigos(document::Documento& d) {
    const auto lista = Asignaturas();
    const std::string iguales(51, '='), guiones(50, '-'), asteriscos(53, '*');
    std::string t;
    long long totalTemas = 0, totalSubtemas = 0;
    for (const auto& s : lista) {
        const int temas = ArbolDeAsignatura(s, d);
        const int subtemas = d.NumItemsArbol - temas - 1;
        for (int j = 1; j <= d.NumItemsArbol; ++j) {
            auto& it = d.Arbol[static_cast<size_t>(j)];
            std::replace(it.Modulo.begin(), it.Modulo.end(), '\0', ' ');
            if (j == 1) {
                t += std::string(kFin) + iguales + kFin + kFin + it.Nombre + kFin + kFin + iguales + kFin;
            } else if (it.Clase == 5) {
                t += std::string(kFin) + kFin + "[" + document::NumeroT(it.IndiceLista) + "]  " + it.Nombre + kFin +
                     kFin;
            } else {
                t += "   [" + document::NumeroT(it.IndiceLista) + "]  " + it.Nombre + kFin;
                t += std::string(8, ' ') + Recorta(it.Modulo) + ".bas    Tipo = " + document::NumeroS(it.Clase) +
                     " ( " + PalabraClase(it.Clase) + " )    Rutina =" + document::NumeroS(it.Rutina) + kFin;
                t += kFin;
            }
        }
        t += kFin;
        t += guiones + kFin;
        t += "Temas en esta asignatura = " + document::NumeroS(temas) + kFin;
        t += "Subtemas en esta asignatura = " + document::NumeroS(subtemas) + kFin;
        t += guiones + kFin;
        t += kFin;
        totalTemas += temas;
        totalSubtemas += subtemas;
    }
    t += asteriscos + kFin;
    t += "TOTAL asignaturas = " + document::NumeroS(static_cast<long long>(lista.size())) + kFin;
    t += "TOTAL Temas de TODAS las asignaturas = " + document::NumeroS(totalTemas) + kFin;
    t += "TOTAL Subtemas en TODAS las asignaturas = " + document::NumeroS(totalSubtemas) + kFin;
    t += asteriscos + kFin;
    return t;
}

DatosAplicacion DatosPrograma() {
    DatosAplicacion a;
    a.idprod = IDPROD;
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    a.ejecutable = platform::Utf8ToCp1252(exe.completeBaseName().toStdString());
    a.titulo = kNombreAplicacion;
    a.carpeta = platform::Utf8ToCp1252(exe.absolutePath().toStdString());
    return a;
}

std::string ListadoIdentidad(const DatosAplicacion& a) {
    std::string t = "IDPROD = " + a.idprod + kFin;
    t += "APP.EXEname = " + a.ejecutable + " <-- " + a.ejecutable + ".vbp" + kFin;
    t += "APP.title = " + a.titulo + kFin;
    t += "APP.path = " + a.carpeta + kFin;
    return t;
}

void mnu_PROGRAMADOR_LISTAASIG_Click(platform::Clipboard& portapapeles, platform::MessageBoxes& mensajes) {
    const std::string t = ListadoAsignaturas(IDPROD);
    portapapeles.clear();
    portapapeles.setText(t);
    Aviso(mensajes, "Lista de asignaturas copiadas al portapapeles");
}

void mnu_PROGRAMADOR_LISTAT_S_SIM_Click(platform::Clipboard& portapapeles, platform::MessageBoxes& mensajes) {
    const std::string t = ListadoTemasSinCodigos(document::Actual());
    Aviso(mensajes, CopiaYComprueba(portapapeles, t) ? "Listado de TEMAS (SIN NUMEROS ID) copiados al portapapeles"
                                                     : "El portapapeles no copia el texto");
}

void mnu_PROGRAMADOR_LISTATEMASUB_Click(platform::Clipboard& portapapeles, platform::MessageBoxes& mensajes) {
    const std::string t = ListadoTemasConCodigos(document::Actual());
    Aviso(mensajes, CopiaYComprueba(portapapeles, t) ? "Listado de TEMAS copiados al portapapeles"
                                                     : "El portapapeles no copia el texto");
}

void mnu_PROGRAMADOR_VERIDPROD_Click(platform::Clipboard& portapapeles, platform::MessageBoxes& mensajes,
                                     const DatosAplicacion& a) {
    const std::string t = ListadoIdentidad(a);
    portapapeles.clear();
    portapapeles.setText(t);
    Aviso(mensajes, t + "<Datos copiados al portapapeles>");
}

}  // namespace app
