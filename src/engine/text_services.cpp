// Start-up tables and the small text services shared by the line renderer, the page
// driver and the construct renderers.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/engine.h"

namespace engine {

namespace {

struct Entidad {
    const char* nombre;
    unsigned char codigo;
};

// Slots 1 to 78 in matching order: 1-74 draw in "Symbol", 75-78 in "MT Extra".
// Slot 67 repeats the name of slot 47 and is therefore never reached.
constexpr Entidad kEntidades[78] = {
    {"&alfa", 97},    {"&beta", 98},   {"&gamma", 103},  {"&Gamma", 71},    {"&delta", 100},
    {"&Delta", 68},   {"&epsilon", 101}, {"&zeta", 122}, {"&eta", 104},     {"&teta", 113},
    {"&Teta", 81},    {"&iota", 105},  {"&kappa", 107},  {"&lambda", 108},  {"&Lambda", 76},
    {"&mu", 109},     {"&nu", 110},    {"&xi", 120},     {"&Xi", 88},       {"&pi", 112},
    {"&Pi", 80},      {"&ro", 114},    {"&sigma", 115},  {"&Sigma", 83},    {"&tau", 116},
    {"&ypsilon", 117}, {"&Ypsilon", 161}, {"&fi", 106},  {"&Fi", 70},       {"&ji", 99},
    {"&psi", 121},    {"&Psi", 89},    {"&omega", 119},  {"&Omega", 87},    {"&ald", 220},
    {"&aud", 221},    {"&ard", 222},   {"&add", 223},    {"&alrd", 219},    {"&als", 172},
    {"&aus", 173},    {"&ars", 174},   {"&ads", 175},    {"&alrs", 171},    {"&divi", 184},
    {"&!=", 185},     {"&vacio", 198}, {"&iorden", 187}, {"&aprox", 64},    {"&real", 194},
    {"&<=", 163},     {"&>=", 179},    {"&oo", 165},     {"&Vacio", 198},   {"&theta", 113},
    {"&Theta", 81},   {"&perte", 206}, {"&nabla", 209},  {"&perpen", 94},   {"&todo", 34},
    {"&exist", 36},   {"&parci", 182}, {"&itg", 242},    {"&pm", 177},      {"&aspa", 180},
    {"&noperte", 207}, {"&vacio", 102}, {"&TRE", 167},   {"&DIA", 168},     {"&COR", 169},
    {"&PIC", 170},    {"&rho", 114},   {"&and", 217},    {"&or", 218},      {"&union", 85},
    {"&inter", 73},   {"&mp", 109},    {"&hbar", 104},
};

struct ColorNombrado {
    const char* nombre;
    int r, g, b;
};

constexpr ColorNombrado kColores[] = {
    {"BLACK", 0, 0, 0},       {"NEGRO", 0, 0, 0},       {"BLUE", 0, 0, 255},       {"AZUL", 0, 0, 255},
    {"CYAN", 0, 255, 255},    {"CIAN", 0, 255, 255},    {"GREEN", 0, 255, 0},      {"VERDE", 0, 255, 0},
    {"MAGENTA", 255, 0, 255}, {"PINK", 255, 128, 255},  {"ROSA", 255, 128, 255},   {"FUCSIA", 255, 128, 255},
    {"VIOLETA", 128, 0, 255}, {"RED", 255, 0, 0},       {"ROJO", 255, 0, 0},       {"WHITE", 255, 255, 255},
    {"BLANCO", 255, 255, 255}, {"YELLOW", 255, 255, 0}, {"AMARILLO", 255, 255, 0}, {"BROWN", 128, 64, 0},
    {"MARRON", 128, 64, 0},   {"CANELO", 128, 64, 0},   {"GREY", 192, 192, 192},   {"GRIS", 192, 192, 192},
    {"ORANGE", 255, 128, 0},  {"NARANJA", 255, 128, 0}, {"NARANJADO", 255, 128, 0},
};

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view Recorta(std::string_view t) {
    size_t a = 0, b = t.size();
    while (a < b && t[a] == ' ') ++a;
    while (b > a && t[b - 1] == ' ') --b;
    return t.substr(a, b - a);
}

// A colour component: rounded half to even, kept within 0..255.
int Componente(double v) {
    v = std::nearbyint(v);
    if (!(v > 0)) return 0;
    return v > 255 ? 255 : static_cast<int>(v);
}

}  // namespace

void InicializaSimbolosNumero() {
    EstadoMotor& m = Motor();
    m.TextoPorDiez = "\xD7" "10";
    m.TextosEscape = {".", ",", "(", ")", "f", "&sigma"};
}

void InicializaSimbolos() {
    EstadoMotor& m = Motor();
    m.ColorTrazo = 0;
    m.PI = 4.0 * std::atan(1.0);
    const float factores[3][4] = {{0.072f, -0.012f, 0.07f, 0.0f},
                                  {0.070f, 0.0f, 0.07f, 0.0f},
                                  {0.072f, -0.012f, 0.07f, 0.0f}};
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 4; ++k) m.FactoresCursiva[c][k] = factores[c][k];
    m.NombreSimbolo[0].clear();
    m.GlifoSimbolo[0].clear();
    for (int i = 0; i < 78; ++i) {
        m.NombreSimbolo[i + 1] = kEntidades[i].nombre;
        m.GlifoSimbolo[i + 1] = std::string(1, static_cast<char>(kEntidades[i].codigo));
    }
}

