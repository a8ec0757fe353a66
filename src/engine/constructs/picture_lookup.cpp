#include "engine/constructs/picture_lookup.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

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

std::string BuscaExacto(const std::string& carpeta, const std::string& nombre) {
    if (carpeta.empty() || !NombreImagenSeguro(nombre)) return {};
    const fs::path exacto = fs::path(carpeta) / platform::NombreArchivoImagen(nombre);
    return EsArchivo(exacto) ? exacto.string() : std::string();
}

namespace {

// The smallest name in carpeta that equals nombre when case is ignored.
std::string BuscaSinMayusculas(const std::string& carpeta, const std::string& nombre) {
    if (carpeta.empty() || !NombreImagenSeguro(nombre)) return {};
    const fs::path dir(carpeta);
    const std::string archivo = platform::NombreArchivoImagen(nombre);
    std::string mejor;
    platform::RecorreCarpeta(dir, [&](const std::string& n) {
        if (IgualesSinMayusculas(n, archivo) && EsArchivo(dir / n) && (mejor.empty() || n < mejor)) mejor = n;
        return true;
    });
    return mejor.empty() ? std::string() : (dir / mejor).string();
}

std::string CarpetaTempDe(const std::string& carpetaPrograma, const std::string& carpetaTemp) {
    if (!carpetaTemp.empty() || carpetaPrograma.empty()) return carpetaTemp;
    return (fs::path(carpetaPrograma) / "temp").string();
}

}  // namespace

std::string BuscaEnCarpeta(const std::string& carpeta, const std::string& nombre) {
    std::string r = BuscaExacto(carpeta, nombre);
    return r.empty() ? BuscaSinMayusculas(carpeta, nombre) : r;
}

std::vector<std::string> CandidatosImagen(const std::string& nombre, const std::string& carpetaPrograma,
                                          const std::string& carpetaTemp) {
    std::vector<std::string> r;
    if (!NombreImagenSeguro(nombre)) return r;
    const std::string img = carpetaPrograma.empty() ? std::string() : (fs::path(carpetaPrograma) / "img").string();
    const std::string temp = CarpetaTempDe(carpetaPrograma, carpetaTemp);
    auto anade = [&r](std::string ruta) {
        if (!ruta.empty() && std::find(r.begin(), r.end(), ruta) == r.end()) r.push_back(std::move(ruta));
    };
    anade(BuscaExacto(img, nombre));
    anade(BuscaExacto(temp, nombre));
    if (!r.empty()) return r;
    anade(BuscaSinMayusculas(img, nombre));
    anade(BuscaSinMayusculas(temp, nombre));
    return r;
}

std::string BuscaImagen(const std::string& nombre, const std::string& carpetaPrograma,
                        const std::string& carpetaTemp) {
    const std::vector<std::string> r = CandidatosImagen(nombre, carpetaPrograma, carpetaTemp);
    return r.empty() ? std::string() : r.front();
}

}  // namespace engine
