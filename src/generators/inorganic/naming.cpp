#include "generators/inorganic/naming.h"

#include <cstring>

namespace generators::inorganic {

std::string StockCation(const CationRow& m, int c) {
    std::string s = m.name;
    if (m.TwoCharges()) s += RomanNumerals[c];
    return s;
}

std::string PrefixedOxideName(const std::string& name, bool twoAtoms, int k) {
    std::string s = twoAtoms ? "di" + name : name;
    return s + " " + OxidePrefixes[k] + "oxide";
}

namespace {

// The traditional "bi-" name of the hydrogen salts of carbonic, sulfurous and sulfuric
// acid; empty for any other group.
const char* BiName(const OxoanionRow& g) {
    if (std::strcmp(g.group, "CO_3") == 0) return "bicarbonate";
    if (std::strcmp(g.group, "SO_3") == 0) return "bisulfite";
    if (std::strcmp(g.group, "SO_4") == 0) return "bisulfate";
    return "";
}

void AllSame(Names& out, const std::string& name) {
    out.systematic = out.stock = out.traditional = name;
}

// "bis(nitrate)", "tris(peroxide)": a count of groups named by more than one word or
// by a word that "di" would misread.
std::string GroupCount(int k, const std::string& group) {
    static const char* const kGroupPrefixes[] = {"", "", "bis", "tris", "tetrakis"};
    if (k <= 1 || k > 4) return group;
    return std::string(kGroupPrefixes[k]) + "(" + group + ")";
}

// The composition name of a salt of mercury(I), counting the mercury atoms of its
// Hg_2 units and its anions (dimercury dichloride, dimercury bis(nitrate),
// hexamercury bis(phosphate)); empty for the classes whose names count nothing.
std::string MercuryISaltName(CompoundClass cls, const CompoundPass& p) {
    using C = CompoundClass;
    std::string anion;
    if (cls == C::MA) {
        anion = std::string(CountPrefixes[p.anions]) + p.Y->name;
    } else if (cls == C::MOH) {
        anion = std::string(CountPrefixes[p.anions]) + "hydroxide";
    } else if (cls == C::MHA) {
        anion = GroupCount(p.anions, std::string("hydrogen ") + p.Y->name);
    } else if (cls == C::MAO) {
        anion = GroupCount(p.anions, p.G->name);
    } else if (cls == C::MHAO) {
        anion = GroupCount(p.anions, std::string(CountPrefixes[p.h]) + "hydrogen " + p.G->name);
    } else {
        return "";
    }
    return std::string(CountPrefixes[2 * p.cations]) + "mercury " + anion;
}

}  // namespace

CompoundClass ClassOf(const std::string& code) {
    static const std::pair<const char*, CompoundClass> codes[] = {
        {"E", CompoundClass::E},         {"M+", CompoundClass::Cation},    {"A-", CompoundClass::Anion},
        {"MO", CompoundClass::MO},       {"AO", CompoundClass::AO},        {"PEROX", CompoundClass::PEROX},
        {"MH", CompoundClass::MH},       {"MOH", CompoundClass::MOH},      {"AH", CompoundClass::AH},
        {"HA", CompoundClass::HA},       {"HA/ac", CompoundClass::HAac},   {"MA", CompoundClass::MA},
        {"MHA", CompoundClass::MHA},     {"AX", CompoundClass::AX},        {"HAO/f", CompoundClass::HAOf},
        {"HAO/s", CompoundClass::HAOs},  {"MAO", CompoundClass::MAO},      {"MHAO", CompoundClass::MHAO},
        {"HA-", CompoundClass::HydrogenAnion}, {"AO-", CompoundClass::Oxoanion},
        {"HAO-", CompoundClass::HydrogenOxoanion},
    };
    for (auto& [text, cls] : codes)
        if (code == text) return cls;
    return CompoundClass::Unknown;
}

bool NameCompound(CompoundClass cls, const CompoundPass& p, Names& out) {
    using C = CompoundClass;
    if (cls == C::E) {
        out.systematic = p.E->second ? p.E->second : p.E->first;
        out.stock = out.traditional = p.E->first;
    } else if (cls == C::Cation) {
        AllSame(out, StockCation(*p.M, p.c) + " ion");
    } else if (cls == C::Anion) {
        AllSame(out, std::string(p.anionIsY ? p.Y->name : p.Z->anion) + " ion");
    } else if (cls == C::MO) {
        bool odd = p.c % 2 == 1;
        out.systematic = PrefixedOxideName(p.M->name, odd, odd ? p.c : p.c / 2);
        out.stock = out.traditional = StockCation(*p.M, p.c) + " oxide";
    } else if (cls == C::AO) {
        bool odd = p.n % 2 == 1;
        out.systematic = PrefixedOxideName(p.X->name, odd, odd ? p.n : p.n / 2);
        out.stock = std::string(p.X->name) + RomanNumerals[p.n] + " oxide";
        out.traditional = std::string(p.xAdjective) + " anhydride";
    } else if (cls == C::PEROX) {
        bool odd = p.c % 2 == 1;
        // Two or more peroxide groups are counted as groups, not as oxygen atoms.
        out.systematic = odd && p.c > 1 ? "di" + std::string(p.M->name) + " " + GroupCount(p.c, "peroxide")
                                        : PrefixedOxideName(p.M->name, odd, odd ? 2 * p.c : p.c);
        out.stock = out.traditional = std::string(p.M->name) + " peroxide";
    } else if (cls == C::MH) {
        AllSame(out, std::string(p.M->name) + " hydride");
    } else if (cls == C::MOH) {
        AllSame(out, StockCation(*p.M, p.c) + " hydroxide");
    } else if (cls == C::AH) {
        AllSame(out, p.Z->hydride);
    } else if (cls == C::HA) {
        AllSame(out, std::string("hydrogen ") + p.Y->name);
    } else if (cls == C::HAac) {
        out.systematic = out.stock = std::string("hydrogen ") + p.Y->name;
        out.traditional = std::string(p.Y->adjective) + " acid";
    } else if (cls == C::MA) {
        AllSame(out, StockCation(*p.M, p.c) + " " + p.Y->name);
    } else if (cls == C::MHA) {
        AllSame(out, StockCation(*p.M, p.c) + " hydrogen " + p.Y->name);
    } else if (cls == C::HydrogenAnion) {
        AllSame(out, std::string("hydrogen ") + p.Y->name + " ion");
    } else if (cls == C::AX) {
        const char* partner = p.partnerIsZ ? p.Z->anion : p.Y->name;
        out.systematic = std::string(CountPrefixes[p.xCount]) + p.X->name + " " +
                         CountPrefixes[p.pCount] + partner;
        out.stock = std::string(p.X->name) + RomanNumerals[p.n] + " " + partner;
        // Only names in real use; without one the item shows no traditional name.
        const char* traditional =
            NonmetalPairTraditionalName(p.X->symbol, p.n, p.partnerIsZ ? p.Z->symbol : p.Y->symbol);
        out.traditional = traditional ? traditional : out.stock;
    } else if (cls == C::HAOf || cls == C::HAOs) {
        // The hydrogens are counted as in the acid salts: H_2SO_4 is dihydrogen sulfate.
        out.systematic = std::string(CountPrefixes[p.G->charge]) + "hydrogen " + p.G->name;
        out.stock = out.traditional = std::string(p.G->adjective) + " acid";
    } else if (cls == C::MAO) {
        AllSame(out, StockCation(*p.M, p.c) + " " + p.G->name);
    } else if (cls == C::MHAO) {
        std::string cation = StockCation(*p.M, p.c);
        out.systematic = out.stock =
            cation + " " + CountPrefixes[p.h] + "hydrogen " + p.G->name;
        const char* bi = BiName(*p.G);
        out.traditional = *bi ? cation + " " + bi : out.systematic;
    } else if (cls == C::Oxoanion) {
        AllSame(out, std::string(p.G->name) + " ion");
    } else if (cls == C::HydrogenOxoanion) {
        out.systematic = out.stock =
            std::string(CountPrefixes[p.h]) + "hydrogen " + p.G->name + " ion";
        const char* bi = BiName(*p.G);
        out.traditional = *bi ? std::string(bi) + " ion" : out.systematic;
    } else {
        return false;
    }
    if (p.mercuryI) {
        std::string counted = MercuryISaltName(cls, p);
        if (!counted.empty()) out.systematic = counted;
    }
    return true;
}

}  // namespace generators::inorganic
