// Entry points of the markup engine.
#pragma once

#include <string>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/motor.h"

namespace engine {

// Start-up: fill the constant tables (call both once before anything is drawn).
void InicializaSimbolosNumero();
void InicializaSimbolos();

// Lays out and draws one page of markup. size is the base font size in points; a
// non-positive size is replaced (and written back) by 5 x Zoom. Afterwards
// Motor().BloqueActual and Motor().PaginaDesbordada tell what fitted.
void ComponePagina(const std::string& texto, double& size, Surface& s);

// Measures (PasoDibujo 0) or draws (PasoDibujo 1) one markup text at the pen.
// The text is read in place: inner texts are views into it, never copies.
void EscribeLinea(std::string_view texto, Surface& s, std::string& ajuste);

// Text services.
std::string SustituyeEscapes(const std::string& texto);
Color ColorDeNombre(std::string_view valor);
std::string ExtraeBloque(std::string_view texto, std::string_view abre, std::string_view cierra);
// Where ExtraeBloque finds its block: from the first `abre` through the `cierra` that
// closes it, nesting counted. False when there is none (ExtraeBloque then gives the
// error markup).
bool UbicaBloque(std::string_view texto, std::string_view abre, std::string_view cierra, size_t& inicio,
                 size_t& fin);
// The red text between the opener and the closer of the error markup.
inline constexpr std::string_view kTextoError = "&FC=Rojo:*ERROR*&FC=Negro:";
// Splits "word,a,b"; false when a field is missing or holds no number (then read as 0).
bool SeparaTresCampos(std::string_view texto, std::string& palabra, double& a, double& b);
// Whether a text starts (after blanks and a sign) with a number.
bool TieneNumero(std::string_view texto);

// Where every construct of a text ends, found in one pass: each opener "#" + name + "("
// (names of two or three characters) is paired with its matching closer "#" + name + ")",
// nesting counted per name, as ExtraeBloque pairs them. A construct's end depends only on
// the text after its opener, so the pairs of a text hold for every tail of it too.
class Cierres {
public:
    explicit Cierres(std::string_view texto);
    // One past the closer of the construct opened at apertura; npos when none is there.
    size_t Fin(size_t apertura) const;
    // Where the construct opened by the first `abre` at or after desde lies in the text
    // ([inicio, fin)), as ExtraeBloque cuts it out of the text's tail from desde; false
    // when there is none or it is not closed (the error markup stands for it then).
    bool Bloque(std::string_view texto, std::string_view abre, std::string_view cierra, size_t desde,
                size_t& inicio, size_t& fin) const;

private:
    std::vector<std::pair<size_t, size_t>> pares_;
    std::unordered_map<std::uint32_t, std::vector<size_t>> aperturas_;  // by tag, in order
};
// The number at the start of a text, read as the platform's Val does.
double Val(std::string_view texto);
// A length or a share read from markup, kept within what a page can use (+-1e6), so
// that no zoom turns it into an infinity while another keeps it finite.
inline double ValAcotado(std::string_view texto) {
    const double v = Val(texto);
    return v > 1e6 ? 1e6 : (v < -1e6 ? -1e6 : v);
}

// Substring that never throws: characters [pos, pos + len) of the text that exist, seen
// in place.
inline std::string_view Medio(std::string_view texto, size_t pos, size_t len = std::string_view::npos) {
    if (pos >= texto.size()) return {};
    return texto.substr(pos, len);
}

}  // namespace engine
