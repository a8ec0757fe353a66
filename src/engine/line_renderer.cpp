// The line renderer: measures or draws one markup text element by element, handing
// every construct to its renderer. Both passes must hand out boxes in the same order.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/constructs/constructs.h"
#include "engine/constructs/frame.h"
#include "engine/engine.h"

namespace engine {

namespace {

constexpr char kEnDash = '\x96';
constexpr double kMmATwips = 1440.0 / 25.4;

enum class Constructo {
    Ninguno, Raiz, Geometria, Integral, Imagen, Rama, Anillo, Delimitadores, Potencia,
    Cociente, SuperSub, FlechaTexto, TextoApilado, Filas, Ecuacion
};

struct Apertura {
    const char* texto;
    Constructo tipo;
};

// Openers in the order they are tested (the rings "#Ano(" are tested in their place).
constexpr Apertura kAntesDeAnillos[] = {
    {"#RAD(", Constructo::Raiz},      {"#SQR(", Constructo::Raiz},      {"#CUR(", Constructo::Raiz},
    {"#TDX(", Constructo::Geometria}, {"#TDU(", Constructo::Geometria}, {"#TDD(", Constructo::Geometria},
    {"#REC(", Constructo::Geometria}, {"#VEC(", Constructo::Geometria}, {"#VED(", Constructo::Geometria},
    {"#SEG(", Constructo::Geometria}, {"#UDL(", Constructo::Geometria}, {"#SED(", Constructo::Geometria},
    {"#AND(", Constructo::Geometria}, {"#ARC(", Constructo::Geometria}, {"#DOL(", Constructo::Geometria},
    {"#INT(", Constructo::Integral},  {"#IMG(", Constructo::Imagen},    {"#UDB(", Constructo::Rama},
};
constexpr Apertura kDespuesDeAnillos[] = {
    {"#NES(", Constructo::Delimitadores}, {"#POT(", Constructo::Potencia}, {"#EXP(", Constructo::Potencia},
    {"#COC(", Constructo::Cociente},      {"#DDL(", Constructo::Cociente}, {"#SPB(", Constructo::SuperSub},
    {"#ATX(", Constructo::FlechaTexto},   {"#TST(", Constructo::TextoApilado}, {"#RWS(", Constructo::Filas},
    {"#CEQ(", Constructo::Ecuacion},
};

bool EsAnillo(const char* p) {
    if (p[0] != '#' || p[4] != '(') return false;
    if (p[1] == 'B' && p[2] == 'C' && (p[3] == 'V' || p[3] == 'H')) return true;
    return p[1] == 'A' && p[2] >= '3' && p[2] <= '9' && std::strchr("VLID", p[3]) != nullptr && p[3] != '\0';
}

Constructo ReconoceApertura(std::string_view t, size_t i) {
    if (i + 5 > t.size()) return Constructo::Ninguno;
    const char* p = t.data() + i;
    for (const auto& a : kAntesDeAnillos)
        if (std::memcmp(p, a.texto, 5) == 0) return a.tipo;
    if (EsAnillo(p)) return Constructo::Anillo;
    for (const auto& a : kDespuesDeAnillos)
        if (std::memcmp(p, a.texto, 5) == 0) return a.tipo;
    return Constructo::Ninguno;
}

// Constructs drawn with their axis on the text's axis rather than at the pen.
bool AlineaEje(Constructo c) {
    return c == Constructo::Cociente || c == Constructo::SuperSub || c == Constructo::FlechaTexto ||
           c == Constructo::Filas || c == Constructo::Ecuacion;
}

struct Parte {
    double DesplX = 0, Ancho = 0, Ascenso = 0, Eje = 0, Descenso = 0;
};

bool Empieza(std::string_view t, size_t i, const char* s) {
    // Asked at nearly every character: most answers are known from the first one.
    if (s[0] != '\0' && (i >= t.size() || t[i] != s[0])) return false;
    const size_t n = std::strlen(s);
    return t.size() >= i + n && t.compare(i, n, s) == 0;
}

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// Asked for every plain character. A NUL byte counts too, as it always has.
bool SiempreRecto(char c) {
    switch (c) {
        case '.': case ',': case ':': case ';': case '(': case ')': case '[': case ']':
        case '|': case '{': case '}': case '\0':
            return true;
        default: return EsDigito(c);
    }
}

// Counts the nesting of EscribeLinea calls for as long as one call runs.
struct Anidamiento {
    explicit Anidamiento(EstadoMotor& m) : m_(m) { ++m_.Profundidad; }
    ~Anidamiento() { --m_.Profundidad; }
    EstadoMotor& m_;
};

void LlamaRenderizador(Constructo tipo, std::string_view bloque, Surface& s, std::string& ajuste) {
    switch (tipo) {
        case Constructo::Raiz: DibujaRaiz(bloque, s); break;
        case Constructo::Geometria: DibujaGeometria(bloque, s); break;
        case Constructo::Integral: DibujaIntegral(bloque, s); break;
        case Constructo::Imagen: DibujaImagen(bloque, s); break;
        case Constructo::Rama: DibujaRamaVertical(bloque, s); break;
        case Constructo::Anillo: {
            const char n = bloque.size() > 2 ? bloque[2] : '6';
            const int atomos = EsDigito(n) ? n - '0' : 6;
            const bool circulo = bloque.size() > 1 && bloque[1] == 'B';
            const char orientacion = bloque.size() > 3 ? bloque[3] : 'V';
            DibujaAnillo(bloque, s, atomos, circulo, orientacion);
            break;
        }
        case Constructo::Delimitadores: DibujaDelimitadores(bloque, s, ajuste); break;
        case Constructo::Potencia: DibujaPotencia(bloque, s); break;
        case Constructo::Cociente: DibujaCociente(bloque, s); break;
        case Constructo::SuperSub: DibujaSuperSub(bloque, s); break;
        case Constructo::FlechaTexto: DibujaFlechaTexto(bloque, s); break;
        case Constructo::TextoApilado: DibujaTextoApilado(bloque, s); break;
        case Constructo::Filas: DibujaFilas(bloque, s); break;
        case Constructo::Ecuacion: DibujaEcuacionQuimica(bloque, s); break;
        case Constructo::Ninguno: break;
    }
}

std::string MarcadoError(std::string_view abre, std::string_view cierra) {
    return std::string(abre).append(kTextoError).append(cierra);
}

// A construct that cannot be drawn: the red "*ERROR*" of its error markup as the one
// inner text of its box.
void DibujaError(std::string_view bloque, Surface& s) {
    EstadoMotor& m = Motor();
    const long propia = m.NumCaja;
    const double x0 = s.currentX(), y0 = s.currentY();
    if (m.PasoDibujo == 1) {
        m.Caja(propia).XInicio = x0;
        m.Caja(propia).YInicio = y0;
    }
    const long hijo = m.NuevaCaja();
    std::string ajuste;
    EscribeLinea(bloque.substr(5, bloque.size() - 10), s, ajuste);
    if (m.PasoDibujo == 0) {
        Medida c = m.Caja(hijo);
        c.XInicio = m.Caja(propia).XInicio;
        c.YInicio = m.Caja(propia).YInicio;
        CopiaMedidas(m.Caja(propia), c);
        m.Caja(propia).TextoCaja = bloque;
    }
}

// Finds the entity slot (1..78) whose name starts the text at i; 0 when none.
int ReconoceEntidad(const EstadoMotor& m, std::string_view t, size_t i) {
    for (int k = 1; k <= 78; ++k) {
        const std::string& n = m.NombreSimbolo[static_cast<size_t>(k)];
        // The second character tells most names apart before a whole comparison.
        if (n.empty() || n.size() > t.size() - i || t[i] != n[0] || (n.size() > 1 && t[i + 1] != n[1])) continue;
        if (t.compare(i, n.size(), n) == 0) return k;
    }
    return 0;
}

// Whether a text is a part of another (a view into it).
bool EsParteDe(std::string_view parte, std::string_view todo) {
    const std::less<const char*> antes;
    return !todo.empty() && !antes(parte.data(), todo.data()) &&
           !antes(todo.data() + todo.size(), parte.data() + parte.size());
}

}  // namespace

void EscribeLinea(std::string_view texto, Surface& s, std::string& ajuste) {
    EstadoMotor& m = Motor();
    Anidamiento anidamiento(m);
    const bool nivelExterior = m.Profundidad == 1;
    const bool dibujo = m.PasoDibujo == 1;
    ajuste.clear();

    const long k0 = m.NumCaja;
    double Xtext = 0, Ytext = 0;
    if (dibujo) {
        Xtext = s.currentX();
        Ytext = s.currentY();
        m.Caja(k0).XInicio = Xtext;
        m.Caja(k0).YInicio = Ytext;
        // An inner text finds its box measured from the same text (a line piece may
        // draw only the part of its line that fitted).
        if (!nivelExterior && m.Caja(k0).TextoCaja != texto) ++m.CajasDesacordes;
    }
    std::string fuenteEnVigor = s.fontName();
    double tamanoRestaurar = s.fontSize();
    double h = s.textHeight("Hp");
    double a = 0.574 * h;
    const double ascensoEntrada = s.fontAscent();
    double ascensoActual = ascensoEntrada;
    // Size classes by the height at zoom 1, so that signs shift alike at every zoom.
    const double hClase = m.Zoom > 0 ? h / m.Zoom : h;
    const int clase = hClase < 120 ? 1 : (hClase < 300 ? 2 : 3);
    const double g = 0.04 * h;

    std::vector<Parte> partes{Parte{0, 0, 0, a, h}};
    int cuenta = 0;
    int primeraContada = 0;
    double anchoTexto = 0;
    size_t posCorte = 0;
    const double anchoUtil = m.AnchoPagina - m.MargenIzq - m.MargenDer;

    auto anchoTotal = [&]() {
        double w = anchoTexto;
        for (size_t p = static_cast<size_t>(primeraContada); p < partes.size(); ++p)
            w += partes[p].DesplX + partes[p].Ancho;
        return w;
    };
    // After &FS or &FN: the text goes on on the baseline it started on.
    auto nuevaFuente = [&]() {
        tamanoRestaurar = s.fontSize();
        ascensoActual = s.fontAscent();
        h = s.textHeight("Hp");
        a = 0.574 * h;
        if (dibujo) s.setCurrentY(Ytext + ascensoEntrada - ascensoActual);
    };
    auto imprime = [&](const std::string& t) {
        if (dibujo) s.print(t);
        else anchoTexto += s.textWidth(t);
    };

    // Where each construct ends: the page driver's pairs for the line when the text is a
    // part of it (a piece of the line or an inner text cut from it, at any depth), else
    // this text's own, found once on the first opener.
    std::optional<Cierres> cierresPropios;
    const bool cierresDeLinea = m.CierresLinea != nullptr && EsParteDe(texto, m.TextoCierres);
    const size_t base = cierresDeLinea ? static_cast<size_t>(texto.data() - m.TextoCierres.data()) : 0;
    if (nivelExterior && !dibujo) m.ConstructoSinSitio = std::string::npos;
    auto FinDe = [&](size_t i) -> size_t {
        if (cierresDeLinea) {
            // A construct's end depends only on the text after its opener: the line's pair
            // holds for the part when it ends inside it, and none is there otherwise.
            const size_t f = m.CierresLinea->Fin(base + i);
            if (f == std::string::npos || f - base > texto.size()) return std::string::npos;
            return f - base;
        }
        if (!cierresPropios) cierresPropios.emplace(texto);
        return cierresPropios->Fin(i);
    };

    const size_t n = texto.size();
    size_t i = 0;
    while (i < n) {
        const double x = dibujo ? s.currentX() : 0;
        const double y = dibujo ? s.currentY() : 0;
        const char c = texto[i];
        size_t largo = 1;
        bool romper = false;     // a break chance ends with this element
        bool detener = false;    // the walk ends here

        if (c == '#') {
            const Constructo tipo = ReconoceApertura(texto, i);
            if (Empieza(texto, i, "#MARK")) {
                largo = std::min<size_t>(9, n - i);
                // Only the mark that starts a line the driver counted gives the mark's top.
                if (dibujo && nivelExterior && i == 0 && m.MarcaPendiente) {
                    m.MarcaPendiente = false;
                    const long k = m.NumMarcas - 1;
                    const double T = Ytext - m.Caja(k0).Ascenso;
                    if (k >= 0 && k < MaxMarcas) m.MarcaIniY[static_cast<size_t>(k)] = T;
                    if (k >= 1 && k - 1 < MaxMarcas) m.MarcaFinY[static_cast<size_t>(k - 1)] = T - h / 8;
                }
            } else if (tipo != Constructo::Ninguno) {
                const std::string_view abre = texto.substr(i, 5);
                const std::string cierra = std::string(abre.substr(0, 4)) + ")";
                const size_t fin = FinDe(i);
                // An opener without its closer draws the error markup and the walk goes on
                // after as many characters as that markup has.
                std::string marcado;
                if (fin == std::string::npos) marcado = MarcadoError(abre, cierra);
                const std::string_view bloque = fin != std::string::npos ? texto.substr(i, fin - i)
                                                                         : std::string_view(marcado);
                largo = bloque.size();
                // Constructs nested deeper than the engine goes, and one that has the box
                // table to itself and still overflows it, draw the error markup too.
                bool enError = fin == std::string::npos || m.Profundidad >= MaxProfundidad ||
                               (nivelExterior && i == m.ConstructoSinSitio);
                const bool algoAntes = cuenta > 0 || anchoTexto > 0;
                const long antes = m.NumCaja;
                long k = m.NuevaCaja();
                if (dibujo) {
                    const double X0 = x, Y0 = y;
                    s.setCurrentX(s.currentX() + m.Caja(k).DesplX);
                    if (AlineaEje(tipo) && !enError) s.setCurrentY(Ytext + a - m.Caja(k).Eje);
                    std::string propio;
                    if (m.Caja(k).TextoCaja != (enError ? MarcadoError(abre, cierra) : bloque)) ++m.CajasDesacordes;
                    if (enError) DibujaError(MarcadoError(abre, cierra), s);
                    else LlamaRenderizador(tipo, bloque, s, propio);
                    s.setCurrentX(X0 + m.Caja(k).DesplX + m.Caja(k).Ancho);
                    s.setCurrentY(Y0);
                    ++cuenta;
                } else {
                    std::string propio;  // inner texts are never cut, so their fit stays unused
                    if (enError) DibujaError(MarcadoError(abre, cierra), s);
                    else LlamaRenderizador(tipo, bloque, s, propio);
                    if (nivelExterior && m.NumCaja > MaxCajas) {
                        // No room left in the box table: the line breaks before the
                        // construct, which starts the next piece; alone on a piece it is
                        // drawn as the error markup in both passes.
                        m.NumCaja = antes;
                        s.setFontName(fuenteEnVigor);
                        s.setFontSize(tamanoRestaurar);
                        if (algoAntes) {
                            ajuste = texto.substr(0, i);
                            break;
                        }
                        m.ConstructoSinSitio = i;
                        k = m.NuevaCaja();
                        DibujaError(MarcadoError(abre, cierra), s);
                    }
                    const TipoCaja& cj = m.Caja(k);
                    partes.push_back(Parte{cj.DesplX, cj.Ancho, cj.Ascenso, cj.Eje, cj.Descenso});
                    ++cuenta;
                }
                s.setFontName(fuenteEnVigor);
                s.setFontSize(tamanoRestaurar);
            } else if (Empieza(texto, i, "##")) {
                imprime("#");
                largo = 2;
            } else {
                largo = 1;  // a lone "#" is dropped
            }
        } else if (c == '&') {
            const std::string_view codigo = Medio(texto, i, 3);
            static const char* const kEstilos[8] = {"&+I", "&-I", "&+B", "&-B", "&+U", "&-U", "&+S", "&-S"};
            static const char* const kValores[7] = {"&FS", "&FN", "&FC", "&BC", "&LC", "&FF", "&SP"};
            int estilo = -1, valor = -1;
            // Compared in place (every code is three characters long): this runs at every "&".
            auto es = [&codigo](const char* k) {
                return codigo.size() == 3 && codigo[0] == k[0] && codigo[1] == k[1] && codigo[2] == k[2];
            };
            for (int k = 0; k < 8; ++k)
                if (es(kEstilos[k])) estilo = k;
            for (int k = 0; k < 7; ++k)
                if (es(kValores[k])) valor = k;
            int entidad = 0;
            if (estilo >= 0) {
                largo = 3;
                const bool on = codigo[1] == '+';
                switch (codigo[2]) {
                    case 'I': s.setFontItalic(on); break;
                    case 'B': s.setFontBold(on); break;
                    case 'U': s.setFontUnderline(on); break;
                    default: s.setFontStrikethru(on); break;
                }
            } else if (valor >= 0) {
                const size_t dosPuntos = texto.find(':', i);
                if (dosPuntos == std::string::npos) break;  // the rest of the text is dropped
                largo = dosPuntos - i + 1;
                const std::string_view v =
                    dosPuntos > i + 4 ? texto.substr(i + 4, dosPuntos - i - 4) : std::string_view();
                switch (valor) {
                    case 0: {  // &FS
                        const double puntos = std::clamp(Val(v), 1.0, 400.0);
                        s.setFontSize(puntos * m.Zoom);
                        nuevaFuente();
                        break;
                    }
                    case 1:  // &FN
                        fuenteEnVigor = v;
                        s.setFontName(fuenteEnVigor);
                        nuevaFuente();
                        break;
                    case 2:
                        if (dibujo) s.setForeColor(ColorDeNombre(v));
                        break;
                    case 3:
                        if (dibujo) m.ColorFondo = ColorDeNombre(v);
                        break;
                    case 4: m.ColorTrazo = ColorDeNombre(v); break;
                    case 5:
                        if (dibujo) {
                            std::string palabra;
                            double ancho = 0, alto = 0;
                            // A rectangle whose sizes are missing draws nothing: only a
                            // size written as 0 stands for the whole surface.
                            if (SeparaTresCampos(v, palabra, ancho, alto) && palabra == "REC") {
                                double x0 = x, y0 = y;
                                double w = ancho * kMmATwips * m.Zoom, hh = alto * kMmATwips * m.Zoom;
                                if (ancho == 0) { w = s.width(); x0 = 0; }
                                if (alto == 0) { hh = s.height(); y0 = 0; }
                                s.box(x0, y0, x0 + w, y0 + hh, m.ColorFondo, true);
                                s.setCurrentX(x);
                                s.setCurrentY(y);
                            }
                        }
                        break;
                    case 6: {  // &SP tab stop
                        const double pos = ValAcotado(v) / 100.0 * anchoUtil;
                        if (dibujo) s.setCurrentX(Xtext + pos);
                        else anchoTexto = pos;
                        primeraContada = cuenta + 1;
                        break;
                    }
                }
            } else if ((entidad = ReconoceEntidad(m, texto, i)) != 0) {
                largo = m.NombreSimbolo[static_cast<size_t>(entidad)].size();
                s.setFontName(entidad <= 74 ? "Symbol" : "MT Extra");
                const std::string& glifo = m.GlifoSimbolo[static_cast<size_t>(entidad)];
                if (dibujo) {
                    const double ascensoSimbolo = s.fontAscent();
                    s.setCurrentY(y + ascensoActual - ascensoSimbolo);
                    s.print(glifo);
                    s.setCurrentY(y);
                } else {
                    anchoTexto += s.textWidth(glifo);
                }
                s.setFontName(fuenteEnVigor);
            } else if (Empieza(texto, i, "& ")) {
                largo = 2;
                imprime(" ");
            } else if (Empieza(texto, i, "&Q") || Empieza(texto, i, "&=") || Empieza(texto, i, "&#")) {
                largo = 2;
                const char tipo = texto[i + 1];
                const std::string hueco = tipo == 'Q' ? "    " : "   ";
                if (dibujo) {
                    const double Z = m.Zoom;
                    s.setDrawWidth(PlumaPixeles(s, 0.05 * h));
                    if (tipo == '=') {
                        s.line(x + 20 * Z, y + 0.351 * h, x + 150 * Z, y + 0.351 * h);
                        s.line(x + 20 * Z, y + 0.588 * h, x + 150 * Z, y + 0.588 * h);
                    } else if (tipo == '#') {
                        for (double f : {0.3, 0.48, 0.66}) s.line(x + 20 * Z, y + f * h, x + 150 * Z, y + f * h);
                    } else {
                        const double ys = y + h / 2.5, yi = y + h / 1.7;
                        s.line(x, ys, x + 240 * Z, ys);
                        s.line(x + 240 * Z, ys, x + 180 * Z, ys - 50 * Z);
                        s.line(x, yi, x + 240 * Z, yi);
                        s.line(x, yi, x + 60 * Z, yi + 50 * Z);
                    }
                    s.setCurrentX(x + s.textWidth(hueco));
                    s.setCurrentY(y);
                } else {
                    anchoTexto += s.textWidth(hueco);
                }
            } else if (Empieza(texto, i, "&_")) {
                largo = 2;
                if (dibujo) {
                    if (i + 2 == n) s.print("-");
                } else {
                    anchoTexto += s.textWidth("-");
                }
                romper = true;
            } else if (Empieza(texto, i, "&&")) {
                largo = 2;
                imprime("&");
            } else if (Empieza(texto, i, "&E")) {
                size_t j = i + 2;
                std::string exponente;
                if (j < n && (texto[j] == '+' || texto[j] == '-')) {
                    if (texto[j] == '-') exponente += kEnDash;
                    ++j;
                }
                while (j < n && EsDigito(texto[j])) exponente += texto[j++];
                largo = j - i;
                const bool cursiva = s.fontItalic();
                s.setFontItalic(false);
                imprime(m.TextoPorDiez);
                s.setFontSize(tamanoRestaurar * 8 / 12);
                imprime(exponente);
                s.setFontSize(tamanoRestaurar);
                s.setFontItalic(cursiva);
            } else {
                largo = 1;  // a lone "&" is dropped
            }
        } else if (c == '_' || c == '^') {
            if (i + 1 < n && texto[i + 1] == c) {
                largo = 2;
                imprime(std::string(1, c));
            } else if (i + 1 < n) {
                largo = 2;
                const char letra = texto[i + 1];
                s.setFontSize(tamanoRestaurar * 8 / 12);
                if (dibujo) {
                    if (c == '_') s.setCurrentY(y + s.textHeight("9") / 1.4);
                    const bool cursiva = s.fontItalic();
                    if (EsDigito(letra)) s.setFontItalic(false);
                    s.print(std::string(1, letra));
                    s.setFontItalic(cursiva);
                    s.setCurrentY(y);
                } else {
                    anchoTexto += s.textWidth(std::string(1, letra));
                }
                s.setFontSize(tamanoRestaurar);
                if (c == '_') partes[0].Descenso = std::max(partes[0].Descenso, 1.1 * h);
            } else {
                largo = 1;  // a script mark with nothing after it
            }
        } else {
            // Plain character.
            const char letra = c == '-' ? kEnDash : c;
            const bool cursiva = s.fontItalic();
            double desplazamiento = 0, hueco = 0;
            int signo = -1;
            if (letra == '+') signo = 0;
            else if (letra == kEnDash) signo = 1;
            else if (letra == '=') signo = 2;
            if (signo >= 0) {
                desplazamiento = m.FactoresCursiva[clase - 1][signo] * h;
                hueco = g;
                s.setFontItalic(false);
            } else if (SiempreRecto(letra)) {
                s.setFontItalic(false);
            }
            // The smallest gap is one twip at 100 %; it scales with the zoom so that a
            // page breaks into the same lines at every zoom.
            if (hueco < m.Zoom) hueco = m.Zoom;
            const std::string t(1, letra);
            if (dibujo) {
                s.setCurrentY(y + desplazamiento);
                s.setCurrentX(s.currentX() + hueco);
                s.print(t);
                s.setCurrentX(s.currentX() + hueco);
                s.setCurrentY(y);
            } else {
                anchoTexto += s.textWidth(t) + 2 * hueco;
            }
            s.setFontItalic(cursiva);
            romper = letra == ' ';
        }

        // Wrap test, measure pass only. Inner texts of constructs are never cut: their
        // boxes must come out the same in the draw pass.
        if (!dibujo && nivelExterior) {
            const double W = anchoTotal();
            if (W + m.SangriaIzq + m.MargenIzq + m.MargenDer > m.AnchoPagina + 1e-6 * m.Zoom) {
                ajuste = posCorte != 0 ? texto.substr(0, posCorte) : texto.substr(0, std::min(n, i + largo));
                detener = true;
            } else if (romper) {
                posCorte = i + largo;
            }
        }
        if (detener) break;
        i += largo;
    }

    if (!dibujo) {
        double R = 0, D = 0;
        for (size_t p = 0; p < partes.size(); ++p) {
            R = std::max(R, partes[p].Ascenso + partes[p].Eje);
            D = std::max(D, partes[p].Descenso - partes[p].Eje);
        }
        TipoCaja& caja = m.Caja(k0);
        caja.DesplX = 0;
        caja.Ancho = anchoTotal();
        caja.Ascenso = R - a;
        caja.Eje = a;
        caja.Descenso = D + a;
        caja.TextoCaja = texto;
    }
}

}  // namespace engine
