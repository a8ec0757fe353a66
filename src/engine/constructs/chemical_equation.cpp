// "#CEQ(" draws a chemical equation on one line, species in columns with "+" signs and
// the reaction sign drawn into the gaps, and optional rows of cells under the species
// with a label column on the left and a rule between rows.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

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
std::vector<std::string> Especies(const std::string& lado) {
    std::vector<std::string> r;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t q = lado.find(" + ", pos);
        if (q == std::string::npos) {
            r.push_back(texto::Subcadena(lado, pos));
            return r;
        }
        r.push_back(" " + texto::SinEspacios(lado.substr(pos, q - pos)) + " ");
        pos = q + 3;
    }
}

// Stands in for a block that cannot be read as an equation: a red "*ERROR*" in one box.
void DibujaError(const std::string& bloque, Surface& s, long b, double X0, double Y0) {
    EstadoMotor& m = Motor();
    static const std::string error = "&FC=Rojo:*ERROR*&FC=Negro:";
    std::string ajuste;
    if (m.PasoDibujo == 0) {
        const long hijo = m.NuevaCaja();
        m.FijaHijosCaja(b, 1, hijo);
        EscribeLinea(error, s, ajuste);
        TipoCaja c = m.Caja(hijo);
        c.TextoCaja = bloque;
        c.XInicio = m.Caja(b).XInicio;
        c.YInicio = m.Caja(b).YInicio;
        m.Caja(b) = c;
        return;
    }
    m.NuevaCaja();
    s.setCurrentX(X0);
    s.setCurrentY(Y0);
    EscribeLinea(error, s, ajuste);
}

}  // namespace

void DibujaEcuacionQuimica(std::string& bloque, Surface& s) {
    EstadoMotor& m = Motor();
    const long b = m.NumCaja;
    double X0 = 0, Y0 = 0;
    if (m.PasoDibujo == 1) {
        X0 = s.currentX();
        Y0 = s.currentY();
        m.Caja(b).XInicio = X0;
        m.Caja(b).YInicio = Y0;
    }
    MarcoConstructo marco(s);
    const std::string fuenteEntrada = s.fontName();

    const double h = s.textHeight("Hp");
    const double pluma = std::max(1.0, 0.05 * h);
    const double Z = m.Zoom;

    const char digito = bloque.size() > 5 ? bloque[5] : '0';
    const int n = (digito >= '1' && digito <= '9') ? digito - '0' : 0;
    std::string resto = texto::Subcadena(bloque, 6);

    // The equation stands between the first two apostrophes.
    const std::size_t p1 = resto.find('\'');
    const std::size_t p2 = p1 == std::string::npos ? std::string::npos : resto.find('\'', p1 + 1);
    if (p2 == std::string::npos) {
        DibujaError(bloque, s, b, X0, Y0);
        return;
    }
    const std::string ecuacion = texto::SinEspacios(resto.substr(p1 + 1, p2 - p1 - 1));
    resto = resto.substr(0, p1) + resto.substr(p2 + 1);

    // Each search that finds its text overrides the ones before it, so a plain "="
    // anywhere (even inside a code) decides the split, and "==" beats "=".
    Signo signo = Signo::Ninguno;
    std::string izq, der;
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

    // Rows and columns counted from 1, as the markup numbers them (a vector: clang 14 cannot
    // compile the nested array of strings under the sanitizers).
    std::vector<std::vector<std::string>> celda(MaxFilas + 1, std::vector<std::string>(MaxColumnas + 1));
    celda[1][1] = " ";
    for (int c = 2; c <= L; ++c) celda[1][c] = ei[static_cast<std::size_t>(c - 2)];
    for (int c = L + 1; c <= C; ++c) celda[1][c] = ed[static_cast<std::size_t>(c - L - 1)];
    for (int r = 2; r <= n; ++r) {
        for (int c = 1; c <= C; ++c) {
            const std::string rc = std::to_string(r) + std::to_string(c);
            const std::string bc = ExtraeBloque(resto, "#A" + rc + "(", "#A" + rc + ")");
            resto = texto::Subcadena(resto, bc.size());
            celda[r][c] = " " + texto::SinExtremos(bc, 5, 5) + " ";
        }
    }

    std::array<std::array<TipoCaja, MaxColumnas + 1>, MaxFilas + 1> caj{};
    std::array<double, MaxFilas + 1> T{}, B{};
    std::array<double, MaxColumnas + 1> K{};
    auto acumula = [&](int r, int c) {
        const TipoCaja& x = caj[r][c];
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
        double W = 0.67 * h * (C - 1);
        for (int c = 1; c <= C; ++c) W += K[c];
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
    double W = 0.67 * h * (C - 1);
    for (int c = 1; c <= C; ++c) W += K[c];

    double y = Y0;
    for (int r = 1; r <= n; ++r) {
        const double a = y + T[r];
        double x = X0;
        for (int c = 1; c <= C; ++c) {
            const TipoCaja& x_c = caj[r][c];
            m.NuevaCaja();
            s.setCurrentY(a - x_c.Eje);
            if (r == 1 && c > 2 && c != L + 1) {
                // "+" centred on the left edge of the species' column.
                s.setCurrentX(x + x_c.DesplX - s.textWidth("+") / 2);
                s.print("+");
            }
            if (r == 1 && c == L + 1) {
                s.setCurrentX(x + x_c.DesplX - 2 * s.textWidth("+"));
                if (signo == Signo::Derecha || signo == Signo::Izquierda) {
                    s.setFontName("Symbol");
                    s.print(std::string(1, static_cast<char>(signo == Signo::Derecha ? 174 : 172)));
                    s.setFontName("Courier New");
                    s.setFontName(fuenteEntrada);
                } else if (signo == Signo::Equilibrio) {
                    s.setCurrentX(x + x_c.DesplX - s.textWidth("+") / 2);
                    const double xs = s.currentX(), ys = s.currentY();
                    const double k = s.textWidth("k");
                    s.setDrawWidth(PlumaPixeles(s, pluma));
                    s.line(xs - k, ys + h / 2.5, xs - k + 240 * Z, ys + h / 2.5);
                    s.line(xs - k + 240 * Z, ys + h / 2.5, xs - k + 180 * Z, ys + h / 2.5 - 50 * Z);
                    s.line(xs - k, ys + h / 1.7, xs - k + 240 * Z, ys + h / 1.7);
                    s.line(xs - k, ys + h / 1.7, xs - k + 60 * Z, ys + h / 1.7 + 50 * Z);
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
            x += K[c] + 0.67 * h;
        }
        s.setDrawWidth(PlumaPixeles(s, pluma));
        if (r != n) s.line(X0, a + 0.59 * h, X0 + W, a + 0.59 * h, m.ColorTrazo);
        s.setDrawWidth(1);
        y = a + 0.59 * h;
    }
}

}  // namespace engine
