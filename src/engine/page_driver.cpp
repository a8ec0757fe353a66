// The page layout driver: cuts a page of markup into lines, measures and draws each
// line piece between the margins, records the problem marks and reports overflow.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace engine {

namespace {

constexpr double kMargenTwips = 16.0 / 25.4 * 1440.0;  // 16 mm
constexpr char kFrase[] = "Pablo es Simp\xE1tico";   // only the ratio of its widths counts

struct EstadoFuente {
    std::string nombre;
    double tamano;
    bool cursiva, negrita, subrayado, tachado;
    Color color;
};

EstadoFuente GuardaFuente(const Surface& s) {
    return {s.fontName(), s.fontSize(), s.fontItalic(), s.fontBold(), s.fontUnderline(), s.fontStrikethru(),
            s.foreColor()};
}

void RestauraFuente(Surface& s, const EstadoFuente& f) {
    s.setFontName(f.nombre);
    s.setFontSize(f.tamano);
    s.setFontItalic(f.cursiva);
    s.setFontBold(f.negrita);
    s.setForeColor(f.color);
    s.setFontUnderline(f.subrayado);
    s.setFontStrikethru(f.tachado);
}

// The lines of a page text ("&LF" ends one), with CR LF pairs taken out, handed out one
// at a time: a page stops at its first line that does not fit, and pagination hands
// over many more pieces than a page holds, so the rest is never cut or copied.
class Lineas {
public:
    explicit Lineas(const std::string& texto) : t_(&texto) {
        if (texto.find('\r') == std::string::npos) return;
        copia_.reserve(texto.size());
        for (size_t i = 0; i < texto.size(); ++i) {
            if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') {
                ++i;
                continue;
            }
            copia_ += texto[i];
        }
        t_ = &copia_;
    }
    // The next line; false after the last (a text has at least one, maybe empty).
    bool Siguiente(std::string& linea) {
        if (desde_ == std::string::npos) return false;
        const size_t p = t_->find("&LF", desde_);
        if (p == std::string::npos) {
            linea.assign(*t_, desde_);
            desde_ = std::string::npos;
        } else {
            linea.assign(*t_, desde_, p - desde_);
            desde_ = p + 3;
        }
        return true;
    }

private:
    const std::string* t_;
    std::string copia_;
    size_t desde_ = 0;
};

// Page size and margins. The printer is laid out on the same page as the screen at
// zoom 1 (the screen page scaled), so that a printed page holds what the screen shows
// and page breaks never depend on the zoom.
void FijaGeometria(EstadoMotor& m, const Surface& s) {
    const bool pantalla = &s == m.PaginaPantalla;
    const bool impresora = !pantalla && m.NumImpresoras >= 1;
    if (!pantalla && !impresora) return;  // no printer: keep the previous page
    if (pantalla) {
        // The screen page is the zoom-1 page scaled and rounded to whole pixels; the
        // layout takes the unrounded size, so that a page holds the same lines at
        // every zoom.
        const double Z = m.Zoom > 0 ? m.Zoom : 1;
        const double tx = m.PantallaTwipsPorPixelX > 0 ? m.PantallaTwipsPorPixelX : 15;
        const double ty = m.PantallaTwipsPorPixelY > 0 ? m.PantallaTwipsPorPixelY : 15;
        m.AnchoPagina = (std::nearbyint(s.width() / tx / Z) - 2) * tx * Z;
        m.AltoPagina = (std::nearbyint(s.height() / ty / Z) - 2) * ty * Z;
    } else if (&s == m.Impresora) {
        m.AnchoPagina = s.width() - 2 * m.PantallaTwipsPorPixelX * m.Zoom;
        m.AltoPagina = s.height() - 2 * m.PantallaTwipsPorPixelY * m.Zoom;
    }
    m.MargenIzq = m.MargenDer = m.MargenSup = m.MargenInf = kMargenTwips * m.Zoom;
}

// Marks the page being laid out for as long as ComponePagina runs (pictures are then
// looked up once per page).
struct GuardaPagina {
    explicit GuardaPagina(EstadoMotor& m) : m_(m) {
        m_.ComponiendoPagina = true;
        m_.ImagenesPagina.clear();
    }
    ~GuardaPagina() {
        m_.ComponiendoPagina = false;
        m_.ImagenesPagina.clear();
    }
    GuardaPagina(const GuardaPagina&) = delete;
    GuardaPagina& operator=(const GuardaPagina&) = delete;
    EstadoMotor& m_;
};

// Hands the line's pairs of constructs to the line renderer for as long as the line is
// laid out.
struct GuardaCierres {
    GuardaCierres(EstadoMotor& m, const Cierres& c, std::string_view linea) : m_(m) {
        m_.CierresLinea = &c;
        m_.TextoCierres = linea;
    }
    ~GuardaCierres() {
        m_.CierresLinea = nullptr;
        m_.TextoCierres = {};
    }
    GuardaCierres(const GuardaCierres&) = delete;
    GuardaCierres& operator=(const GuardaCierres&) = delete;
    EstadoMotor& m_;
};

}  // namespace

