// Composing the worksheet text, cutting it into pages through the engine, and drawing
// one page on the screen or the printer.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/forwarding_surface.h"
#include "document/document_texts.h"
#include "document/worksheet.h"
#include "engine/engine.h"

namespace document {

namespace {

constexpr double kMm = 1440.0 / 25.4;
constexpr const char* kPalabraSolucion = textos::Solucion();
constexpr const char* kPalabraSoluciones = textos::Soluciones();
constexpr const char* kEtiquetaPagina = textos::EtiquetaPagina();
constexpr const char* kEtiquetaPaginando = textos::EtiquetaPaginando();

// Mark number of piece k: its index in three digits.
std::string Marca(int k) {
    std::string t = NumeroT(static_cast<long long>(k) + 1000);
    return t.substr(t.size() - 3);
}

long long Piso(double v) { return static_cast<long long>(std::floor(v)); }

// The engine removes CR LF pairs before it cuts a page into lines; doing it here keeps
// the positions of the mark lines in the text we hand over the same as the engine's.
void AnadeSinCRLF(std::string& destino, const std::string& texto) {
    if (texto.find('\r') == std::string::npos) {
        destino += texto;
        return;
    }
    for (size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') {
            ++i;
            continue;
        }
        destino += texto[i];
    }
}

// A page text ending in a line break would give the engine an empty last line, which
// draws nothing but can still overflow the page and push the last piece off it.
void QuitaSaltoFinal(std::string& texto) {
    if (texto.size() >= 3 && texto.compare(texto.size() - 3, 3, "&LF") == 0) texto.resize(texto.size() - 3);
}

bool NumerosArriba(std::int32_t pos) { return pos != 0 && (pos & 8) == 0; }
bool NumerosAbajo(std::int32_t pos) { return (pos & 8) == 8; }

// Page number n of a worksheet in its place: left, right, centred or on the outer side
// of the page, at the top or the bottom margin.
void DibujaNumeroPagina(platform::Surface& s, const TipoColeccion& c, long long n, double tamano,
                        platform::Color color) {
    const auto& motor = engine::Motor();
    s.setFontName("Times New Roman");
    s.setFontSize(tamano);
    s.setFontBold(false);
    s.setFontItalic(false);
    s.setFontUnderline(false);
    s.setFontStrikethru(false);
    s.setForeColor(color);
    const std::string numero = NumeroT(n);
    const double hN = s.textHeight(numero), wN = s.textWidth(numero);
    const double W = s.width(), H = s.height();
    const double derecha = W - motor.MargenDer - wN;
    double x = motor.MargenIzq;
    switch (c.PosNumPag & 7) {
        case 1: x = derecha; break;
        case 3: x = (W - motor.MargenDer - motor.MargenIzq) / 2 + motor.MargenIzq - wN / 2; break;
        case 4: x = (n % 2 == 0) ? motor.MargenIzq : derecha; break;
        case 5: x = (n % 2 == 1) ? motor.MargenIzq : derecha; break;
        default: break;  // 2 and codes no editor offers: left
    }
    s.setCurrentX(x);
    s.setCurrentY(NumerosAbajo(c.PosNumPag) ? H - motor.MargenInf - hN : motor.MargenSup);
    s.print(numero);
}

}  // namespace

std::string Documento::BloqueTitulo() const {
    if (Coleccion.Titulo.empty()) return {};
    return "&+B&FN=Arial:" + Coleccion.Titulo + "&FN=Times New Roman:&-B&LF&LF";
}

// ---------------------------------------------------------------------------------
// Composition

bool Documento::ComponerColeccion(int problemaVisible) {
    if (Ocupado) return false;
    return Orden([&] {
        Ocupacion ocupado(*this);
        vista_->EmpiezaTrabajo();
        ComponerInterno(problemaVisible);
    });
}

