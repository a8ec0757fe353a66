// Helpers shared by the worksheet tests: a recording window, and a page layout that
// counts rows instead of measuring text (each line of a page text takes one row per
// 100 characters; a page holds a fixed number of rows).
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "document/files.h"
#include "document/view.h"
#include "document/worksheet.h"
#include "engine/motor.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace doc_test {

// A scratch tree of its own for each test: prog/img (the program's pictures) and the
// engine's folders pointed into it (prog, temp); `sub` names a further folder to make.
class ArbolTemporal : public ::testing::Test {
protected:
    ArbolTemporal(std::string prefijo, std::string sub) : prefijo_(std::move(prefijo)), sub_(std::move(sub)) {}
    void SetUp() override {
        namespace fs = std::filesystem;
        static int n = 0;
        raiz = fs::temp_directory_path() / (prefijo_ + std::to_string(::getpid()) + "_" + std::to_string(++n));
        fs::remove_all(raiz);
        fs::create_directories(raiz / "prog" / "img");
        fs::create_directories(raiz / sub_);
        engine::Motor().CarpetaPrograma = (raiz / "prog").string();
        engine::Motor().CarpetaTemp = (raiz / "temp").string();
    }
    void TearDown() override {
        std::filesystem::remove_all(raiz);
        engine::Motor().CarpetaPrograma.clear();
        engine::Motor().CarpetaTemp.clear();
    }
    std::filesystem::path raiz;

private:
    std::string prefijo_, sub_;
};

// Programs started at once: `n` forked processes, each of which runs `cuerpo(k)` once
// all are there and ends with what it returns as its exit status. Their numbers, to
// wait for.
inline std::vector<pid_t> ProgramasALaVez(int n, const std::function<int(int)>& cuerpo) {
    int arranque[2];
    if (::pipe(arranque) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    std::vector<pid_t> hijos;
    for (int k = 0; k < n; ++k) {
        const pid_t pid = ::fork();
        if (pid < 0) {
            ADD_FAILURE() << "no fork";
            break;
        }
        if (pid == 0) {
            ::close(arranque[1]);
            char c;
            // All start when the pipe closes.
            ::_exit(::read(arranque[0], &c, 1) != 0 ? 3 : cuerpo(k));
        }
        hijos.push_back(pid);
    }
    ::close(arranque[0]);
    ::close(arranque[1]);
    return hijos;
}

// A file's bytes (the test fails when it cannot be read), and a file written whole,
// its folder made first.
inline std::string Lee(const std::filesystem::path& p) {
    std::string s;
    EXPECT_TRUE(document::LeeArchivo(p, s)) << p;
    return s;
}

inline void Escribe(const std::filesystem::path& p, const std::string& datos) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << datos;
}

// The records a failed command must leave as it found them: settings, problems, undo
// and redo, pieces and pages, the file name and the unsaved changes.
struct Registros {
    document::TipoColeccion coleccion, deshacer, rehacer;
    std::vector<document::TipoProblema> problemas, problemasDeshacer, problemasRehacer;
    std::vector<std::tuple<std::string, int, int>> bloques;
    int paginas = 0, pagina = 0;
    std::string nombre, captionDeshacer, captionRehacer;
    bool modificado = false, hayDeshacer = false, hayRehacer = false, ocupado = false;
    bool operator==(const Registros&) const = default;

    explicit Registros(const document::Documento& d)
        : coleccion(d.Coleccion),
          deshacer(d.ColeccionUndo),
          rehacer(d.ColeccionRedo),
          problemas(Usados(d.Problemas, d.Coleccion.NumProblemas)),
          problemasDeshacer(Usados(d.ProblemasUndo, d.ColeccionUndo.NumProblemas)),
          problemasRehacer(Usados(d.ProblemasRedo, d.ColeccionRedo.NumProblemas)),
          paginas(d.NPaginas),
          pagina(d.PaginaActual),
          nombre(d.NombreArchivo),
          captionDeshacer(d.CaptionUndo),
          captionRehacer(d.CaptionRedo),
          modificado(d.Modificado),
          hayDeshacer(d.HayUndo),
          hayRehacer(d.HayRedo),
          ocupado(d.Ocupado) {
        for (int k = 1; k <= d.NumBloques; ++k)
            bloques.emplace_back(d.Bloques[k].Texto, d.Bloques[k].Pagina, d.Bloques[k].Problema);
    }
    static std::vector<document::TipoProblema> Usados(const std::vector<document::TipoProblema>& v, int n) {
        return {v.begin() + 1, v.begin() + 1 + std::clamp(n, 0, static_cast<int>(v.size()) - 1)};
    }
};

