#include "generators/inorganic/chem_check.h"

#include <cctype>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <set>

namespace chemcheck {

namespace {

Species Atoms(std::initializer_list<std::pair<const char*, int>> atoms, int charge) {
    Species s;
    for (auto& [sym, n] : atoms) s.atoms[sym] += n;
    s.charge = charge;
    return s;
}

Species Scaled(const Species& s, int k) {
    Species r;
    for (auto& [sym, n] : s.atoms) r.atoms[sym] = n * k;
    r.charge = s.charge * k;
    return r;
}

Species Sum(const Species& a, const Species& b) {
    Species r = a;
    for (auto& [sym, n] : b.atoms) r.atoms[sym] += n;
    r.charge += b.charge;
    return r;
}

// The neutral compound of a cation and an anion in the smallest whole numbers.
std::optional<Species> Balance(const Species& cation, const Species& anion) {
    if (cation.charge <= 0 || anion.charge >= 0) return std::nullopt;
    int l = std::lcm(cation.charge, -anion.charge);
    return Sum(Scaled(cation, l / cation.charge), Scaled(anion, l / -anion.charge));
}

// ---------------------------------------------------------------- vocabulary

const std::map<std::string, std::string>& ElementSymbols() {
    static const std::map<std::string, std::string> m = {
        {"hydrogen", "H"},   {"helium", "He"},     {"lithium", "Li"},     {"beryllium", "Be"},
        {"boron", "B"},      {"carbon", "C"},      {"nitrogen", "N"},     {"oxygen", "O"},
        {"fluorine", "F"},   {"neon", "Ne"},       {"sodium", "Na"},      {"magnesium", "Mg"},
        {"aluminium", "Al"}, {"silicon", "Si"},    {"phosphorus", "P"},   {"sulfur", "S"},
        {"chlorine", "Cl"},  {"argon", "Ar"},      {"potassium", "K"},    {"calcium", "Ca"},
        {"titanium", "Ti"},  {"vanadium", "V"},    {"chromium", "Cr"},    {"manganese", "Mn"},
        {"iron", "Fe"},      {"cobalt", "Co"},     {"nickel", "Ni"},      {"copper", "Cu"},
        {"zinc", "Zn"},      {"gallium", "Ga"},    {"germanium", "Ge"},   {"arsenic", "As"},
        {"selenium", "Se"},  {"bromine", "Br"},    {"krypton", "Kr"},     {"rubidium", "Rb"},
        {"strontium", "Sr"}, {"molybdenum", "Mo"}, {"palladium", "Pd"},   {"silver", "Ag"},
        {"cadmium", "Cd"},   {"tin", "Sn"},        {"antimony", "Sb"},    {"tellurium", "Te"},
        {"iodine", "I"},     {"xenon", "Xe"},      {"caesium", "Cs"},     {"barium", "Ba"},
        {"tungsten", "W"},   {"platinum", "Pt"},   {"gold", "Au"},        {"mercury", "Hg"},
        {"lead", "Pb"},      {"bismuth", "Bi"},    {"radon", "Rn"},       {"francium", "Fr"},
        {"radium", "Ra"},    {"uranium", "U"},     {"plutonium", "Pu"},
    };
    return m;
}

const std::set<std::string> kDiatomic = {"H", "N", "O", "F", "Cl", "Br", "I"};
const std::set<std::string> kNonmetals = {"H", "B",  "C",  "N", "O",  "F",  "Si", "P",
                                          "S", "Cl", "As", "Se", "Br", "Sb", "Te", "I"};

// Cations that have a single common charge (named without a numeral).
const std::map<std::string, Species>& FixedCations() {
    static const std::map<std::string, Species> m = {
        {"lithium", Atoms({{"Li", 1}}, 1)},    {"sodium", Atoms({{"Na", 1}}, 1)},
        {"potassium", Atoms({{"K", 1}}, 1)},   {"rubidium", Atoms({{"Rb", 1}}, 1)},
        {"caesium", Atoms({{"Cs", 1}}, 1)},    {"francium", Atoms({{"Fr", 1}}, 1)},
        {"silver", Atoms({{"Ag", 1}}, 1)},     {"hydrogen", Atoms({{"H", 1}}, 1)},
        {"beryllium", Atoms({{"Be", 1}}, 2)},  {"magnesium", Atoms({{"Mg", 1}}, 2)},
        {"calcium", Atoms({{"Ca", 1}}, 2)},    {"strontium", Atoms({{"Sr", 1}}, 2)},
        {"barium", Atoms({{"Ba", 1}}, 2)},     {"radium", Atoms({{"Ra", 1}}, 2)},
        {"zinc", Atoms({{"Zn", 1}}, 2)},       {"cadmium", Atoms({{"Cd", 1}}, 2)},
        {"aluminium", Atoms({{"Al", 1}}, 3)},  {"gallium", Atoms({{"Ga", 1}}, 3)},
        {"ammonium", Atoms({{"N", 1}, {"H", 4}}, 1)},
        {"oxonium", Atoms({{"H", 3}, {"O", 1}}, 1)},
    };
    return m;
}

// Monoatomic (and the few small) anions.
const std::map<std::string, Species>& SimpleAnions() {
    static const std::map<std::string, Species> m = {
        {"fluoride", Atoms({{"F", 1}}, -1)},   {"chloride", Atoms({{"Cl", 1}}, -1)},
        {"bromide", Atoms({{"Br", 1}}, -1)},   {"iodide", Atoms({{"I", 1}}, -1)},
        {"sulfide", Atoms({{"S", 1}}, -2)},    {"selenide", Atoms({{"Se", 1}}, -2)},
        {"telluride", Atoms({{"Te", 1}}, -2)}, {"oxide", Atoms({{"O", 1}}, -2)},
        {"nitride", Atoms({{"N", 1}}, -3)},    {"phosphide", Atoms({{"P", 1}}, -3)},
        {"arsenide", Atoms({{"As", 1}}, -3)},  {"antimonide", Atoms({{"Sb", 1}}, -3)},
        {"boride", Atoms({{"B", 1}}, -3)},     {"carbide", Atoms({{"C", 1}}, -4)},
        {"silicide", Atoms({{"Si", 1}}, -4)},  {"hydride", Atoms({{"H", 1}}, -1)},
    };
    return m;
}

// Oxoanions, made from the naming rules of the families (hypo-/-ite/-ate/per-,
// ortho-/meta-/pyro-/di-) rather than listed one by one.
const std::map<std::string, Species>& Oxoanions() {
    static const std::map<std::string, Species> m = [] {
        std::map<std::string, Species> o;
        auto add = [&](const std::string& name, const std::string& e, int ne, int no, int q) {
            o[name] = Atoms({{e.c_str(), ne}, {"O", no}}, q);
        };
        for (auto [stem, e] : {std::pair{"chlor", "Cl"}, {"brom", "Br"}, {"iod", "I"}}) {
            add(std::string("hypo") + stem + "ite", e, 1, 1, -1);
            add(std::string(stem) + "ite", e, 1, 2, -1);
            add(std::string(stem) + "ate", e, 1, 3, -1);
            add(std::string("per") + stem + "ate", e, 1, 4, -1);
        }
        for (auto [stem, e] : {std::pair{"sulf", "S"}, {"selen", "Se"}, {"tellur", "Te"}}) {
            add(std::string(stem) + "ite", e, 1, 3, -2);
            add(std::string(stem) + "ate", e, 1, 4, -2);
            add(std::string("di") + stem + "ate", e, 2, 7, -2);
        }
        for (auto [stem, e] : {std::pair{"phosph", "P"}, {"arsen", "As"}, {"antimon", "Sb"}}) {
            for (const char* ortho : {"", "ortho"}) {
                add(std::string(ortho) + stem + "ite", e, 1, 3, -3);
                add(std::string(ortho) + stem + "ate", e, 1, 4, -3);
            }
            add(std::string("meta") + stem + "ite", e, 1, 2, -1);
            add(std::string("meta") + stem + "ate", e, 1, 3, -1);
            for (const char* two : {"pyro", "di"}) {
                add(std::string(two) + stem + "ite", e, 2, 5, -4);
                add(std::string(two) + stem + "ate", e, 2, 7, -4);
            }
        }
        add("nitrite", "N", 1, 2, -1);
        add("nitrate", "N", 1, 3, -1);
        add("hyponitrite", "N", 2, 2, -2);
        add("carbonate", "C", 1, 3, -2);
        add("silicate", "Si", 1, 4, -4);
        add("borate", "B", 1, 3, -3);
        add("orthoborate", "B", 1, 3, -3);
        add("metaborate", "B", 1, 2, -1);
        add("tetraborate", "B", 4, 7, -2);
        add("chromate", "Cr", 1, 4, -2);
        add("dichromate", "Cr", 2, 7, -2);
        add("manganate", "Mn", 1, 4, -2);
        add("permanganate", "Mn", 1, 4, -1);
        return o;
    }();
    return m;
}

std::optional<Species> Lookup(const std::map<std::string, Species>& m, const std::string& key) {
    auto it = m.find(key);
    if (it == m.end()) return std::nullopt;
    return it->second;
}

std::optional<Species> AnyAnion(const std::string& name) {
    if (auto s = Lookup(SimpleAnions(), name)) return s;
    if (auto s = Lookup(Oxoanions(), name)) return s;
    if (name == "hydroxide") return Atoms({{"O", 1}, {"H", 1}}, -1);
    if (name == "peroxide") return Atoms({{"O", 2}}, -2);
    if (name == "bicarbonate") return Atoms({{"H", 1}, {"C", 1}, {"O", 3}}, -1);
    if (name == "bisulfite") return Atoms({{"H", 1}, {"S", 1}, {"O", 3}}, -1);
    if (name == "bisulfate") return Atoms({{"H", 1}, {"S", 1}, {"O", 4}}, -1);
    return std::nullopt;
}

// Multiplying prefixes; "mon" only stands before "oxide".
const std::vector<std::pair<std::string, int>> kPrefixes = {
    {"hepta", 7}, {"hexa", 6}, {"penta", 5}, {"tetra", 4}, {"tri", 3}, {"di", 2}, {"mon", 1}};

// Splits "pentachloride" into 5 and "chloride"; count 0 when no prefix stands there.
std::vector<std::pair<int, std::string>> Unprefix(const std::string& word) {
    std::vector<std::pair<int, std::string>> out = {{0, word}};
    for (auto& [p, k] : kPrefixes) {
        if (word.size() > p.size() && word.compare(0, p.size(), p) == 0) {
            std::string rest = word.substr(p.size());
            if (k == 1 && rest != "oxide") continue;
            out.push_back({k, rest});
        }
    }
    return out;
}

std::optional<int> Roman(const std::string& s) {
    static const std::map<std::string, int> m = {{"I", 1},  {"II", 2}, {"III", 3}, {"IV", 4},
                                                 {"V", 5},  {"VI", 6}, {"VII", 7}};
    auto it = m.find(s);
    if (it == m.end()) return std::nullopt;
    return it->second;
}

// "sulfuric" -> "sulfate", "arsenious" -> "arsenite", "phosphorous" -> "phosphite".
std::optional<std::string> AnionOfAdjective(const std::string& adj) {
    std::string base, suffix;
    if (adj.size() > 2 && adj.ends_with("ic")) {
        base = adj.substr(0, adj.size() - 2);
        suffix = "ate";
    } else if (adj.size() > 3 && adj.ends_with("ous")) {
        base = adj.substr(0, adj.size() - 3);
        suffix = "ite";
    } else {
        return std::nullopt;
    }
    if (base.ends_with("sulfur")) base.replace(base.size() - 6, 6, "sulf");
    if (base.ends_with("phosphor")) base.replace(base.size() - 8, 8, "phosph");
    if (base.ends_with("i")) base.pop_back();  // arseni-ous, antimoni-ous
    return base + suffix;
}

// "hydrochloric" -> chloride.
std::optional<Species> HydracidAnion(const std::string& adj) {
    if (!adj.starts_with("hydro") || !adj.ends_with("ic")) return std::nullopt;
    std::string stem = adj.substr(5, adj.size() - 7);
    if (stem == "sulfur") stem = "sulf";
    return Lookup(SimpleAnions(), stem + "ide");
}

// The central element of an acid adjective with its oxidation state: "perchloric" is
// chlorine +7, read off its anion.
std::optional<Species> CentralCation(const std::string& adj) {
    auto anionName = AnionOfAdjective(adj);
    if (!anionName) return std::nullopt;
    auto anion = Lookup(Oxoanions(), *anionName);
    if (!anion) return std::nullopt;
    std::string e;
    int ne = 0, no = 0;
    for (auto& [sym, n] : anion->atoms) {
        if (sym == "O") {
            no = n;
        } else {
            e = sym;
            ne = n;
        }
    }
    int total = anion->charge + 2 * no;
    if (ne == 0 || total % ne != 0 || total <= 0) return std::nullopt;
    return Atoms({{e.c_str(), 1}}, total / ne);
}

std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= s.size()) {
        std::size_t sp = s.find(' ', start);
        if (sp == std::string::npos) sp = s.size();
        words.push_back(s.substr(start, sp - start));
        start = sp + 1;
    }
    return words;
}

