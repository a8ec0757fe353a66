#include "document/clipboard_text.h"

#include <algorithm>
#include <cstdint>

#include "document/col_file.h"
#include "document/worksheet.h"

namespace document {

namespace {

bool LeeDigitos(const std::string& s, std::int16_t& v) {
    if (s.empty()) return false;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    v = static_cast<std::int16_t>(n);
    return true;
}

}  // namespace

std::string TextoPortapapeles(const TipoProblema& p) {
    std::string modulo = p.Modulo.substr(0, std::min<size_t>(p.Modulo.size(), 80));
    modulo.resize(80, ' ');
    return std::string(kPrefijoPortapapeles) + modulo + Ceros(p.Rutina, 3) + Ceros(p.SemillaB, 3) +
           Ceros(p.SemillaA, 4) + Ceros(p.ItemsProblema, 2) + Ceros(p.TotalTipo, 2) + Ceros(p.IndiceTipo, 2) +
           "#ENU(" + p.Enunciado + "#ENU)" + "#SOL(" + p.Solucion + "#SOL)";
}

bool EmpiezaConPrefijo(const std::string& texto) { return texto.rfind(kPrefijoPortapapeles, 0) == 0; }

std::optional<TipoProblema> LeeTextoPortapapeles(const std::string& t) {
    if (!EmpiezaConPrefijo(t)) return std::nullopt;
    const std::string r = t.substr(18);
    if (r.size() < 96) return std::nullopt;
    const std::string cabeza = r.substr(0, 96);
    const std::string cuerpo = r.substr(96);
    TipoProblema p;
    // The module is written blank-padded on the right: blanks in front would be lost,
    // and a worksheet file's tag in it would cut the file apart once saved.
    const std::string columnas = cabeza.substr(0, 80);
    const size_t ultimo = columnas.find_last_not_of(' ');
    if (ultimo == std::string::npos || columnas[0] == ' ') return std::nullopt;
    p.Modulo = columnas.substr(0, ultimo + 1);
    if (TieneEtiqueta(p.Modulo)) return std::nullopt;
    if (!LeeDigitos(cabeza.substr(80, 3), p.Rutina) || !LeeDigitos(cabeza.substr(83, 3), p.SemillaB) ||
        !LeeDigitos(cabeza.substr(86, 4), p.SemillaA) || !LeeDigitos(cabeza.substr(90, 2), p.ItemsProblema) ||
        !LeeDigitos(cabeza.substr(92, 2), p.TotalTipo) || !LeeDigitos(cabeza.substr(94, 2), p.IndiceTipo))
        return std::nullopt;
    // "#ENU(" statement "#ENU)#SOL(" answer "#SOL)", split at the first "#SOL(".
    const size_t sol = cuerpo.find("#SOL(");
    if (cuerpo.rfind("#ENU(", 0) != 0 || sol == std::string::npos || sol < 10) return std::nullopt;
    if (cuerpo.compare(sol - 5, 5, "#ENU)") != 0) return std::nullopt;
    if (cuerpo.size() < sol + 10 || cuerpo.compare(cuerpo.size() - 5, 5, "#SOL)") != 0) return std::nullopt;
    p.Enunciado = cuerpo.substr(5, sol - 10);
    p.Solucion = cuerpo.substr(sol + 5, cuerpo.size() - sol - 10);
    return p;
}

}  // namespace document
