#include "document/worksheet.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <exception>
#include <map>
#include <new>
#include <optional>
#include <system_error>
#include <tuple>
#include <utility>

#include "engine/engine.h"
#include "generators/dispatch.h"

namespace document {

namespace {


int Entero(float u, double factor) { return static_cast<int>(std::floor(static_cast<double>(u) * factor)); }

}  // namespace

std::string Recorta(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

std::string Ceros(long long v, size_t w) {
    std::string s = std::to_string(v < 0 ? -v : v);
    if (s.size() < w) s.insert(0, w - s.size(), '0');
    return s.substr(s.size() - w);
}

std::string NumeroT(long long n) { return std::to_string(n); }
std::string NumeroS(long long n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

std::string CodigoProblema(const TipoProblema& p) {
    return Ceros(p.Rutina, 3) + Ceros(p.SemillaB, 3) + Ceros(p.SemillaA, 4) + Ceros(p.ItemsProblema, 2) +
           Ceros(p.TotalTipo, 2) + Ceros(p.IndiceTipo, 2);
}

Documento::Documento(Vista* vista)
    : Problemas(*this, MaxProblemas + 1),
      ProblemasUndo(*this, MaxProblemas + 1),
      ProblemasRedo(*this, MaxProblemas + 1),
      Bloques(*this, MaxBloques + 1),
      Arbol(MaxItemsArbol + 1),
      vista_(vista ? vista : &vistaNula_) {
    ComponePagina = [](const std::string& t, double& size, platform::Surface& s) {
        engine::ComponePagina(t, size, s);
    };
    Semillas.SemillaDelReloj();
    ReservaApertura();
}

Documento& Actual() {
    static Documento* documento = new Documento;  // lives as long as the process
    return *documento;
}

void Documento::FijaVista(Vista* v) { vista_ = v ? v : &vistaNula_; }

void Documento::DejarEventos() {
    auto& f = engine::Motor().DejarEventos;
    if (f) f();
}

// ---------------------------------------------------------------------------------
// Undo

void Documento::SetUNDO(const std::string& descripcion) {
    ConservaHoja();
    CaptionRedo = "Cannot redo";
    HayRedo = false;
    if (!descripcion.empty()) {
        ColeccionUndo = Coleccion;
        for (int i = 1; i <= Coleccion.NumProblemas && i <= MaxProblemas; ++i) ProblemasUndo[i] = Problemas[i];
        CaptionUndo = "Undo " + Recorta(descripcion);
        HayUndo = true;
    } else {
        CaptionUndo = "Cannot undo";
        HayUndo = false;
    }
    vista_->EstadoDeshacer(CaptionUndo, HayUndo, CaptionRedo, HayRedo);
}

bool Documento::MoverProblema(int desde, int hasta) {
    const int n = std::clamp<int>(Coleccion.NumProblemas, 0, MaxProblemas);
    if (desde == hasta || desde < 1 || desde > n || hasta < 1 || hasta > n) return false;
    ConservaHoja();
    TipoProblema aparte = std::move(Problemas[desde]);
    if (hasta > desde) {
        for (int k = desde + 1; k <= hasta; ++k) Problemas[k - 1] = std::move(Problemas[k]);
    } else {
        for (int k = desde - 1; k >= hasta; --k) Problemas[k + 1] = std::move(Problemas[k]);
    }
    Problemas[hasta] = std::move(aparte);
    return true;
}

void Documento::Deshacer() {
    if (!HayUndo || Ocupado) return;
    Orden([&] {
        ConservaHoja();
        ColeccionRedo = Coleccion;
        for (int i = 1; i <= std::min<int>(Coleccion.NumProblemas, MaxProblemas); ++i) ProblemasRedo[i] = Problemas[i];
        Coleccion = ColeccionUndo;
        if (Coleccion.NumProblemas <= 0) {
            NoColeccion();
            return;
        }
        for (int i = 1; i <= std::min<int>(Coleccion.NumProblemas, MaxProblemas); ++i) Problemas[i] = ProblemasUndo[i];
        std::string etiqueta = CaptionUndo.size() > 4 ? CaptionUndo.substr(4) : std::string();
        ComponerColeccion(0);
        SetUNDO("");
        CaptionRedo = "Redo" + etiqueta;
        HayRedo = true;
        vista_->EstadoDeshacer(CaptionUndo, HayUndo, CaptionRedo, HayRedo);
    });
}

void Documento::Rehacer() {
    if (!HayRedo || Ocupado) return;
    Orden([&] {
        std::string etiqueta = CaptionRedo.size() > 4 ? CaptionRedo.substr(4) : std::string();
        SetUNDO(etiqueta);
        Coleccion = ColeccionRedo;
        for (int i = 1; i <= std::min<int>(Coleccion.NumProblemas, MaxProblemas); ++i) Problemas[i] = ProblemasRedo[i];
        ComponerColeccion(0);
    });
}

void Documento::NoColeccion() {
    Coleccion.NumProblemas = 0;
    // The page picture goes blank: no page of the emptied worksheet stays in view.
    if (Pantalla) Pantalla->box(0, 0, Pantalla->width(), Pantalla->height(), platform::Rgb(255, 255, 255), true);
    PaginaActual = 1;
    NPaginas = 0;
    vista_->EtiquetaPagina("");
    vista_->CaptionArchivo("");
    Modificado = false;
    NombreArchivo.clear();
    HayUndo = false;
    HayRedo = false;
    NumBloques = 0;
    vista_->NoColeccion();
}

// ---------------------------------------------------------------------------------
// Commands

namespace {

// The system's code of the exception being handled.
int CodigoDelFallo() {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return ENOMEM;
    } catch (const std::system_error& e) {
        return e.code().value() != 0 ? e.code().value() : EIO;
    } catch (...) {
        return EIO;
    }
}

}  // namespace

// Everything a command may change, but the large arrays, which are kept only once the
// command is about to change them (ConservaHoja).
struct Documento::Transaccion {
    Transaccion* fuera = nullptr;
    bool Ocupado;
    std::string NombreArchivo;
    TipoColeccion Coleccion, ColeccionUndo, ColeccionRedo;
    bool HayUndo, HayRedo;
    std::int32_t NumBloques, NPaginas;
    std::int16_t PaginaActual;
    double Zoom;
    bool Modificado, ColeccionAceptada;
    std::string CaptionUndo, CaptionRedo;
    platform::Surface* Impresora;
    std::function<void()> NuevaPaginaImpresora;
    int paginasImpresas;
    // The printer the engine draws on may be one of the print loop's, gone with it.
    platform::Surface* motorImpresora;
    double motorZoom;
    struct Hoja {
        std::vector<TipoProblema> Problemas, ProblemasUndo, ProblemasRedo;
        std::vector<TipoBloque> Bloques;
    };
    std::optional<Hoja> hoja;
    Aviso aviso;

    explicit Transaccion(const Documento& d)
        : Ocupado(d.Ocupado),
          NombreArchivo(d.NombreArchivo),
          Coleccion(d.Coleccion),
          ColeccionUndo(d.ColeccionUndo),
          ColeccionRedo(d.ColeccionRedo),
          HayUndo(d.HayUndo),
          HayRedo(d.HayRedo),
          NumBloques(d.NumBloques),
          NPaginas(d.NPaginas),
          PaginaActual(d.PaginaActual),
          Zoom(d.Zoom),
          Modificado(d.Modificado),
          ColeccionAceptada(d.ColeccionAceptada),
          CaptionUndo(d.CaptionUndo),
          CaptionRedo(d.CaptionRedo),
          Impresora(d.Impresora),
          NuevaPaginaImpresora(d.NuevaPaginaImpresora),
          paginasImpresas(d.paginasImpresas_),
          motorImpresora(engine::Motor().Impresora),
          motorZoom(engine::Motor().Zoom) {}
};

namespace {

// The message of a failed step, kept for when everything is back. Copying it may need
// memory, which may be what ran out: the failure is then put right without its message.
void NotaAviso(Documento::Aviso& destino, const Documento::Aviso& aviso) noexcept {
    if (destino || !aviso) return;
    try {
        destino = aviso;
    } catch (...) {
    }
}

void Avisa(const Documento::Aviso& aviso, int error) noexcept {
    if (!aviso) return;
    try {
        aviso(error);
    } catch (...) {
    }
}

// Puts the kept elements back into the live array in place: a command that encloses
// the failed one may still hold references into it.
template <class T>
void Repone(std::vector<T>& vivo, std::vector<T>& guardado) noexcept {
    const size_t n = std::min(vivo.size(), guardado.size());
    std::move(guardado.begin(), guardado.begin() + static_cast<std::ptrdiff_t>(n), vivo.begin());
}

}  // namespace

bool Documento::Orden(const std::function<void()>& trabajo, const Aviso& aviso, bool propia) {
    if (orden_ && !propia) {
        // A step of the command under way: that command goes back, saying what this one says.
        try {
            trabajo();
        } catch (...) {
            NotaAviso(orden_->aviso, aviso);
            throw;
        }
        return true;
    }
    std::optional<Transaccion> t;
    try {
        t.emplace(*this);
    } catch (...) {
        // Not even what it would change can be kept: the command does not run.
        const int error = CodigoDelFallo();
        Reaparece();
        Avisa(aviso, error);
        return false;
    }
    t->fuera = orden_;
    orden_ = &*t;
    try {
        trabajo();
    } catch (...) {
        // The command's own bookkeeping first, before anything else is done: whatever
        // comes next runs as part of the enclosing command, or of none.
        orden_ = t->fuera;
        const int error = CodigoDelFallo();
        NotaAviso(t->aviso, aviso);
        Vuelve(*t);
        Avisa(t->aviso, error);
        return false;
    }
    orden_ = t->fuera;
    if (Transaccion* f = orden_) {
        // Done inside another command, which may still go back over it.
        if (!f->hoja && t->hoja) f->hoja = std::move(t->hoja);
    }
    return true;
}

void Documento::ConservaHoja() {
    if (!orden_ || orden_->hoja) return;
    orden_->hoja = Transaccion::Hoja{Problemas.v_, ProblemasUndo.v_, ProblemasRedo.v_, Bloques.v_};
}

std::vector<std::string> Documento::PreparaGuardado() const {
    size_t n = 0;
    for (const Transaccion* t = orden_; t; t = t->fuera) ++n;
    return std::vector<std::string>(n, NombreArchivo);
}

void Documento::AnotaGuardado(std::vector<std::string>& nombres) noexcept {
    ++guardados_;
    size_t i = 0;
    // The arrays as each command found them: kept by the outermost command from it
    // inwards that has kept them (a finished inner one hands its copy outwards), else
    // they have not changed since. Walking outwards, that is the last copy met.
    const Transaccion::Hoja* hoja = nullptr;
    for (Transaccion* t = orden_; t && i < nombres.size(); t = t->fuera, ++i) {
        if (t->hoja) hoja = &*t->hoja;
        bool igual = t->Coleccion == Coleccion;
        if (igual && hoja) {
            const int n = std::clamp<int>(Coleccion.NumProblemas, 0, MaxProblemas);
            for (int k = 1; k <= n && igual; ++k)
                igual = hoja->Problemas[static_cast<size_t>(k)] == Problemas.v_[static_cast<size_t>(k)];
        }
        t->NombreArchivo.swap(nombres[i]);
        t->Modificado = !igual;
    }
}

void Documento::Vuelve(Transaccion& t) noexcept {
    if (t.hoja) {
        Repone(Problemas.v_, t.hoja->Problemas);
        Repone(ProblemasUndo.v_, t.hoja->ProblemasUndo);
        Repone(ProblemasRedo.v_, t.hoja->ProblemasRedo);
        Repone(Bloques.v_, t.hoja->Bloques);
    }
    Ocupado = t.Ocupado;
    NombreArchivo.swap(t.NombreArchivo);
    Coleccion = std::move(t.Coleccion);
    ColeccionUndo = std::move(t.ColeccionUndo);
    ColeccionRedo = std::move(t.ColeccionRedo);
    HayUndo = t.HayUndo;
    HayRedo = t.HayRedo;
    NumBloques = t.NumBloques;
    NPaginas = t.NPaginas;
    PaginaActual = t.PaginaActual;
    Zoom = t.Zoom;
    Modificado = t.Modificado;
    ColeccionAceptada = t.ColeccionAceptada;
    CaptionUndo.swap(t.CaptionUndo);
    CaptionRedo.swap(t.CaptionRedo);
    Impresora = t.Impresora;
    NuevaPaginaImpresora.swap(t.NuevaPaginaImpresora);
    paginasImpresas_ = t.paginasImpresas;
    auto& motor = engine::Motor();
    motor.Impresora = t.motorImpresora;
    motor.Zoom = t.motorZoom;
    Reaparece();
}

void Documento::Reaparece() noexcept {
    auto& motor = engine::Motor();
    // The window, told what it shows again. Each step on its own: a window that cannot
    // follow is not to stop the others. (A template, not a std::function, which may
    // need memory just to be made.)
    auto paso = [](auto&& f) noexcept {
        try {
            f();
        } catch (...) {
        }
    };
    paso([&] { vista_->EstadoDeshacer(CaptionUndo, HayUndo, CaptionRedo, HayRedo); });
    paso([&] { vista_->ActualizaMenusCheckeados(); });
    const bool hayHoja = Coleccion.NumProblemas > 0 && NumBloques > 0;
    bool dibujada = false;
    if (hayHoja && !Ocupado) {
        try {
            Ocupacion ocupado(*this);
            MostrarPaginaInterna();
            dibujada = true;
        } catch (...) {
        }
    }
    if (!dibujada) {
        // Its page cannot be drawn now: it stays blank until the next page turn or zoom;
        // the worksheet itself is whole.
        paso([&] {
            if (Pantalla) Pantalla->box(0, 0, Pantalla->width(), Pantalla->height(), platform::Rgb(255, 255, 255), true);
        });
        motor.NumMarcas = 0;
        paso([&] { vista_->EtiquetaPagina(""); });
    }
    paso([&] { vista_->FinTrabajo(); });
    if (!hayHoja) paso([&] { vista_->NoColeccion(); });
    paso([&] { vista_->Puntero(false); });
}

// ---------------------------------------------------------------------------------
// Building problems

void Documento::Arbol_to_Var() {
    ConservaHoja();
    int n = 0;
    const int items = std::min<int>(NumItemsArbol, MaxItemsArbol);
    for (int i = 1; i <= items; ++i) {
        TipoItemArbol& it = Arbol[i];
        if (!it.Marcado || it.Cantidad <= 0) {
            it.Marcado = false;
            it.Cantidad = 0;
            continue;
        }
        for (int k = 1; k <= it.Cantidad && n < MaxProblemas; ++k) {
            ++n;
            TipoProblema& p = Problemas[n];
            if (k == 1) {
                p.SemillaB = static_cast<std::int16_t>(Entero(Semillas.Siguiente(), 900));
                p.SemillaA = static_cast<std::int16_t>(Entero(Semillas.Siguiente(), 9000));
            } else {
                p.SemillaB = static_cast<std::int16_t>(Problemas[n - 1].SemillaB + 1);
                p.SemillaA = static_cast<std::int16_t>(Problemas[n - 1].SemillaA + 1);
            }
            p.TotalTipo = it.Cantidad;
            p.IndiceTipo = static_cast<std::int16_t>(k);
            p.Rutina = it.Rutina;
            p.ItemsProblema = it.ItemsProblema;
            p.Modulo = Recorta(it.Modulo);
        }
    }
    Coleccion.NumProblemas = n;
    vista_->ActualizaMenusCheckeados();
}

void Documento::Barajar() {
    const int n = std::min<int>(Coleccion.NumProblemas, MaxProblemas);
    if (n <= 0) return;
    ConservaHoja();
    for (int r = 0; r < n + 1; ++r) {
        int a = Entero(Semillas.Siguiente(), n * 0.99999) + 1;
        int b = Entero(Semillas.Siguiente(), n * 0.99999) + 1;
        TipoProblema& pa = Problemas[a];
        TipoProblema& pb = Problemas[b];
        std::swap(pa.Rutina, pb.Rutina);
        std::swap(pa.SemillaB, pb.SemillaB);
        std::swap(pa.SemillaA, pb.SemillaA);
        std::swap(pa.TotalTipo, pb.TotalTipo);
        std::swap(pa.IndiceTipo, pb.IndiceTipo);
        std::swap(pa.ItemsProblema, pb.ItemsProblema);
        std::swap(pa.Modulo, pb.Modulo);
    }
}

void Documento::NuevasSemillas(TipoProblema& problema) {
    ConservaHoja();
    problema.SemillaA = static_cast<std::int16_t>(Entero(Semillas.Siguiente(), 9000));
    problema.SemillaB = static_cast<std::int16_t>(Entero(Semillas.Siguiente(), 900));
}

void Documento::CrearColeccion(int problemaVisible) {
    if (Coleccion.NumProblemas <= 0 || Ocupado) return;
    Orden([&] {
        ConservaHoja();
        Ocupacion ocupado(*this);
        vista_->EmpiezaTrabajo();
        Coleccion.NumProblemas = std::min<int>(Coleccion.NumProblemas, MaxProblemas);
        // Problems of a module this program does not carry keep the texts they came with;
        // the shuffle moves their parameters, so the texts are found again by module and code.
        std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>> guardados;
        for (int i = 1; i <= Coleccion.NumProblemas; ++i) {
            const TipoProblema& p = Problemas[i];
            if (!generators::ModuloDisponible(p.Modulo))
                guardados[{p.Modulo, CodigoProblema(p)}] = {p.Enunciado, p.Solucion};
        }
        if (!Coleccion.Ordena) Barajar();
        for (int i = 1; i <= Coleccion.NumProblemas; ++i) {
            TipoProblema& p = Problemas[i];
            auto g = guardados.find({p.Modulo, CodigoProblema(p)});
            if (g != guardados.end()) std::tie(p.Enunciado, p.Solucion) = g->second;
            else generators::RecrearProblema(p.Modulo, CodigoProblema(p), p.Enunciado, p.Solucion);
        }
        ComponerInterno(problemaVisible);
        NombreArchivo.clear();
        vista_->CaptionArchivo("");
        Modificado = true;
        vista_->Puntero(false);
    });
}

void Documento::RegenerarProblema(TipoProblema& problema, int problemaVisible) {
    // A module this program does not carry would only put an error in place of the texts.
    if (Ocupado || !generators::ModuloDisponible(problema.Modulo)) return;
    Orden([&] {
        ConservaHoja();
        Ocupacion ocupado(*this);
        vista_->EmpiezaTrabajo();
        generators::RecrearProblema(problema.Modulo, CodigoProblema(problema), problema.Enunciado,
                                    problema.Solucion);
        ComponerInterno(problemaVisible);
        NombreArchivo.clear();
        vista_->CaptionArchivo("");
        Modificado = true;
        vista_->Puntero(false);
    });
}

}  // namespace document
