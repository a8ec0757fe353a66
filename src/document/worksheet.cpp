#include "document/worksheet.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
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
    : Problemas(MaxProblemas + 1),
      ProblemasUndo(MaxProblemas + 1),
      ProblemasRedo(MaxProblemas + 1),
      Bloques(MaxBloques + 1),
      Arbol(MaxItemsArbol + 1),
      vista_(vista ? vista : &vistaNula_) {
    ComponePagina = [](const std::string& t, double& size, platform::Surface& s) {
        engine::ComponePagina(t, size, s);
    };
    Semillas.SemillaDelReloj();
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
}

void Documento::Rehacer() {
    if (!HayRedo || Ocupado) return;
    std::string etiqueta = CaptionRedo.size() > 4 ? CaptionRedo.substr(4) : std::string();
    SetUNDO(etiqueta);
    Coleccion = ColeccionRedo;
    for (int i = 1; i <= std::min<int>(Coleccion.NumProblemas, MaxProblemas); ++i) Problemas[i] = ProblemasRedo[i];
    ComponerColeccion(0);
}

void Documento::NoColeccion() {
    Coleccion.NumProblemas = 0;
    // The page picture goes blank: no page of the emptied worksheet stays in view.
    if (Pantalla) Pantalla->box(0, 0, Pantalla->width(), Pantalla->height(), platform::Rgb(255, 255, 255), true);
    PaginaActual = 1;
    NPaginas = 0;
    vista_->EtiquetaPagina("");
    vista_->Caption(TituloApp);
    Modificado = false;
    NombreArchivo.clear();
    HayUndo = false;
    HayRedo = false;
    NumBloques = 0;
    vista_->NoColeccion();
}

bool Documento::Protegido(const std::function<void()>& trabajo) {
    const bool modificado = Modificado;
    try {
        trabajo();
        return true;
    } catch (const std::exception&) {
    }
    // Every command that changes the worksheet has taken its undo snapshot first: that
    // is the worksheet as it was, and it was composed before.
    bool vuelta = HayUndo && ColeccionUndo.NumProblemas > 0;
    if (vuelta) {
        Coleccion = ColeccionUndo;
        for (int i = 1; i <= std::min<int>(Coleccion.NumProblemas, MaxProblemas); ++i) Problemas[i] = ProblemasUndo[i];
        try {
            ComponerInterno(0);
        } catch (const std::exception&) {
            vuelta = false;
        }
    }
    // Composed again, the page ended the work under way; otherwise it ends here.
    if (vuelta) {
        Modificado = modificado;
        SetUNDO("");
    } else {
        vista_->FinTrabajo();
        NoColeccion();
    }
    vista_->Puntero(false);
    return false;
}

// ---------------------------------------------------------------------------------
// Building problems

void Documento::Arbol_to_Var() {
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
    problema.SemillaA = static_cast<std::int16_t>(Entero(Semillas.Siguiente(), 9000));
    problema.SemillaB = static_cast<std::int16_t>(Entero(Semillas.Siguiente(), 900));
}

void Documento::CrearColeccion(int problemaVisible) {
    if (Coleccion.NumProblemas <= 0 || Ocupado) return;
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
    const bool hecha = Protegido([&] {
        for (int i = 1; i <= Coleccion.NumProblemas; ++i) {
            TipoProblema& p = Problemas[i];
            auto g = guardados.find({p.Modulo, CodigoProblema(p)});
            if (g != guardados.end()) std::tie(p.Enunciado, p.Solucion) = g->second;
            else generators::RecrearProblema(p.Modulo, CodigoProblema(p), p.Enunciado, p.Solucion);
        }
        ComponerInterno(problemaVisible);
    });
    if (!hecha) return;
    NombreArchivo.clear();
    vista_->Caption(TituloApp);
    Modificado = true;
    vista_->Puntero(false);
}

void Documento::RegenerarProblema(TipoProblema& problema, int problemaVisible) {
    // A module this program does not carry would only put an error in place of the texts.
    if (Ocupado || !generators::ModuloDisponible(problema.Modulo)) return;
    Ocupacion ocupado(*this);
    vista_->EmpiezaTrabajo();
    const bool hecha = Protegido([&] {
        generators::RecrearProblema(problema.Modulo, CodigoProblema(problema), problema.Enunciado,
                                    problema.Solucion);
        ComponerInterno(problemaVisible);
    });
    if (!hecha) return;
    NombreArchivo.clear();
    vista_->Caption(TituloApp);
    Modificado = true;
    vista_->Puntero(false);
}

}  // namespace document