std::string Join(const std::vector<std::string>& w, std::size_t from) {
    std::string s;
    for (std::size_t i = from; i < w.size(); ++i) s += (i > from ? " " : "") + w[i];
    return s;
}

// An anion phrase: "sulfate", "hydrogen sulfate", "dihydrogen phosphate", "bisulfate".
std::vector<Species> AnionPhrase(const std::string& phrase) {
    std::vector<Species> out;
    if (auto a = AnyAnion(phrase)) out.push_back(*a);
    std::vector<std::string> w = Split(phrase);
    if (w.size() == 2) {
        for (auto& [k, rest] : Unprefix(w[0])) {
            if (rest != "hydrogen" || k == 1) continue;
            if (auto a = AnyAnion(w[1])) out.push_back(Sum(Atoms({{"H", k == 0 ? 1 : k}}, k == 0 ? 1 : k), *a));
        }
    }
    return out;
}

// A cation word: "sodium", "iron(III)", "phosphorus(V)" (charge from the numeral).
std::vector<Species> CationWord(const std::string& word) {
    std::vector<Species> out;
    if (auto c = Lookup(FixedCations(), word)) out.push_back(*c);
    // Mercury(I) exists only as the pair of atoms Hg_2^2+ held by a metal-metal bond.
    if (word == "mercury(I)") {
        out.push_back(Atoms({{"Hg", 2}}, 2));
        return out;
    }
    std::size_t open = word.find('(');
    if (open != std::string::npos && word.back() == ')') {
        std::string element = word.substr(0, open);
        auto n = Roman(word.substr(open + 1, word.size() - open - 2));
        auto it = ElementSymbols().find(element);
        // A cation with one charge carries no numeral.
        if (n && it != ElementSymbols().end() && !FixedCations().count(element))
            out.push_back(Atoms({{it->second.c_str(), 1}}, *n));
    }
    return out;
}

