// The engine's process-wide state: the box table and pass flag shared by the line
// renderer and the construct renderers, the page geometry, the problem marks of the
// page laid out last, and the start-up tables. One object, used by one page layout at
// a time on the program's single thread.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"

namespace engine {

using platform::Color;
using platform::Surface;

class Cierres;

// A box's measures (twips, relative to the part's origin) without its text: what a
// renderer keeps of a box it reads, so that reading the box of a long inner text copies
// no text.
struct Medida {
    double DesplX = 0;
    double Ancho = 0;
    double Ascenso = 0;
    double Eje = 0;
    double Descenso = 0;
    double XInicio = 0;
    double YInicio = 0;
};

// The box of one part of a line: its measures and the text it was measured for.
struct TipoCaja : Medida {
    std::string TextoCaja;
};

// Gives a box the measures of another, keeping its own text.
inline void CopiaMedidas(TipoCaja& destino, const Medida& origen) { static_cast<Medida&>(destino) = origen; }

constexpr int MaxCajas = 200;        // boxes of one line: 1..200
constexpr int MaxMarcas = 500;       // problem marks on one page
constexpr int MaxLineas = 10000;     // lines of one page text
constexpr int MaxProfundidad = 24;   // nesting of constructs inside one line
// Top and bottom of a mark whose line did not fit on the page: above the page, where
// no click reaches.
constexpr double MarcaSinExtension = -1;

struct EstadoMotor {
    // Pass and boxes.
    int PasoDibujo = 0;              // 0 measure, 1 draw
    long NumCaja = 0;
    std::array<TipoCaja, MaxCajas + 1> Cajas{};
    std::vector<long> HijosCajaTabla = std::vector<long>((MaxCajas + 1) * (MaxCajas + 1), 0);
    long NivelIndice = 0;
    long NivelFraccion = 0;
    int Profundidad = 0;             // nesting depth of EscribeLinea calls
    bool CajasAgotadas = false;      // a line asked for more boxes than the table holds
    // The line's closers, shared by both passes of every piece of one line and by every
    // inner text that is a part of the line (TextoCierres is the text they were found
    // in); null outside the page driver.
    const Cierres* CierresLinea = nullptr;
    std::string_view TextoCierres;
    // Position in the piece of a construct too big for the box table on its own, which
    // both passes draw as the error markup; npos when none.
    size_t ConstructoSinSitio = std::string::npos;
    // Boxes the draw pass found measured from another text than the one it draws: the
    // two passes went out of step. Counted per page; always 0 when the engine is sound.
    long CajasDesacordes = 0;

    // Start-up tables.
    double PI = 0;
    float FactoresCursiva[3][4] = {};
    std::array<std::string, 79> NombreSimbolo{};
    std::array<std::string, 79> GlifoSimbolo{};
    std::string TextoPorDiez;
    std::array<std::string, 6> TextosEscape{};

    // Colours.
    Color ColorFondo = 0xFFFFFF;
    Color ColorTrazo = 0;

    // Page geometry (twips).
    double AnchoPagina = 0, AltoPagina = 0;
    double MargenIzq = 0, MargenDer = 0, MargenSup = 0, MargenInf = 0;
    double SangriaIzq = 0;

    // Set by the document side before a page is laid out.
    double Zoom = 1.0;
    Surface* PaginaPantalla = nullptr;
    Surface* Impresora = nullptr;
    int NumImpresoras = 1;           // installed printers
    double PantallaTwipsPorPixelX = 15, PantallaTwipsPorPixelY = 15;
    std::function<void()> DejarEventos;  // lets pending window events run

    // Pictures: the holder that loads them, and where they are looked up.
    platform::PictureHolder* ImgBOLN = nullptr;
    // While a page is laid out, each picture name is looked up and loaded once: a page
    // that repeats a picture a thousand times reads its file once.
    struct ImagenVista {
        std::string ruta;  // empty: none could be loaded
        double ancho = 0, alto = 0;  // twips, as the holder gave them
    };
    bool ComponiendoPagina = false;
    std::map<std::string, ImagenVista> ImagenesPagina;
    std::string CarpetaPrograma;     // the program folder (holds img/)
    std::string CarpetaTemp;         // the worksheet pictures folder

    // Hand-over of ComponePagina.
    long BloqueActual = 0;
    bool PaginaDesbordada = false;   // the page overflowed (also before its first mark)

    // The problem marks of the page laid out last.
    long NumMarcas = 0;
    bool MarcaPendiente = false;     // the driver counted a mark the draw pass has not placed yet
    std::array<long, MaxMarcas> MarcaBloque{};
    std::array<int, MaxMarcas> MarcaSeleccionada{};
    std::array<double, MaxMarcas> MarcaIniY{};
    std::array<double, MaxMarcas> MarcaFinY{};

    // Bound-checked access to the box table. Past its end every index shares one
    // scratch box, so a line with too many parts draws wrongly but never out of bounds.
    TipoCaja& Caja(long k) {
        if (k < 0 || k > MaxCajas) { CajasAgotadas = true; return cajaSobrante_; }
        return Cajas[static_cast<size_t>(k)];
    }
    long HijosCaja(long padre, long k) const {
        if (padre < 0 || padre > MaxCajas || k < 0 || k > MaxCajas) return MaxCajas + 1;
        return HijosCajaTabla[static_cast<size_t>(padre * (MaxCajas + 1) + k)];
    }
    void FijaHijosCaja(long padre, long k, long valor) {
        if (padre < 0 || padre > MaxCajas || k < 0 || k > MaxCajas) return;
        HijosCajaTabla[static_cast<size_t>(padre * (MaxCajas + 1) + k)] = valor;
    }
    // Hands out the next box and returns its index.
    long NuevaCaja() { return ++NumCaja; }

private:
    TipoCaja cajaSobrante_;
};

EstadoMotor& Motor();

}  // namespace engine
