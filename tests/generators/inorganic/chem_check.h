// An independent reading of the inorganic formulas and names: formulas are parsed into
// element counts and a charge, names are read back into compositions with a vocabulary
// typed here from chemistry, not taken from the generator's tables.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace chemcheck {

struct Species {
    std::map<std::string, int> atoms;
    int charge = 0;
    bool operator==(const Species&) const = default;
};

std::string ToString(const Species& s);

// Parses formula markup ("Fe_2(SO_4)_3", "SO_4^2^\x96", "HCl_(_a_q_)"). Empty on a
// syntax error. *aqueous tells whether the "(aq)" mark was present.
std::optional<Species> ParseFormula(const std::string& markup, bool* aqueous = nullptr);

// Whether some choice of one common oxidation state per element balances the charge.
bool OxidationStatesBalance(const Species& s);

// Every composition the name can stand for (an empty list when it cannot be read).
std::vector<Species> ReadName(const std::string& name);

}  // namespace chemcheck