std::vector<Species> Read(const std::string& name) {
    std::vector<Species> out;
    static const std::map<std::string, Species> fixed = {
        {"water", Atoms({{"H", 2}, {"O", 1}}, 0)},    {"ammonia", Atoms({{"N", 1}, {"H", 3}}, 0)},
        {"methane", Atoms({{"C", 1}, {"H", 4}}, 0)},  {"borane", Atoms({{"B", 1}, {"H", 3}}, 0)},
        {"silane", Atoms({{"Si", 1}, {"H", 4}}, 0)},  {"phosphine", Atoms({{"P", 1}, {"H", 3}}, 0)},
        {"arsine", Atoms({{"As", 1}, {"H", 3}}, 0)},  {"stibine", Atoms({{"Sb", 1}, {"H", 3}}, 0)},
        {"ozone", Atoms({{"O", 3}}, 0)},              {"trioxygen", Atoms({{"O", 3}}, 0)},
    };
    if (auto s = Lookup(fixed, name)) out.push_back(*s);

    std::vector<std::string> w = Split(name);
    const auto& symbols = ElementSymbols();

    // Ions.
    if (w.size() >= 2 && w.back() == "ion") {
        std::string body = Join(std::vector<std::string>(w.begin(), w.end() - 1), 0);
        for (auto& a : AnionPhrase(body)) out.push_back(a);
        if (w.size() == 2)
            for (auto& c : CationWord(w[0])) out.push_back(c);
        return out;
    }

    // Elements in their free state.
    if (w.size() == 1) {
        if (auto it = symbols.find(w[0]); it != symbols.end())
            out.push_back(Atoms({{it->second.c_str(), kDiatomic.count(it->second) ? 2 : 1}}, 0));
        return out;
    }
    if (w.size() == 2) {
        if (auto it = symbols.find(w[1]); it != symbols.end()) {
            if (w[0] == "atomic" || w[0] == "nascent") out.push_back(Atoms({{it->second.c_str(), 1}}, 0));
            if (w[0] == "diatomic") out.push_back(Atoms({{it->second.c_str(), 2}}, 0));
        }
    }

    // Acids and anhydrides named by their adjective.
    if (w.size() == 2 && w[1] == "acid") {
        std::optional<Species> anion = HydracidAnion(w[0]);
        if (!anion)
            if (auto an = AnionOfAdjective(w[0])) anion = Lookup(Oxoanions(), *an);
        if (anion)
            if (auto s = Balance(Atoms({{"H", 1}}, 1), *anion)) out.push_back(*s);
    }
    if (w.size() == 2 && w[1] == "anhydride") {
        if (auto c = CentralCation(w[0]))
            if (auto s = Balance(*c, Atoms({{"O", 1}}, -2))) out.push_back(*s);
    }

    // Two parts: a cation (or first element) and an anion phrase.
    std::string rest = Join(w, 1);
    std::vector<Species> anions = AnionPhrase(rest);
    std::vector<Species> cations = CationWord(w[0]);
    // "phosphoric chloride": English keeps the -ous/-ic names of compounds of two
    // nonmetals only for the halides and sulfides of phosphorus, arsenic and antimony,
    // and an -ic word that is the element's own name ("arsenic sulfide") tells no
    // oxidation state.
    if (auto c = CentralCation(w[0])) {
        static const std::set<std::string> centres = {"P", "As", "Sb"};
        static const std::set<std::string> partners = {"fluoride", "chloride", "bromide", "iodide", "sulfide"};
        const std::string& centre = c->atoms.begin()->first;
        if (centres.count(centre) && partners.count(rest) && !ElementSymbols().count(w[0])) cations.push_back(*c);
    }
    for (auto& c : cations) {
        for (auto& a : anions) {
            // An oxoacid counts its hydrogens: "hydrogen sulfate" is not H2SO4.
            bool oxoacid = w[0] == "hydrogen" && Oxoanions().count(rest);
            if (oxoacid) continue;
            if (auto s = Balance(c, a)) out.push_back(*s);
        }
    }

    // Composition names of salts that count the atoms of the cation and the anions or
    // anion groups: "dimercury dichloride", "dimercury bis(nitrate)", "dialuminium
    // tris(peroxide)". They tell the composition only, so the species is neutral.
    if (w.size() >= 2) {
        std::vector<std::pair<int, std::vector<Species>>> anionReadings;
        static const std::vector<std::pair<std::string, int>> groupPrefixes = {
            {"bis(", 2}, {"tris(", 3}, {"tetrakis(", 4}};
        for (auto& [gp, k] : groupPrefixes) {
            if (rest.size() > gp.size() + 1 && rest.starts_with(gp) && rest.back() == ')')
                anionReadings.push_back({k, AnionPhrase(rest.substr(gp.size(), rest.size() - gp.size() - 1))});
        }
        if (w.size() > 2) anionReadings.push_back({1, AnionPhrase(rest)});  // one group
        if (w.size() == 2) {
            for (auto& [k2, word] : Unprefix(w[1])) {
                if (k2 == 1) continue;  // "mon" only in oxides, read below
                if (auto a = AnyAnion(word)) anionReadings.push_back({k2 == 0 ? 1 : k2, {*a}});
            }
        }
        for (auto& [k1, first] : Unprefix(w[0])) {
            auto e1 = symbols.find(first);
            if (e1 == symbols.end() || k1 < 2) continue;
            for (auto& [k2, anionsRead] : anionReadings) {
                for (auto& a : anionsRead) {
                    Species s = Scaled(a, k2);
                    s.atoms[e1->second] += k1;
                    s.charge = 0;
                    out.push_back(s);
                }
            }
        }
    }

    // Composition names with counts: "diiron trioxide", "phosphorus pentachloride",
    // "carbon monoxide", "boron nitride", "dihydrogen sulfate".
    if (w.size() == 2) {
        for (auto& [k1, first] : Unprefix(w[0])) {
            auto e1 = symbols.find(first);
            if (e1 == symbols.end()) continue;
            if (e1->second == "H" && Oxoanions().count(w[1])) {
                // An oxoacid: its hydrogens are counted before the anion.
                int h = k1 == 0 ? 1 : k1;
                out.push_back(Sum(Atoms({{"H", h}}, h), *Lookup(Oxoanions(), w[1])));
                continue;
            }
            for (auto& [k2, second] : Unprefix(w[1])) {
                auto a = Lookup(SimpleAnions(), second);
                if (!a || a->atoms.size() != 1) continue;
                const std::string& e2 = a->atoms.begin()->first;
                bool counted = k1 != 0 || k2 != 0;
                bool twoNonmetals = kNonmetals.count(e1->second) && kNonmetals.count(e2);
                if (!counted && !twoNonmetals) continue;
                out.push_back(Atoms({{e1->second.c_str(), k1 == 0 ? 1 : k1}, {e2.c_str(), k2 == 0 ? 1 : k2}}, 0));
            }
        }
    }
    return out;
}

}  // namespace

