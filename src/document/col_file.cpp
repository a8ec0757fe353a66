#include "document/col_file.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <unordered_set>

#include "document/worksheet.h"

namespace document {

namespace {

constexpr size_t kRegistro = 102;
constexpr size_t kEntrada = 48;
constexpr const char* kMarcador = "#BINDIR(00000000#BINDIR)";

std::string_view RecortaBlancos(std::string_view s) {
    size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// A number as the file stores it: leading blanks, an optional sign, the digits up to
// the first other character; no digits give 0. Nothing when it overflows.
std::optional<long long> LeeNumero(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negativo = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        negativo = s[i] == '-';
        ++i;
    }
    long long v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        if (v > (std::numeric_limits<long long>::max() - 9) / 10) return std::nullopt;
        v = v * 10 + (s[i] - '0');
    }
    return negativo ? -v : v;
}

std::optional<std::int32_t> LeeNumero32(std::string_view s) {
    auto v = LeeNumero(s);
    if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

// Digits only, as a 16-bit value.
std::optional<std::int16_t> LeeDigitos(std::string_view s) {
    int v = 0;
    for (char ch : s) {
        if (ch < '0' || ch > '9') return std::nullopt;
        v = v * 10 + (ch - '0');
    }
    return static_cast<std::int16_t>(v);
}

std::string Relleno(std::string_view s, size_t w) {
    std::string r(s.substr(0, std::min(s.size(), w)));
    r.resize(w, ' ');
    return r;
}

std::string TresCifras(size_t i) { return std::to_string(i + 1000).substr(1); }

std::string Mayusculas(std::string s) {
    for (char& ch : s)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return s;
}

}  // namespace

bool NombreImagenValido(std::string_view n) {
    if (n.empty() || n.size() > 32) return false;
    if (n.front() == '.' || n.front() == ' ' || n.back() == ' ') return false;
    if (n.find("..") != std::string_view::npos) return false;
    for (unsigned char ch : n) {
        if (ch < 32 || ch == 127 || ch == '/' || ch == '\\' || ch == ':') return false;
    }
    return true;
}

namespace {

constexpr const char* kNombresEtiquetas[] = {"CABECERA", "PROPARAM", "TITULO", "POSNUMPAG", "COLRESPRO",
                                             "ORDENA",   "PAGINI",   "POSSOL", "PROPRE",    "PROSUF",
                                             "PROINI",   "BINDIR",   "ENU",    "SOL"};

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// A file tag at p, written with k >= 0 extra "#" after its first letter: "#" + first
// letter + k x "#" + rest of the name + "(" or ")". Its length, or 0; k in extra.
size_t EtiquetaEn(std::string_view t, size_t p, size_t& extra) {
    if (p + 2 >= t.size() || t[p] != '#') return 0;
    // Every name begins with a capital letter. Only then is the run of "#" after it
    // looked at: a run is walked once from the "#" and letter before it, never again
    // from each of its own "#", so a text of many "#" is read in one pass.
    if (t[p + 1] < 'A' || t[p + 1] > 'Z') return 0;
    size_t j = p + 2;
    while (j < t.size() && t[j] == '#') ++j;
    extra = j - p - 2;
    const std::string_view resto = t.substr(j);
    auto cierra = [&](size_t n) -> size_t {
        return resto.size() > n && (resto[n] == '(' || resto[n] == ')') ? j + n + 1 - p : 0;
    };
    for (const char* nombre : kNombresEtiquetas) {
        const std::string_view nv(nombre);
        if (t[p + 1] == nv[0] && resto.substr(0, nv.size() - 1) == nv.substr(1))
            if (size_t n = cierra(nv.size() - 1)) return n;
    }
    // "#PRO" and three digits: the tags around a problem's texts.
    if (t[p + 1] == 'P' && resto.size() >= 5 && resto.substr(0, 2) == "RO" && EsDigito(resto[2]) &&
        EsDigito(resto[3]) && EsDigito(resto[4]))
        return cierra(5);
    return 0;
}

// Copies the text with every file tag's run of extra "#" changed by delta (+1 or -1;
// tags without extra "#" are left alone when taking one away).
std::string CambiaEtiquetas(std::string_view t, int delta) {
    std::string r;
    r.reserve(t.size() + 8);
    for (size_t i = 0; i < t.size();) {
        size_t extra = 0;
        const size_t n = t[i] == '#' ? EtiquetaEn(t, i, extra) : 0;
        if (n == 0 || (delta < 0 && extra == 0)) {
            r += t[i++];
            continue;
        }
        r += t.substr(i, 2);
        r.append(static_cast<size_t>(static_cast<long>(extra) + delta), '#');
        r += t.substr(i + 2 + extra, n - 2 - extra);
        i += n;
    }
    return r;
}

}  // namespace

std::string ProtegeEtiquetas(std::string_view t) { return CambiaEtiquetas(t, +1); }

std::string RestauraEtiquetas(std::string_view t) { return CambiaEtiquetas(t, -1); }

bool TieneEtiqueta(std::string_view t) {
    for (size_t p = t.find('#'); p != std::string_view::npos; p = t.find('#', p + 1)) {
        size_t extra = 0;
        if (EtiquetaEn(t, p, extra) != 0 && extra == 0) return true;
    }
    return false;
}

std::string TextoCOL(const TipoColeccion& c, const std::vector<TipoProblema>& problemas) {
    std::string t;
    size_t tam = 400 + problemas.size() * 140;
    for (const auto& p : problemas) tam += p.Enunciado.size() + p.Solucion.size();
    t.reserve(tam);
    t += "#CABECERA(";
    t += "#PROPARAM(";
    long long n = c.ProIni;
    for (const auto& p : problemas) {
        t += Relleno(p.Modulo, 80);
        t += CodigoProblema(p);
        t += Ceros(n, 4);
        t += "\r\n";
        ++n;
    }
    t += "#PROPARAM)";
    t += "#TITULO(" + ProtegeEtiquetas(c.Titulo) + "#TITULO)";
    t += "#POSNUMPAG(" + NumeroS(c.PosNumPag) + "#POSNUMPAG)";
    t += "#COLRESPRO(" + NumeroS(c.ColResPro) + "#COLRESPRO)";
    t += c.Ordena ? "#ORDENA(1#ORDENA)" : "#ORDENA(0#ORDENA)";
    t += "#PAGINI(" + NumeroS(c.PagIni) + "#PAGINI)";
    t += "#POSSOL(" + NumeroS(c.PosSol) + "#POSSOL)";
    t += "#PROPRE(" + ProtegeEtiquetas(c.ProPre) + "#PROPRE)";
    t += "#PROSUF(" + ProtegeEtiquetas(c.ProSuf) + "#PROSUF)";
    t += "#PROINI(" + NumeroS(c.ProIni) + "#PROINI)";
    t += kMarcador;
    t += "#CABECERA)";
    for (size_t i = 1; i <= problemas.size(); ++i) {
        const auto& p = problemas[i - 1];
        const std::string nnn = TresCifras(i);
        t += "#PRO" + nnn + "(";
        t += "#ENU(";
        t += ProtegeEtiquetas(p.Enunciado);
        t += "#ENU)";
        t += "#SOL(";
        t += ProtegeEtiquetas(p.Solucion);
        t += "#SOL)";
        t += "#PRO" + nnn + ")";
    }
    return t;
}

namespace {

// Calls nombre(a, b) for the picture name of each "#IMG(" construct met from `desde` on
// (letter case aside): the characters a .. b - 1, between the first two quotes of the
// construct's inner text. The same span may come twice in a row (constructs inside
// another); spans never overlap otherwise.
template <class F>
void RecorreNombresImagenes(const std::string& texto, size_t desde, F&& nombre) {
    const std::string may = Mayusculas(texto);
    // Each search starts after the one before, so a hit still ahead of the new start is
    // the answer again: many "#IMG(" before one "#IMG)", or inner texts without quotes,
    // are not read once per construct.
    struct Busqueda {
        size_t hallado = 0;
        bool hecho = false;
        size_t Desde(std::string_view s, std::string_view que, size_t desde) {
            if (!hecho || hallado < desde) {
                hallado = s.find(que, desde);
                hecho = true;
            }
            return hallado;
        }
    } cierre, comilla, segunda;
    while (desde < may.size()) {
        size_t p = may.find("#IMG(", desde);
        if (p == std::string::npos) break;
        size_t q = cierre.Desde(may, "#IMG)", p + 5);
        if (q == std::string::npos) break;
        // The name is between the first two quotes of the inner text p + 5 .. q - 1.
        size_t a = comilla.Desde(texto, "'", p + 5);
        if (a < q) {
            size_t b = segunda.Desde(texto, "'", a + 1);
            if (b < q) nombre(a + 1, b);
        }
        desde = p + 9;
    }
}

}  // namespace

std::vector<std::string> NombresImagenes(const std::string& texto) {
    std::vector<std::string> nombres;
    std::unordered_set<std::string> vistos;
    RecorreNombresImagenes(texto, 99, [&](size_t a, size_t b) {
        std::string nombre = texto.substr(a, b - a);
        if (!nombre.empty() && vistos.insert(nombre).second) nombres.push_back(std::move(nombre));
    });
    return nombres;
}

std::string CambiaNombresImagenes(const std::string& texto,
                                  const std::function<std::optional<std::string>(const std::string&)>& nuevo) {
    std::string r;
    size_t copiado = 0;
    RecorreNombresImagenes(texto, 0, [&](size_t a, size_t b) {
        if (a < copiado) return;  // the span just changed, met again
        const std::optional<std::string> n = nuevo(texto.substr(a, b - a));
        if (!n) return;
        r.append(texto, copiado, a - copiado);
        r += *n;
        copiado = b;
    });
    if (copiado == 0) return texto;
    r.append(texto, copiado, std::string::npos);
    return r;
}

bool CabeCOL(std::uintmax_t largoTexto, const std::vector<std::uintmax_t>& tamanos) {
    constexpr std::uintmax_t kMax8 = 99999999;
    // With pictures the positions below bound the file; without, only its text does.
    if (largoTexto > kMaxBytesCOL) return false;
    if (tamanos.empty()) return true;
    const std::uintmax_t dirPos = largoTexto + 1;
    if (dirPos > kMax8 || tamanos.size() > kMax8 / kEntrada) return false;
    std::uintmax_t pos = dirPos + kEntrada * tamanos.size();
    for (const std::uintmax_t tam : tamanos) {
        if (pos > kMax8 || tam > kMax8) return false;
        pos += tam;
    }
    return true;
}

bool ArmaCOL(std::string texto, const std::vector<ImagenCOL>& imagenes, std::string& salida) {
    std::vector<std::uintmax_t> tamanos;
    tamanos.reserve(imagenes.size());
    for (const auto& im : imagenes) tamanos.push_back(im.datos.size());
    if (!CabeCOL(texto.size(), tamanos)) return false;
    if (!imagenes.empty()) {
        const size_t dirPos = texto.size() + 1;
        size_t pos = dirPos + kEntrada * imagenes.size();
        std::string dir;
        size_t total = 0;
        for (const auto& im : imagenes) {
            dir += Relleno(im.nombre, 32) + Relleno(std::to_string(pos), 8) + Relleno(std::to_string(im.datos.size()), 8);
            pos += im.datos.size();
            total += im.datos.size();
        }
        // The header's own placeholder stands right before the header's end; a text
        // field holding the same characters is no place for the position.
        const size_t fin = texto.find("#CABECERA)");
        const size_t largo = std::char_traits<char>::length(kMarcador);
        if (fin == std::string::npos || fin < largo || texto.compare(fin - largo, largo, kMarcador) != 0) return false;
        texto.replace(fin - largo, largo, "#BINDIR(" + Relleno(std::to_string(dirPos), 8) + "#BINDIR)");
        texto.reserve(texto.size() + dir.size() + total);
        texto += dir;
        for (const auto& im : imagenes) texto += im.datos;
    }
    salida = std::move(texto);
    return true;
}

FalloCOL REG_To_Var(std::string_view texto, std::vector<TipoProblema>& problemas) {
    problemas.clear();
    const size_t n = texto.size() / kRegistro;
    if (n == 0 || n * kRegistro != texto.size()) return FalloCOL::RegistrosMalos;
    if (n > static_cast<size_t>(MaxProblemas)) return FalloCOL::ArchivoMalo;
    problemas.resize(n);
    for (size_t i = 0; i < n; ++i) {
        std::string_view r = texto.substr(i * kRegistro, kRegistro);
        TipoProblema& p = problemas[i];
        p.Modulo = std::string(RecortaBlancos(r.substr(0, 80)));
        // No catalogue module holds a tag of the file, and one that did would cut the
        // file apart when written back.
        if (TieneEtiqueta(p.Modulo)) return FalloCOL::ArchivoMalo;
        auto rutina = LeeDigitos(r.substr(80, 3)), semB = LeeDigitos(r.substr(83, 3)),
             semA = LeeDigitos(r.substr(86, 4)), items = LeeDigitos(r.substr(90, 2)),
             total = LeeDigitos(r.substr(92, 2)), indice = LeeDigitos(r.substr(94, 2));
        if (!rutina || !semB || !semA || !items || !total || !indice) return FalloCOL::ArchivoMalo;
        p.Rutina = *rutina;
        p.SemillaB = *semB;
        p.SemillaA = *semA;
        p.ItemsProblema = *items;
        p.TotalTipo = *total;
        p.IndiceTipo = *indice;
    }
    return FalloCOL::Ninguno;
}

FalloCOL LeeCOL(std::string_view f, ContenidoCOL& salida) {
    if (f.size() > kMaxBytesCOL) return FalloCOL::ArchivoMalo;
    const size_t h = f.find("#CABECERA)");
    if (h == std::string_view::npos || h < 10) return FalloCOL::ArchivoMalo;
    std::string_view cabeza = f.substr(10, h - 10);

    // The header, tag by tag in the writer's order.
    struct Campo {
        const char* cierre;
        size_t apertura;
    };
    static const Campo kCampos[] = {{"#PROPARAM)", 10}, {"#TITULO)", 8}, {"#POSNUMPAG)", 11}, {"#COLRESPRO)", 11},
                                    {"#ORDENA)", 8},    {"#PAGINI)", 8}, {"#POSSOL)", 8},     {"#PROPRE)", 8},
                                    {"#PROSUF)", 8},    {"#PROINI)", 8}};
    std::string_view valores[10];
    for (int i = 0; i < 10; ++i) {
        size_t c = cabeza.find(kCampos[i].cierre);
        if (c == std::string_view::npos) return FalloCOL::ArchivoMalo;
        std::string_view antes = cabeza.substr(0, c);
        valores[i] = antes.substr(std::min(antes.size(), kCampos[i].apertura));
        cabeza = cabeza.substr(c + std::string_view(kCampos[i].cierre).size());
    }
    TipoColeccion& col = salida.coleccion;
    col = TipoColeccion{};
    col.Titulo = RestauraEtiquetas(valores[1]);
    col.ProPre = RestauraEtiquetas(valores[7]);
    col.ProSuf = RestauraEtiquetas(valores[8]);
    auto posNum = LeeNumero32(valores[2]), color = LeeNumero32(valores[3]), ordena = LeeNumero32(valores[4]),
         pagIni = LeeNumero32(valores[5]), posSol = LeeNumero32(valores[6]), proIni = LeeNumero32(valores[9]);
    if (!posNum || !color || !ordena || !pagIni || !posSol || !proIni) return FalloCOL::ArchivoMalo;
    col.PosNumPag = *posNum;
    col.ColResPro = *color;
    col.Ordena = *ordena == 1;
    col.PagIni = *pagIni;
    col.PosSol = *posSol;
    col.ProIni = *proIni;

    // Where the picture directory starts (0: no pictures).
    long long d = 0;
    if (size_t c = cabeza.find("#BINDIR)"); c != std::string_view::npos) {
        std::string_view antes = cabeza.substr(0, c);
        std::string sinBlancos;
        for (char ch : antes.substr(std::min<size_t>(antes.size(), 8)))
            if (ch != ' ') sinBlancos += ch;
        auto v = LeeNumero(sinBlancos);
        if (!v) return FalloCOL::ArchivoMalo;
        d = *v;
    } else if (size_t p = f.find("#BINDIR("); p != std::string_view::npos) {
        auto v = LeeNumero(f.substr(p + 8, 8));
        if (!v) return FalloCOL::ArchivoMalo;
        d = *v;
    }

    if (FalloCOL e = REG_To_Var(valores[0], salida.problemas); e != FalloCOL::Ninguno) return e;
    col.NumProblemas = static_cast<std::int32_t>(salida.problemas.size());

    // The texts of each problem.
    std::string_view cuerpo = RecortaBlancos(f.substr(h + 10));
    for (size_t i = 1; i <= salida.problemas.size(); ++i) {
        const std::string cierre = "#PRO" + TresCifras(i) + ")";
        size_t c = cuerpo.find(cierre);
        if (c == std::string_view::npos || c < 8) return FalloCOL::ArchivoMalo;
        std::string_view pieza = cuerpo.substr(8, c - 8);
        cuerpo = cuerpo.substr(c + cierre.size());
        size_t s = pieza.find("#SOL(");
        if (s == std::string_view::npos) return FalloCOL::ArchivoMalo;
        std::string_view solucion = pieza.substr(s + 5);
        if (solucion.size() < 5) return FalloCOL::ArchivoMalo;
        solucion.remove_suffix(5);
        // The statement is what stands before the answer's "#SOL(" and "#ENU)", less the
        // opening "#ENU(". A statement that itself holds "#SOL(" (files of writers that
        // did not guard their texts) is cut there, as those files have always read.
        if (pieza.size() < solucion.size() + 15) return FalloCOL::ArchivoMalo;
        const size_t largoEnu = pieza.size() - solucion.size() - 15;
        salida.problemas[i - 1].Enunciado = largoEnu > 5 ? RestauraEtiquetas(pieza.substr(5, largoEnu - 5)) : std::string();
        salida.problemas[i - 1].Solucion = RestauraEtiquetas(solucion);
    }

    // The pictures: a directory of whole 48-character entries, then their bytes back
    // to back in directory order, all inside the file. Every position and size is held
    // against the file's length before it takes part in a sum: the directory position
    // may have any number of digits, and no value a file holds may overflow.
    salida.imagenes.clear();
    if (d != 0) {
        const long long largo = static_cast<long long>(f.size());
        const long long entrada = static_cast<long long>(kEntrada);
        if (d < 1 || d > largo || largo - (d - 1) < entrada) return FalloCOL::ArchivoMalo;
        auto fv = LeeNumero(f.substr(static_cast<size_t>(d - 1 + 32), 8));
        if (!fv) return FalloCOL::ArchivoMalo;
        const long long primero = *fv;
        if (primero <= d || primero > largo + 1 || (primero - d) % entrada != 0) return FalloCOL::ArchivoMalo;
        std::string_view dir = f.substr(static_cast<size_t>(d - 1), static_cast<size_t>(primero - d));
        std::string_view datos = f.substr(static_cast<size_t>(primero - 1));
        const long long quedan = static_cast<long long>(datos.size());
        const size_t cuantas = dir.size() / kEntrada;
        long long desde = 0;
        for (size_t k = 0; k < cuantas; ++k) {
            std::string_view e = dir.substr(k * kEntrada, kEntrada);
            std::string_view nombre = RecortaBlancos(e.substr(0, 32));
            auto pos = LeeNumero(e.substr(32, 8));
            auto tam = LeeNumero(e.substr(40, 8));
            if (!NombreImagenValido(nombre) || !pos || !tam || *tam < 0 || *pos < 1 || *pos > largo + 1)
                return FalloCOL::ArchivoMalo;
            if (*tam > largo - (*pos - 1) || *tam > quedan - desde) return FalloCOL::ArchivoMalo;
            salida.imagenes.push_back(
                {std::string(nombre), std::string(datos.substr(static_cast<size_t>(desde), static_cast<size_t>(*tam)))});
            desde += *tam;
        }
    }
    return FalloCOL::Ninguno;
}

}  // namespace document
