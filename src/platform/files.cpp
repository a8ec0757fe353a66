#include "platform/files.h"

#include <filesystem>
#include <system_error>

#include "platform/cp1252.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// Letter case folding for the letters cp1252 has.
char32_t Pliega(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    switch (c) {
        case 0x0160: return 0x0161;
        case 0x0152: return 0x0153;
        case 0x017D: return 0x017E;
        case 0x0178: return 0x00FF;
        default: return c;
    }
}

std::u32string Utf8A32(const std::string& s) {
    return Cp1252ToUtf32(Utf8ToCp1252(s));
}

bool IgualesSinCaso(const std::string& a, const std::string& b) {
    std::u32string x = Utf8A32(a), y = Utf8A32(b);
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
        if (Pliega(x[i]) != Pliega(y[i])) return false;
    return true;
}

}  // namespace

std::string NativePath(const std::string& cp1252Path) {
    std::string ruta = Cp1252ToUtf8(cp1252Path);
    for (char& c : ruta)
        if (c == '\\') c = '/';
    std::error_code ec;
    if (ruta.empty() || fs::exists(ruta, ec)) return ruta;

    // Walk the path; each missing part is looked up among its folder's entries.
    fs::path p(ruta);
    fs::path hecho = p.root_path();
    for (const fs::path& parte : p.relative_path()) {
        fs::path siguiente = hecho / parte;
        if (parte == "." || parte == ".." || fs::exists(siguiente, ec)) {
            hecho = siguiente;
            continue;
        }
        fs::path carpeta = hecho.empty() ? fs::path(".") : hecho;
        bool hallado = false;
        for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
            if (IgualesSinCaso(it->path().filename().string(), parte.string())) {
                siguiente = hecho / it->path().filename();
                hallado = true;
                break;
            }
        }
        if (!hallado) return ruta;
        hecho = siguiente;
    }
    return hecho.string();
}

std::string DataFolder(const std::string& exeFolder) {
    std::error_code ec;
    auto tieneDatos = [&ec](const fs::path& d) {
        // The Spanish build carries its examples in Ejemplos/ and may have no other folder.
        return fs::is_directory(d / "Examples", ec) || fs::is_directory(d / "Ejemplos", ec) ||
               fs::is_directory(d / "img", ec);
    };
    const fs::path exe = fs::path(exeFolder).lexically_normal();
    if (tieneDatos(exe)) return exe.string();
    const fs::path instalada = (exe / ".." / "share" / "chemsheets").lexically_normal();
    if (fs::is_directory(instalada, ec)) return instalada.string();
    fs::path d = exe;
    for (int i = 0; i < 4 && d.has_parent_path() && d.parent_path() != d; ++i) {
        d = d.parent_path();
        if (tieneDatos(d)) return d.string();
    }
    return exe.string();
}

}  // namespace platform
