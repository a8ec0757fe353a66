// The compound builder replayed with scripted draws: hand-checked species per class,
// the order of the draws, rejected passes and the special cases.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "generators/inorganic/chem_check.h"
#include "generators/inorganic/compound_builder.h"
#include "generators/inorganic/scripted_draws.h"
#include "generators/inorganic/tables.h"
#include "generators/random.h"

namespace {

using chemcheck::ScriptedDraws;

// Row numbers drawn in one pass. Defaults: sodium, carbon (one oxidation number, so no
// draw for it), sulfate, chloride, dihydrogen, nitrogen.
struct Picks {
    int m = 2;
    bool high = false;  // the second charge of a cation that has two
    int x = 12;
    int k = 0;  // index of the oxidation number; 0 = the row has one, no draw
    int g = 13;
    int y = 2;
    int e = 2;
    int z = 3;
};

// The draws of one pass up to the class step; every weighted row is kept at once.
std::vector<double> Pass(const Picks& p) {
    std::vector<double> v = {double(p.m), 0.0, p.high ? 0.9 : 0.1, double(p.x), 0.0};
    if (p.k) v.push_back(p.k);
    for (double d : {double(p.g), 0.0, double(p.y), double(p.e), 0.0, double(p.z)}) v.push_back(d);
    return v;
}

struct Built {
    std::string formula, sys = "-", trad = "-", stock = "-";
};

Built Build(const std::string& cls, ScriptedDraws& draws) {
    generators::inorganic::ScopedDrawSource use(draws);
    Built b;
    generators::BuildCompound(cls, b.formula, b.sys, b.trad, b.stock);
    return b;
}

struct Golden {
    const char* cls;
    Picks picks;
    std::vector<double> extra;  // the class step's own draws
    const char* formula;
    const char* sys;
    const char* stock;
    const char* trad;
};

const std::vector<Golden> kGolden = {
    {"E", {.e = 2}, {}, "H_2", "diatomic hydrogen", "hydrogen", "hydrogen"},
    {"E", {.e = 67}, {}, "O_3", "trioxygen", "ozone", "ozone"},
    {"E", {.e = 3}, {}, "He", "helium", "helium", "helium"},
    {"M+", {.m = 22, .high = true}, {}, "Fe^3^+", "iron(III) ion", "iron(III) ion", "iron(III) ion"},
    {"M+", {.m = 19}, {}, "Au^+", "gold(I) ion", "gold(I) ion", "gold(I) ion"},
    {"M+", {.m = 29}, {}, "NH_4^+", "ammonium ion", "ammonium ion", "ammonium ion"},
    {"M+", {.m = 31}, {}, "H_3O^+", "oxonium ion", "oxonium ion", "oxonium ion"},
    {"M+", {.m = 18}, {}, "Hg_2^2^+", "mercury(I) ion", "mercury(I) ion", "mercury(I) ion"},
    {"M+", {.m = 18, .high = true}, {}, "Hg^2^+", "mercury(II) ion", "mercury(II) ion", "mercury(II) ion"},
    {"A-", {.y = 5}, {0.9, 0.5, 0.5}, "S^2^\x96", "sulfide ion", "sulfide ion", "sulfide ion"},
    {"A-", {.z = 2}, {0.1, 0.5, 0.5}, "C^4^\x96", "carbide ion", "carbide ion", "carbide ion"},
    {"A-", {}, {0.9, 0.01, 0.5}, "H^\x96", "hydride ion", "hydride ion", "hydride ion"},
    {"A-", {}, {0.9, 0.01, 0.01}, "O^2^\x96", "oxide ion", "oxide ion", "oxide ion"},
    {"MO", {.m = 22, .high = true}, {0.5, 0.5}, "Fe_2O_3", "diiron trioxide", "iron(III) oxide", "iron(III) oxide"},
    {"MO", {.m = 10}, {0.5, 0.5}, "CaO", "calcium monoxide", "calcium oxide", "calcium oxide"},
    {"MO", {.m = 2}, {0.5, 0.5}, "Na_2O", "disodium monoxide", "sodium oxide", "sodium oxide"},
    {"MO", {.m = 26, .high = true}, {0.5, 0.5}, "PbO_2", "lead dioxide", "lead(IV) oxide", "lead(IV) oxide"},
    {"MO", {.m = 18}, {0.5, 0.5}, "Hg_2O", "dimercury monoxide", "mercury(I) oxide", "mercury(I) oxide"},
    {"MO", {}, {0.05, 0.5}, "MnO_2", "manganese dioxide", "manganese(IV) oxide", "manganese(IV) oxide"},
    {"MO", {}, {0.05, 0.05}, "H_2O", "water", "water", "water"},
    {"AO", {.x = 1, .k = 4}, {0.5}, "Cl_2O_7", "dichlorine heptaoxide", "chlorine(VII) oxide", "perchloric anhydride"},
    {"AO", {.x = 1, .k = 2}, {0.5}, "Cl_2O_3", "dichlorine trioxide", "chlorine(III) oxide", "chlorous anhydride"},
    {"AO", {.x = 12}, {0.5}, "CO_2", "carbon dioxide", "carbon(IV) oxide", "carbonic anhydride"},
    {"AO", {.x = 11}, {0.5}, "B_2O_3", "diboron trioxide", "boron(III) oxide", "boric anhydride"},
    {"AO", {.x = 8, .k = 2}, {0.5}, "SO_3", "sulfur trioxide", "sulfur(VI) oxide", "sulfuric anhydride"},
    {"AO", {.x = 4, .k = 2}, {0.5}, "N_2O_5", "dinitrogen pentaoxide", "nitrogen(V) oxide", "nitric anhydride"},
    {"AO", {.x = 3, .k = 1}, {0.5}, "I_2O", "diiodine monoxide", "iodine(I) oxide", "hypoiodous anhydride"},
    {"AO", {}, {0.01}, "CO", "carbon monoxide", "carbon(II) oxide", "carbon monoxide"},
    {"PEROX", {.m = 2}, {}, "Na_2O_2", "disodium dioxide", "sodium peroxide", "sodium peroxide"},
    {"PEROX", {.m = 9}, {}, "MgO_2", "magnesium dioxide", "magnesium peroxide", "magnesium peroxide"},
    {"PEROX", {.m = 16}, {}, "Al_2(O_2)_3", "dialuminium tris(peroxide)", "aluminium peroxide", "aluminium peroxide"},
    {"PEROX", {.m = 28}, {}, "Ga_2(O_2)_3", "digallium tris(peroxide)", "gallium peroxide", "gallium peroxide"},
    {"MH", {.m = 10}, {}, "CaH_2", "calcium hydride", "calcium hydride", "calcium hydride"},
    {"MH", {.m = 16}, {}, "AlH_3", "aluminium hydride", "aluminium hydride", "aluminium hydride"},
    {"MOH", {.m = 22, .high = true}, {}, "Fe(OH)_3", "iron(III) hydroxide", "iron(III) hydroxide", "iron(III) hydroxide"},
    {"MOH", {.m = 29}, {}, "NH_4OH", "ammonium hydroxide", "ammonium hydroxide", "ammonium hydroxide"},
    {"MOH", {.m = 18}, {}, "Hg_2(OH)_2", "dimercury dihydroxide", "mercury(I) hydroxide", "mercury(I) hydroxide"},
    {"AH", {.z = 3}, {}, "NH_3", "ammonia", "ammonia", "ammonia"},
    {"AH", {.z = 2}, {}, "CH_4", "methane", "methane", "methane"},
    {"HA", {.y = 2}, {}, "HCl", "hydrogen chloride", "hydrogen chloride", "hydrogen chloride"},
    {"HA", {.y = 5}, {}, "H_2S", "hydrogen sulfide", "hydrogen sulfide", "hydrogen sulfide"},
    {"HA/ac", {.y = 2}, {}, "HCl", "hydrogen chloride", "hydrogen chloride", "hydrochloric acid"},
    {"MA", {.m = 22, .high = true, .y = 2}, {}, "FeCl_3", "iron(III) chloride", "iron(III) chloride", "iron(III) chloride"},
    {"MA", {.m = 16, .y = 5}, {}, "Al_2S_3", "aluminium sulfide", "aluminium sulfide", "aluminium sulfide"},
    {"MA", {.m = 29, .y = 5}, {}, "(NH_4)_2S", "ammonium sulfide", "ammonium sulfide", "ammonium sulfide"},
    {"MA", {.m = 26, .high = true, .y = 5}, {}, "PbS_2", "lead(IV) sulfide", "lead(IV) sulfide", "lead(IV) sulfide"},
    // Mercury(I) is Hg_2^2+; its salts count the mercury atoms and the anions.
    {"MA", {.m = 18, .y = 2}, {}, "Hg_2Cl_2", "dimercury dichloride", "mercury(I) chloride", "mercury(I) chloride"},
    {"MA", {.m = 18, .y = 5}, {}, "Hg_2S", "dimercury sulfide", "mercury(I) sulfide", "mercury(I) sulfide"},
    {"MA", {.m = 18, .high = true, .y = 2}, {}, "HgCl_2", "mercury(II) chloride", "mercury(II) chloride", "mercury(II) chloride"},
    {"MHA", {.m = 2, .y = 5}, {}, "NaHS", "sodium hydrogen sulfide", "sodium hydrogen sulfide", "sodium hydrogen sulfide"},
    {"MHA", {.m = 10, .y = 5}, {}, "Ca(HS)_2", "calcium hydrogen sulfide", "calcium hydrogen sulfide", "calcium hydrogen sulfide"},
    {"MHA", {.m = 18, .y = 5}, {}, "Hg_2(HS)_2", "dimercury bis(hydrogen sulfide)", "mercury(I) hydrogen sulfide", "mercury(I) hydrogen sulfide"},
    {"HA-", {.y = 5}, {}, "HS^\x96", "hydrogen sulfide ion", "hydrogen sulfide ion", "hydrogen sulfide ion"},
    {"AX", {.x = 5, .k = 2, .y = 2, .z = 1}, {}, "PCl_5", "phosphorus pentachloride", "phosphorus(V) chloride", "phosphoric chloride"},
    {"AX", {.x = 8, .k = 1, .y = 2, .z = 1}, {}, "SCl_4", "sulfur tetrachloride", "sulfur(IV) chloride", "sulfur(IV) chloride"},
    {"AX", {.x = 1, .k = 2, .y = 1, .z = 1}, {}, "ClF_3", "chlorine trifluoride", "chlorine(III) fluoride", "chlorine(III) fluoride"},
    {"AX", {.x = 12, .y = 5, .z = 4}, {}, "CS_2", "carbon disulfide", "carbon(IV) sulfide", "carbon(IV) sulfide"},
    // English keeps the -ous/-ic names of the phosphorus, arsenic and antimony halides and
    // sulfides only; "arsenic sulfide" would name no compound.
    {"AX", {.x = 6, .k = 1, .y = 5, .z = 1}, {}, "As_2S_3", "diarsenic trisulfide", "arsenic(III) sulfide", "arsenious sulfide"},
    {"AX", {.x = 6, .k = 2, .y = 5, .z = 1}, {}, "As_2S_5", "diarsenic pentasulfide", "arsenic(V) sulfide", "arsenic(V) sulfide"},
    {"AX", {.x = 5, .k = 1, .y = 2, .z = 1}, {}, "PCl_3", "phosphorus trichloride", "phosphorus(III) chloride", "phosphorous chloride"},
    // Both partners are more electronegative than boron and carbon: one more draw picks.
    {"AX", {.x = 11, .y = 2, .z = 3}, {0.9}, "BN", "boron nitride", "boron(III) nitride", "boron(III) nitride"},
    {"AX", {.x = 12, .y = 2, .z = 3}, {0.9}, "C_3N_4", "tricarbon tetranitride", "carbon(IV) nitride", "carbon(IV) nitride"},
    {"AX", {.x = 11, .y = 2, .z = 3}, {0.1}, "BCl_3", "boron trichloride", "boron(III) chloride", "boron(III) chloride"},
    // Oxoacids count their hydrogens.
    {"HAO/f", {.g = 13}, {}, "H_2SO_4", "dihydrogen sulfate", "sulfuric acid", "sulfuric acid"},
    {"HAO/f", {.g = 29}, {}, "H_3PO_4", "trihydrogen phosphate", "phosphoric acid", "phosphoric acid"},
    {"HAO/f", {.g = 3}, {}, "HClO_3", "hydrogen chlorate", "chloric acid", "chloric acid"},
    {"HAO/f", {.g = 15}, {}, "H_2SeO_4", "dihydrogen selenate", "selenic acid", "selenic acid"},
    {"HAO/s", {.g = 45}, {}, "H_4Sb_2O_7", "tetrahydrogen pyroantimonate", "pyroantimonic acid", "pyroantimonic acid"},
    {"HAO/s", {.g = 25}, {}, "H_4P_2O_7", "tetrahydrogen pyrophosphate", "pyrophosphoric acid", "pyrophosphoric acid"},
    {"HAO/s", {.g = 60}, {}, "H_2N_2O_2", "dihydrogen hyponitrite", "hyponitrous acid", "hyponitrous acid"},
    {"MAO", {.m = 10, .g = 13}, {}, "CaSO_4", "calcium sulfate", "calcium sulfate", "calcium sulfate"},
    {"MAO", {.m = 26, .high = true, .g = 13}, {}, "Pb(SO_4)_2", "lead(IV) sulfate", "lead(IV) sulfate", "lead(IV) sulfate"},
    {"MAO", {.m = 22, .high = true, .g = 13}, {}, "Fe_2(SO_4)_3", "iron(III) sulfate", "iron(III) sulfate", "iron(III) sulfate"},
    {"MAO", {.m = 29, .g = 13}, {}, "(NH_4)_2SO_4", "ammonium sulfate", "ammonium sulfate", "ammonium sulfate"},
    {"MAO", {.m = 10, .g = 29}, {}, "Ca_3(PO_4)_2", "calcium phosphate", "calcium phosphate", "calcium phosphate"},
    {"MAO", {.m = 3, .g = 54}, {}, "KMnO_4", "potassium permanganate", "potassium permanganate", "potassium permanganate"},
    {"MAO", {.m = 2, .g = 42}, {}, "NaSbO_3", "sodium metaantimonate", "sodium metaantimonate", "sodium metaantimonate"},
    {"MAO", {.m = 18, .g = 19}, {}, "Hg_2(NO_3)_2", "dimercury bis(nitrate)", "mercury(I) nitrate", "mercury(I) nitrate"},
    {"MAO", {.m = 18, .g = 13}, {}, "Hg_2SO_4", "dimercury sulfate", "mercury(I) sulfate", "mercury(I) sulfate"},
    {"MAO", {.m = 18, .g = 49}, {}, "(Hg_2)_3(SbO_4)_2", "hexamercury bis(antimonate)", "mercury(I) antimonate", "mercury(I) antimonate"},
    {"MAO", {.m = 18, .g = 26}, {}, "(Hg_2)_2P_2O_7", "tetramercury diphosphate", "mercury(I) diphosphate", "mercury(I) diphosphate"},
    {"MHAO", {.m = 2, .g = 13}, {}, "NaHSO_4", "sodium hydrogen sulfate", "sodium hydrogen sulfate", "sodium bisulfate"},
    {"MHAO", {.m = 10, .g = 20}, {}, "Ca(HCO_3)_2", "calcium hydrogen carbonate", "calcium hydrogen carbonate", "calcium bicarbonate"},
    {"MHAO", {.m = 2, .g = 29}, {2}, "NaH_2PO_4", "sodium dihydrogen phosphate", "sodium dihydrogen phosphate", "sodium dihydrogen phosphate"},
    {"MHAO", {.m = 2, .g = 29}, {1}, "Na_2HPO_4", "sodium hydrogen phosphate", "sodium hydrogen phosphate", "sodium hydrogen phosphate"},
    {"MHAO", {.m = 16, .g = 29}, {1}, "Al_2(HPO_4)_3", "aluminium hydrogen phosphate", "aluminium hydrogen phosphate", "aluminium hydrogen phosphate"},
    {"MHAO", {.m = 10, .g = 29}, {2}, "Ca(H_2PO_4)_2", "calcium dihydrogen phosphate", "calcium dihydrogen phosphate", "calcium dihydrogen phosphate"},
    {"MHAO", {.m = 18, .g = 20}, {}, "Hg_2(HCO_3)_2", "dimercury bis(hydrogen carbonate)", "mercury(I) hydrogen carbonate", "mercury(I) bicarbonate"},
    {"MHAO", {.m = 18, .g = 29}, {1}, "Hg_2HPO_4", "dimercury hydrogen phosphate", "mercury(I) hydrogen phosphate", "mercury(I) hydrogen phosphate"},
    {"AO-", {.g = 13}, {0.5}, "SO_4^2^\x96", "sulfate ion", "sulfate ion", "sulfate ion"},
    {"AO-", {.g = 1}, {0.5}, "ClO^\x96", "hypochlorite ion", "hypochlorite ion", "hypochlorite ion"},
    {"AO-", {.g = 50}, {0.5}, "SbO_4^3^\x96", "orthoantimonate ion", "orthoantimonate ion", "orthoantimonate ion"},
    {"AO-", {}, {0.01}, "OH^\x96", "hydroxide ion", "hydroxide ion", "hydroxide ion"},
    {"HAO-", {.g = 13}, {}, "HSO_4^\x96", "hydrogen sulfate ion", "hydrogen sulfate ion", "bisulfate ion"},
    {"HAO-", {.g = 20}, {}, "HCO_3^\x96", "hydrogen carbonate ion", "hydrogen carbonate ion", "bicarbonate ion"},
    {"HAO-", {.g = 29}, {2}, "H_2PO_4^\x96", "dihydrogen phosphate ion", "dihydrogen phosphate ion", "dihydrogen phosphate ion"},
    {"HAO-", {.g = 29}, {1}, "HPO_4^2^\x96", "hydrogen phosphate ion", "hydrogen phosphate ion", "hydrogen phosphate ion"},
};

TEST(CompoundBuilder, HandCheckedSpeciesOfEveryClass) {
    for (const Golden& g : kGolden) {
        std::vector<double> script = Pass(g.picks);
        script.insert(script.end(), g.extra.begin(), g.extra.end());
        ScriptedDraws draws(script);
        Built b = Build(g.cls, draws);
        SCOPED_TRACE(std::string(g.cls) + " " + g.formula + " draws: " + draws.Log());
        EXPECT_EQ(b.formula, g.formula);
        EXPECT_EQ(b.sys, g.sys);
        EXPECT_EQ(b.stock, g.stock);
        EXPECT_EQ(b.trad, g.trad);
        // Exactly the scripted draws: no more, no fewer.
        EXPECT_FALSE(draws.Exhausted());
        EXPECT_EQ(draws.Left(), 0u);

        // The hand-checked answers pass the independent check too.
        auto species = chemcheck::ParseFormula(g.formula);
        ASSERT_TRUE(species.has_value());
        EXPECT_TRUE(chemcheck::OxidationStatesBalance(*species)) << chemcheck::ToString(*species);
        for (const char* name : {g.sys, g.stock, g.trad}) {
            bool agrees = false;
            for (auto& r : chemcheck::ReadName(name)) agrees = agrees || r == *species;
            EXPECT_TRUE(agrees) << name;
        }
    }
}

TEST(CompoundBuilder, DrawsInFixedOrder) {
    // Cation, its charge, nonmetal (+ oxidation number when it has several), oxoanion,
    // hydracid anion, element, hydride nonmetal; then the class's own draws.
    ScriptedDraws draws([] {
        auto v = Pass({.x = 1, .k = 3, .g = 29});
        v.push_back(2);  // hydrogens of the acid salt
        return v;
    }());
    Build("MHAO", draws);
    EXPECT_EQ(draws.Log(), "A31 r r A13 r A4 A60 r A7 A67 r A7 A2 ");

    // A row that fails its weight draws its number again; the charge is drawn for a
    // cation with one charge too.
    ScriptedDraws retry({6, 0.5, 2, 0.0, 0.3, 12, 0.0, 13, 0.0, 2, 2, 0.0, 3});
    Built b = Build("M+", retry);
    EXPECT_EQ(retry.Log(), "A31 r A31 r r A13 r A60 r A7 A67 r A7 ");
    EXPECT_EQ(b.formula, "Na^+");

    // Kept exactly at weight / 10 (sodium has 9), not above it.
    ScriptedDraws edge({2, 0.9, 0.0, 12, 0.0, 13, 0.0, 2, 2, 0.0, 3});
    EXPECT_EQ(Build("M+", edge).formula, "Na^+");
    EXPECT_EQ(edge.Left(), 0u);
    ScriptedDraws above({2, 0.9001, 16, 0.0, 0.0, 12, 0.0, 13, 0.0, 2, 2, 0.0, 3});
    EXPECT_EQ(Build("M+", above).formula, "Al^3^+");
}

TEST(CompoundBuilder, RejectedPassesDrawEverythingAgain) {
    struct Case {
        const char* cls;
        Picks rejected;
        std::vector<double> rejectedExtra;
        const char* formula;
    };
    const std::vector<Case> cases = {
        {"MO", {.m = 30}, {}, "Na_2O"},          // no hydrogen oxide from the cation table
        {"MO", {.m = 29}, {}, "Na_2O"},          // nor ammonium
        {"PEROX", {.m = 22}, {}, "Na_2O_2"},     // only cations with one charge
        {"MH", {.m = 17}, {}, "NaH"},
        {"MH", {.m = 31}, {}, "NaH"},
        {"MOH", {.m = 31}, {}, "NaOH"},          // no oxonium hydroxide
        {"MA", {.m = 30}, {}, "NaCl"},
        {"MHA", {.y = 2}, {}, "NaHS"},           // the anion must have charge 2
        {"MHA", {.m = 29, .y = 5}, {}, "NaHS"},
        {"HA-", {.y = 1}, {}, "HS^\x96"},
        {"HAO-", {.g = 4}, {}, "HSO_4^\x96"},    // perchlorate has no hydrogen anion
        {"MHAO", {.g = 19}, {}, "NaHSO_4"},
        {"MAO", {.m = 31}, {}, "Na_2SO_4"},
        {"AX", {.x = 1, .k = 1, .y = 2, .z = 1}, {}, "PCl_5"},  // chlorine with chlorine
    };
    const std::map<std::string, std::pair<Picks, std::vector<double>>> accepted = {
        {"MO", {{.m = 2}, {0.5, 0.5}}},       {"PEROX", {{.m = 2}, {}}},
        {"MH", {{.m = 2}, {}}},               {"MOH", {{.m = 2}, {}}},
        {"MA", {{.m = 2, .y = 2}, {}}},       {"MHA", {{.m = 2, .y = 5}, {}}},
        {"HA-", {{.y = 5}, {}}},              {"HAO-", {{.g = 13}, {}}},
        {"MHAO", {{.m = 2, .g = 13}, {}}},    {"MAO", {{.m = 2, .g = 13}, {}}},
        {"AX", {{.x = 5, .k = 2, .y = 2, .z = 1}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.formula);
        std::vector<double> script = Pass(c.rejected);
        auto& [picks, extra] = accepted.at(c.cls);
        for (double d : Pass(picks)) script.push_back(d);
        script.insert(script.end(), extra.begin(), extra.end());
        ScriptedDraws draws(script);
        EXPECT_EQ(Build(c.cls, draws).formula, c.formula);
        EXPECT_EQ(draws.Left(), 0u);
        EXPECT_FALSE(draws.Exhausted());
    }
}

TEST(CompoundBuilder, SpecialCaseThresholdsAreStrict) {
    // r equal to the threshold is no hit.
    ScriptedDraws mo([] {
        auto v = Pass({.m = 2});
        v.insert(v.end(), {0.1, 0.1});
        return v;
    }());
    EXPECT_EQ(Build("MO", mo).formula, "Na_2O");
    ScriptedDraws ao([] {
        auto v = Pass({.x = 12});
        v.push_back(1.0f / 13.0f);
        return v;
    }());
    EXPECT_EQ(Build("AO", ao).formula, "CO_2");
}

// Every class from the real random source over many seeds: the formula is sound, has
// the charge of its class, all three names (not only those a problem shows) read back
// to it, and the restrictions of the class hold.
TEST(CompoundBuilder, EveryClassOverManySeeds) {
    enum class Kind { Neutral, Cation, Anion };
    struct ClassCase {
        const char* cls;
        Kind kind;
        std::vector<std::string> mustAppear;  // species each class has to come up with
    };
    const std::string minus = "^\x96";
    const std::vector<ClassCase> classes = {
        {"E", Kind::Neutral, {"H", "H_2", "O_3", "He", "Cl_2"}},
        {"M+", Kind::Cation, {"H^+", "H_3O^+", "NH_4^+", "Hg_2^2^+", "Hg^2^+", "Fe^3^+", "Na^+"}},
        {"A-", Kind::Anion, {"H" + minus, "O^2" + minus, "C^4" + minus, "F" + minus, "N^3" + minus}},
        {"MO", Kind::Neutral, {"MnO_2", "H_2O", "Na_2O", "CaO"}},
        {"AO", Kind::Neutral, {"CO", "CO_2", "SO_3", "N_2O_5"}},
        {"PEROX", Kind::Neutral, {"Na_2O_2", "MgO_2", "Al_2(O_2)_3"}},
        {"MH", Kind::Neutral, {"NaH", "CaH_2", "AlH_3"}},
        {"MOH", Kind::Neutral, {"NaOH", "NH_4OH"}},
        {"AH", Kind::Neutral, {"NH_3", "CH_4", "BH_3", "SbH_3"}},
        {"HA", Kind::Neutral, {"HF", "HCl", "H_2S", "H_2Te"}},
        {"HA/ac", Kind::Neutral, {"HF", "HI", "H_2Se"}},
        {"MA", Kind::Neutral, {"NaCl", "NH_4Cl", "(NH_4)_2S", "Hg_2Cl_2", "HgCl_2"}},
        {"MHA", Kind::Neutral, {"NaHS"}},
        {"AX", Kind::Neutral, {"PCl_5", "SF_6", "ClF_3", "BN", "C_3N_4"}},
        {"HAO/f", Kind::Neutral, {"H_2SO_4", "HNO_3", "H_3PO_4", "HClO"}},
        {"HAO/s", Kind::Neutral, {"H_2SO_4", "HNO_3", "H_3PO_4", "HClO"}},
        {"MAO", Kind::Neutral, {}},
        {"MHAO", Kind::Neutral, {}},
        {"HA-", Kind::Anion, {"HS" + minus, "HSe" + minus, "HTe" + minus}},
        {"AO-", Kind::Anion, {"OH" + minus, "SO_4^2" + minus, "ClO" + minus}},
        {"HAO-", Kind::Anion, {"HSO_4" + minus, "HCO_3" + minus, "H_2PO_4" + minus, "HPO_4^2" + minus}},
    };
    // Metals with two common charges, typed here from chemistry.
    const std::set<std::string> twoCharges = {"Cu", "Hg", "Au", "Cr", "Mn", "Fe", "Co", "Ni", "Sn", "Pb", "Pt"};
    auto cationSymbol = [](const std::string& f) {
        if (f.starts_with("(NH_4)") || f.starts_with("NH_4")) return std::string("NH4");
        if (f.starts_with("H_3O")) return std::string("H3O");
        std::string s(1, f[0]);
        if (f.size() > 1 && std::islower(static_cast<unsigned char>(f[1]))) s += f[1];
        return s;
    };

    constexpr int kSeeds = 3000;
    std::set<std::string> keptShown;  // traditional names of nonmetal pairs that came up
    for (const ClassCase& cc : classes) {
        SCOPED_TRACE(cc.cls);
        const std::string cls = cc.cls;
        std::set<std::string> seen;
        std::set<std::string> checked;
        for (int seed = 0; seed < kSeeds; ++seed) {
            generators::Randomize(seed);
            Built b;
            generators::BuildCompound(cls, b.formula, b.sys, b.trad, b.stock);
            seen.insert(b.formula);
            if (!checked.insert(b.formula + "|" + b.sys + "|" + b.stock + "|" + b.trad).second) continue;
            SCOPED_TRACE(b.formula + " = " + b.sys + " / " + b.stock + " / " + b.trad);

            auto species = chemcheck::ParseFormula(b.formula);
            ASSERT_TRUE(species.has_value());
            EXPECT_TRUE(chemcheck::OxidationStatesBalance(*species)) << chemcheck::ToString(*species);
            switch (cc.kind) {
            case Kind::Neutral: EXPECT_EQ(species->charge, 0); break;
            case Kind::Cation: EXPECT_GT(species->charge, 0); break;
            case Kind::Anion: EXPECT_LT(species->charge, 0); break;
            }
            for (const std::string& name : {b.sys, b.stock, b.trad}) {
                bool agrees = false;
                for (auto& r : chemcheck::ReadName(name)) agrees = agrees || r == *species;
                EXPECT_TRUE(agrees) << "\"" << name << "\" does not fit " << chemcheck::ToString(*species);
            }

            const std::string m = cationSymbol(b.formula);
            // Hydrogen, ammonium and oxonium stand only where the class allows them.
            if (cls == "MO" && m == "H") {
                EXPECT_EQ(b.sys, "water");
            }
            if (cls == "MO" || cls == "PEROX" || cls == "MH" || cls == "MHA" || cls == "MHAO") {
                EXPECT_NE(m, "NH4");
                EXPECT_NE(m, "H3O");
                if (cls != "MO") {
                    EXPECT_NE(m, "H");
                }
            }
            if (cls == "MOH" || cls == "MA" || cls == "MAO") {
                EXPECT_NE(m, "H");
                EXPECT_NE(m, "H3O");
            }
            if (cls == "MH" || cls == "PEROX") {
                EXPECT_EQ(twoCharges.count(m), 0u);
            }
            if (cls == "AX") {
                EXPECT_EQ(species->atoms.size(), 2u);  // never an element with itself
                if (b.trad != b.stock) {
                    keptShown.insert(b.trad);
                    // An -ic word equal to the element's name ("arsenic sulfide") counts nothing.
                    EXPECT_FALSE(b.stock.starts_with(b.trad.substr(0, b.trad.find(' ')) + "("));
                }
                if (m == "Cl") {
                    EXPECT_EQ(species->atoms.count("F"), 1u);
                }
            }
            if (cls == "HAO-") {
                EXPECT_GE(species->atoms["H"], 1);
            }
        }
        for (const std::string& f : cc.mustAppear) EXPECT_EQ(seen.count(f), 1u) << "never built: " << f;
        if (cls == "MOH" || cls == "MA" || cls == "MAO") {
            bool ammonium = false;
            for (const std::string& f : seen) ammonium = ammonium || cationSymbol(f) == "NH4";
            EXPECT_TRUE(ammonium) << "no ammonium salt";
        }
    }
    // Each traditional name kept for a pair of nonmetals belongs to a compound the builder
    // makes (a mistyped key would never match), and no other such name is shown.
    std::set<std::string> kept;
    for (const auto& e : generators::inorganic::NonmetalPairNames()) kept.insert(e.name);
    EXPECT_EQ(keptShown, kept);
}

TEST(CompoundBuilder, UnknownClassLeavesTheNamesAlone) {
    ScriptedDraws draws(Pass({}));
    Built b = Build("XYZ", draws);
    EXPECT_EQ(b.formula, "");
    EXPECT_EQ(b.sys, "-");
    EXPECT_EQ(b.stock, "-");
    EXPECT_EQ(b.trad, "-");
    EXPECT_EQ(draws.Left(), 0u);
}

// The independent check itself must catch the faults it is there for.
TEST(ChemistryCheck, RejectsWrongNamesAndFormulas) {
    auto reads = [](const std::string& name, const std::string& formula) {
        auto s = chemcheck::ParseFormula(formula);
        if (!s) return false;
        for (auto& r : chemcheck::ReadName(name))
            if (r == *s) return true;
        return false;
    };
    EXPECT_FALSE(reads("hydrogen sulfate", "H_2SO_4"));      // the hydrogens are not counted
    EXPECT_TRUE(reads("hydrogen sulfide", "H_2S"));
    EXPECT_FALSE(reads("iron oxide", "Fe_2O_3"));            // a numeral is wanted
    EXPECT_FALSE(reads("sodium(I) oxide", "Na_2O"));         // and not for sodium
    EXPECT_FALSE(reads("iron(II) oxide", "Fe_2O_3"));
    EXPECT_FALSE(reads("seleniate ion", "SeO_4^2^\x96"));
    EXPECT_FALSE(reads("diiron dioxide", "Fe_2O_3"));
    EXPECT_TRUE(reads("perchloric anhydride", "Cl_2O_7"));
    EXPECT_FALSE(reads("chloric anhydride", "Cl_2O_7"));
    EXPECT_FALSE(reads("sulfide ion", "S^\x96"));
    EXPECT_FALSE(reads("mercury(I) chloride", "HgCl"));     // mercury(I) is Hg_2^2+
    EXPECT_FALSE(reads("mercury(I) ion", "Hg^+"));
    EXPECT_TRUE(reads("mercury(I) chloride", "Hg_2Cl_2"));
    EXPECT_TRUE(reads("dimercury dichloride", "Hg_2Cl_2"));
    EXPECT_TRUE(reads("phosphoric chloride", "PCl_5"));
    EXPECT_TRUE(reads("arsenious sulfide", "As_2S_3"));
    EXPECT_FALSE(reads("arsenic sulfide", "As_2S_5"));        // the -ic word is the element's name
    EXPECT_FALSE(reads("carbonic chloride", "CCl_4"));        // no English usage
    EXPECT_FALSE(reads("boric nitride", "BN"));
    EXPECT_FALSE(reads("dimercury dichloride", "HgCl"));
    EXPECT_TRUE(reads("dimercury bis(nitrate)", "Hg_2(NO_3)_2"));
    EXPECT_TRUE(reads("dialuminium tris(peroxide)", "Al_2(O_2)_3"));
    EXPECT_FALSE(reads("dialuminium tris(peroxide)", "Al_2O_3"));

    auto balances = [](const std::string& formula) {
        auto s = chemcheck::ParseFormula(formula);
        return s && chemcheck::OxidationStatesBalance(*s);
    };
    EXPECT_TRUE(balances("Ca_3(PO_4)_2"));
    EXPECT_TRUE(balances("Cr_2(CrO_4)_3"));
    EXPECT_FALSE(balances("Ca_2(PO_4)_2"));
    EXPECT_FALSE(balances("NaCl_2"));
    EXPECT_FALSE(balances("SO_4^\x96"));
    EXPECT_FALSE(chemcheck::ParseFormula("Fe_2(SO_4_3").has_value());
    bool aq = false;
    ASSERT_TRUE(chemcheck::ParseFormula("HCl_(_a_q_)", &aq).has_value());
    EXPECT_TRUE(aq);
}

}  // namespace
