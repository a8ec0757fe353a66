#include "engine/constructs/picture_lookup.h"

#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

char MinusculaAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IgualesSinMayusculas(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (MinusculaAscii(a[i]) != MinusculaAscii(b[i])) return false;
    return true;
}

bool EsArchivo(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

}  // namespace

bool NombreImagenSeguro(const std::string& nombre) {
    if (nombre.empty() || nombre == ".") return false;
    if (nombre.find("..") != std::string::npos) return false;
    for (const char c : nombre) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

std::string BuscaEnCarpeta(const std::string& carpeta, const std::string& nombre) {
    if (carpeta.empty() || !NombreImagenSeguro(nombre)) return {};
    const fs::path dir(carpeta);
    const fs::path exacto = dir / nombre;
    if (EsArchivo(exacto)) return exacto.string();

    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return {};
    std::string mejor;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const std::string n = it->path().filename().string();
        if (!IgualesSinMayusculas(n, nombre) || !EsArchivo(it->path())) continue;
        if (mejor.empty() || n < mejor) mejor = n;
    }
    return mejor.empty() ? std::string() : (dir / mejor).string();
}

std::string BuscaImagen(const std::string& nombre, const std::string& carpetaPrograma,
                        const std::string& carpetaTemp) {
    if (!NombreImagenSeguro(nombre)) return {};
    if (!carpetaPrograma.empty()) {
        std::string r = BuscaEnCarpeta((fs::path(carpetaPrograma) / "img").string(), nombre);
        if (!r.empty()) return r;
    }
    std::string temp = carpetaTemp;
    if (temp.empty() && !carpetaPrograma.empty()) temp = (fs::path(carpetaPrograma) / "temp").string();
    return BuscaEnCarpeta(temp, nombre);
}

}  // namespace engine