struct VistaGrabadora : document::Vista {
    struct Mensaje {
        std::string texto, titulo;
        document::Icono icono;
    };
    std::vector<Mensaje> mensajes;
    std::vector<std::string> etiquetas, captions;
    std::string deshacer, rehacer;
    bool hayDeshacer = false, hayRehacer = false;
    int trabajos = 0, finTrabajos = 0, noColeccion = 0, hayColeccion = 0, guardarComo = 0;

    void EmpiezaTrabajo() override { ++trabajos; }
    void FinTrabajo() override { ++finTrabajos; }
    void EtiquetaPagina(const std::string& t) override { etiquetas.push_back(t); }
    void CaptionArchivo(const std::string& ruta) override { captions.push_back(ruta); }
    void EstadoDeshacer(const std::string& d, bool hd, const std::string& r, bool hr) override {
        deshacer = d;
        hayDeshacer = hd;
        rehacer = r;
        hayRehacer = hr;
    }
    void Mensaje(const std::string& t, const std::string& ti, document::Icono i) override {
        mensajes.push_back({t, ti, i});
    }
    void NoColeccion() override { ++noColeccion; }
    void HayColeccion() override { ++hayColeccion; }
    void GuardarComo() override { ++guardarComo; }
};

// Lays a page out the way the engine reports it, by rows.
struct PaginaDeFilas {
    int filas = 25;
    std::vector<std::string> textos;  // every page text handed over

    static int FilasDe(const std::string& linea) {
        return std::max<int>(1, static_cast<int>((linea.size() + 99) / 100));
    }

    void operator()(const std::string& texto, double&, platform::Surface&) {
        textos.push_back(texto);
        auto& m = engine::Motor();
        m.NumMarcas = 0;
        m.BloqueActual = 0;
        m.PaginaDesbordada = false;
        std::string t;
        for (size_t i = 0; i < texto.size(); ++i) {
            if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') { ++i; continue; }
            t += texto[i];
        }
        int usadas = 0;
        size_t pos = 0;
        while (true) {
            size_t lf = t.find("&LF", pos);
            std::string linea = t.substr(pos, lf == std::string::npos ? std::string::npos : lf - pos);
            if (linea.compare(0, 5, "#MARK") == 0) {
                m.BloqueActual = std::atol(linea.substr(6, 3).c_str());
                if (m.NumMarcas < engine::MaxMarcas) m.MarcaBloque[static_cast<size_t>(m.NumMarcas++)] = m.BloqueActual;
            }
            int h = FilasDe(linea);
            if (usadas + h > filas) {
                m.BloqueActual = -m.BloqueActual;
                m.PaginaDesbordada = true;
                return;
            }
            usadas += h;
            if (lf == std::string::npos) break;
            pos = lf + 3;
        }
    }
};

// A worksheet of n problems with short one-line texts.
inline void LlenaProblemas(document::Documento& d, int n, const std::string& solucion = "Answer text&LF") {
    d.Coleccion.NumProblemas = n;
    d.Coleccion.ProIni = 1;
    d.Coleccion.ProSuf = ")";
    d.Coleccion.ColResPro = 16777215;
    for (int i = 1; i <= n; ++i) {
        auto& p = d.Problemas[i];
        p = {};
        p.Modulo = "SUDE_CHEM_FOR";
        p.Rutina = static_cast<std::int16_t>(i % 7 + 1);
        p.SemillaA = static_cast<std::int16_t>(i);
        p.SemillaB = static_cast<std::int16_t>(i);
        p.ItemsProblema = 5;
        p.TotalTipo = 1;
        p.IndiceTipo = 1;
        p.Enunciado = "Statement " + std::to_string(i);
        p.Solucion = solucion;
    }
}

}  // namespace doc_test
