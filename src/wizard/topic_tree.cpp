#include "wizard/topic_tree.h"

#include <algorithm>
#include <utility>

#include "generators/catalogue.h"
#include "wizard/wizard_texts.h"

namespace wizard {

namespace {

// Columns a..b (1-based, inclusive) of a record, blank-padded when it is short.
std::string Columnas(const std::string& r, std::size_t a, std::size_t b) {
    std::string s = a - 1 < r.size() ? r.substr(a - 1, b - a + 1) : std::string();
    s.resize(b - a + 1, ' ');
    return s;
}

unsigned char Minuscula(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 16);
    if (c == 0x9F) return 0xFF;
    return c;
}

void AseguraCatalogo() {
    if (generators::NumBUILT_CODE == 0) generators::CargaBUILT_CODE();
}

std::string Relleno80(std::string s) {
    s.resize(80, ' ');
    return s;
}

}  // namespace

std::string Recortado(const std::string& s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

std::string Mayusculas(const std::string& s) {
    std::string r = s;
    for (char& ch : r) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c = static_cast<unsigned char>(c - 32);
        else if (c == 0x9A || c == 0x9C || c == 0x9E) c = static_cast<unsigned char>(c - 16);
        else if (c == 0xFF) c = 0x9F;
        ch = static_cast<char>(c);
    }
    return r;
}

std::int16_t NumeroColumna(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    long v = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        v = v * 10 + (s[i] - '0');
        if (v > 32767) return 32767;
        ++i;
    }
    return static_cast<std::int16_t>(v);
}

bool MenorSinCaso(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = Minuscula(static_cast<unsigned char>(a[i]));
        unsigned char y = Minuscula(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

std::vector<std::string> ListaAsignaturas() {
    AseguraCatalogo();
    std::vector<std::string> vistas;
    const long n = std::min<long>(generators::NumBUILT_CODE, generators::kMaxBuiltCode);
    for (long i = 1; i <= n; ++i) {
        const std::string& e = generators::BUILT_CODE[i];
        std::size_t dos = e.find(':');
        std::string rec = dos == std::string::npos ? e : e.substr(dos + 1);
        std::string s = Recortado(Columnas(rec, 7, 71));
        if (std::find(vistas.begin(), vistas.end(), s) != vistas.end()) continue;
        if (static_cast<int>(vistas.size()) >= MaxAsignaturasLeidas) continue;
        vistas.push_back(s);
    }
    if (static_cast<int>(vistas.size()) > MaxAsignaturasOfrecidas) vistas.resize(MaxAsignaturasOfrecidas);
    std::stable_sort(vistas.begin(), vistas.end(), MenorSinCaso);
    return vistas;
}

int CodigoTipos(const TiposDocumento& tipos) {
    return 1000 * tipos[4] + 100 * tipos[3] + 10 * tipos[2] + tipos[1];
}

void ConstruyeArbol(document::Documento& d, const std::string& asignatura, const TiposDocumento& tipos) {
    AseguraCatalogo();
    if (d.Arbol.size() < static_cast<std::size_t>(document::MaxItemsArbol + 1))
        d.Arbol.resize(document::MaxItemsArbol + 1);

    // The working list: each matching record followed by its module tag, in text order,
    // so a topic's heading (type code "000") comes before its types.
    std::vector<std::pair<std::string, std::string>> lista;  // record, tag
    const std::string clave = Mayusculas(asignatura);
    const long n = std::min<long>(generators::NumBUILT_CODE, generators::kMaxBuiltCode);
    for (long i = 1; i <= n; ++i) {
        const std::string& e = generators::BUILT_CODE[i];
        std::size_t dos = e.find(':');
        std::string tag = dos == std::string::npos ? std::string() : e.substr(0, dos);
        std::string rec = dos == std::string::npos ? e : e.substr(dos + 1);
        if (Mayusculas(Recortado(Columnas(rec, 7, 71))) == clave) lista.emplace_back(rec, tag);
    }
    std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) {
        return MenorSinCaso(a.first + a.second, b.first + b.second);
    });

    document::TipoItemArbol raiz;
    raiz.Clase = ClaseAsignatura;
    raiz.Nombre = asignatura;
    raiz.Expandido = true;
    raiz.EsCarpeta = true;
    raiz.Nivel = 0;
    d.Arbol[1] = raiz;
    int ultimo = 1;

    for (std::size_t j = 0; j < lista.size() && ultimo < document::MaxItemsArbol; ++j) {
        const std::string& rec = lista[j].first;
        const std::string t = Columnas(rec, 72, 231);
        const std::string desc = Columnas(rec, 239, 398);
        const int clase = NumeroColumna(Columnas(rec, 232, 232));
        if (clase == ClaseTema) {
            const document::TipoItemArbol& previo = d.Arbol[ultimo];
            if (previo.Clase == ClaseTema && previo.Nombre == Recortado(t)) continue;
            document::TipoItemArbol tema;
            tema.Clase = ClaseTema;
            tema.Nombre = Recortado(t.substr(0, 80));
            tema.EsCarpeta = true;
            tema.Nivel = 1;
            d.Arbol[++ultimo] = tema;
        } else if (clase >= ClaseCuestiones && clase <= ClaseTeoria) {
            if (!tipos[clase]) continue;
            document::TipoItemArbol tipo;
            tipo.Clase = static_cast<std::int16_t>(clase);
            tipo.Nombre = Recortado(t.substr(80, 80));
            tipo.Descripcion = Recortado(desc);
            tipo.Nivel = 2;
            tipo.IndiceLista = static_cast<std::int16_t>(std::min<std::size_t>(j, 32767));
            tipo.Rutina = NumeroColumna(Columnas(rec, 233, 235));
            tipo.MaxItems = NumeroColumna(Columnas(rec, 236, 238));
            tipo.Modulo = Relleno80(lista[j].second);
            d.Arbol[++ultimo] = tipo;
        }
    }
    d.NumItemsArbol = static_cast<std::int16_t>(ultimo);
}