std::string SustituyeEscapes(const std::string& texto) {
    const EstadoMotor& m = Motor();
    static const char* const kEscapes[6] = {"&.", "&,", "&(", "&)", "&FA", "&DT"};
    std::string r;
    r.reserve(texto.size() + 8);
    for (size_t i = 0; i < texto.size();) {
        // Every line of a page passes here: what lies between ampersands is copied whole.
        const size_t amp = texto.find('&', i);
        if (amp == std::string::npos) {
            r.append(texto, i, std::string::npos);
            break;
        }
        r.append(texto, i, amp - i);
        i = amp;
        // "&&" is a literal ampersand: what follows it is no escape.
        if (i + 1 < texto.size() && texto[i + 1] == '&') {
            r += "&&";
            i += 2;
            continue;
        }
        bool hecho = false;
        for (int e = 0; e < 6 && !hecho; ++e) {
            if (i + 1 >= texto.size() || texto[i + 1] != kEscapes[e][1]) continue;
            const size_t n = std::char_traits<char>::length(kEscapes[e]);
            if (texto.compare(i, n, kEscapes[e]) == 0) {
                r += m.TextosEscape[static_cast<size_t>(e)];
                i += n;
                hecho = true;
            }
        }
        if (hecho) continue;
        r += texto[i++];
    }
    return r;
}

double Val(std::string_view texto) {
    // Blanks are skipped wherever they stand, as the platform's Val does.
    std::string t;
    t.reserve(texto.size());
    for (char c : texto)
        if (!EsBlanco(c)) t += c;
    size_t i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
    double v = 0;
    bool cifras = false;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
        v = v * 10 + (t[i++] - '0');
        cifras = true;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        double f = 0.1;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            v += (t[i++] - '0') * f;
            f /= 10;
            cifras = true;
        }
    }
    if (cifras && i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        size_t j = i + 1;
        bool expNeg = false;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) expNeg = t[j++] == '-';
        if (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) {
            int e = 0;
            while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) {
                if (e < 1000) e = e * 10 + (t[j] - '0');
                ++j;
            }
            v *= std::pow(10.0, expNeg ? -e : e);
        }
    }
    if (!std::isfinite(v)) v = 1e308;
    return negativo ? -v : v;
}

