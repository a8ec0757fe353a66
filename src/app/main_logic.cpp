/*
 * Holds the main window's rules that need no widget. It picks worksheet files from the arguments
 * or a drop, and keeps the nine-slot recent list. It lays out the page view and moves its scroll
 * bars, finds the mark under a point of the drawn page, and loads the language add-on file.
 * CalculaDisposicion sets each bar's range and steps; FlechaVertical, FlechaHorizontal and Rueda
 * then move the value, where the minimum may lie above the maximum. CargaIdiomaLAC lists the
 * folder, picks the file named by the setting, reads it and passes its text to LeeBloqueLMG.
 */
#include "document/worksheet.h"
#include "app/main_logic.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/app_texts.h"
#include "document/files.h"
#include "engine/motor.h"
#include "platform/cp1252.h"
#include "platform/files.h"

namespace app {

namespace {

// Only ASCII a-z are raised; other bytes, such as Windows-1252 accented letters, stay as they are.
std::string Mayusculas(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

}  // namespace

std::string TituloAplicacion() {
    std::string t = textos::titulo::TituloApp();
    // In the "TEQA" edition a fixed title replaces the one from TituloApp.
    if (std::string(EDICION) == "TEQA") t = textos::titulo::TituloTEQA;
    return t;
}

bool EsArchivoCol(const std::string& ruta) {
    // The size test comes first, so a name shorter than four characters fails before substr is
    // reached.
    return ruta.size() >= 4 && Mayusculas(ruta.substr(ruta.size() - 4)) == ".COL";
}

std::vector<std::string> ArchivosSoltados(const std::vector<std::string>& nombres) {
    std::vector<std::string> r;
    for (const auto& n : nombres) {
        if (!EsArchivoCol(n)) continue;
        r.push_back(n);
        // Stops at MaxArchivosPendientes (16); later .col names are dropped.
        if (r.size() >= MaxArchivosPendientes) break;
    }
    return r;
}

std::vector<std::string> ProcesaCommand(const std::vector<std::string>& argumentos) {
    // A lone empty argument goes through ArchivosSoltados and is dropped, having no .col ending.
    if (argumentos.size() == 1 && !argumentos[0].empty()) return argumentos;
    return ArchivosSoltados(argumentos);
}

// ---------------------------------------------------------------------------------

// ---------------------------------------------------------------------------------

std::string NombreSinCarpeta(const std::string& ruta) {
    size_t p = ruta.find_last_of("\\/");
    return p == std::string::npos ? ruta : ruta.substr(p + 1);
}

std::string CarpetaDe(const std::string& ruta) {
    size_t p = ruta.find_last_of("\\/");
    return p == std::string::npos ? std::string() : ruta.substr(0, p);
}

void ListaReciente::Actualiza(const std::string& ruta) {
    // k starts at 9, so a new path shifts slots 1..8 into 2..9 and loses the old ninth. A listed
    // path at slot i shifts only 1..i-1: at slot 4, 3 goes to 4, 2 to 3, 1 to 2, and slot 1 takes
    // the path.
    int k = 9;
    for (int i = 1; i <= 9; ++i) {
        if (Archivo[i] == ruta) {
            k = i;
            break;
        }
    }
    for (int j = k - 1; j >= 1; --j) {
        Titulo[j + 1] = Titulo[j];
        Archivo[j + 1] = Archivo[j];
        // Visible is only ever set here, never cleared; an empty slot moved down leaves the
        // target's flag as it was.
        if (!Archivo[j + 1].empty()) {
            Visible[j + 1] = true;
            SeparadorVisible = true;
        }
    }
    Titulo[1] = NombreSinCarpeta(ruta);
    Archivo[1] = ruta;
    Visible[1] = true;
    SeparadorVisible = true;
}

// ---------------------------------------------------------------------------------

int Redondea16(double v) {
    // 2.5 gives 2 and 3.5 gives 4; then 40000 clamps to 32767.
    double r = std::nearbyint(v);  // the default rounding mode: halves to even
    r = std::clamp(r, -32768.0, 32767.0);
    return static_cast<int>(r);
}

Accion FlechaVertical(Barra& v, bool abajo) {
    if (!v.visible) return abajo ? Accion::PaginaSiguiente : Accion::PaginaAnterior;
    if (abajo) {
        // The bar runs from min down to max, so moving down subtracts. With value 60, max -900 and
        // small 60, one press gives 0; at -900 the press turns the page instead.
        if (v.value == v.max) return Accion::PaginaSiguiente;
        int n = v.value - v.small;
        v.value = n < v.max ? v.max : n;
    } else {
        if (v.value == v.min) return Accion::PaginaAnterior;
        int n = v.value + v.small;
        v.value = n > v.min ? v.min : n;
    }
    return Accion::Nada;
}

void FlechaHorizontal(Barra& h, bool derecha) {
    if (!h.visible) return;
    if (derecha) {
        // Right moves the value down towards max, the same as Down on the vertical bar.
        int n = h.value - h.small;
        h.value = n < h.max ? h.max : n;
    } else {
        int n = h.value + h.small;
        h.value = n > h.min ? h.min : n;
    }
}

void Rueda(Barra& v, int rotation) {
    if (!v.visible) return;
    // d is 1 when max > min, -1 when min lies above max, and 0 when they are equal; rotation > 0
    // moves towards min.
    const int d = (v.max > v.min) - (v.max < v.min);
    int n;
    if (rotation > 0) {
        n = v.value - d * v.small;
        if (d == 1) {
            if (n < v.min) n = v.min;
        } else if (n > v.min) {
            n = v.min;
        }
    } else {
        n = v.value + d * v.small;
        if (d == 1) {
            if (n > v.max) n = v.max;
        } else if (n < v.max) {
            n = v.max;
        }
    }
    v.value = Redondea16(n);
}

Disposicion CalculaDisposicion(const EntradaDisposicion& e, const Barra& hAntes, const Barra& vAntes) {
    Disposicion d;
    // A 796 x 1125 page scaled by zoom; the bars' steps are fixed whatever the zoom.
    d.paginaAncho = 796 * e.zoom;
    d.paginaAlto = 1125 * e.zoom;
    d.h = hAntes;
    d.v = vAntes;
    d.h.small = 40;
    d.h.large = 120;
    d.v.small = 60;
    d.v.large = 180;

    // When the page fits, it is centred and the bar hidden. Otherwise the page starts at 8 and the
    // bar runs from 8 down to the left edge that shows its right side. With a window of 900, a
    // strip of 20 and zoom 1.2, a is 872 and the page is 955.2, so max = Redondea16(-89.2) = -89.
    const float a = static_cast<float>(e.anchoVentana - e.picture3Ancho - 8);
    if (a > d.paginaAncho) {
        d.paginaIzq = (a - d.paginaAncho) / 2;
        d.h.visible = false;
    } else {
        d.paginaIzq = 8;
        d.h.min = 8;
        d.h.max = Redondea16(e.anchoVentana - 8 - d.paginaAncho - 26);
        d.h.value = 8;
        d.hAncho = e.anchoVentana - 29 - 144;
        d.h.visible = true;
    }

    const float b = static_cast<float>(e.picture2Top - e.toolbarTop - e.toolbarAlto - 8);
    if (b > d.paginaAlto) {
        d.paginaArriba = 5 + e.toolbarAlto + (b - d.paginaAlto) / 2;
        d.v.visible = false;
    } else {
        d.paginaArriba = 5 + e.toolbarAlto;
        // The value resets to min, which puts the page's top in view.
        d.v.min = Redondea16(d.paginaArriba);
        d.v.max = Redondea16(e.altoInterior - 30 - d.paginaAlto);
        d.v.value = d.v.min;
        d.v.visible = true;
    }
    return d;
}

double ZoomAncho(double anchoVentana, double picture3Ancho) {
    // Width 1000 with a strip of 20 gives 952/796, about 1.196; never below 0.5.
    double z = (anchoVentana - picture3Ancho - 28) / 796.0;
    return z < 0.5 ? 0.5 : z;
}

// ---------------------------------------------------------------------------------

int MarcaEn(double y) {
    const auto& m = engine::Motor();
    // The count is capped at MaxMarcas, so the loop reads at most that many entries.
    const long n = std::min<long>(m.NumMarcas, engine::MaxMarcas);
    const float yf = static_cast<float>(y);
    for (long k = 0; k < n; ++k) {
        const auto i = static_cast<size_t>(k);
        // Both ends are inclusive and compared as float; on overlapping bands the lowest index
        // wins.
        if (static_cast<float>(m.MarcaIniY[i]) <= yf && yf <= static_cast<float>(m.MarcaFinY[i]))
            return static_cast<int>(k);
    }
    return -1;
}

bool EnZonaEdicion(double x) {
    return static_cast<float>(x) < static_cast<float>(12.15 * engine::Motor().MargenIzq);
}

// ---------------------------------------------------------------------------------

void LeeBloqueLMG(const std::string& datos, IdiomaLAC& r) {
    r.LineasLAC.clear();
    r.TextosLMG.clear();
    size_t inicio = 0;
    while (true) {
        // Splits on CR LF only. The last piece is always added, so empty data or a final CR LF
        // yields an empty line.
        size_t fin = datos.find("\r\n", inicio);
        if (fin == std::string::npos) {
            r.LineasLAC.push_back(datos.substr(inicio));
            break;
        }
        r.LineasLAC.push_back(datos.substr(inicio, fin - inicio));
        inicio = fin + 2;
    }
    bool dentro = false;
    for (const auto& l : r.LineasLAC) {
        // Lines before <LMG> are skipped, neither tag is stored, reading stops at the first
        // </LMG>, and at most 100 lines are kept.
        if (l == "</LMG>") break;
        if (l == "<LMG>") {
            dentro = true;
            continue;
        }
        if (dentro && r.TextosLMG.size() < 100) r.TextosLMG.push_back(l);
    }
}

IdiomaLAC CargaIdiomaLAC(const std::string& carpetaPrograma, const std::string& ajuste) {
    IdiomaLAC r;
    // Each file's name as a text and as the folder holds it.
    std::vector<std::pair<std::string, std::string>> nombres;
    // Names are compared in Windows-1252, as the setting keeps them.
    platform::RecorreCarpeta(carpetaPrograma, [&](const std::string& nombre) {
        // Converted for comparison with the setting; the name as the folder holds it is kept for
        // opening.
        const std::string n = platform::Utf8ToCp1252(nombre);
        if (n.size() < 4 || Mayusculas(n.substr(n.size() - 4)) != ".LAC") return true;
        nombres.emplace_back(n, nombre);
        // The callback returns false once 19 .lac names are held.
        return nombres.size() < 19;
    });
    std::string archivo;
    for (const auto& [n, nativo] : nombres) {
        if (n == ajuste) {
            r.TextoCombo = n;
            archivo = nativo;
            break;
        }
    }
    // No exact match gives an empty result. A failed read keeps TextoCombo but leaves both lists
    // empty.
    if (r.TextoCombo.empty()) return r;
    std::string datos;
    if (!document::LeeArchivo(std::filesystem::path(carpetaPrograma) / archivo, datos)) return r;
    LeeBloqueLMG(datos, r);
    return r;
}

EstadoApp& Estado() {
    static EstadoApp* e = new EstadoApp;  // lives as long as the process
    return *e;
}

std::string TextoOcupado() {
    return "This application is busy.\r\nDo you want to abort it now?.\r\nYou can lost or damage some files.\r\n"
           "Press 'Yes' to abort now.\r\nPress 'No' to wait.";
}

}  // namespace app