std::int32_t SumaCantidades(const document::Documento& d) {
    std::int32_t total = 0;
    const int n = std::min<int>(d.NumItemsArbol, static_cast<int>(d.Arbol.size()) - 1);
    for (int i = 1; i <= n; ++i)
        if (d.Arbol[i].Marcado) total += d.Arbol[i].Cantidad;
    return total;
}

std::string GetDefaultTitle(const document::Documento& d) {
    const int n = std::min<int>(d.NumItemsArbol, static_cast<int>(d.Arbol.size()) - 1);
    auto elegido = [&](int i) {
        const auto& it = d.Arbol[i];
        return it.Marcado && it.Clase >= ClaseCuestiones && it.Clase <= ClaseTeoria;
    };
    const std::string cuestiones = textos::TituloCuestiones(), ejercicios = textos::TituloEjercicios(),
                      problemas = textos::TituloProblemas();
    std::string palabra, nombre;
    for (int i = 1; i <= n; ++i) {
        if (!elegido(i)) continue;
        switch (d.Arbol[i].Clase) {
            case ClaseCuestiones:
                if (palabra.empty()) palabra = cuestiones;
                else if (palabra != cuestiones) palabra = problemas;
                break;
            case ClaseEjercicios:
                if (palabra.empty()) palabra = ejercicios;
                else if (palabra != ejercicios) palabra = problemas;
                break;
            case ClaseProblemas: palabra = problemas; break;
            default: palabra = textos::TituloTeoria(); break;
        }
    }
    for (int i = 1; i <= n; ++i) {
        if (!elegido(i)) continue;
        int tema = 0;
        for (int k = i - 1; k >= 1; --k)
            if (d.Arbol[k].Clase == ClaseTema) { tema = k; break; }
        if (tema == 0) continue;
        if (nombre.empty() || nombre == d.Arbol[tema].Nombre) {
            nombre = d.Arbol[tema].Nombre;
        } else {
            nombre = d.Arbol[1].Nombre;
            break;
        }
    }
    return palabra + textos::TituloUnion() + nombre;
}

std::vector<int> NodosVisibles(const document::Documento& d) {
    std::vector<int> filas;
    const int n = std::min<int>(d.NumItemsArbol, static_cast<int>(d.Arbol.size()) - 1);
    constexpr int Ninguno = 1 << 20;
    int oculto = Ninguno;
    for (int i = 1; i <= n; ++i) {
        const auto& it = d.Arbol[i];
        if (it.Nivel == oculto) oculto = Ninguno;
        if (it.Nivel < oculto) {
            filas.push_back(i);
            if (it.EsCarpeta && !it.Expandido) oculto = it.Nivel;
        }
    }
    return filas;
}

}  // namespace wizard