Color ColorDeNombre(std::string_view valor) {
    std::string_view t = Recorta(valor);
    const size_t pc = t.find(';');
    if (pc != std::string::npos) {
        const int r = Componente(Val(t));
        t = t.substr(pc + 1);
        const int g = Componente(Val(t));
        const size_t pc2 = t.find(';');
        const int b = pc2 == std::string::npos ? g : Componente(Val(t.substr(pc2 + 1)));
        return platform::Rgb(r, g, b);
    }
    if (!t.empty() && std::isdigit(static_cast<unsigned char>(t[0]))) {
        // A colour number; anything beyond the 24 colour bits is no colour.
        const double v = std::nearbyint(Val(t));
        if (v >= 16777215.0) return 0xFFFFFF;
        return v > 0 ? static_cast<Color>(v) : 0;
    }
    std::string mayus(t);
    for (char& c : mayus) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const auto& c : kColores)
        if (mayus == c.nombre) return platform::Rgb(c.r, c.g, c.b);
    return 0;
}

bool UbicaBloque(std::string_view texto, std::string_view abre, std::string_view cierra, size_t& inicio,
                 size_t& fin) {
    inicio = texto.find(abre);
    if (inicio == std::string_view::npos || abre.empty() || cierra.empty()) return false;
    if (abre[0] == cierra[0]) {
        // Tags start alike ("#"): one walk from candidate to candidate finds whichever
        // comes first, an opener winning where both stand. Every nesting level of a
        // construct cuts its parts this way, so this walk is the engine's inner loop.
        const char primero = abre[0];
        const char* const t = texto.data();
        const size_t n = texto.size();
        auto esta = [t, n](size_t p, std::string_view tag) {
            if (tag.size() > n - p) return false;
            for (size_t k = 1; k < tag.size(); ++k)
                if (t[p + k] != tag[k]) return false;
            return true;
        };
        int profundidad = 1;
        size_t p = inicio + abre.size();
        while (p < n) {
            // Tags often stand a few characters apart: those are looked at in place,
            // and only a longer stretch is left to memchr.
            const size_t cerca = std::min(n, p + 16);
            while (p < cerca && t[p] != primero) ++p;
            if (p == cerca) {
                if (p == n) return false;
                const void* q = std::memchr(t + p, primero, n - p);
                if (q == nullptr) return false;
                p = static_cast<size_t>(static_cast<const char*>(q) - t);
            }
            if (esta(p, abre)) {
                ++profundidad;
                p += abre.size();
            } else if (esta(p, cierra)) {
                p += cierra.size();
                if (--profundidad == 0) {
                    fin = p;
                    return true;
                }
            } else {
                ++p;
            }
        }
        return false;
    }
    // Each search result is kept until the walk has passed it, so the text is read once
    // however many openers come before the closer.
    int profundidad = 1;
    size_t pos = inicio + abre.size();
    size_t c = texto.find(cierra, pos);
    size_t o = texto.find(abre, pos);
    for (;;) {
        if (c == std::string_view::npos) return false;
        if (o == std::string_view::npos || o > c) {
            if (--profundidad == 0) {
                fin = c + cierra.size();
                return true;
            }
            pos = c + cierra.size();
        } else {
            ++profundidad;
            pos = o + abre.size();
        }
        if (c != std::string_view::npos && c < pos) c = texto.find(cierra, pos);
        if (o != std::string_view::npos && o < pos) o = texto.find(abre, pos);
    }
}

std::string ExtraeBloque(std::string_view texto, std::string_view abre, std::string_view cierra) {
    size_t inicio = 0, fin = 0;
    if (UbicaBloque(texto, abre, cierra, inicio, fin)) return std::string(texto.substr(inicio, fin - inicio));
    std::string error;
    error.reserve(abre.size() + kTextoError.size() + cierra.size());
    return error.append(abre).append(kTextoError).append(cierra);
}

