// The one open worksheet: settings, problems, composed pieces, pages, one level of
// undo and redo, and the operations that build, compose, paginate, draw, save and open
// it. Plain data and logic; the windows are reached through Vista.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/files.h"
#include "document/seed_source.h"
#include "document/types.h"
#include "document/view.h"
#include "platform/surface.h"

namespace document {

class Documento;

// One of the worksheet's large arrays (1-based, of a fixed length). Every way to change it
// passes the document first, so the command under way keeps the array as it was before
// its first change, whoever writes it; reading through a const reference costs nothing.
// The copy is kept when a writable reference or iterator is handed out, not when it is
// written through: one taken outside a command, or in an earlier one, and written inside
// a command that then fails is not put back. Take writable references inside the command
// that writes through them, and do not keep them past it.
template <class T>
class ArregloHoja {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    ArregloHoja(Documento& dueno, size_t n) : dueno_(dueno), v_(n) {}
    ArregloHoja(const ArregloHoja&) = delete;
    ArregloHoja& operator=(const ArregloHoja&) = delete;

    const T& operator[](size_t i) const { return v_[i]; }
    T& operator[](size_t i) {
        Conserva();
        return v_[i];
    }
    const_iterator begin() const { return v_.begin(); }
    const_iterator end() const { return v_.end(); }
    const_iterator cbegin() const { return v_.cbegin(); }
    const_iterator cend() const { return v_.cend(); }
    iterator begin() {
        Conserva();
        return v_.begin();
    }
    iterator end() {
        Conserva();
        return v_.end();
    }
    size_t size() const { return v_.size(); }
    operator const std::vector<T>&() const { return v_; }
    friend bool operator==(const ArregloHoja& a, const std::vector<T>& b) { return a.v_ == b; }

private:
    friend class Documento;
    inline void Conserva();
    Documento& dueno_;
    std::vector<T> v_;
};

// The 16-digit problem code of a problem.
std::string CodigoProblema(const TipoProblema& p);

// The number as text: with a leading blank when not negative (S), and without (T).
std::string NumeroS(long long n);
std::string NumeroT(long long n);
// The text without the blanks at its ends.
std::string Recorta(const std::string& s);
// The digits of a value with zeros in front, cut to its last w characters (no sign).
std::string Ceros(long long v, size_t w);

class Documento {
public:
    explicit Documento(Vista* vista = nullptr);

    // --- State -----------------------------------------------------------------
    std::string TituloApp;
    bool Ocupado = false;
    std::string NombreArchivo;  // a path, as the file system holds it
    TipoColeccion Coleccion, ColeccionUndo, ColeccionRedo;
    bool HayUndo = false, HayRedo = false;
    // 1-based: entries 1..Coleccion.NumProblemas are used. A writable reference into
    // these arrays is taken inside the command that writes through it (ArregloHoja).
    ArregloHoja<TipoProblema> Problemas, ProblemasUndo, ProblemasRedo;
    // 1-based: entries 1..NumBloques are used.
    ArregloHoja<TipoBloque> Bloques;
    std::int32_t NumBloques = 0;
    std::int32_t NPaginas = 0;
    std::int16_t PaginaActual = 1;
    double Zoom = 1.0;
    bool Modificado = false;
    bool ColeccionAceptada = false;
    bool CargandoForm = false;
    // The wizard's topic tree, 1..NumItemsArbol.
    std::vector<TipoItemArbol> Arbol;
    std::int16_t NumItemsArbol = 0;
    // Captions of Undo and Redo as last set.
    std::string CaptionUndo = "Cannot undo", CaptionRedo = "Cannot redo";

    FuenteSemillas Semillas;

    // Where pages go: the page picture (at Zoom), the surface trial pages are laid out
    // on (at zoom 1.0, so page breaks never depend on the zoom; the page picture is
    // used when there is none), and the printer with its page break.
    platform::Surface* Pantalla = nullptr;
    platform::Surface* Maqueta = nullptr;
    platform::Surface* Impresora = nullptr;
    std::function<void()> NuevaPaginaImpresora;
    // The engine's page layout (a seam for tests).
    std::function<void(const std::string&, double&, platform::Surface&)> ComponePagina;
    // Writes a worksheet file whole or not at all (a seam for tests).
    std::function<bool(const std::filesystem::path&, const std::string&, int&)> EscribeArchivo = EscribeArchivoSeguro;

    Vista& vista() { return *vista_; }
    void FijaVista(Vista* v);

    // --- Commands -----------------------------------------------------------------
    // What a failed command says once everything is back; `error` is the system's code
    // of the fault (ENOMEM when memory ran out).
    using Aviso = std::function<void(int error)>;
    // Runs one command. Should anything below throw (a text the engine or a generator
    // cannot take, memory running out), the program goes on with the worksheet exactly
    // as the command found it: settings, problems, pieces and pages, undo and redo, file
    // name, Modificado, page and zoom (pictures it put into the pictures folder stay: they
    // replaced nothing). Its page is drawn again, the window comes back and false is returned.
    // A command run inside another is part of it and the outer one goes back, giving the
    // message of the innermost failed step that has one; with `propia` it goes back on
    // its own (a command started by an event while another waits in a dialog).
    // A save that succeeded inside a command stays done when the command fails later:
    // the worksheet goes back, but keeps the file's name and knows whether it still
    // differs from what the file holds.
    bool Orden(const std::function<void()>& trabajo, const Aviso& aviso = {}, bool propia = false);
    // How many saves have succeeded so far: a window that puts itself back after a failed
    // command can tell whether the file was written meanwhile.
    unsigned long Guardados() const { return guardados_; }