void Documento::ComponerInterno(int problemaVisible) {
    ConservaHoja();
    const TipoColeccion& c = Coleccion;
    const long long color = c.ColResPro;
    const long long rojo = color & 255;
    const long long verde = Piso(static_cast<double>(color) / 256) & 255;
    const long long azul = Piso(static_cast<double>(color) / 65536);
    const std::string colorCaja = "&BC=" + NumeroS(rojo) + ";" + NumeroS(verde) + ";" + NumeroS(azul) +
                                  ":&FF=REC,20,5.5:";
    // Damaged files may carry other values; those worksheets are shown without answers.
    const int posSol = (c.PosSol >= 0 && c.PosSol <= 3) ? c.PosSol : 0;

    long long num = static_cast<long long>(c.ProIni) - 1;
    NumBloques = 0;
    struct Respuesta {
        std::string texto;
        int problema;
    };
    std::vector<Respuesta> reunidas;
    const int n = std::clamp<int>(c.NumProblemas, 0, MaxProblemas);

    auto nuevo = [&](std::string texto, int problema) {
        if (NumBloques >= MaxBloques) return;
        ++NumBloques;
        TipoBloque& b = Bloques[NumBloques];
        b.Texto = std::move(texto);
        b.Pagina = 0;
        b.Problema = problema;
    };

    for (int i = 1; i <= n; ++i) {
        const TipoProblema& p = Problemas[i];
        ++num;
        DejarEventos();
        const std::string caja = colorCaja + c.ProPre + NumeroT(num) + c.ProSuf + " &BC=Blanco:&FF=REC,20,5.5:";
        const int k = NumBloques + 1;
        std::string pieza = "#MARK=" + Marca(k) + "&+B" + caja + "&-B& " + p.Enunciado;
        if (posSol == 1) {
            if (pieza.size() <= 512 && p.Solucion.size() <= 512) {
                nuevo(pieza + "&+I" + kPalabraSolucion + "&-I:& " + p.Solucion + "&LF", i);
            } else {
                nuevo(pieza + "&LF", i);
                nuevo("#MARK=" + Marca(NumBloques + 1) + "&+I" + kPalabraSolucion + "&-I:& " + p.Solucion + "&LF",
                      -i);
            }
        } else {
            nuevo(pieza + "&LF", i);
            if ((posSol == 2 || posSol == 3) && !p.Solucion.empty())
                reunidas.push_back({" &+B" + caja + "&-B& " + p.Solucion, i});
        }
        DejarEventos();
    }
    if ((posSol == 2 || posSol == 3) && !reunidas.empty()) {
        reunidas.front().texto = std::string("&+B") + kPalabraSoluciones + ":&-B&LF" + reunidas.front().texto;
        for (auto& r : reunidas) nuevo("#MARK=" + Marca(NumBloques + 1) + r.texto, -r.problema);
    }
    Paginar(problemaVisible);
    Modificado = true;
}

// ---------------------------------------------------------------------------------
// Pages

std::vector<int> Documento::DuenosDeMarcas(const std::string& texto, const std::vector<int>& piezas,
                                            const std::vector<size_t>& inicios, size_t hasta) {
    std::vector<int> duenos;
    size_t pos = 0;
    size_t j = 0;  // piece whose text holds pos, counted from 1 (0 = before the first)
    while (duenos.size() < hasta) {
        if (texto.compare(pos, 5, "#MARK") == 0) {
            while (j < inicios.size() && inicios[j] <= pos) ++j;
            duenos.push_back(j == 0 ? 0 : piezas[j - 1]);
        }
        size_t lf = texto.find("&LF", pos);
        if (lf == std::string::npos) break;
        pos = lf + 3;
    }
    return duenos;
}

