// "#CEQ(" draws a chemical equation on one line, species in columns with "+" signs and
// the reaction sign drawn into the gaps, and optional rows of cells under the species
// with a label column on the left and a rule between rows.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "engine/constructs/common.h"
#include "engine/constructs/constructs.h"
#include "engine/constructs/frame.h"
#include "engine/constructs/texto_seguro.h"
#include "engine/engine.h"

namespace engine {

namespace {

constexpr int MaxFilas = 9;
constexpr int MaxColumnas = 9;  // the label column and at most eight species

enum class Signo { Ninguno, Derecha, Izquierda, Equilibrio };

// The species of one side, split at each " + ". Every species but the last is
// trimmed and framed by one space; the last keeps the spaces it was written with.
std::vector<std::string> Especies(std::string_view lado) {
    std::vector<std::string> r;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t q = lado.find(" + ", pos);
        if (q == std::string::npos) {
            r.emplace_back(texto::Subcadena(lado, pos));
            return r;
        }
        r.push_back(" " + std::string(texto::SinEspacios(lado.substr(pos, q - pos))) + " ");
        pos = q + 3;
    }
}

// Spaces written at the start (or the end) of a species: they print nothing, so a sign
// drawn into the gap beside the species may use them as room.
std::size_t Blancos(const std::string& t, bool alFinal) {
    const std::size_t k = alFinal ? t.find_last_not_of(' ') : t.find_first_not_of(' ');
    if (k == std::string::npos) return t.size();
    return alFinal ? t.size() - 1 - k : k;
}

// Stands in for a block that cannot be read as an equation: a red "*ERROR*" in one box.
void DibujaError(std::string_view bloque, Surface& s, long b, double X0, double Y0) {
    EstadoMotor& m = Motor();
    static const std::string error = "&FC=Rojo:*ERROR*&FC=Negro:";
    std::string ajuste;
    if (m.PasoDibujo == 0) {
        const long hijo = m.NuevaCaja();
        m.FijaHijosCaja(b, 1, hijo);
        EscribeLinea(error, s, ajuste);
        Medida c = m.Caja(hijo);
        c.XInicio = m.Caja(b).XInicio;
        c.YInicio = m.Caja(b).YInicio;
        CopiaMedidas(m.Caja(b), c);
        m.Caja(b).TextoCaja = bloque;
        return;
    }
    m.NuevaCaja();
    s.setCurrentX(X0);
    s.setCurrentY(Y0);
    EscribeLinea(error, s, ajuste);
}

}  // namespace