void ComponePagina(const std::string& texto, double& size, Surface& s) {
    EstadoMotor& m = Motor();
    const GuardaPagina pagina(m);
    if (size <= 0) size = 5 * m.Zoom;
    m.ColorTrazo = 0;
    m.NumMarcas = 0;
    m.MarcaPendiente = false;
    m.SangriaIzq = 0;
    m.PaginaDesbordada = false;
    m.CajasDesacordes = 0;

    Lineas lineas(texto);

    s.setFontName("Times New Roman");
    s.setFontItalic(false);
    s.setFontBold(false);
    s.setForeColor(0);
    s.setFontStrikethru(false);
    s.setFontUnderline(false);
    s.setFontSize(12 * m.Zoom);
    const double anchoReferencia = s.textWidth(kFrase);
    s.setFontSize(size);

    FijaGeometria(m, s);
    m.BloqueActual = 0;
    double Y = 0;
    double hH = 0;

    std::string cruda;
    for (size_t i = 0; lineas.Siguiente(cruda); ++i) {
        if (i >= static_cast<size_t>(MaxLineas)) {
            // More lines than a page can hold: report them as not fitted.
            m.BloqueActual = -m.BloqueActual;
            m.PaginaDesbordada = true;
            break;
        }
        std::string linea = SustituyeEscapes(cruda);
        if (linea.compare(0, 5, "#MARK") == 0) {
            m.BloqueActual = static_cast<long>(Val(Medio(linea, 6, 3)));
            if (m.NumMarcas < MaxMarcas) {
                const size_t k = static_cast<size_t>(m.NumMarcas);
                ++m.NumMarcas;
                m.MarcaSeleccionada[k] = 0;
                m.MarcaBloque[k] = m.BloqueActual;
                m.MarcaPendiente = true;
            }
        }
        const size_t p = linea.find("&LSAN=");
        if (p != std::string::npos) {
            const size_t q = linea.find(':', p);
            const double mm = ValAcotado(Medio(linea, p + 6, q == std::string::npos ? std::string::npos : q - p - 6));
            linea = linea.substr(0, p) + (q == std::string::npos ? std::string() : linea.substr(q + 1));
            const double W = s.textWidth(kFrase);
            // Millimetres grow with the zoom like every other length of the page.
            m.SangriaIzq = anchoReferencia > 0 ? 0.73 * (mm / 25.4 * 1440 * m.Zoom) * W / anchoReferencia : 0;
        }

        // The constructs of the line are paired once; every piece, and every inner text
        // of its constructs, is read in place in the line and reads those pairs.
        const Cierres cierres(linea);
        const GuardaCierres guarda(m, cierres, linea);
        std::string_view resto = linea;
        std::string ajuste;
        do {
            m.NumCaja = 1;
            m.NivelFraccion = 0;
            m.NivelIndice = 0;
            m.Profundidad = 0;
            const EstadoFuente fuente = GuardaFuente(s);
            hH = s.textHeight("H");
            m.PasoDibujo = 0;
            EscribeLinea(resto, s, ajuste);

            m.NumCaja = 1;
            m.PasoDibujo = 1;
            m.NivelFraccion = 0;
            m.NivelIndice = 0;
            m.Profundidad = 0;
            RestauraFuente(s, fuente);
            const Medida caja = m.Caja(1);
            s.setCurrentX(caja.DesplX + m.SangriaIzq + m.MargenIzq);
            s.setCurrentY(caja.Ascenso + Y + m.MargenSup);
            // A hair's tolerance, scaled with the page, keeps rounding from letting a
            // line fit at one zoom and not at another.
            if (s.currentY() >= m.AltoPagina - m.MargenInf - (caja.Descenso + caja.Ascenso) - 1e-6 * m.Zoom) {
                m.BloqueActual = -m.BloqueActual;
                m.PaginaDesbordada = true;
                break;
            }
            std::string borrador;
            if (!ajuste.empty()) {
                // What fitted is the start of the rest of the line.
                const size_t cortados = std::min(ajuste.size(), resto.size());
                EscribeLinea(resto.substr(0, cortados), s, borrador);
                resto.remove_prefix(cortados);
            } else {
                EscribeLinea(resto, s, borrador);
            }
            if (m.DejarEventos) m.DejarEventos();
            Y += caja.Ascenso + caja.Descenso + hH / 5;
            // An unbreakable last element leaves nothing behind: no empty line after it.
        } while (!ajuste.empty() && !resto.empty());
        if (m.PaginaDesbordada) break;
    }

    const long ultima = m.NumMarcas - 1;
    if (ultima < 0) return;
    if (!m.PaginaDesbordada) {
        m.MarcaFinY[static_cast<size_t>(ultima)] = m.MargenSup + Y + m.Caja(1).Descenso + hH;
        return;
    }
    // After an overflow only what was drawn can be selected: a mark whose line did not
    // fit has no extent, and the mark drawn last ends with the last line drawn.
    long dibujada = ultima;
    if (m.MarcaPendiente) {
        m.MarcaIniY[static_cast<size_t>(ultima)] = MarcaSinExtension;
        m.MarcaFinY[static_cast<size_t>(ultima)] = MarcaSinExtension;
        m.MarcaPendiente = false;
        dibujada = ultima - 1;
    }
    if (dibujada >= 0) m.MarcaFinY[static_cast<size_t>(dibujada)] = m.MargenSup + Y;
}

}  // namespace engine
