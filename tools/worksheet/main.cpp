// worksheet: a developer's look at worksheet files through the document layer.
//
//   worksheet [OPTIONS] info FILE.col
//       settings, problem codes, pictures and page count (the reader's message and
//       exit status 1 for a file it refuses)
//   worksheet [OPTIONS] save FILE.col OUT.col
//       opens the file and saves it again under another name
//   worksheet [OPTIONS] new --seed N [--answers 0-3] [--title TEXT] [--sorted] OUT.col
//             MODULE:ROUTINE:AMOUNT[:ITEMS] ...
//       builds a new worksheet from problem types and amounts with a fixed seed (the
//       title is given in UTF-8 and stored in the file's Windows-1252)
//   worksheet [OPTIONS] pieces FILE.col
//       the composed pieces: index, page, problem (negative: answers), length, start
//   worksheet [OPTIONS] pages FILE.col [--png PREFIX] [--pdf FILE]
//       draws every page as PREFIX-n.png (screen page) and/or prints them into a PDF
//
// OPTIONS: --program DIR (folder holding img/, default "."), --pictures DIR (where the
// pictures of opened worksheets go, default a folder in the system's temporary folder),
// --zoom Z (the zoom the screen pages are drawn at, default 1; pages are made at zoom 1,
// as the program makes them).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "document/col_file.h"
#include "document/worksheet.h"
#include "engine/engine.h"
#include "platform/cp1252.h"

#ifdef WORKSHEET_QT
#include "pages.h"
#endif

