// The elements and ions the inorganic compound builder draws from, with every word
// the names are assembled from. Rows are addressed by number (1-based) in the draws,
// so the order of the rows is part of the data.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace generators::inorganic {

// Weight digit W of a row: once its number is drawn, the row is kept with chance W/10.

struct CationRow {
    int weight;
    const char* symbol;  // "am" = ammonium, "h3" = oxonium until the formula is finished
    int charge1;
    int charge2;  // 0 when the cation has one charge
    const char* name;
    bool TwoCharges() const { return charge2 != 0; }
};

struct OxoNonmetalRow {
    int weight;
    const char* symbol;
    std::array<int, 4> oxidation;  // rising; 0 after the last
    const char* name;
    std::array<const char*, 4> adjectives;  // acid adjective per oxidation number
    int Count() const {
        int k = 0;
        while (k < 4 && oxidation[k] != 0) ++k;
        return k;
    }
};

struct OxoanionRow {
    int weight;
    const char* group;  // formula markup, e.g. "SO_4"
    int charge;
    const char* name;
    const char* adjective;
};

struct HydracidAnionRow {
    const char* symbol;
    int charge;
    const char* name;
    const char* adjective;  // hydro-...-ic
};

struct ElementRow {
    int weight;
    const char* formula;
    const char* first;
    const char* second;  // nullptr: same as the first
};

struct HydrideNonmetalRow {
    const char* symbol;
    int valence;  // hydrogens of the hydride, charge of the anion
    const char* anion;
    const char* hydride;
};

constexpr int kCationRows = 31;
constexpr int kOxoNonmetalRows = 13;
constexpr int kOxoanionRows = 60;
constexpr int kHydracidAnionRows = 7;
constexpr int kElementRows = 67;
constexpr int kHydrideNonmetalRows = 7;

extern const std::array<CationRow, kCationRows> CationTable;
extern const std::array<OxoNonmetalRow, kOxoNonmetalRows> OxoNonmetalTable;
extern const std::array<OxoanionRow, kOxoanionRows> OxoanionTable;
extern const std::array<HydracidAnionRow, kHydracidAnionRows> HydracidAnionTable;
extern const std::array<ElementRow, kElementRows> ElementTable;
extern const std::array<HydrideNonmetalRow, kHydrideNonmetalRows> HydrideNonmetalTable;

// Entries 1..7; index 0 is unused so that a count or charge indexes directly.
extern const std::array<const char*, 8> OxidePrefixes;
extern const std::array<const char*, 8> CountPrefixes;
extern const std::array<const char*, 8> RomanNumerals;

// A traditional (-ous/-ic) name of a compound of two nonmetals that the build
// language's textbooks really use, found by the less electronegative element, its
// oxidation number and the partner. Every other such compound has no traditional name.
struct NonmetalPairName {
    const char* symbol;
    int oxidation;
    const char* partner;
    const char* name;
    const char* usage;  // where the name is met, for whoever keeps the table
};

// English textbooks' names; a build in another language would bring its own table.
extern const std::vector<NonmetalPairName> EnglishNonmetalPairNames;

// The table of the build language (this build is English).
const std::vector<NonmetalPairName>& NonmetalPairNames();

// The traditional name of X with oxidation number n and the given partner, or nullptr.
const char* NonmetalPairTraditionalName(const std::string& symbol, int n, const std::string& partner);

// Nonmetals by rising electronegativity, each symbol followed by one blank.
extern const char* const ElectronegativityOrder;

// Position (1-based) of "symbol " in ElectronegativityOrder, 0 when absent.
int ElectronegativityPosition(const std::string& symbol);

}  // namespace generators::inorganic
