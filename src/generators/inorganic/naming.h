// The three names of a built species, assembled from the words of the tables.
#pragma once

#include <string>

#include "generators/inorganic/tables.h"

namespace generators::inorganic {

// The 21 class codes of the builder ("E", "M+", "A-", "MO", "AO", "PEROX", "MH", "MOH",
// "AH", "HA", "HA/ac", "MA", "MHA", "AX", "HAO/f", "HAO/s", "MAO", "MHAO", "HA-", "AO-",
// "HAO-"), read once per call.
enum class CompoundClass {
    E, Cation, Anion, MO, AO, PEROX, MH, MOH, AH, HA, HAac, MA, MHA, AX, HAOf, HAOs, MAO, MHAO,
    HydrogenAnion, Oxoanion, HydrogenOxoanion, Unknown
};
CompoundClass ClassOf(const std::string& code);

// The picks and numbers of one pass of the builder.
struct CompoundPass {
    const CationRow* M = nullptr;
    int c = 0;  // charge of M
    const OxoNonmetalRow* X = nullptr;
    int n = 0;                      // oxidation number of X
    const char* xAdjective = "";    // acid adjective of X for n
    const OxoanionRow* G = nullptr;
    const HydracidAnionRow* Y = nullptr;
    const ElementRow* E = nullptr;
    const HydrideNonmetalRow* Z = nullptr;
    int h = 0;                 // hydrogens of an acid salt or hydrogen anion
    bool anionIsY = true;      // "A-": Y rather than Z
    bool partnerIsZ = false;   // "AX": partner Z rather than Y
    int xCount = 0, pCount = 0;  // "AX": atoms of X and of the partner
    // Mercury(I) is the two-atom cation Hg_2^2+: its formulas are built with that cation,
    // and its salts are counted in Hg atoms and anion groups (dimercury dichloride).
    bool mercuryI = false;
    int cations = 1, anions = 1;  // salts of mercury(I): cation units and anion groups
};

struct Names {
    std::string systematic;
    std::string stock;
    std::string traditional;
};

// Cation name with its charge as a Roman numeral when the cation has two charges.
std::string StockCation(const CationRow& m, int c);

// "di" + name when two atoms, then " " + oxide prefix(k) + "oxide".
std::string PrefixedOxideName(const std::string& name, bool twoAtoms, int k);

// Names of a pass whose class step has built the formula. False for an unknown class.
bool NameCompound(CompoundClass cls, const CompoundPass& p, Names& out);

}  // namespace generators::inorganic