void Documento::Paginar(int problemaVisible) {
    auto& motor = engine::Motor();
    Ocupado = true;  // the callers have put the window into its work-under-way state

    // Trial pages are laid out at zoom 1.0 when a layout surface is given, so the
    // breaks are the same whatever zoom the page view shows.
    platform::Surface* sup = Maqueta ? Maqueta : Pantalla;
    std::unique_ptr<platform::SoloMedida> medida;
    if (sup) {
        medida = std::make_unique<platform::SoloMedida>(*sup);
        sup = medida.get();
    }
    const double zoomMaqueta = Maqueta ? 1.0 : Zoom;

    for (int k = 1; k <= NumBloques; ++k) Bloques[k].Pagina = 0;

    int ultimo = NumBloques;
    if (Coleccion.PosSol == 3) {
        for (int k = 1; k <= NumBloques; ++k) {
            if (Bloques[k].Problema < 0) {
                ultimo = k - 1;
                break;
            }
        }
    }

    const std::string titulo = BloqueTitulo();
    std::string prefijo, sufijo;
    if (NumerosAbajo(Coleccion.PosNumPag)) sufijo = " &LF";
    else if (Coleccion.PosNumPag != 0) prefijo = " &LF";
    prefijo += titulo;

    int pagina = 1;        // the page being filled
    int ultimaUsada = 0;   // the last page that received a piece

    auto coloca = [&](int k, int p) {
        Bloques[k].Pagina = p;
        ultimaUsada = std::max(ultimaUsada, p);
    };

    // Places pieces desde..hasta from the page `pagina` on.
    auto tramo = [&](int desde, int hasta) {
        std::vector<int> enPagina;  // pieces already on the page being filled
        int inicio = desde;
        while (true) {
            while (inicio <= hasta && Bloques[inicio].Pagina != 0) ++inicio;
            if (inicio > hasta) return;
            if (pagina > MaxPaginas) {
                // No page left: the rest shares the last page.
                for (int k = inicio; k <= hasta; ++k)
                    if (Bloques[k].Pagina == 0) coloca(k, MaxPaginas);
                return;
            }
            const int hi = std::min(hasta, inicio + 48);
            std::vector<int> piezas = enPagina;
            for (int k = inicio; k <= hi; ++k)
                if (Bloques[k].Pagina == 0) piezas.push_back(k);

            std::string texto = prefijo;
            std::vector<size_t> inicios;
            for (int k : piezas) {
                inicios.push_back(texto.size());
                AnadeSinCRLF(texto, Bloques[k].Texto);
            }
            texto += sufijo;
            QuitaSaltoFinal(texto);

            size_t cabe = piezas.size();
            if (sup) {
                motor.PaginaPantalla = sup;
                motor.Zoom = zoomMaqueta;
                motor.BloqueActual = 0;
                motor.PaginaDesbordada = false;
                DejarEventos();
                double size = 12 * zoomMaqueta;
                ComponePagina(texto, size, *sup);
                if (motor.PaginaDesbordada) {
                    // The piece holding the last mark met is the one that did not fit;
                    // the trial text goes on far beyond it.
                    const std::vector<int> duenos =
                        DuenosDeMarcas(texto, piezas, inicios, static_cast<size_t>(std::max(0L, motor.NumMarcas)));
                    const long m = std::min<long>(motor.NumMarcas, static_cast<long>(duenos.size()));
                    cabe = 0;
                    if (m > 0 && duenos[m - 1] != 0) {
                        auto it = std::find(piezas.begin(), piezas.end(), duenos[m - 1]);
                        cabe = static_cast<size_t>(it - piezas.begin());
                    }
                }
            }
            if (cabe >= piezas.size()) {
                // All fitted: the page may take more.
                for (size_t i = enPagina.size(); i < piezas.size(); ++i) coloca(piezas[i], pagina);
                enPagina = std::move(piezas);
                inicio = hi + 1;
                continue;
            }
            if (cabe <= enPagina.size()) {
                if (enPagina.empty()) {
                    // Taller than a page on its own (or under a title that fills the
                    // page): it gets a page to itself and is cut at the bottom.
                    coloca(piezas.front(), pagina);
                }
            } else {
                for (size_t i = enPagina.size(); i < cabe; ++i) coloca(piezas[i], pagina);
            }
            vista_->EtiquetaPagina(kEtiquetaPaginando + NumeroT(pagina));
            ++pagina;
            enPagina.clear();
        }
    };

    {
        // The engine goes back to its page picture and zoom however the layout ends:
        // the trial surface does not outlive it.
        struct Devuelve {
            engine::EstadoMotor& m;
            platform::Surface* pantalla;
            double zoom;
            ~Devuelve() {
                m.PaginaPantalla = pantalla;
                m.Zoom = zoom;
            }
        } devuelve{motor, motor.PaginaPantalla ? motor.PaginaPantalla : Pantalla, motor.Zoom};
        tramo(1, ultimo);
        if (Coleccion.PosSol == 3 && ultimo < NumBloques) {
            pagina = ultimaUsada + 1;
            tramo(ultimo + 1, NumBloques);
        }
    }

    NPaginas = std::max(1, ultimaUsada);
    PaginaActual = static_cast<std::int16_t>(PaginaDeProblema(problemaVisible));
    vista_->PaginaArriba();
    MostrarPaginaInterna();
    vista_->FinTrabajo();
}

