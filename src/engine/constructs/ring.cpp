// Skeletal rings: a regular polygon of 3 to 9 bonds, inner lines for double and triple
// edges, an inscribed circle for aromatic rings, and a substituent text at any vertex
// joined to it by a single or double bond line.
#include "engine/constructs/common.h"
#include "engine/constructs/constructs.h"
#include "engine/constructs/frame.h"
#include "engine/engine.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr int kMaxLados = 9;

std::string_view SinBlancos(std::string_view t) {
    const auto a = t.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    const auto b = t.find_last_not_of(' ');
    return t.substr(a, b - a + 1);
}

// The substituents of the ring's own vertices. Only markers at the ring's own level
// count: a "#R1(" inside a substituent (a nested ring, a vertical branch) belongs to
// that inner construct and must not be drawn a second time at this ring's vertex 1.
std::array<std::string_view, kMaxLados + 1> Sustituyentes(std::string_view interior, int n) {
    std::array<std::string_view, kMaxLados + 1> sus{};
    std::array<bool, kMaxLados + 1> visto{};
    const Cierres cierres(interior);  // one pass, however many markers stand unclosed
    size_t i = 0;
    while (i < interior.size()) {
        if (interior[i] != '#') { ++i; continue; }
        if (i + 3 < interior.size() && interior[i + 1] == 'R' && interior[i + 2] >= '1' &&
            interior[i + 2] <= '9' && interior[i + 3] == '(') {
            const int k = interior[i + 2] - '0';
            const size_t abre = 4;  // "#Rk(", closed by "#Rk)"
            const size_t fin = cierres.Fin(i);
            const bool cerrado = fin != std::string::npos;
            if (k <= n && !visto[static_cast<size_t>(k)]) {
                visto[static_cast<size_t>(k)] = true;
                // Unclosed, the marker stands for the error markup, whose inside is the red text.
                sus[static_cast<size_t>(k)] =
                    !cerrado ? kTextoError : (fin - i >= 8 ? interior.substr(i + 4, fin - i - 8) : std::string_view());
            }
            i += cerrado ? fin - i : abre;
            continue;
        }
        if (i + 4 < interior.size() && interior[i + 4] == '(') {
            const size_t fin = cierres.Fin(i);
            if (fin != std::string::npos) { i = fin; continue; }
        }
        ++i;
    }
    return sus;
}

}  // namespace

