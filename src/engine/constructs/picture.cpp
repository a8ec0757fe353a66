// "#IMG(" places a picture file in a line: size in millimetres, kept in proportion
// unless DIST, framed with MARCO, mirrored for a negative height. A picture that
// cannot be shown becomes a grey placeholder with a red cross, so the page keeps its
// layout.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/constructs/constructs.h"
#include "engine/constructs/frame.h"
#include "engine/constructs/picture_lookup.h"
#include "engine/constructs/texto_seguro.h"
#include "engine/engine.h"

namespace engine {

namespace {

// The number of millimetres of a size option: keyword, "=", number, ":". Without the
// keyword or its "=" the size counts as not given; without ":" the number runs to
// the end of the options.
double LeeMilimetros(const std::string& opciones, const std::string& clave) {
    const std::size_t pc = opciones.find(clave);
    if (pc == std::string::npos) return 0;
    const std::size_t pi = opciones.find('=', pc + clave.size());
    if (pi == std::string::npos) return 0;
    const std::size_t pf = opciones.find(':', pi + 1);
    const std::size_t n = pf == std::string::npos ? std::string::npos : pf - pi - 1;
    // A size no page can hold counts as not given.
    const double mm = Val(opciones.substr(pi + 1, n));
    return std::abs(mm) <= 1e6 ? mm : 0;
}

// Loads path into the holder; any failure only means "not loaded". A picture without
// a size cannot be scaled, so it does not count either.
bool Carga(platform::PictureHolder* holder, const std::string& path) {
    if (holder == nullptr || path.empty()) return false;
    try {
        if (!holder->load(path)) return false;
        const double w = holder->widthTwips(), h = holder->heightTwips();
        return std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0;
    } catch (...) {
        return false;
    }
}

}  // namespace

void DibujaImagen(std::string_view bloque, Surface& s) {
    EstadoMotor& m = Motor();
    const InicioConstructo inicio(s);
    const long propia = inicio.propia;
    double X0 = inicio.x, Y0 = inicio.y;
    MarcoConstructo marco(s);

    const double h = s.textHeight("Hp");
    const double p = std::max(TwipsZoom(1), 0.04 * h);

    // Name between the apostrophes, options around it. Options are read without
    // regard to case; the name keeps its own, so that the file shown is the one saved
    // with the worksheet. Without a pair of apostrophes there is no name: the
    // placeholder is drawn.
    const std::string_view interior = texto::SinBlancos(texto::SinExtremos(bloque, 5, 5));
    std::string nombre, opciones = texto::MayusculasAscii(std::string(interior));
    const std::size_t a1 = interior.find('\'');
    const std::size_t a2 = a1 == std::string::npos ? std::string::npos : interior.find('\'', a1 + 1);
    if (a2 != std::string::npos) {
        nombre = interior.substr(a1 + 1, a2 - a1 - 1);
        opciones = texto::MayusculasAscii(std::string(interior.substr(0, a1)).append(interior.substr(a2 + 1)));
    }
    const bool dist = opciones.find("DIST") != std::string::npos;
    const bool marcoPedido = opciones.find("MARCO") != std::string::npos;
    const double aTwips = 1440.0 / 25.4 * m.Zoom;
    double W = LeeMilimetros(opciones, "DXMM") * aTwips;
    double H = LeeMilimetros(opciones, "DYMM") * aTwips;

    // The exact name before one differing in case, img before the worksheet's
    // pictures; a file that cannot be read lets the next one be tried, never one of
    // another name when a file has the exact name (the placeholder shows it damaged).
    EstadoMotor::ImagenVista vista;
    auto enPagina = m.ComponiendoPagina ? m.ImagenesPagina.find(nombre) : m.ImagenesPagina.end();
    if (enPagina != m.ImagenesPagina.end()) {
        vista = enPagina->second;
    } else {
        for (const std::string& candidato : CandidatosImagen(nombre, m.CarpetaPrograma, m.CarpetaTemp)) {
            if (!Carga(m.ImgBOLN, candidato)) continue;
            vista = {candidato, m.ImgBOLN->widthTwips(), m.ImgBOLN->heightTwips()};
            break;
        }
        if (m.ComponiendoPagina) m.ImagenesPagina[nombre] = vista;
    }
    bool cargada = !vista.ruta.empty();
    const std::string& ruta = vista.ruta;

    if (W == 0 || H == 0 || !std::isfinite(W) || !std::isfinite(H)) {
        cargada = false;
        W = TwipsZoom(1440);
        H = TwipsZoom(1080);
    }
    if (cargada && !dist) {
        const double Wp = vista.ancho, Hp = vista.alto;
        if (std::abs(H) < std::abs(W) * Hp / Wp)
            W = std::copysign(std::abs(H) * Wp / Hp, W);
        else
            H = std::copysign(std::abs(W) * Hp / Wp, H);
        if (!std::isfinite(W) || !std::isfinite(H)) {  // a size beyond any page
            cargada = false;
            W = TwipsZoom(1440);
            H = TwipsZoom(1080);
        }
    }
    const double b = H < 0 ? 0 : h;

    const long hijo = m.NuevaCaja();
    if (m.PasoDibujo == 0) m.FijaHijosCaja(propia, 1, hijo);

    const double margen = (marcoPedido || !cargada) ? p : 0;
    if (m.PasoDibujo == 0) {
        TipoCaja& caja = m.Caja(propia);
        caja.DesplX = margen;
        caja.Ancho = W + margen;
        caja.Ascenso = H - h + margen;
        caja.Eje = 0.574 * h;
        caja.Descenso = b + margen;
        caja.TextoCaja = bloque;
        return;
    }

    if (cargada) {
        // The bottom edge lies h below the pen (the bottom of the text cell).
        if (H > 0)
            s.paintPicture(ruta, X0, Y0 - H + h, W, H);
        else
            s.paintPicture(ruta, X0, Y0 - H - h, W, H);
    } else {
        s.box(X0, Y0 - H + b, X0 + W, Y0 + b, platform::Rgb(240, 240, 240), true);
        s.setDrawWidth(static_cast<int>(std::nearbyint(std::floor(h / 2) / (m.PantallaTwipsPorPixelY > 0 ? m.PantallaTwipsPorPixelY : 15) + 1)));
        const Color rojo = platform::Rgb(255, 0, 0);
        s.line(X0 + h / 4, Y0 - H + b + h / 4, X0 + W - h / 4, Y0 + b - h / 4, rojo);
        s.line(X0 + h / 4, Y0 + b - h / 4, X0 + W - h / 4, Y0 - H + b + h / 4, rojo);
    }
    s.setDrawWidth(PlumaPixeles(s, p));
    if (marcoPedido || !cargada) s.box(X0, Y0 - H + b, X0 + W, Y0 + b, m.ColorTrazo, false);
    s.setDrawWidth(1);
}

}  // namespace engine
