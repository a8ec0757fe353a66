// Saving and opening the worksheet file.
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "document/col_file.h"
#include "document/files.h"
#include "document/worksheet.h"
#include "platform/files.h"

namespace document {

namespace {

bool TerminaEnCol(const std::string& ruta) {
    if (ruta.size() < 4) return false;
    std::string fin = ruta.substr(ruta.size() - 4);
    for (char& ch : fin)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return fin == ".COL";
}

std::string NombreSinCarpeta(const std::string& ruta) {
    size_t p = ruta.find_last_of("\\/");
    return p == std::string::npos ? ruta : ruta.substr(p + 1);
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

bool Documento::GuardaArchivo() {
    const int n = std::min(Coleccion.NumProblemas, MaxProblemas);
    std::vector<TipoProblema> lista(Problemas.begin() + 1, Problemas.begin() + 1 + std::max(n, 0));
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
    } else if (EscribeArchivo(platform::NativePath(NombreArchivo), platform::NativePath(NombreArchivo + "x"),
                                    bytes, error)) {
        Modificado = false;
        return true;
    }
    if (EsProteccionEscritura(error)) {
        vista_->Mensaje("We are sorry, can't save the file: Write-protected. \r\nFilename: " + NombreArchivo +
                            "\r\n\r\nPlease, select a different file name",
                        TituloApp, Icono::Critico);
        vista_->GuardarComo();
    } else {
        AvisoNoGuardado(error);
    }
    return false;
}

bool Documento::OpenFile(const std::string& ruta) {
    if (Ocupado) return false;
    if (!TerminaEnCol(ruta)) {
        vista_->Mensaje("This is not a worksheet file (.col).", "Error", Icono::Exclamacion);
        return false;
    }
    std::string bytes;
    ContenidoCOL contenido;
    FalloCOL fallo = FalloCOL::ArchivoMalo;
    {
        Ocupacion ocupado(*this);
        vista_->EmpiezaTrabajo();
        try {
            if (LeeArchivo(platform::NativePath(ruta), bytes, kMaxBytesCOL)) fallo = LeeCOL(bytes, contenido);
        } catch (const std::exception&) {
            // Whatever a file holds, reading it must not end the program: it is refused.
            fallo = FalloCOL::ArchivoMalo;
        }
        if (fallo != FalloCOL::Ninguno) {
            // The open worksheet stays as it was; only the window comes back.
            vista_->FinTrabajo();
        }
    }
    if (fallo != FalloCOL::Ninguno) {
        // The box names the file: with several files opened at once (command line,
        // drop) it is the only way to tell which one was refused.
        if (fallo == FalloCOL::RegistrosMalos) AvisoError("Error: Bad file.\r\n" + ruta, "", Icono::Ninguno);
        else AvisoError("Bad file.\r\n" + ruta, "Error", Icono::Exclamacion);
        // With no worksheet open the window goes back to its look without one (no Edit
        // or Worksheet menu, nothing to save or print).
        if (Coleccion.NumProblemas <= 0) vista_->NoColeccion();
        return false;
    }

    // The worksheet read is put in place and composed; should anything fail on the way,
    // the open worksheet comes back as it was, with the pictures the file's replaced,
    // and the file is refused like any bad one.
    return Orden(
        [&] {
            Ocupacion ocupado(*this);
            GuardaHoja();
            for (const auto& im : contenido.imagenes) RestauraImagen(im.nombre, im.datos, Diario());
            Coleccion = contenido.coleccion;
            for (size_t i = 0; i < contenido.problemas.size(); ++i)
                Problemas[i + 1] = std::move(contenido.problemas[i]);
            vista_->ActualizaMenusCheckeados();
            ComponerInterno(1);
            NombreArchivo = ruta;
            Modificado = false;
            vista_->Caption(TituloApp + "  -  " + NombreSinCarpeta(ruta));
            vista_->ArchivoReciente(ruta);
            vista_->Puntero(false);
            vista_->HayColeccion();
            SetUNDO("");
            vista_->ActualizarBotones();
        },
        [this, ruta](int) { AvisoError("Bad file.\r\n" + ruta, "Error", Icono::Exclamacion); });
}

}  // namespace document
