// The records of a worksheet: its settings, its problems, the composed pieces, and the
// wizard's topic tree that a new problem list is built from.
#pragma once

#include <cstdint>
#include <string>

namespace document {

constexpr int MaxProblemas = 500;
constexpr int MaxBloques = 1024;
constexpr int MaxPaginas = 500;
constexpr int MaxItemsArbol = 256;

// Settings of a worksheet.
struct TipoColeccion {
    std::int32_t PagIni = 0;      // number printed on the first page
    std::int32_t PosNumPag = 0;   // page-number position code (0 none, 1..5 top, 9..13 bottom)
    std::int32_t NumProblemas = 0;
    std::int32_t ColResPro = 0;   // colour of the number box, red in the low byte
    std::string ProPre;           // written before each problem number
    std::string ProSuf;           // written after it
    std::int32_t ProIni = 0;      // number of the first problem
    std::int32_t PosSol = 0;      // answers: 0 none, 1 after each, 2 at the end, 3 own page
    std::string Titulo;
    bool Ordena = false;          // keep the topic order (no shuffle)

    bool operator==(const TipoColeccion&) const = default;
};

// One problem: everything needed to make it again, and what the generator made.
struct TipoProblema {
    std::string Modulo;
    std::int16_t Rutina = 0;
    std::int16_t SemillaB = 0;
    std::int16_t TotalTipo = 0;
    std::int16_t IndiceTipo = 0;
    std::int16_t ItemsProblema = 0;
    std::int16_t SemillaA = 0;
    std::string Enunciado;
    std::string Solucion;

    bool operator==(const TipoProblema&) const = default;
};

// One composed piece of the worksheet text.
struct TipoBloque {
    std::string Texto;            // starts with its "#MARK=nnn" line
    std::int32_t Pagina = 0;      // 0 = not placed yet
    std::int32_t Problema = 0;    // owning problem; negative for a piece of answers
};

// One node of the wizard's topic tree.
struct TipoItemArbol {
    std::int16_t Nivel = 0;
    bool EsCarpeta = false;
    bool Expandido = false;
    std::string Nombre;
    std::string Descripcion;
    std::int16_t Rutina = 0;
    std::string Modulo;           // 80 characters, blank-padded
    bool Marcado = false;
    std::int16_t Cantidad = 0;
    std::int16_t ItemsProblema = 0;
    std::int16_t MaxItems = 0;
    std::int16_t IndiceLista = 0;
    std::int16_t Clase = 0;       // 1..4 problem kinds, 5 topic, 6 subject root
};

}  // namespace document