void DibujaEcuacionQuimica(std::string_view bloque, Surface& s) {
    EstadoMotor& m = Motor();
    const InicioConstructo inicio(s);
    const long b = inicio.propia;
    double X0 = inicio.x, Y0 = inicio.y;
    MarcoConstructo marco(s);
    const std::string fuenteEntrada = s.fontName();

    const double h = s.textHeight("Hp");
    const double pluma = std::max(TwipsZoom(1), 0.05 * h);
    const double Z = m.Zoom;

    const char digito = bloque.size() > 5 ? bloque[5] : '0';
    const int n = (digito >= '1' && digito <= '9') ? digito - '0' : 0;
    const std::string_view tras = texto::Subcadena(bloque, 6);

    // The equation stands between the first two apostrophes.
    const std::size_t p1 = tras.find('\'');
    const std::size_t p2 = p1 == std::string::npos ? std::string::npos : tras.find('\'', p1 + 1);
    if (p2 == std::string::npos) {
        DibujaError(bloque, s, b, X0, Y0);
        return;
    }
    const std::string_view ecuacion = texto::SinEspacios(tras.substr(p1 + 1, p2 - p1 - 1));
    std::string resto(tras.substr(0, p1));
    resto.append(tras.substr(p2 + 1));

    // Each search that finds its text overrides the ones before it, so a plain "="
    // anywhere (even inside a code) decides the split, and "==" beats "=".
    Signo signo = Signo::Ninguno;
    std::string_view izq, der;
    auto prueba = [&](const char* t, Signo sg) {
        const std::size_t p = ecuacion.find(t);
        if (p == std::string::npos) return;
        signo = sg;
        izq = ecuacion.substr(0, p);
        der = ecuacion.substr(p + std::strlen(t));
    };
    prueba("&Q", Signo::Equilibrio);
    prueba("&ars", Signo::Derecha);
    prueba("&als", Signo::Izquierda);
    prueba("=", Signo::Derecha);
    prueba("==", Signo::Equilibrio);

    const std::vector<std::string> ei = Especies(izq);
    const std::vector<std::string> ed = Especies(der);
    const int L = 1 + static_cast<int>(ei.size());
    const int C = L + static_cast<int>(ed.size());
    if (C > MaxColumnas) {
        DibujaError(bloque, s, b, X0, Y0);
        return;
    }

    // Rows and columns counted from 1, as the markup numbers them. The tables here are
    // vectors: clang 14 crashes on nested arrays of strings or boxes under the sanitizers.
    std::vector<std::vector<std::string>> celda(MaxFilas + 1, std::vector<std::string>(MaxColumnas + 1));
    celda[1][1] = " ";
    for (int c = 2; c <= L; ++c) celda[1][c] = ei[static_cast<std::size_t>(c - 2)];
    for (int c = L + 1; c <= C; ++c) celda[1][c] = ed[static_cast<std::size_t>(c - L - 1)];
    // Each cell is cut from what is left after the one before lost as many characters
    // as it holds; the constructs of the rest are paired once for all of them.
    const Cierres cierres(resto);
    size_t desde = 0;
    for (int r = 2; r <= n; ++r) {
        for (int c = 1; c <= C; ++c) {
            const std::string rc = std::to_string(r) + std::to_string(c);
            const Pieza bc = CortaPieza(cierres, resto, "#A" + rc + "(", "#A" + rc + ")", desde);
            desde += bc.largo;
            std::string& t = celda[r][c];
            const std::string_view interior = bc.interior;
            t.reserve(interior.size() + 2);
            t.append(" ").append(interior).append(" ");
        }
    }

    // The gap between two columns is 0.67 h. The reaction sign is drawn into the gap
    // before the first right species, together with the spaces written around it. When
    // that room cannot hold the sign with 0.1 h clear on each side, this one gap grows to
    // what the sign needs: an equation written without those spaces, or the fixed-length
    // equilibrium sign in a small font, would otherwise have its sign run into the
    // species. With the spaces written, an arrow and (from about 11 pt in a Times-like
    // font) the equilibrium sign fit the plain gap. Measured in the font on entry, so
    // that both passes find the same width.
    const std::string flecha(1, static_cast<char>(signo == Signo::Izquierda ? 172 : 174));
    double huecoSigno = 0.67 * h;
    if (n >= 1 && signo != Signo::Ninguno) {
        double anchoSigno = 240 * Z;
        if (signo != Signo::Equilibrio) {
            s.setFontName("Symbol");
            anchoSigno = s.textWidth(flecha);
            s.setFontName(fuenteEntrada);
        }
        const double escritos =
            static_cast<double>(Blancos(celda[1][L], true) + Blancos(celda[1][L + 1], false)) * s.textWidth(" ");
        huecoSigno = std::max(huecoSigno, anchoSigno + 2 * 0.1 * h - escritos);
    }
    auto hueco = [&](int c) { return c == L ? huecoSigno : 0.67 * h; };  // gap after column c

    std::vector<std::vector<Medida>> caj(MaxFilas + 1, std::vector<Medida>(MaxColumnas + 1));
    std::array<double, MaxFilas + 1> T{}, B{};
    std::array<double, MaxColumnas + 1> K{};
    auto acumula = [&](int r, int c) {
        const Medida& x = caj[r][c];
        T[r] = std::max(T[r], x.Ascenso + x.Eje);
        B[r] = std::max(B[r], x.Descenso - x.Eje);
        K[c] = std::max(K[c], x.DesplX + x.Ancho);
    };
    std::string ajuste;

    if (m.PasoDibujo == 0) {
        for (int r = 1; r <= n; ++r) {
            for (int c = 1; c <= C; ++c) {
                const long hk = m.NuevaCaja();
                m.FijaHijosCaja(b, (r - 1) * C + c, hk);
                EscribeLinea(celda[r][c], s, ajuste);
                caj[r][c] = m.Caja(hk);
                acumula(r, c);
            }
        }
        double W = 0;
        for (int c = 1; c <= C; ++c) W += K[c] + (c < C ? hueco(c) : 0);
        TipoCaja& caja = m.Caja(b);
        caja.DesplX = 0;
        caja.Ancho = W;
        if (n == 1) {
            caja.Ascenso = caj[1][1].Ascenso;
            caja.Eje = caj[1][1].Eje;
            caja.Descenso = caj[1][1].Descenso;
        } else {
            double alto = 0;
            for (int r = 1; r <= n; ++r) alto += T[r] + B[r];
            caja.Ascenso = 0;
            caja.Eje = (n - 1) * h / 2 + 0.7 * h;
            caja.Descenso = 0.59 * h * (n - 1) + alto;
        }
        caja.TextoCaja = bloque;
        return;
    }

    // Draw pass: the measures come from the boxes the measure pass left.
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= C; ++c) {
            caj[r][c] = m.Caja(m.HijosCaja(b, (r - 1) * C + c));
            acumula(r, c);
        }
    double W = 0;
    for (int c = 1; c <= C; ++c) W += K[c] + (c < C ? hueco(c) : 0);

    // The "+" signs and the reaction sign are centred in the blank room between the
    // printed parts of two neighbouring species: the gap between their columns plus the
    // spaces the species end and start with. A sign placed on the edge of the next column
    // would cover that species' first letter whenever it does not begin with a space.
    auto centroHueco = [&](int c, double xColumna, double xPrevia) {
        const double espacio = s.textWidth(" ");
        const Medida& ant = caj[1][c - 1];
        const Medida& act = caj[1][c];
        const double fin = xPrevia + (K[c - 1] + ant.Ancho) / 2 -
                           static_cast<double>(Blancos(celda[1][c - 1], true)) * espacio;
        const double inicio = xColumna + (K[c] - act.Ancho) / 2 +
                              static_cast<double>(Blancos(celda[1][c], false)) * espacio;
        return (fin + inicio) / 2;
    };

    double y = Y0;
    for (int r = 1; r <= n; ++r) {
        const double a = y + T[r];
        double x = X0, xPrevia = X0;
        for (int c = 1; c <= C; ++c) {
            const Medida& x_c = caj[r][c];
            m.NuevaCaja();
            s.setCurrentY(a - x_c.Eje);
            if (r == 1 && c > 2 && c != L + 1) {
                s.setCurrentX(centroHueco(c, x, xPrevia) - s.textWidth("+") / 2);
                s.print("+");
            }
            if (r == 1 && c == L + 1) {
                const double centro = centroHueco(c, x, xPrevia);
                if (signo == Signo::Derecha || signo == Signo::Izquierda) {
                    s.setFontName("Symbol");
                    s.setCurrentX(centro - s.textWidth(flecha) / 2);
                    s.print(flecha);
                    s.setFontName("Courier New");
                    s.setFontName(fuenteEntrada);
                } else if (signo == Signo::Equilibrio) {
                    // Two shafts of 240 twips at zoom 1, the upper barbed at its right
                    // end, the lower at its left end.
                    const double xs = centro - 120 * Z, ys = s.currentY();
                    s.setDrawWidth(PlumaPixeles(s, pluma));
                    s.line(xs, ys + h / 2.5, xs + 240 * Z, ys + h / 2.5);
                    s.line(xs + 240 * Z, ys + h / 2.5, xs + 180 * Z, ys + h / 2.5 - 50 * Z);
                    s.line(xs, ys + h / 1.7, xs + 240 * Z, ys + h / 1.7);
                    s.line(xs, ys + h / 1.7, xs + 60 * Z, ys + h / 1.7 + 50 * Z);
                    s.setCurrentY(ys);
                    s.setDrawWidth(1);
                }
            }
            // Labels are left-aligned, the other cells centred in their column.
            if (c == 1)
                s.setCurrentX(x + x_c.DesplX);
            else
                s.setCurrentX(x + (K[c] - x_c.Ancho) / 2);
            s.setCurrentY(a - x_c.Eje);
            EscribeLinea(celda[r][c], s, ajuste);
            xPrevia = x;
            x += K[c] + hueco(c);
        }
        s.setDrawWidth(PlumaPixeles(s, pluma));
        if (r != n) s.line(X0, a + 0.59 * h, X0 + W, a + 0.59 * h, m.ColorTrazo);
        s.setDrawWidth(1);
        y = a + 0.59 * h;
    }
}

}  // namespace engine
