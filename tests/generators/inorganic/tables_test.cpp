// The element and ion tables: their sizes and row order, the ranges every lookup relies
// on, and every ion row read back by the independent chemistry check.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "generators/inorganic/chem_check.h"
#include "generators/inorganic/tables.h"

namespace {

using namespace generators::inorganic;

bool NameFits(const std::string& name, const std::string& formula) {
    auto species = chemcheck::ParseFormula(formula);
    if (!species || !chemcheck::OxidationStatesBalance(*species)) return false;
    for (auto& r : chemcheck::ReadName(name))
        if (r == *species) return true;
    return false;
}

std::string Charge(int q, bool negative) {
    std::string s = q != 1 ? "^" + std::to_string(q) : "";
    return s + (negative ? "^\x96" : "^+");
}

TEST(InorganicTables, RowsStandWhereTheDrawsAddressThem) {
    // Row numbers as the draws count them (from 1).
    struct Cation { int row; const char* symbol; int c1, c2; const char* name; };
    for (const Cation& c : std::vector<Cation>{{1, "Li", 1, 0, "lithium"}, {6, "Fr", 1, 0, "francium"},
                                               {16, "Al", 3, 0, "aluminium"}, {17, "Cu", 1, 2, "copper"},
                                               {22, "Fe", 2, 3, "iron"}, {27, "Pt", 2, 4, "platinum"},
                                               {28, "Ga", 3, 0, "gallium"}, {29, "am", 1, 0, "ammonium"},
                                               {30, "H", 1, 0, "hydrogen"}, {31, "h3", 1, 0, "oxonium"}}) {
        const CationRow& r = CationTable[c.row - 1];
        EXPECT_STREQ(r.symbol, c.symbol) << c.row;
        EXPECT_EQ(r.charge1, c.c1) << c.row;
        EXPECT_EQ(r.charge2, c.c2) << c.row;
        EXPECT_STREQ(r.name, c.name) << c.row;
    }
    struct Oxo { int row; const char* group; int q; const char* name; const char* adjective; };
    for (const Oxo& o : std::vector<Oxo>{{1, "ClO", 1, "hypochlorite", "hypochlorous"},
                                         {13, "SO_4", 2, "sulfate", "sulfuric"},
                                         {15, "SeO_4", 2, "selenate", "selenic"},
                                         {22, "PO_3", 1, "metaphosphate", "metaphosphoric"},
                                         {27, "PO_3", 3, "phosphite", "phosphorous"},
                                         {42, "SbO_3", 1, "metaantimonate", "metaantimonic"},
                                         {45, "Sb_2O_7", 4, "pyroantimonate", "pyroantimonic"},
                                         {46, "Sb_2O_7", 4, "diantimonate", "diantimonic"},
                                         {49, "SbO_4", 3, "antimonate", "antimonic"},
                                         {50, "SbO_4", 3, "orthoantimonate", "orthoantimonic"},
                                         {54, "MnO_4", 1, "permanganate", "permanganic"},
                                         {60, "N_2O_2", 2, "hyponitrite", "hyponitrous"}}) {
        const OxoanionRow& r = OxoanionTable[o.row - 1];
        EXPECT_STREQ(r.group, o.group) << o.row;
        EXPECT_EQ(r.charge, o.q) << o.row;
        EXPECT_STREQ(r.name, o.name) << o.row;
        EXPECT_STREQ(r.adjective, o.adjective) << o.row;
    }
    EXPECT_STREQ(OxoNonmetalTable[2].symbol, "I");
    EXPECT_EQ(OxoNonmetalTable[2].Count(), 3);
    EXPECT_STREQ(OxoNonmetalTable[2].adjectives[1], "iodic");
    EXPECT_STREQ(OxoNonmetalTable[12].symbol, "Si");
    EXPECT_STREQ(HydracidAnionTable[4].name, "sulfide");
    EXPECT_STREQ(HydrideNonmetalTable[2].hydride, "ammonia");
    EXPECT_STREQ(HydrideNonmetalTable[6].hydride, "stibine");
    EXPECT_STREQ(ElementTable[0].first, "nascent hydrogen");
    EXPECT_STREQ(ElementTable[0].second, "atomic hydrogen");
    EXPECT_STREQ(ElementTable[35].formula, "Ge");
    EXPECT_STREQ(ElementTable[66].formula, "O_3");
    EXPECT_STREQ(ElementTable[66].second, "trioxygen");
}

TEST(InorganicTables, EveryChargeAndCountIndexesTheWordTables) {
    for (const CationRow& r : CationTable) {
        EXPECT_TRUE(r.weight >= 1 && r.weight <= 9) << r.name;
        EXPECT_TRUE(r.charge1 >= 1 && r.charge1 <= 7) << r.name;
        EXPECT_TRUE(r.charge2 == 0 || (r.charge2 > r.charge1 && r.charge2 <= 7)) << r.name;
    }
    for (const OxoNonmetalRow& r : OxoNonmetalTable) {
        EXPECT_TRUE(r.weight >= 1 && r.weight <= 9) << r.name;
        ASSERT_GE(r.Count(), 1) << r.name;
        for (int k = 0; k < r.Count(); ++k) {
            EXPECT_TRUE(r.oxidation[k] >= 1 && r.oxidation[k] <= 7) << r.name;
            if (k > 0) {
                EXPECT_GT(r.oxidation[k], r.oxidation[k - 1]) << r.name;
            }
            ASSERT_NE(r.adjectives[k], nullptr) << r.name;
        }
    }
    for (const OxoanionRow& r : OxoanionTable) EXPECT_TRUE(r.weight >= 1 && r.weight <= 9 && r.charge >= 1 && r.charge <= 4) << r.name;
    for (const HydracidAnionRow& r : HydracidAnionTable) EXPECT_TRUE(r.charge == 1 || r.charge == 2) << r.name;
    for (const HydrideNonmetalRow& r : HydrideNonmetalTable) EXPECT_TRUE(r.valence == 3 || r.valence == 4) << r.anion;
    for (const ElementRow& r : ElementTable) EXPECT_TRUE(r.weight >= 1 && r.weight <= 9) << r.first;

    // Cations with two charges (named with a numeral) are rows 17 to 27 and no others.
    for (int row = 1; row <= kCationRows; ++row)
        EXPECT_EQ(CationTable[row - 1].TwoCharges(), row >= 17 && row <= 27) << row;
    // Only sulfide, selenide and telluride can make hydrogen salts and hydrogen ions.
    std::set<std::string> charge2;
    for (const HydracidAnionRow& r : HydracidAnionTable)
        if (r.charge == 2) charge2.insert(r.symbol);
    EXPECT_EQ(charge2, (std::set<std::string>{"S", "Se", "Te"}));

    const std::vector<std::string> oxide = {"", "mon", "di", "tri", "tetra", "penta", "hexa", "hepta"};
    const std::vector<std::string> count = {"", "", "di", "tri", "tetra", "penta", "hexa", "hepta"};
    const std::vector<std::string> roman = {"", "(I)", "(II)", "(III)", "(IV)", "(V)", "(VI)", "(VII)"};
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(OxidePrefixes[k], oxide[k]);
        EXPECT_EQ(CountPrefixes[k], count[k]);
        EXPECT_EQ(RomanNumerals[k], roman[k]);
    }
}

