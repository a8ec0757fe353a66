#include "generators/inorganic/tables.h"

namespace generators::inorganic {

// clang-format off
const std::array<CationRow, kCationRows> CationTable = {{
    // weight, symbol, charges, name
    {8, "Li", 1, 0, "lithium"},
    {9, "Na", 1, 0, "sodium"},
    {9, "K",  1, 0, "potassium"},
    {8, "Rb", 1, 0, "rubidium"},
    {7, "Cs", 1, 0, "caesium"},
    {1, "Fr", 1, 0, "francium"},
    {9, "Ag", 1, 0, "silver"},
    {7, "Be", 2, 0, "beryllium"},
    {9, "Mg", 2, 0, "magnesium"},
    {9, "Ca", 2, 0, "calcium"},
    {6, "Sr", 2, 0, "strontium"},
    {7, "Ba", 2, 0, "barium"},
    {2, "Ra", 2, 0, "radium"},
    {9, "Zn", 2, 0, "zinc"},
    {7, "Cd", 2, 0, "cadmium"},
    {9, "Al", 3, 0, "aluminium"},
    {9, "Cu", 1, 2, "copper"},
    {9, "Hg", 1, 2, "mercury"},
    {8, "Au", 1, 3, "gold"},
    {7, "Cr", 2, 3, "chromium"},
    {7, "Mn", 2, 3, "manganese"},
    {9, "Fe", 2, 3, "iron"},
    {8, "Co", 2, 3, "cobalt"},
    {8, "Ni", 2, 3, "nickel"},
    {7, "Sn", 2, 4, "tin"},
    {7, "Pb", 2, 4, "lead"},
    {6, "Pt", 2, 4, "platinum"},
    {2, "Ga", 3, 0, "gallium"},
    {8, "am", 1, 0, "ammonium"},
    {8, "H",  1, 0, "hydrogen"},
    {8, "h3", 1, 0, "oxonium"},
}};

const std::array<OxoNonmetalRow, kOxoNonmetalRows> OxoNonmetalTable = {{
    // weight, symbol, oxidation numbers, element, acid adjectives
    {9, "Cl", {1, 3, 5, 7}, "chlorine",   {"hypochlorous", "chlorous", "chloric", "perchloric"}},
    {9, "Br", {1, 3, 5, 7}, "bromine",    {"hypobromous", "bromous", "bromic", "perbromic"}},
    {9, "I",  {1, 5, 7, 0}, "iodine",     {"hypoiodous", "iodic", "periodic", nullptr}},
    {9, "N",  {3, 5, 0, 0}, "nitrogen",   {"nitrous", "nitric", nullptr, nullptr}},
    {9, "P",  {3, 5, 0, 0}, "phosphorus", {"phosphorous", "phosphoric", nullptr, nullptr}},
    {8, "As", {3, 5, 0, 0}, "arsenic",    {"arsenious", "arsenic", nullptr, nullptr}},
    {7, "Sb", {3, 5, 0, 0}, "antimony",   {"antimonious", "antimonic", nullptr, nullptr}},
    {8, "S",  {4, 6, 0, 0}, "sulfur",     {"sulfurous", "sulfuric", nullptr, nullptr}},
    {8, "Se", {4, 6, 0, 0}, "selenium",   {"selenous", "selenic", nullptr, nullptr}},
    {8, "Te", {4, 6, 0, 0}, "tellurium",  {"tellurous", "telluric", nullptr, nullptr}},
    {7, "B",  {3, 0, 0, 0}, "boron",      {"boric", nullptr, nullptr, nullptr}},
    {9, "C",  {4, 0, 0, 0}, "carbon",     {"carbonic", nullptr, nullptr, nullptr}},
    {9, "Si", {4, 0, 0, 0}, "silicon",    {"silicic", nullptr, nullptr, nullptr}},
}};

const std::array<OxoanionRow, kOxoanionRows> OxoanionTable = {{
    // weight, group, charge, anion, acid adjective
    {9, "ClO",     1, "hypochlorite",     "hypochlorous"},
    {9, "ClO_2",   1, "chlorite",         "chlorous"},
    {9, "ClO_3",   1, "chlorate",         "chloric"},
    {9, "ClO_4",   1, "perchlorate",      "perchloric"},
    {9, "BrO",     1, "hypobromite",      "hypobromous"},
    {9, "BrO_2",   1, "bromite",          "bromous"},
    {9, "BrO_3",   1, "bromate",          "bromic"},
    {9, "BrO_4",   1, "perbromate",       "perbromic"},
    {9, "IO",      1, "hypoiodite",       "hypoiodous"},
    {9, "IO_3",    1, "iodate",           "iodic"},
    {9, "IO_4",    1, "periodate",        "periodic"},
    {9, "SO_3",    2, "sulfite",          "sulfurous"},
    {9, "SO_4",    2, "sulfate",          "sulfuric"},
    {7, "SeO_3",   2, "selenite",         "selenous"},
    {7, "SeO_4",   2, "selenate",         "selenic"},
    {7, "TeO_3",   2, "tellurite",        "tellurous"},
    {7, "TeO_4",   2, "tellurate",        "telluric"},
    {9, "NO_2",    1, "nitrite",          "nitrous"},
    {9, "NO_3",    1, "nitrate",          "nitric"},
    {9, "CO_3",    2, "carbonate",        "carbonic"},
    {5, "PO_2",    1, "metaphosphite",    "metaphosphorous"},
    {5, "PO_3",    1, "metaphosphate",    "metaphosphoric"},
    {5, "P_2O_5",  4, "pyrophosphite",    "pyrophosphorous"},
    {5, "P_2O_5",  4, "diphosphite",      "diphosphorous"},
    {5, "P_2O_7",  4, "pyrophosphate",    "pyrophosphoric"},
    {5, "P_2O_7",  4, "diphosphate",      "diphosphoric"},
    {9, "PO_3",    3, "phosphite",        "phosphorous"},
    {6, "PO_3",    3, "orthophosphite",   "orthophosphorous"},
    {9, "PO_4",    3, "phosphate",        "phosphoric"},
    {6, "PO_4",    3, "orthophosphate",   "orthophosphoric"},
    {4, "AsO_2",   1, "metaarsenite",     "metaarsenious"},
    {4, "AsO_3",   1, "metaarsenate",     "metaarsenic"},
    {4, "As_2O_5", 4, "pyroarsenite",     "pyroarsenious"},
    {4, "As_2O_5", 4, "diarsenite",       "diarsenious"},
    {4, "As_2O_7", 4, "pyroarsenate",     "pyroarsenic"},
    {4, "As_2O_7", 4, "diarsenate",       "diarsenic"},
    {7, "AsO_3",   3, "arsenite",         "arsenious"},
    {7, "AsO_3",   3, "orthoarsenite",    "orthoarsenious"},
    {7, "AsO_4",   3, "arsenate",         "arsenic"},
    {7, "AsO_4",   3, "orthoarsenate",    "orthoarsenic"},
    {3, "SbO_2",   1, "metaantimonite",   "metaantimonious"},
    {3, "SbO_3",   1, "metaantimonate",   "metaantimonic"},
    {3, "Sb_2O_5", 4, "pyroantimonite",   "pyroantimonious"},
    {3, "Sb_2O_5", 4, "diantimonite",     "diantimonious"},
    {3, "Sb_2O_7", 4, "pyroantimonate",   "pyroantimonic"},
    {3, "Sb_2O_7", 4, "diantimonate",     "diantimonic"},
    {7, "SbO_3",   3, "antimonite",       "antimonious"},
    {6, "SbO_3",   3, "orthoantimonite",  "orthoantimonious"},
    {7, "SbO_4",   3, "antimonate",       "antimonic"},
    {6, "SbO_4",   3, "orthoantimonate",  "orthoantimonic"},
    {8, "CrO_4",   2, "chromate",         "chromic"},
    {8, "Cr_2O_7", 2, "dichromate",       "dichromic"},
    {8, "MnO_4",   2, "manganate",        "manganic"},
    {8, "MnO_4",   1, "permanganate",     "permanganic"},
    {5, "S_2O_7",  2, "disulfate",        "disulfuric"},
    {6, "BO_3",    3, "orthoborate",      "orthoboric"},
    {6, "BO_3",    3, "borate",           "boric"},
    {5, "BO_2",    1, "metaborate",       "metaboric"},
    {5, "B_4O_7",  2, "tetraborate",      "tetraboric"},
    {9, "N_2O_2",  2, "hyponitrite",      "hyponitrous"},
}};

const std::array<HydracidAnionRow, kHydracidAnionRows> HydracidAnionTable = {{
    // symbol, charge, anion, hydracid adjective
    {"F",  1, "fluoride",  "hydrofluoric"},
    {"Cl", 1, "chloride",  "hydrochloric"},
    {"Br", 1, "bromide",   "hydrobromic"},
    {"I",  1, "iodide",    "hydroiodic"},
    {"S",  2, "sulfide",   "hydrosulfuric"},
    {"Se", 2, "selenide",  "hydroselenic"},
    {"Te", 2, "telluride", "hydrotelluric"},
}};

const std::array<ElementRow, kElementRows> ElementTable = {{
    // weight, formula, first name, second name
    {4, "H",    "nascent hydrogen", "atomic hydrogen"},
    {9, "H_2",  "hydrogen",         "diatomic hydrogen"},
    {4, "He",   "helium",           nullptr},
    {9, "Li",   "lithium",          nullptr},
    {9, "Be",   "beryllium",        nullptr},
    {9, "B",    "boron",            nullptr},
    {9, "C",    "carbon",           nullptr},
    {2, "N",    "atomic nitrogen",  nullptr},
    {9, "N_2",  "nitrogen",         "diatomic nitrogen"},
    {4, "O",    "atomic oxygen",    nullptr},
    {9, "O_2",  "oxygen",           "diatomic oxygen"},
    {4, "F",    "atomic fluorine",  nullptr},
    {9, "F_2",  "fluorine",         "diatomic fluorine"},
    {4, "Ne",   "neon",             nullptr},
    {9, "Na",   "sodium",           nullptr},
    {9, "Mg",   "magnesium",        nullptr},
    {9, "Al",   "aluminium",        nullptr},
    {9, "Si",   "silicon",          nullptr},
    {9, "P",    "phosphorus",       nullptr},
    {9, "S",    "sulfur",           nullptr},
    {2, "Cl",   "atomic chlorine",  nullptr},
    {9, "Cl_2", "chlorine",         "diatomic chlorine"},
    {4, "Ar",   "argon",            nullptr},
    {9, "K",    "potassium",        nullptr},
    {9, "Ca",   "calcium",          nullptr},
    {4, "Ti",   "titanium",         nullptr},
    {4, "V",    "vanadium",         nullptr},
    {9, "Cr",   "chromium",         nullptr},
    {9, "Mn",   "manganese",        nullptr},
    {9, "Fe",   "iron",             nullptr},
    {9, "Co",   "cobalt",           nullptr},
    {9, "Ni",   "nickel",           nullptr},
    {9, "Cu",   "copper",           nullptr},
    {9, "Zn",   "zinc",             nullptr},
    {4, "Ga",   "gallium",          nullptr},
    {2, "Ge",   "germanium",        nullptr},
    {9, "As",   "arsenic",          nullptr},
    {9, "Se",   "selenium",         nullptr},
    {4, "Br",   "atomic bromine",   nullptr},
    {9, "Br_2", "bromine",          "diatomic bromine"},
    {4, "Kr",   "krypton",          nullptr},
    {9, "Rb",   "rubidium",         nullptr},
    {8, "Sr",   "strontium",        nullptr},
    {2, "Mo",   "molybdenum",       nullptr},
    {2, "Pd",   "palladium",        nullptr},
    {9, "Ag",   "silver",           nullptr},
    {9, "Cd",   "cadmium",          nullptr},
    {9, "Sn",   "tin",              nullptr},
    {7, "Sb",   "antimony",         nullptr},
    {7, "Te",   "tellurium",        nullptr},
    {4, "I",    "atomic iodine",    nullptr},
    {9, "I_2",  "iodine",           "diatomic iodine"},
    {4, "Xe",   "xenon",            nullptr},
    {7, "Cs",   "caesium",          nullptr},
    {8, "Ba",   "barium",           nullptr},
    {2, "W",    "tungsten",         nullptr},
    {9, "Pt",   "platinum",         nullptr},
    {9, "Au",   "gold",             nullptr},
    {9, "Hg",   "mercury",          nullptr},
    {9, "Pb",   "lead",             nullptr},
    {2, "Bi",   "bismuth",          nullptr},
    {4, "Rn",   "radon",            nullptr},
    {4, "Fr",   "francium",         nullptr},
    {5, "Ra",   "radium",           nullptr},
    {2, "U",    "uranium",          nullptr},
    {2, "Pu",   "plutonium",        nullptr},
    {5, "O_3",  "ozone",            "trioxygen"},
}};

const std::array<HydrideNonmetalRow, kHydrideNonmetalRows> HydrideNonmetalTable = {{
    // symbol, valence, anion, hydride
    {"B",  3, "boride",     "borane"},
    {"C",  4, "carbide",    "methane"},
    {"N",  3, "nitride",    "ammonia"},
    {"Si", 4, "silicide",   "silane"},
    {"P",  3, "phosphide",  "phosphine"},
    {"As", 3, "arsenide",   "arsine"},
    {"Sb", 3, "antimonide", "stibine"},
}};

// A count of one is spelled before "oxide" ("monoxide"), never in the other names.
const std::array<const char*, 8> OxidePrefixes = {
    "", "mon", "di", "tri", "tetra", "penta", "hexa", "hepta"};
const std::array<const char*, 8> CountPrefixes = {
    "", "", "di", "tri", "tetra", "penta", "hexa", "hepta"};
const std::array<const char*, 8> RomanNumerals = {
    "", "(I)", "(II)", "(III)", "(IV)", "(V)", "(VI)", "(VII)"};

// Only the phosphorus, arsenic and antimony halides and sulfides kept their -ous/-ic
// names in English; the others (carbonic chloride, boric nitride, telluric iodide ...)
// would be calques, and "arsenic" as the -ic word of arsenic(V) names no compound.
const std::vector<NonmetalPairName> EnglishNonmetalPairNames = {
    // symbol, oxidation number, partner, name, usage
    {"P",  3, "Cl", "phosphorous chloride", "PCl_3: older English textbooks, beside phosphorus trichloride"},
    {"P",  5, "Cl", "phosphoric chloride",  "PCl_5: older English textbooks, beside phosphorus pentachloride"},
    {"P",  3, "Br", "phosphorous bromide",  "PBr_3: older English textbooks"},
    {"P",  5, "Br", "phosphoric bromide",   "PBr_5: older English textbooks"},
    {"P",  5, "S",  "phosphoric sulfide",   "P_2S_5: handbooks, as a synonym of phosphorus pentasulfide"},
    {"As", 3, "Cl", "arsenious chloride",   "AsCl_3: textbooks; also spelled arsenous chloride"},
    {"As", 3, "Br", "arsenious bromide",    "AsBr_3: older textbooks; also arsenous bromide"},
    {"As", 3, "I",  "arsenious iodide",     "AsI_3: pharmacopoeias; also arsenous iodide"},
    {"As", 3, "S",  "arsenious sulfide",    "As_2S_3: textbooks and mineralogy (orpiment)"},
    {"Sb", 3, "Cl", "antimonious chloride", "SbCl_3: textbooks (butter of antimony); also antimonous chloride"},
    {"Sb", 5, "Cl", "antimonic chloride",   "SbCl_5: older textbooks and handbooks"},
    {"Sb", 3, "S",  "antimonious sulfide",  "Sb_2S_3: textbooks and mineralogy (stibnite)"},
    {"Sb", 5, "S",  "antimonic sulfide",    "Sb_2S_5: handbooks (golden sulfide of antimony)"},
};
// clang-format on

const std::vector<NonmetalPairName>& NonmetalPairNames() { return EnglishNonmetalPairNames; }

const char* NonmetalPairTraditionalName(const std::string& symbol, int n, const std::string& partner) {
    for (const NonmetalPairName& e : NonmetalPairNames())
        if (symbol == e.symbol && n == e.oxidation && partner == e.partner) return e.name;
    return nullptr;
}

const char* const ElectronegativityOrder = "B Si C Sb As P N Te Se S I Br Cl F ";

int ElectronegativityPosition(const std::string& symbol) {
    // The trailing blank keeps "S" from matching inside "Si" or "Sb", "C" inside "Cl".
    std::string order = ElectronegativityOrder;
    std::string key = symbol + " ";
    // Match at the start or after a blank only, so "I " is iodine and not the end of "Si ".
    for (std::size_t at = order.find(key); at != std::string::npos; at = order.find(key, at + 1)) {
        if (at == 0 || order[at - 1] == ' ') return static_cast<int>(at) + 1;
    }
    return 0;
}

}  // namespace generators::inorganic