std::string ToString(const Species& s) {
    std::string t;
    for (auto& [sym, n] : s.atoms) t += sym + std::to_string(n) + " ";
    return t + "charge " + std::to_string(s.charge);
}

std::optional<Species> ParseFormula(const std::string& markup, bool* aqueous) {
    std::string f = markup;
    bool aq = false;
    const std::string mark = "_(_a_q_)";
    if (f.size() > mark.size() && f.ends_with(mark)) {
        aq = true;
        f.resize(f.size() - mark.size());
    }
    if (aqueous) *aqueous = aq;

    Species s;
    // Charge: superscripts at the end, an optional digit then the sign.
    std::size_t end = f.size();
    if (end >= 2 && f[end - 2] == '^') {
        char sign = f[end - 1];
        if (sign != '+' && sign != '\x96') return std::nullopt;
        int q = 1;
        end -= 2;
        if (end >= 2 && f[end - 2] == '^' && std::isdigit(static_cast<unsigned char>(f[end - 1]))) {
            q = f[end - 1] - '0';
            end -= 2;
        }
        s.charge = sign == '+' ? q : -q;
    }
    f.resize(end);

    std::size_t pos = 0;
    auto multiplier = [&]() {
        int k = 0;
        while (pos + 1 < f.size() && f[pos] == '_' && std::isdigit(static_cast<unsigned char>(f[pos + 1]))) {
            k = k * 10 + (f[pos + 1] - '0');
            pos += 2;
        }
        return k == 0 ? 1 : k;
    };
    // group := (element count | "(" group ")" count)*
    std::function<std::optional<std::map<std::string, int>>()> group = [&]() -> std::optional<std::map<std::string, int>> {
        std::map<std::string, int> atoms;
        while (pos < f.size() && f[pos] != ')') {
            if (f[pos] == '(') {
                ++pos;
                auto inner = group();
                if (!inner || pos >= f.size() || f[pos] != ')') return std::nullopt;
                ++pos;
                int k = multiplier();
                for (auto& [sym, n] : *inner) atoms[sym] += n * k;
            } else if (std::isupper(static_cast<unsigned char>(f[pos]))) {
                std::string sym(1, f[pos++]);
                if (pos < f.size() && std::islower(static_cast<unsigned char>(f[pos]))) sym += f[pos++];
                atoms[sym] += multiplier();
            } else {
                return std::nullopt;
            }
        }
        return atoms;
    };
    auto atoms = group();
    if (!atoms || pos != f.size() || atoms->empty()) return std::nullopt;
    s.atoms = *atoms;
    return s;
}

