// The wizard's topic tree without widgets: the subjects offered, the tree of one subject
// built from the problem catalogue and filtered by document types, the total of the
// chosen amounts, which rows a view shows, and the title proposed for a new worksheet.
// The tree lives in the worksheet (document::Documento::Arbol, 1..NumItemsArbol), so the
// problem list is built from exactly what the wizard left there.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "document/types.h"
#include "document/worksheet.h"

namespace wizard {

// Node kinds (TipoItemArbol::Clase).
enum ClaseNodo : std::int16_t {
    ClaseCuestiones = 1,
    ClaseEjercicios = 2,
    ClaseProblemas = 3,
    ClaseTeoria = 4,
    ClaseTema = 5,
    ClaseAsignatura = 6,
};

constexpr int MaxAsignaturasLeidas = 99;
constexpr int MaxAsignaturasOfrecidas = 15;

// The subjects offered on the subject step: the distinct subjects of the catalogue
// (exact comparison, at most 99 collected, in catalogue order), the first 15 of them,
// sorted the way the subject list keeps them (alphabetical, case-insensitive). Loads
// the catalogue when it is still empty.
std::vector<std::string> ListaAsignaturas();

// Document types ticked, by kind 1..4 (index 0 unused).
using TiposDocumento = std::array<bool, 5>;

// 1000 x Theory + 100 x Problems + 10 x Exercises + Questions.
int CodigoTipos(const TiposDocumento& tipos);

// Builds the tree of `asignatura` (compared without regard to case) into d.Arbol and
// d.NumItemsArbol: the subject root, then each topic (a heading repeated right after
// itself is shown once) followed by its problem types of the ticked kinds, in catalogue
// code order. Nodes past the 256th are left out. Loads the catalogue when it is empty.
void ConstruyeArbol(document::Documento& d, const std::string& asignatura, const TiposDocumento& tipos);

// Total of the amounts of the checked problem types (32-bit sum).
std::int32_t SumaCantidades(const document::Documento& d);

// The title proposed when the user leaves it empty: a word for the kind of the checked
// types, " of ", and the topic they all lie in, or the subject when they span topics.
std::string GetDefaultTitle(const document::Documento& d);

// Nodes shown by a view, in row order: a node is hidden under a collapsed folder above it.
std::vector<int> NodosVisibles(const document::Documento& d);

// Text helpers of the tree (Windows-1252).
std::string Recortado(const std::string& s);
std::string Mayusculas(const std::string& s);
// Leading decimal digits after blanks (none gives 0), kept within 16 bits.
std::int16_t NumeroColumna(const std::string& s);
// Text order without regard to case, in which the sorted working lists keep their lines.
bool MenorSinCaso(const std::string& a, const std::string& b);

}  // namespace wizard