void DibujaAnillo(std::string_view bloque, Surface& s, int atomos, bool circulo, char orientacion) {
    EstadoMotor& m = Motor();
    const InicioConstructo entrada(s);
    const long propia = entrada.propia;
    const bool dibuja = m.PasoDibujo != 0;
    const double X0 = entrada.x, Y0 = entrada.y;
    MarcoConstructo marco(s);

    const int n = std::clamp(atomos, 3, kMaxLados);
    const double pi = m.PI > 0 ? m.PI : 4.0 * std::atan(1.0);
    const double h = s.textHeight("Hp");
    const double R = std::max(1.5 * h, TwipsZoom(15));
    const double mg = std::max(0.05 * h, TwipsZoom(15));
    const double grosor = std::max(0.0323 * h, TwipsZoom(15));
    const double eje = 0.574 * h;
    double inset = 0.18 * h;
    if (n == 3) inset *= 1.6;
    if (n == 4) inset *= 1.3;
    const double umbral = std::sqrt(0.501);

    const double paso = 2.0 * pi / n;
    double inicio = 0;
    switch (orientacion) {
        case 'L':
        case 'H': inicio = paso / 2; break;
        case 'I': inicio = -pi / 2; break;
        case 'D': inicio = pi / 2; break;
        default: break;
    }
    std::array<double, kMaxLados + 2> ang{};
    for (int k = 1; k <= n + 1; ++k) ang[static_cast<size_t>(k)] = (k - 1) * paso + inicio;
    auto grados = [&](int k) {
        double g = ang[static_cast<size_t>(k)] * 180.0 / pi;
        if (g >= 360) g -= 360;
        if (g < 0) g += 360;
        return g;
    };

    // Reach of the bare ring from its centre. The box is drawn as if the ring were
    // symmetric about both axes; the far side is taken as the larger of the two reaches
    // so that odd rings standing on an edge or pointing right stay inside their box.
    double arriba = 0, izquierda = 0, abajo = 0, derecha = 0;
    for (int k = 1; k <= n; ++k) {
        const double a = ang[static_cast<size_t>(k)];
        arriba = std::max(arriba, R * std::cos(a));
        abajo = std::max(abajo, -R * std::cos(a));
        izquierda = std::max(izquierda, -R * std::sin(a));
        derecha = std::max(derecha, R * std::sin(a));
    }
    const double cx = X0 + izquierda;
    const double cy = Y0 + eje;

    // The inner text is parsed, never drawn as a whole.
    std::string_view interior;
    if (bloque.size() >= 10) interior = SinBlancos(bloque.substr(5, bloque.size() - 10));
    auto letraEnlace = [&](int k) { return k <= static_cast<int>(interior.size()) ? interior[static_cast<size_t>(k - 1)] : ' '; };
    std::string_view aristas;
    if (const size_t p = interior.find("&EC="); p != std::string::npos) aristas = interior.substr(p + 4, static_cast<size_t>(n));
    auto letraArista = [&](int k) { return k <= static_cast<int>(aristas.size()) ? aristas[static_cast<size_t>(k - 1)] : 'S'; };
    const auto sus = Sustituyentes(interior, n);

    // Where a substituent text starts (its origin), from the vertex it stands at: above,
    // beside or below the corner, by the side of the ring the vertex lies on.
    auto origen = [&](int k, const Medida& c, double& ox, double& oy) {
        const double a = ang[static_cast<size_t>(k)];
        const double co = std::cos(a), si = std::sin(a);
        const double x = cx + R * si, y = cy - R * co;
        if (co >= 0 && std::abs(co) > umbral) {
            ox = x - 0.3 * h + c.DesplX;
            oy = y - 0.45 * h - c.Descenso;
        } else if (si >= 0 && std::abs(co) <= umbral) {
            ox = x + 0.7 * h + c.DesplX;
            oy = y - 0.55 * h;
        } else if (si < 0 && std::abs(co) <= umbral) {
            ox = x - 0.65 * h - c.Ancho;
            oy = y - 0.55 * h;
        } else {
            ox = x - 0.3 * h + c.DesplX;
            oy = y + 0.5 * h + c.Ascenso;
        }
    };

    std::string resto;
    if (!dibuja) {
        double extraArriba = 0, extraDerecha = 0, extraAbajo = 0, extraIzquierda = 0;
        std::array<Medida, kMaxLados + 1> hijos{};
        for (int k = 1; k <= n; ++k) {
            if (sus[static_cast<size_t>(k)].empty()) continue;
            const long hijo = m.NuevaCaja();
            m.FijaHijosCaja(propia, k, hijo);
            EscribeLinea(sus[static_cast<size_t>(k)], s, resto);
            const Medida c = m.Caja(hijo);
            hijos[static_cast<size_t>(k)] = c;
            const double g = grados(k);
            if (g <= 44 || g >= 316) extraArriba = std::max(extraArriba, c.Ascenso + c.Descenso + 0.3 * R);
            if (g > 44 && g <= 136) extraDerecha = std::max(extraDerecha, c.DesplX + c.Ancho + 0.5 * R);
            if (g > 136 && g <= 224) extraAbajo = std::max(extraAbajo, c.Ascenso + c.Descenso + 0.3 * R);
            if (g > 224 && g <= 316) extraIzquierda = std::max(extraIzquierda, c.DesplX + c.Ancho + 0.5 * R);
        }
        // The room above and below counts only for groups on top and at the bottom, and
        // the room to the sides only for groups beside the ring; a wide group on top, or
        // a tall one beside a corner, would still reach out of the box. The box grows to
        // cover every group where it is drawn, so that nothing else on the page is drawn
        // over it.
        for (int k = 1; k <= n; ++k) {
            if (sus[static_cast<size_t>(k)].empty()) continue;
            const Medida& c = hijos[static_cast<size_t>(k)];
            double ox = 0, oy = 0;
            origen(k, c, ox, oy);
            extraIzquierda = std::max(extraIzquierda, (cx - izquierda) - ox);
            extraDerecha = std::max(extraDerecha, ox + c.Ancho - (cx + std::max(izquierda, derecha) + mg));
            extraArriba = std::max(extraArriba, (cy - arriba - mg) - (oy - c.Ascenso));
            extraAbajo = std::max(extraAbajo, oy + c.Descenso - (cy + std::max(arriba, abajo) + mg));
        }
        TipoCaja& caja = m.Caja(propia);
        caja.DesplX = extraIzquierda;
        caja.Ancho = izquierda + std::max(izquierda, derecha) + mg + extraDerecha;
        caja.Ascenso = arriba - eje + mg + extraArriba;
        caja.Eje = eje;
        caja.Descenso = std::max(arriba, abajo) + eje + mg + extraAbajo;
        caja.TextoCaja = bloque;
        return;
    }

    auto vx = [&](int k, double r) { return cx + r * std::sin(ang[static_cast<size_t>(k)]); };
    auto vy = [&](int k, double r) { return cy - r * std::cos(ang[static_cast<size_t>(k)]); };

    // Substituent texts.
    for (int k = 1; k <= n; ++k) {
        if (sus[static_cast<size_t>(k)].empty()) continue;
        double ox = 0, oy = 0;
        origen(k, m.Caja(m.HijosCaja(propia, k)), ox, oy);
        s.setCurrentX(ox);
        s.setCurrentY(oy);
        m.NuevaCaja();
        EscribeLinea(sus[static_cast<size_t>(k)], s, resto);
    }

    const bool impresora = EsImpresora(s);
    s.setDrawWidth(PlumaPixeles(s, impresora ? mg : grosor));
    for (int k = 1; k <= n; ++k) s.line(vx(k, R), vy(k, R), vx(k + 1, R), vy(k + 1, R));

    if (circulo) {
        s.circle(cx, cy, 0.62 * R, s.foreColor());
    } else {
        for (int k = 1; k <= n; ++k) {
            const char e = letraArista(k);
            if (e != 'D' && e != 'T') continue;
            s.line(vx(k, R - inset), vy(k, R - inset), vx(k + 1, R - inset), vy(k + 1, R - inset));
            if (e == 'T')
                s.line(vx(k, R - 2 * inset), vy(k, R - 2 * inset), vx(k + 1, R - 2 * inset), vy(k + 1, R - 2 * inset));
        }
    }

    s.setDrawWidth(PlumaPixeles(s, impresora ? 0.8 * mg : grosor));
    auto raya = [&](double x, double y, double dx, double dy) { s.line(x, y, x + dx, y + dy); };
    for (int k = 1; k <= n; ++k) {
        if (sus[static_cast<size_t>(k)].empty()) continue;
        const char b = letraEnlace(k);
        if (b != 'S' && b != 'D') continue;
        const bool doble = b == 'D';
        const Medida c = m.Caja(m.HijosCaja(propia, k));
        const double A = c.Ascenso, E = c.Eje, D = c.Descenso;
        const double x = vx(k, R), y = vy(k, R);
        const double g = grados(k);
        const double q = 0.075 * h;
        // Within 44 degrees of the vertical the bond runs straight up or down, else
        // sideways; in the diagonal rows one line of a double bond starts inside the ring.
        if (g <= 1 || g >= 359) {
            const double dy = -0.15 * h - D + E;
            if (doble) { raya(x - q, y, 0, dy); raya(x + q, y, 0, dy); } else raya(x, y, 0, dy);
        }
        if (g > 1 && g <= 44) {
            const double dy = -mg - D + E;
            if (doble) { raya(x - q, y, 0, dy); raya(x + q, y + 0.13 * h, 0, -0.13 * h + dy); } else raya(x, y, 0, dy);
        }
        if (g > 44 && g <= 136) {
            if (doble) { raya(x, y - q, 0.6 * h, 0); raya(x, y + q, 0.6 * h, 0); } else raya(x, y, 0.6 * h, 0);
        }
        if (g > 136 && g <= 179) {
            if (doble) { raya(x - q, y, 0, 0.6 * h + mg + A); raya(x + q, y - 0.13 * h, 0, 0.58 * h + mg + A); }
            else raya(x, y, 0, 0.6 * h + mg + A);
        }
        if (g > 179 && g <= 181) {
            if (doble) { raya(x - q, y, 0, 0.58 * h + A); raya(x + q, y, 0, 0.58 * h + A); }
            else raya(x, y, 0, 0.54 * h + A);
        }
        if (g > 181 && g <= 224) {
            if (doble) { raya(x - q, y - 0.13 * h, 0, 0.58 * h + mg + A); raya(x + q, y, 0, 0.45 * h + mg + A); }
            else raya(x, y, 0, 0.45 * h + mg + A);
        }
        if (g > 224 && g <= 316) {
            if (doble) { raya(x, y + q, -0.6 * h, 0); raya(x, y - q, -0.6 * h, 0); } else raya(x, y, -0.6 * h, 0);
        }
        if (g > 316 && g <= 359) {
            const double dy = -mg - D + E;
            if (doble) { raya(x - q, y + 0.13 * h, 0, dy - 0.13 * h); raya(x + q, y, 0, dy); } else raya(x, y, 0, dy);
        }
    }

    s.setDrawWidth(1);
    s.setForeColor(0);
}

}  // namespace engine