int Documento::PaginaDeProblema(int n) const {
    const int ultima = std::max<int>(1, NPaginas);
    if (n == 0) return (PaginaActual >= 1 && PaginaActual <= NPaginas) ? PaginaActual : 1;
    const int buscado = n < 0 ? -n : n;
    for (int k = 1; k <= NumBloques; ++k) {
        const int p = Bloques[k].Problema < 0 ? -Bloques[k].Problema : Bloques[k].Problema;
        if (p == buscado) return std::clamp<int>(Bloques[k].Pagina, 1, ultima);
    }
    return 1;
}

std::string Documento::TextoDePagina(int pagina, std::vector<int>* piezas, std::vector<size_t>* inicios) const {
    std::string texto;
    for (int k = 1; k <= NumBloques; ++k) {
        if (Bloques[k].Pagina > pagina) break;
        if (Bloques[k].Pagina != pagina) continue;
        if (piezas) piezas->push_back(k);
        if (inicios) inicios->push_back(texto.size());
        AnadeSinCRLF(texto, Bloques[k].Texto);
    }
    return texto;
}

void Documento::MostrarPagina() {
    if (Ocupado) return;
    Orden([&] {
        Ocupacion ocupado(*this);
        MostrarPaginaInterna();
    });
}

void Documento::MostrarPaginaInterna() {
    auto& motor = engine::Motor();
    vista_->EtiquetaPagina("");
    if (Coleccion.NumProblemas <= 0) return;
    if (NPaginas < 1) NPaginas = 1;
    PaginaActual = static_cast<std::int16_t>(std::clamp<int>(PaginaActual, 1, NPaginas));
    vista_->Puntero(true);
    vista_->EtiquetaPagina(kEtiquetaPagina + NumeroT(PaginaActual) + "/" + NumeroT(NPaginas));
    if (!Pantalla) {
        vista_->Puntero(false);
        return;
    }
    platform::Surface& s = *Pantalla;
    s.box(0, 0, s.width(), s.height(), platform::Rgb(255, 255, 255), true);

    std::vector<int> piezas;
    std::vector<size_t> inicios;
    std::string cuerpo = TextoDePagina(PaginaActual, &piezas, &inicios);
    std::string cabeza = BloqueTitulo();
    const bool conTitulo = !Coleccion.Titulo.empty();

    const double margen = 16 * kMm * Zoom;
    motor.MargenSup = motor.MargenInf = motor.MargenIzq = motor.MargenDer = margen;
    s.setFontName("Times New Roman");
    s.setFontBold(false);
    s.setFontItalic(false);
    s.setFontSize(12 * Zoom);
    const double h = s.textHeight("HH");
    const platform::Color gris = platform::Rgb(160, 160, 160);
    if (NumerosArriba(Coleccion.PosNumPag)) {
        cabeza = " &LF" + cabeza;
        if (conTitulo)
            s.box(motor.MargenIzq, motor.MargenSup + 2.2 * h, s.width() - motor.MargenDer, motor.MargenSup + 2.5 * h,
                  gris, true);
    } else if (conTitulo) {
        s.box(motor.MargenIzq, motor.MargenSup + 1.0 * h, s.width() - motor.MargenDer, motor.MargenSup + 1.3 * h,
              gris, true);
    }
    for (auto& i : inicios) i += cabeza.size();
    std::string texto = cabeza + cuerpo;
    QuitaSaltoFinal(texto);

    motor.PaginaPantalla = Pantalla;
    motor.Zoom = Zoom;
    double size = 12 * Zoom;
    ComponePagina(texto, size, s);

    // Marks carry the piece index in three digits only; give the page view the real
    // piece of each mark, found by its place in the page text.
    const std::vector<int> duenos = DuenosDeMarcas(texto, piezas, inicios);
    const long marcas = std::min<long>(motor.NumMarcas, engine::MaxMarcas);
    for (long k = 0; k < marcas && k < static_cast<long>(duenos.size()); ++k) {
        int dueno = duenos[static_cast<size_t>(k)];
        if (dueno == 0 && !piezas.empty()) dueno = piezas.front();
        motor.MarcaBloque[static_cast<size_t>(k)] = dueno;
    }

    if (Coleccion.PosNumPag == 0) {
        vista_->Puntero(false);
        return;
    }
    DibujaNumeroPagina(s, Coleccion, static_cast<long long>(PaginaActual) + Coleccion.PagIni - 1, 11 * Zoom,
                       platform::Rgb(128, 128, 128));
    vista_->Puntero(false);
}