namespace {

class VistaConsola : public document::Vista {
public:
    void Mensaje(const std::string& texto, const std::string& titulo, document::Icono) override {
        std::string t = platform::Cp1252ToUtf8(texto);
        for (char& c : t)
            if (c == '\r') c = ' ';
        std::fprintf(stderr, "%s%s%s\n", titulo.c_str(), titulo.empty() ? "" : ": ", t.c_str());
    }
};

int Uso() {
    std::fprintf(stderr,
                 "usage: worksheet [--program DIR] [--pictures DIR] [--zoom Z] info FILE.col\n"
                 "       worksheet [...] save FILE.col OUT.col\n"
                 "       worksheet [...] new --seed N [--answers 0-3] [--title TEXT] [--sorted] OUT.col "
                 "MODULE:ROUTINE:AMOUNT[:ITEMS] ...\n"
                 "       worksheet [...] pieces FILE.col\n"
                 "       worksheet [...] pages FILE.col [--png PREFIX] [--pdf FILE]\n");
    return 2;
}

void Informe(const document::Documento& d) {
    const auto& c = d.Coleccion;
    // Texts are kept in Windows-1252; the terminal gets UTF-8.
    auto u = [](const std::string& t) { return platform::Cp1252ToUtf8(t); };
    std::printf("file: %s\n", d.NombreArchivo.c_str());
    std::printf("title: \"%s\"\n", u(c.Titulo).c_str());
    std::printf("problems: %d\n", c.NumProblemas);
    std::printf("answers: %d\n", c.PosSol);
    std::printf("page numbers: %d, first page %d\n", c.PosNumPag, c.PagIni);
    std::printf("first problem number: %d, prefix \"%s\", suffix \"%s\"\n", c.ProIni, u(c.ProPre).c_str(),
                u(c.ProSuf).c_str());
    std::printf("number colour: %d\n", c.ColResPro);
    std::printf("sorted by topics: %s\n", c.Ordena ? "yes" : "no");
    for (int i = 1; i <= c.NumProblemas; ++i)
        std::printf("problem %3d: %-13s %s\n", i, d.Problemas[i].Modulo.c_str(),
                    document::CodigoProblema(d.Problemas[i]).c_str());
    std::vector<document::TipoProblema> lista(d.Problemas.begin() + 1, d.Problemas.begin() + 1 + c.NumProblemas);
    for (const auto& n : document::NombresImagenes(document::TextoCOL(c, lista)))
        std::printf("picture: %s\n", u(n).c_str());
#ifdef WORKSHEET_QT
    std::printf("pages: %d\n", d.NPaginas);
#else
    std::printf("pages: not counted (built without the Qt surfaces)\n");
#endif
}

int Orden(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string programa = ".";
    std::string imagenes = (std::filesystem::temp_directory_path() / "worksheet-pictures").string();
    double zoom = 1.0;
    size_t i = 0;
    for (; i < args.size(); ++i) {
        if (args[i] == "--program" && i + 1 < args.size()) programa = args[++i];
        else if (args[i] == "--pictures" && i + 1 < args.size()) imagenes = args[++i];
        else if (args[i] == "--zoom" && i + 1 < args.size()) zoom = std::atof(args[++i].c_str());
        else break;
    }
    if (i >= args.size() || !(zoom > 0)) return Uso();
    const std::string orden = args[i++];
    std::vector<std::string> resto(args.begin() + static_cast<long>(i), args.end());

    engine::InicializaSimbolosNumero();
    engine::InicializaSimbolos();
    engine::Motor().CarpetaPrograma = programa;
    engine::Motor().CarpetaTemp = imagenes;

    VistaConsola vista;
    document::Documento d(&vista);
    d.TituloApp = "worksheet";
#ifdef WORKSHEET_QT
    worksheet_tool::PreparaPaginas(d, zoom);
#endif

    if (orden == "info" || orden == "save" || orden == "pages" || orden == "pieces") {
        if (resto.empty()) return Uso();
        // Paths are taken as they come: the document keeps them as the file system does.
        if (!d.OpenFile(resto[0])) return 1;
        if (orden == "info") {
            if (resto.size() != 1) return Uso();
            Informe(d);
            return 0;
        }
        if (orden == "pieces") {
            for (int k = 1; k <= d.NumBloques; ++k) {
                const auto& b = d.Bloques[k];
                std::printf("piece %4d: page %3d, problem %4d, %5zu chars: %.60s\n", k, b.Pagina, b.Problema,
                            b.Texto.size(), b.Texto.c_str());
            }
            return 0;
        }
        if (orden == "save") {
            if (resto.size() != 2) return Uso();
            d.NombreArchivo = resto[1];
            return d.SaveFile() ? 0 : 1;
        }
        std::string png, pdf;
        for (size_t k = 1; k < resto.size(); ++k) {
            if (resto[k] == "--png" && k + 1 < resto.size()) png = resto[++k];
            else if (resto[k] == "--pdf" && k + 1 < resto.size()) pdf = resto[++k];
            else return Uso();
        }
        if (png.empty() && pdf.empty()) return Uso();
#ifdef WORKSHEET_QT
        std::printf("pages: %d\n", d.NPaginas);
        return worksheet_tool::EscribePaginas(d, png, pdf) ? 0 : 1;
#else
        std::fprintf(stderr, "drawing pages needs a build with the Qt surfaces\n");
        return 1;
#endif
    }

    if (orden == "new") {
        long long semilla = -1;
        std::string salida;
        std::vector<std::string> tipos;
        for (size_t k = 0; k < resto.size(); ++k) {
            const std::string& a = resto[k];
            if (a == "--seed" && k + 1 < resto.size()) semilla = std::atoll(resto[++k].c_str());
            else if (a == "--answers" && k + 1 < resto.size()) d.Coleccion.PosSol = std::atoi(resto[++k].c_str());
            else if (a == "--title" && k + 1 < resto.size()) d.Coleccion.Titulo = platform::Utf8ToCp1252(resto[++k]);
            else if (a == "--sorted") d.Coleccion.Ordena = true;
            else if (salida.empty()) salida = a;
            else tipos.push_back(a);
        }
        if (semilla < 0 || salida.empty() || tipos.empty()) return Uso();
        d.Coleccion.ProIni = 1;
        d.Coleccion.ProSuf = ")";
        d.Coleccion.PagIni = 1;
        d.Coleccion.PosNumPag = 11;
        d.Coleccion.ColResPro = 0xC0C0C0;
        int total = 0;
        for (const auto& t : tipos) {
            // MODULE:ROUTINE:AMOUNT[:ITEMS]
            std::vector<std::string> partes;
            size_t desde = 0;
            for (size_t p; (p = t.find(':', desde)) != std::string::npos; desde = p + 1) partes.push_back(t.substr(desde, p - desde));
            partes.push_back(t.substr(desde));
            if (partes.size() < 3 || partes.size() > 4 || d.NumItemsArbol >= document::MaxItemsArbol) return Uso();
            auto& it = d.Arbol[static_cast<size_t>(++d.NumItemsArbol)];
            it.Nivel = 2;
            it.Modulo = partes[0];
            it.Modulo.resize(80, ' ');
            it.Rutina = static_cast<std::int16_t>(std::atoi(partes[1].c_str()));
            it.Cantidad = static_cast<std::int16_t>(std::atoi(partes[2].c_str()));
            it.ItemsProblema = static_cast<std::int16_t>(partes.size() == 4 ? std::atoi(partes[3].c_str()) : 5);
            it.Marcado = true;
            total += it.Cantidad;
        }
        if (total <= 0 || total > document::MaxProblemas) {
            std::fprintf(stderr, "the amounts must add up to 1..%d problems\n", document::MaxProblemas);
            return 1;
        }
        d.Semillas.Semilla(static_cast<std::uint64_t>(semilla));
        d.Arbol_to_Var();
        d.CrearColeccion(1);
        d.NombreArchivo = salida;
        if (!d.SaveFile()) return 1;
        Informe(d);
        return 0;
    }
    return Uso();
}

}  // namespace

int main(int argc, char** argv) {
    // Memory running out (or any other fault) ends the tool with a message and a status,
    // once the files it was writing have been dropped on the way out.
    try {
        return Orden(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("worksheet: out of memory\n", stderr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "worksheet: %s\n", e.what());
    } catch (...) {
        std::fputs("worksheet: failed\n", stderr);
    }
    return 1;
}
