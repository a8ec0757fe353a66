// Saving and opening the worksheet file.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <exception>
#include <filesystem>
#include <map>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

#include "document/col_file.h"
#include "document/files.h"
#include "engine/constructs/picture_lookup.h"
#include "document/worksheet.h"
#include "platform/cp1252.h"

namespace document {

namespace {

bool TerminaEnCol(const std::string& ruta) {
    if (ruta.size() < 4) return false;
    std::string fin = ruta.substr(ruta.size() - 4);
    for (char& ch : fin)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return fin == ".COL";
}

// Room for the path of any file the system opens: it refuses longer ones.
#ifdef PATH_MAX
constexpr std::size_t kLargoRuta = PATH_MAX;
#else
constexpr std::size_t kLargoRuta = 4096;
#endif

constexpr std::string_view kNoAbierto = "We are sorry, can't open the file.\r\n";

// Appends the path from the folder the program runs in: a name given relative to it
// means the same file later, from anywhere. Not folded by its text: what "L/.." leads
// to depends on whether L is a symbolic link, which only the system knows. Only the
// steps "." and "" go, each the folder it stands in (the last stays: "x.col/." is no
// file). Allocates nothing when `ruta` has room.
void AnadeRutaAbsoluta(std::string& ruta, std::string_view dada) {
    if (dada.empty() || dada[0] != '/') {
        char actual[kLargoRuta];
        if (!::getcwd(actual, sizeof actual)) {
            // Where the folder is gone, the name is kept as given.
            ruta.append(dada);
            return;
        }
        if (std::string_view(actual) != "/") ruta.append(actual);
    }
    size_t desde = 0;
    while (true) {
        const size_t barra = dada.find('/', desde);
        const std::string_view paso = dada.substr(desde, barra == std::string_view::npos ? barra : barra - desde);
        if (barra == std::string_view::npos || (!paso.empty() && paso != ".")) {
            ruta += '/';
            ruta.append(paso);
        }
        if (barra == std::string_view::npos) break;
        desde = barra + 1;
    }
}

// The texts a worksheet stores, where its picture constructs stand.
std::vector<std::string*> TextosGuardados(ContenidoCOL& c) {
    std::vector<std::string*> t{&c.coleccion.Titulo, &c.coleccion.ProPre, &c.coleccion.ProSuf};
    for (auto& p : c.problemas) {
        t.push_back(&p.Enunciado);
        t.push_back(&p.Solucion);
    }
    return t;
}

// Puts the pictures of a worksheet read into the pictures folder, and has its texts name
// each by the name it got there: another worksheet's picture may hold its name, in this
// program or another one running. False when a picture cannot be placed (`fallida` names
// it, `error` holds the system's code), or a text would still name a picture by a name
// it lost (`error` 0).
bool ColocaImagenes(ContenidoCOL& c, std::string& fallida, int& error) {
    error = 0;
    if (c.imagenes.empty()) return true;
    // A name listed twice keeps its first bytes: the file's directory is read in order.
    std::map<std::string, const std::string*> datos;
    for (const auto& im : c.imagenes) datos.emplace(im.nombre, &im.datos);
    // The names found as the saver finds them; no new name is one of them.
    std::vector<std::string> evitar = NombresImagenes(TextoCOL(c.coleccion, c.problemas));
    for (const auto& [nombre, bytes] : datos) evitar.push_back(nombre);
    std::map<std::string, std::string> puesta;
    for (const auto& [nombre, bytes] : datos) {
        const std::optional<std::string> como = ColocaImagen(nombre, *bytes, evitar, error);
        if (!como) {
            fallida = nombre;
            return false;
        }
        if (*como != nombre) evitar.push_back(*como);
        puesta[nombre] = *como;
    }
    // Each name shows the worksheet's own picture: by its new name, and by the exact name
    // where a text wrote it in other letter case (the engine would take any file of that
    // name it meets first, another worksheet's too).
    auto nuevo = [&puesta](const std::string& n) -> std::optional<std::string> {
        auto it = puesta.find(n);
        if (it == puesta.end())
            it = std::find_if(puesta.begin(), puesta.end(), [&](const auto& e) { return engine::IgualesSinMayusculas(e.first, n); });
        if (it == puesta.end() || it->second == n) return std::nullopt;
        return it->second;
    };
    for (std::string* t : TextosGuardados(c)) *t = CambiaNombresImagenes(*t, nuevo);
    // A construct no single text holds (begun in one, ended in the next) is not reached,
    // and would save the file another worksheet left under that name.
    const std::vector<std::string> ahora = NombresImagenes(TextoCOL(c.coleccion, c.problemas));
    return std::none_of(ahora.begin(), ahora.end(), [&](const std::string& n) { return nuevo(n).has_value(); });
}

}  // namespace

void Documento::AvisoError(const std::string& texto, const std::string& titulo, Icono icono) {
    vista_->Puntero(false);
    vista_->Mensaje(texto, titulo, icono);
}

bool Documento::SaveFile() {
    if (NombreArchivo.empty() || Ocupado) return false;
    bool guardado = false;
    const bool hecha = Orden([&] { guardado = GuardaArchivo(); }, [this](int error) { AvisoNoGuardado(error); });
    return hecha && guardado;
}

void Documento::AvisoNoGuardado(int error) {
    vista_->Mensaje("We are sorry, can't save the file.\r\nError number = " + NumeroT(error) + "\r\n" +
                        DescripcionError(error),
                    TituloApp, Icono::Critico);
}

void Documento::AvisoNoAbierto(const std::string& ruta, int error, const std::string& imagen) {
    AvisoError(std::string(kNoAbierto) + platform::PathAsText(ruta) +
                   (imagen.empty() ? std::string() : "\r\nCannot store image " + imagen) + "\r\nError number = " +
                   NumeroT(error) + "\r\n" + DescripcionError(error),
               TituloApp, Icono::Critico);
}

bool Documento::GuardaArchivo() {
    const int n = std::min(Coleccion.NumProblemas, MaxProblemas);
    std::vector<TipoProblema> lista(Problemas.cbegin() + 1, Problemas.cbegin() + 1 + std::max(n, 0));
    std::string texto = TextoCOL(Coleccion, lista);

    auto sinImagen = [this](const std::string& nombre) {
        vista_->Mensaje("Error: Cannot save the file.\r\nCannot find image " + nombre, TituloApp, Icono::Critico);
        return false;
    };
    const std::vector<std::string> nombres = NombresImagenes(texto);
    std::vector<std::filesystem::path> rutas;
    std::vector<std::uintmax_t> tamanos;
    for (const std::string& nombre : nombres) {
        if (!NombreImagenValido(nombre)) {
            vista_->Mensaje("Error: Cannot save the file.\r\nCannot store image name " + nombre, TituloApp,
                            Icono::Critico);
            return false;
        }
        auto ruta = BuscaImagen(nombre);
        std::error_code ec;
        const std::uintmax_t tam = ruta ? std::filesystem::file_size(*ruta, ec) : 0;
        if (!ruta || ec) return sinImagen(nombre);
        rutas.push_back(*ruta);
        tamanos.push_back(tam);
    }
    std::string bytes;
    int error = 0;
    std::vector<std::string> guardado = PreparaGuardado();
    // A picture the file cannot hold is refused by its size, before any is read.
    const bool cabe = CabeCOL(texto.size(), tamanos);
    std::vector<ImagenCOL> imagenes;
    for (size_t i = 0; cabe && i < nombres.size(); ++i) {
        ImagenCOL im{nombres[i], {}};
        if (!LeeArchivo(rutas[i], im.datos, tamanos[i])) return sinImagen(nombres[i]);
        imagenes.push_back(std::move(im));
    }
    if (!cabe || !ArmaCOL(std::move(texto), imagenes, bytes)) {
        error = 27;  // EFBIG: positions beyond the directory's eight digits
    } else if (EscribeArchivo(NombreArchivo, bytes, error)) {
        Modificado = false;
        AnotaGuardado(guardado);
        return true;
    }
    if (EsProteccionEscritura(error)) {
        vista_->Mensaje("We are sorry, can't save the file: Write-protected. \r\nFilename: " +
                            platform::PathAsText(NombreArchivo) +
                            "\r\n\r\nPlease, select a different file name",
                        TituloApp, Icono::Critico);
        vista_->GuardarComo();
    } else {
        AvisoNoGuardado(error);
    }
    return false;
}

void Documento::ReservaApertura() {
    finSinMemoria_ = "\r\nError number = " + NumeroT(ENOMEM) + "\r\n" + DescripcionError(ENOMEM);
    rutaAbriendo_.reserve(kLargoRuta);
    sinMemoriaAbriendo_.reserve(kNoAbierto.size() + kLargoRuta + finSinMemoria_.size());
}

bool Documento::PreparaApertura(const std::string& dada) noexcept {
    rutaAbriendo_.clear();
    sinMemoriaAbriendo_.clear();
    try {
        AnadeRutaAbsoluta(rutaAbriendo_, dada);
        sinMemoriaAbriendo_.append(kNoAbierto);
        platform::AppendPathAsText(sinMemoriaAbriendo_, rutaAbriendo_);
        sinMemoriaAbriendo_.append(finSinMemoria_);
        return true;
    } catch (...) {
        // A path longer than any the system opens, and no memory to hold it: the message
        // names as much of it as the room kept holds.
        rutaAbriendo_.resize(std::min(rutaAbriendo_.size(), kLargoRuta));
        sinMemoriaAbriendo_.assign(kNoAbierto);
        platform::AppendPathAsText(sinMemoriaAbriendo_, rutaAbriendo_);
        sinMemoriaAbriendo_.append(finSinMemoria_);
        return false;
    }
}

void Documento::AvisoAperturaFallida(int error) {
    if (error == ENOMEM) {
        vista_->Puntero(false);
        vista_->Mensaje(sinMemoriaAbriendo_, TituloApp, Icono::Critico);
    } else {
        AvisoError("Bad file.\r\n" + platform::PathAsText(rutaAbriendo_), "Error", Icono::Exclamacion);
    }
}

bool Documento::OpenFile(const std::string& dada) {
    if (Ocupado) return false;
    bool abierto = PreparaApertura(dada);
    // One command from its first step: should anything fail on the way, memory running
    // out at any step included, the open worksheet comes back as it was and the user is
    // told. (Lambdas of two pointers: their std::function needs no memory to be made.)
    const bool hecha = Orden(
        [this, &abierto] {
            if (!abierto) throw std::bad_alloc();
            abierto = AbreArchivo();
        },
        [this](int error) { AvisoAperturaFallida(error); });
    return hecha && abierto;
}

bool Documento::AbreArchivo() {
    const std::string ruta = rutaAbriendo_;
    if (!TerminaEnCol(ruta)) {
        vista_->Mensaje("This is not a worksheet file (.col).", "Error", Icono::Exclamacion);
        return false;
    }
    std::string bytes;
    ContenidoCOL contenido;
    FalloCOL fallo = FalloCOL::ArchivoMalo;
    // A good file the system would not let be read, or whose picture it would not take
    // (disk full, a folder that cannot be written), or that memory is short for, is not
    // called bad: the box gives the system's reason.
    std::string imagenFallida;
    int errorSistema = 0;
    {
        Ocupacion ocupado(*this);
        vista_->EmpiezaTrabajo();
        try {
            if (LeeArchivo(ruta, bytes, kMaxBytesCOL, &errorSistema)) fallo = LeeCOL(bytes, contenido);
            // Larger than any worksheet file can be: not one.
            else if (errorSistema == EFBIG) errorSistema = 0;
            // A worksheet whose pictures cannot all be put where it finds them would draw,
            // or save, none or another worksheet's: it is refused, and the file it came
            // from stays as it is.
            if (fallo == FalloCOL::Ninguno && !ColocaImagenes(contenido, imagenFallida, errorSistema))
                fallo = FalloCOL::ArchivoMalo;
        } catch (const std::bad_alloc&) {
            fallo = FalloCOL::ArchivoMalo;
            errorSistema = ENOMEM;
        } catch (const std::exception&) {
            // Whatever a file holds, reading it must not end the program: it is refused.
            fallo = FalloCOL::ArchivoMalo;
            errorSistema = 0;
        }
        if (fallo != FalloCOL::Ninguno) {
            // The open worksheet stays as it was; only the window comes back.
            vista_->FinTrabajo();
        }
    }
    if (fallo != FalloCOL::Ninguno) {
        // The box names the file: with several files opened at once (command line,
        // drop) it is the only way to tell which one was refused.
        if (errorSistema == ENOMEM) AvisoAperturaFallida(ENOMEM);  // made before: it needs no memory
        else if (errorSistema != 0) AvisoNoAbierto(ruta, errorSistema, imagenFallida);
        else if (fallo == FalloCOL::RegistrosMalos)
            AvisoError("Error: Bad file.\r\n" + platform::PathAsText(ruta), "", Icono::Ninguno);
        else AvisoError("Bad file.\r\n" + platform::PathAsText(ruta), "Error", Icono::Exclamacion);
        // With no worksheet open the window goes back to its look without one (no Edit
        // or Worksheet menu, nothing to save or print).
        if (Coleccion.NumProblemas <= 0) vista_->NoColeccion();
        return false;
    }

    // The worksheet read is put in place and composed; should anything fail on the way,
    // the open worksheet comes back as it was (this open is one command), and the file is
    // refused as memory running out says, or else like a bad one. The pictures placed
    // stay: they replaced nothing.
    Ocupacion ocupado(*this);
    ConservaHoja();
    Coleccion = contenido.coleccion;
    for (size_t i = 0; i < contenido.problemas.size(); ++i) Problemas[i + 1] = std::move(contenido.problemas[i]);
    vista_->ActualizaMenusCheckeados();
    ComponerInterno(1);
    NombreArchivo = ruta;
    Modificado = false;
    vista_->CaptionArchivo(ruta);
    vista_->ArchivoReciente(ruta);
    vista_->Puntero(false);
    vista_->HayColeccion();
    SetUNDO("");
    vista_->ActualizarBotones();
    return true;
}

}  // namespace document