TEST(InorganicTables, ElectronegativityPositions) {
    struct Case { const char* symbol; int position; };
    // A symbol is found as itself, never inside a longer one: "S" is not in "Si" or
    // "Sb", "C" not in "Cl", "I" not at the end of "Si".
    for (const Case& c : std::vector<Case>{{"B", 1}, {"Si", 3}, {"C", 6}, {"Sb", 8}, {"As", 11}, {"P", 14},
                                           {"N", 16}, {"Te", 18}, {"Se", 21}, {"S", 24}, {"I", 26},
                                           {"Br", 28}, {"Cl", 31}, {"F", 34}, {"O", 0}, {"H", 0}})
        EXPECT_EQ(ElectronegativityPosition(c.symbol), c.position) << c.symbol;
    // Every nonmetal the compounds of two nonmetals can draw has a place in the order.
    for (const OxoNonmetalRow& r : OxoNonmetalTable) EXPECT_GT(ElectronegativityPosition(r.symbol), 0) << r.symbol;
    for (const HydracidAnionRow& r : HydracidAnionTable) EXPECT_GT(ElectronegativityPosition(r.symbol), 0) << r.symbol;
    for (const HydrideNonmetalRow& r : HydrideNonmetalTable) EXPECT_GT(ElectronegativityPosition(r.symbol), 0) << r.symbol;
}

// Every ion of the tables is read back from its name by the independent check, and the
// acid adjective pairs with the anion (-ite with -ous, -ate with -ic).
TEST(InorganicTables, EveryIonRowIsSoundChemistry) {
    for (const CationRow& r : CationTable) {
        std::string symbol = r.symbol;
        if (symbol == "am") symbol = "NH_4";
        if (symbol == "h3") symbol = "H_3O";
        for (int c : {r.charge1, r.charge2}) {
            if (c == 0) continue;
            std::string name = std::string(r.name) + (r.TwoCharges() ? RomanNumerals[c] : "") + " ion";
            // The builder makes mercury(I) the pair Hg_2^2+ (the row keeps the numeral's charge).
            std::string formula = symbol == "Hg" && c == 1 ? "Hg_2" + Charge(2, false) : symbol + Charge(c, false);
            EXPECT_TRUE(NameFits(name, formula)) << name;
        }
    }
    for (const OxoanionRow& r : OxoanionTable) {
        const std::string name = r.name, adjective = r.adjective;
        EXPECT_TRUE(NameFits(name + " ion", r.group + Charge(r.charge, true))) << name;
        EXPECT_TRUE(name.ends_with("ite") ? adjective.ends_with("ous") : name.ends_with("ate") && adjective.ends_with("ic"))
            << name << " / " << adjective;
        EXPECT_TRUE(NameFits(adjective + " acid", "H" + (r.charge != 1 ? "_" + std::to_string(r.charge) : "") + r.group))
            << adjective;
    }
    for (const HydracidAnionRow& r : HydracidAnionTable) {
        EXPECT_TRUE(NameFits(std::string(r.name) + " ion", r.symbol + Charge(r.charge, true))) << r.name;
        std::string acid = "H" + (r.charge != 1 ? "_" + std::to_string(r.charge) : "") + r.symbol;
        EXPECT_TRUE(NameFits(std::string(r.adjective) + " acid", acid)) << r.adjective;
    }
    for (const HydrideNonmetalRow& r : HydrideNonmetalTable) {
        EXPECT_TRUE(NameFits(std::string(r.anion) + " ion", r.symbol + Charge(r.valence, true))) << r.anion;
        EXPECT_TRUE(NameFits(r.hydride, std::string(r.symbol) + "H_" + std::to_string(r.valence))) << r.hydride;
    }
    for (const ElementRow& r : ElementTable) {
        EXPECT_TRUE(NameFits(r.first, r.formula)) << r.first;
        if (r.second) {
            EXPECT_TRUE(NameFits(r.second, r.formula)) << r.second;
        }
    }
}

}  // namespace