void Documento::ImprimirPagina(int pagina) {
    if (!Impresora) return;
    Orden([&] { ImprimirPaginaInterna(pagina); });
}

void Documento::ImprimirPaginaInterna(int pagina) {
    auto& motor = engine::Motor();
    platform::Surface& s = *Impresora;

    std::string cuerpo = TextoDePagina(pagina, nullptr, nullptr);
    std::string cabeza = BloqueTitulo();
    const bool conTitulo = !Coleccion.Titulo.empty();
    if (cuerpo.empty() && !conTitulo && Coleccion.PosNumPag == 0) return;  // nothing to print

    vista_->Puntero(true);
    if (paginasImpresas_ > 0 && NuevaPaginaImpresora) NuevaPaginaImpresora();
    ++paginasImpresas_;

    s.setFontName("Times New Roman");
    s.setFontBold(false);
    s.setFontItalic(false);
    s.setFontSize(12);
    const double h = s.textHeight("HH");
    motor.Impresora = Impresora;
    // The printer lays the page out with the screen's 16 mm margins at zoom 1, so the
    // title rule stands where the screen shows it; grey with a white outline on paper.
    const double margen = 16 * kMm;
    motor.MargenSup = motor.MargenInf = motor.MargenIzq = motor.MargenDer = margen;
    const double x0 = motor.MargenIzq, x1 = s.width() - motor.MargenDer;
    const platform::Color gris = platform::Rgb(128, 128, 128);
    auto regla = [&](double y0, double y1) {
        s.box(x0, y0, x1, y1, gris, true);
        s.box(x0, y0, x1, y1, platform::Rgb(255, 255, 255), false);
    };
    if (NumerosArriba(Coleccion.PosNumPag)) {
        cabeza = " &LF" + cabeza;
        if (conTitulo) regla(motor.MargenSup + 2.2 * h, motor.MargenSup + 2.5 * h);
    } else if (conTitulo) {
        regla(motor.MargenSup + 1.0 * h, motor.MargenSup + 1.3 * h);
    }
    const double zoomAntes = motor.Zoom;
    motor.Zoom = 1.0;
    double size = 12;
    std::string texto = cabeza + cuerpo;
    QuitaSaltoFinal(texto);
    ComponePagina(texto, size, s);
    motor.Zoom = zoomAntes;

    if (Coleccion.PosNumPag != 0)
        DibujaNumeroPagina(s, Coleccion, static_cast<long long>(pagina) + Coleccion.PagIni - 1, 11, 0);
    vista_->Puntero(false);
}

}  // namespace document
