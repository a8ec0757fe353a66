// The tree of the two chemistry modules with every problem type marked: 500 problems in
// all, four items each, from one fixed seed, as a teacher's largest worksheet.
#pragma once

#include <cstdint>

#include "document/worksheet.h"

inline void MarcaTodosLosTipos(document::Documento& d) {
    d.NumItemsArbol = 0;
    int n = 0;
    for (int modulo = 0; modulo < 2; ++modulo) {
        for (int rutina = 1; rutina <= (modulo == 0 ? 12 : 10); ++rutina) {
            auto& it = d.Arbol[static_cast<size_t>(++d.NumItemsArbol)];
            it = {};
            it.Modulo = modulo == 0 ? "SUDE_CHEM_FIN" : "SUDE_CHEM_FOR";
            it.Modulo.resize(80, ' ');
            it.Rutina = static_cast<std::int16_t>(rutina);
            it.Cantidad = static_cast<std::int16_t>(n < 16 ? 23 : 22);
            it.ItemsProblema = 4;
            it.Marcado = true;
            ++n;
        }
    }
    d.Semillas.Semilla(2024);
}

// The worksheet settings that go with it: numbered "1)", page numbers, grey problem
// numbers in the answers, answers placed by `posSol`.
inline void HojaDeTodosLosTipos(document::Documento& d, int posSol) {
    d.Coleccion = {};
    d.Coleccion.ProIni = 1;
    d.Coleccion.ProSuf = ")";
    d.Coleccion.PagIni = 1;
    d.Coleccion.PosNumPag = 11;
    d.Coleccion.ColResPro = 0xC0C0C0;
    d.Coleccion.PosSol = posSol;
    d.Coleccion.Titulo = "Nomenclature";
    MarcaTodosLosTipos(d);
}