namespace {

// A tag "#" + name + "(" or ")" at p, names of two or three characters without "#" or
// brackets: its key (name and length packed) and whether it opens. 0 when none.
std::uint32_t Etiqueta(std::string_view t, size_t p, bool& abre) {
    for (size_t largo = 2; largo <= 3; ++largo) {
        if (p + largo + 1 >= t.size()) return 0;
        const char fin = t[p + largo + 1];
        if (fin != '(' && fin != ')') continue;
        std::uint32_t clave = static_cast<std::uint32_t>(largo) << 24;
        bool valida = true;
        for (size_t k = 1; k <= largo; ++k) {
            const char c = t[p + k];
            if (c == '#' || c == '(' || c == ')') { valida = false; break; }
            clave |= static_cast<std::uint32_t>(static_cast<unsigned char>(c)) << (8 * (k - 1));
        }
        if (!valida) return 0;
        abre = fin == '(';
        return clave;
    }
    return 0;
}

}  // namespace

Cierres::Cierres(std::string_view t) {
    std::unordered_map<std::uint32_t, std::vector<size_t>> abiertos;
    for (size_t p = t.find('#'); p != std::string_view::npos; p = t.find('#', p + 1)) {
        bool abre = false;
        const std::uint32_t clave = Etiqueta(t, p, abre);
        if (clave == 0) continue;
        const size_t largo = (clave >> 24) + 2;
        if (abre) {
            abiertos[clave].push_back(p);
            aperturas_[clave].push_back(p);
        } else if (auto it = abiertos.find(clave); it != abiertos.end() && !it->second.empty()) {
            pares_.emplace_back(it->second.back(), p + largo);
            it->second.pop_back();
        }
    }
    std::sort(pares_.begin(), pares_.end());
}

bool Cierres::Bloque(std::string_view texto, std::string_view abre, std::string_view cierra, size_t desde,
                     size_t& inicio, size_t& fin) const {
    bool abridor = false;
    const std::uint32_t clave = Etiqueta(abre, 0, abridor);
    if (clave != 0 && abridor && abre.size() == (clave >> 24) + 2) {
        if (auto it = aperturas_.find(clave); it != aperturas_.end()) {
            const auto p = std::lower_bound(it->second.begin(), it->second.end(), desde);
            if (p != it->second.end()) {
                inicio = *p;
                fin = Fin(*p);
                if (fin != std::string::npos) return true;
            }
        }
        return false;
    }
    const size_t cola = std::min(desde, texto.size());
    if (!UbicaBloque(texto.substr(cola), abre, cierra, inicio, fin)) return false;
    inicio += cola;
    fin += cola;
    return true;
}

size_t Cierres::Fin(size_t apertura) const {
    auto it = std::lower_bound(pares_.begin(), pares_.end(), std::make_pair(apertura, size_t{0}));
    return it != pares_.end() && it->first == apertura ? it->second : std::string::npos;
}

bool SeparaTresCampos(std::string_view texto, std::string& palabra, double& a, double& b) {
    // Missing fields read as 0; the result tells whether both numbers were there.
    const std::string_view t = Recorta(texto);
    a = 0;
    b = 0;
    const size_t c1 = t.find(',');
    if (c1 == std::string_view::npos) {
        palabra = t;
        return false;
    }
    palabra = t.substr(0, c1);
    const std::string_view resto = t.substr(c1 + 1);
    const size_t c2 = resto.find(',');
    const std::string_view campoA = resto.substr(0, c2);
    a = Val(campoA);
    if (c2 == std::string_view::npos) return false;
    const std::string_view campoB = resto.substr(c2 + 1);
    b = Val(campoB);
    return TieneNumero(campoA) && TieneNumero(campoB);
}

bool TieneNumero(std::string_view texto) {
    size_t i = 0;
    while (i < texto.size() && EsBlanco(texto[i])) ++i;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) ++i;
    while (i < texto.size() && EsBlanco(texto[i])) ++i;
    if (i < texto.size() && texto[i] == '.') ++i;
    return i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i]));
}

}  // namespace engine