bool OxidationStatesBalance(const Species& s) {
    static const std::map<std::string, std::vector<int>> states = {
        {"H", {1, -1}},  {"Li", {1}},          {"Na", {1}},          {"K", {1}},
        {"Rb", {1}},     {"Cs", {1}},          {"Fr", {1}},          {"Ag", {1}},
        {"Be", {2}},     {"Mg", {2}},          {"Ca", {2}},          {"Sr", {2}},
        {"Ba", {2}},     {"Ra", {2}},          {"Zn", {2}},          {"Cd", {2}},
        {"Al", {3}},     {"Ga", {3}},          {"Cu", {1, 2}},       {"Hg", {1, 2}},
        {"Au", {1, 3}},  {"Cr", {2, 3, 6}},    {"Mn", {2, 3, 4, 6, 7}}, {"Fe", {2, 3}},
        {"Co", {2, 3}},  {"Ni", {2, 3}},       {"Sn", {2, 4}},       {"Pb", {2, 4}},
        {"Pt", {2, 4}},  {"B", {-3, 3}},       {"C", {-4, 2, 4}},    {"Si", {-4, 4}},
        {"N", {-3, 1, 3, 5}}, {"P", {-3, 1, 3, 5}}, {"As", {-3, 3, 5}}, {"Sb", {-3, 3, 5}},
        {"O", {-2, -1}}, {"S", {-2, 4, 6}},    {"Se", {-2, 4, 6}},   {"Te", {-2, 4, 6}},
        {"F", {-1}},     {"Cl", {-1, 1, 3, 5, 7}}, {"Br", {-1, 1, 3, 5, 7}}, {"I", {-1, 1, 3, 5, 7}},
    };
    if (s.atoms.size() == 1 && s.charge == 0) return true;  // an element in its free state
    // Atoms of a metal may share two states (chromium(III) chromate holds Cr +3 and
    // Cr +6); the atoms of a nonmetal all take one state.
    static const std::set<std::string> mixedValence = {"Cr", "Mn", "Fe", "Co", "Ni", "Cu",
                                                        "Hg", "Au", "Sn", "Pb", "Pt"};
    // Every total the atoms can reach, element by element.
    std::set<int> alcanzables = {0};
    for (auto& [sym, n] : s.atoms) {
        auto it = states.find(sym);
        if (it == states.end()) return false;
        const bool mixed = mixedValence.count(sym) > 0;
        std::set<int> options;
        for (int s1 : it->second)
            for (int s2 : it->second)
                for (int a = 0; a <= n; ++a)
                    if (mixed || s1 == s2) options.insert(a * s1 + (n - a) * s2);
        std::set<int> siguientes;
        for (int base : alcanzables)
            for (int part : options) siguientes.insert(base + part);
        alcanzables = std::move(siguientes);
    }
    return alcanzables.count(s.charge) > 0;
}

std::vector<Species> ReadName(const std::string& name) { return Read(name); }

}  // namespace chemcheck
