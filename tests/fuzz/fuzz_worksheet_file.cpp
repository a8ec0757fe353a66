// Arbitrary bytes read as a worksheet file. The reader must refuse or accept without
// crashing; an accepted file must write back into a file that reads exactly the same,
// every text, module and code included, and its pictures may only land in the pictures
// folder.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/col_file.h"
#include "document/files.h"
#include "engine/motor.h"

namespace fs = std::filesystem;

namespace {

fs::path raizCreada;

void Limpia() {
    std::error_code ec;
    if (!raizCreada.empty()) fs::remove_all(raizCreada, ec);
}

const fs::path& Raiz() {
    static const fs::path raiz = [] {
        std::string plantilla = (fs::temp_directory_path() / "fuzz_worksheet_XXXXXX").string();
        if (!::mkdtemp(plantilla.data())) std::abort();
        fs::path r(plantilla);
        fs::create_directories(r / "prog" / "img");
        engine::Motor().CarpetaPrograma = (r / "prog").string();
        engine::Motor().CarpetaTemp = (r / "temp").string();
        raizCreada = r;
        std::atexit(Limpia);
        return r;
    }();
    return raiz;
}

void Comprueba(bool condicion) {
    if (!condicion) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& raiz = Raiz();
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    document::ContenidoCOL c;
    if (document::LeeCOL(bytes, c) != document::FalloCOL::Ninguno) return 0;

    Comprueba(!c.problemas.empty() && c.problemas.size() <= 500);
    Comprueba(c.coleccion.NumProblemas == static_cast<int>(c.problemas.size()));
    for (const auto& im : c.imagenes) {
        Comprueba(document::NombreImagenValido(im.nombre));
        // Every valid name is placed, and found again holding exactly its bytes.
        int error = 0;
        const auto como = document::ColocaImagen(im.nombre, im.datos, {}, error);
        Comprueba(como.has_value() && error == 0);
        const auto ruta = document::BuscaImagen(*como);
        std::string hay;
        Comprueba(ruta && document::LeeArchivo(*ruta, hay) && hay == im.datos);
    }
    // Only the pictures folder may have changed, and only with files of the names read.
    for (const auto& e : fs::recursive_directory_iterator(raiz)) {
        const fs::path rel = fs::relative(e.path(), raiz);
        if (rel == "prog" || rel == fs::path("prog") / "img" || rel == "temp") continue;
        Comprueba(rel.parent_path() == "temp");
    }
    fs::remove_all(raiz / "temp");

    // Written back, the file reads exactly the same.
    std::string salida;
    Comprueba(document::ArmaCOL(document::TextoCOL(c.coleccion, c.problemas), c.imagenes, salida));
    document::ContenidoCOL otra;
    Comprueba(document::LeeCOL(salida, otra) == document::FalloCOL::Ninguno);
    Comprueba(otra.coleccion == c.coleccion);
    Comprueba(otra.problemas == c.problemas);
    Comprueba(otra.imagenes.size() == c.imagenes.size());
    for (size_t i = 0; i < c.imagenes.size(); ++i) {
        Comprueba(otra.imagenes[i].nombre == c.imagenes[i].nombre);
        Comprueba(otra.imagenes[i].datos == c.imagenes[i].datos);
    }

    // Renaming the pictures of its texts, as an open does when their names are taken:
    // a name given back unchanged leaves a text as it was; a name given a new one is
    // named no more, wherever the saver looks.
    std::vector<const std::string*> textos{&c.coleccion.Titulo, &c.coleccion.ProPre, &c.coleccion.ProSuf};
    for (const auto& p : c.problemas) {
        textos.push_back(&p.Enunciado);
        textos.push_back(&p.Solucion);
    }
    for (const std::string* t : textos) {
        Comprueba(document::CambiaNombresImagenes(*t, [](const std::string& n) { return n; }) == *t);
        std::vector<std::string> cambiados;
        const std::string r = document::CambiaNombresImagenes(*t, [&](const std::string& n) -> std::optional<std::string> {
            if (n.empty() || n == "R~1.PNG") return std::nullopt;
            cambiados.push_back(n);
            return "R~1.PNG";
        });
        for (const std::string& n : document::NombresImagenes(r))
            Comprueba(std::find(cambiados.begin(), cambiados.end(), n) == cambiados.end());
    }
    return 0;
}