    // --- Undo -------------------------------------------------------------------
    void SetUNDO(const std::string& descripcion);
    bool MoverProblema(int desde, int hasta);
    // Undo and Redo of the Edit menu: restore a snapshot and recompose.
    void Deshacer();
    void Rehacer();
    // Empties the worksheet (no worksheet open).
    void NoColeccion();

    // --- Building problems --------------------------------------------------------
    void Arbol_to_Var();
    void Barajar();
    // Problems of a module this program does not carry keep their texts (and
    // RegenerarProblema leaves such a problem and the worksheet alone).
    void CrearColeccion(int problemaVisible);
    void RegenerarProblema(TipoProblema& problema, int problemaVisible);
    // New seeds for a problem re-created or inserted by the Edit menu.
    void NuevasSemillas(TipoProblema& problema);

    // --- Composition and pages ----------------------------------------------------
    // False when a composition is already running (nothing is done then), or when it
    // failed (the worksheet is then as it was before, see Orden).
    bool ComponerColeccion(int problemaVisible);
    int PaginaDeProblema(int n) const;
    // Draws PaginaActual on the page picture; nothing while busy.
    void MostrarPagina();
    // Prints one page; the page break comes before the next printed page, so a job
    // never ends on an empty page. EmpiezaImpresion starts a new job.
    void EmpiezaImpresion() { paginasImpresas_ = 0; }
    void ImprimirPagina(int pagina);
    // The title block put on top of every page (same font when laid out and drawn).
    std::string BloqueTitulo() const;

    // --- File ---------------------------------------------------------------------
    // Writes the worksheet to NombreArchivo; the old file survives any failure.
    bool SaveFile();
    // Opens a worksheet file; on any fault the open worksheet stays as it was, and the
    // user is told (memory running out at any step included). Its pictures go into the
    // pictures folder beside those of every other worksheet, under new names where theirs
    // hold other bytes, and its texts then name them so. The worksheet keeps the file by
    // its absolute path, whatever folder the program is in later: the path as given,
    // after the folder the program runs in, never folded by its text.
    bool OpenFile(const std::string& ruta);
    // The message of a save that failed with that system error code.
    void AvisoNoGuardado(int error);

private:
    // Keeps Ocupado set for the span of one long operation, whatever way it ends.
    struct Ocupacion {
        explicit Ocupacion(Documento& d) : d_(d) { d_.Ocupado = true; }
        ~Ocupacion() { d_.Ocupado = false; }
        Documento& d_;
    };
    void ComponerInterno(int problemaVisible);
    template <class> friend class ArregloHoja;
    // A command under way (Orden) and what it found.
    struct Transaccion;
    Transaccion* orden_ = nullptr;
    // Called before the problems, their undo and redo copies or the pieces change (every
    // non-const access to them calls it): the command under way keeps them as they were,
    // only then, as they may be large.
    void ConservaHoja();
    // Puts back what the command found, then has Reaparece bring the page and the window
    // back. Putting the state back only moves and swaps, and so can neither allocate nor
    // fail: it runs when memory may be what ran out. Reaparece does allocate.
    void Vuelve(Transaccion& t) noexcept;
    // The page drawn again (left blank when it cannot be) and the window back as it is
    // with or without a worksheet. Drawing and the window's updates allocate: each step
    // catches its own failure, so a step that fails leaves the worksheet whole, and at
    // worst the page blank or a menu behind until the next command.
    void Reaparece() noexcept;
    // After the file was written: every command under way that goes back keeps the
    // saved name, and is unsaved only when it goes back to other content than the file's.
    // `nombres` holds one copy of the name per command under way, made before writing,
    // so that noting the save cannot fail once the file is on disk.
    std::vector<std::string> PreparaGuardado() const;
    void AnotaGuardado(std::vector<std::string>& nombres) noexcept;
    unsigned long guardados_ = 0;
    bool GuardaArchivo();
    void Paginar(int problemaVisible);
    void MostrarPaginaInterna();
    void ImprimirPaginaInterna(int pagina);
    void DejarEventos();
    void AvisoError(const std::string& texto, const std::string& titulo, Icono icono);
    // A worksheet file the system would not let be opened: its error, and the picture
    // it would not take, when one was the cause.
    void AvisoNoAbierto(const std::string& ruta, int error, const std::string& imagen);
    // The open under way: its absolute path, and the message should memory run out, made
    // before the open's first step in room kept for them (PreparaApertura), so that
    // neither needs memory when memory is what ran out. False when a path too long for
    // that room could not be given more.
    bool PreparaApertura(const std::string& dada) noexcept;
    // That room, kept from the start, while memory is there.
    void ReservaApertura();
    bool AbreArchivo();
    // What a failed open says, once everything is back: the message made in advance when
    // memory ran out, else that the file is bad.
    void AvisoAperturaFallida(int error);
    std::string rutaAbriendo_, sinMemoriaAbriendo_;
    // The end of that message, the same for every file.
    std::string finSinMemoria_;
    // The page text of one page: its pieces in order, and where each piece starts.
    std::string TextoDePagina(int pagina, std::vector<int>* piezas,
                              std::vector<size_t>* inicios) const;
    // Which piece owns each mark line of a page text (0 for marks outside pieces), for
    // the first `hasta` marks at most.
    static std::vector<int> DuenosDeMarcas(const std::string& texto,
                                           const std::vector<int>& piezas,
                                           const std::vector<size_t>& inicios,
                                           size_t hasta = static_cast<size_t>(-1));

    Vista vistaNula_;
    Vista* vista_;
    int paginasImpresas_ = 0;
};

// The worksheet of the running program (one per process).
Documento& Actual();

template <class T>
void ArregloHoja<T>::Conserva() {
    dueno_.ConservaHoja();
}

}  // namespace document
