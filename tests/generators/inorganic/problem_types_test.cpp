// The inorganic problem types around a fake builder: class slots, the no-repeat rule,
// the names texts, the layouts, the bound on attempts and the catalogue rows.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "generators/dispatch.h"
#include "generators/inorganic/inorganic.h"
#include "generators/inorganic/routines.h"
#include "generators/inorganic/scripted_draws.h"
#include "generators/working_state.h"

namespace {

using chemcheck::ScriptedDraws;
using generators::inorganic::CompoundBuilder;

struct FakeSpecies {
    std::string formula, sys, stock, trad;
};

// Hands out the scripted species in turn (then "X<n>" named "name <n>") and records
// the class of every call.
struct FakeBuilder {
    static inline std::vector<FakeSpecies> species;
    static inline std::vector<std::string> classes;

    static void Build(const std::string& cls, std::string& formula, std::string& sys, std::string& trad,
                      std::string& stock) {
        std::size_t i = classes.size();
        classes.push_back(cls);
        FakeSpecies s;
        if (i < species.size()) {
            s = species[i];
        } else {
            std::string n = std::to_string(i + 1);
            s = {"X" + n, "name " + n, "name " + n, "name " + n};
        }
        formula = s.formula;
        sys = s.sys;
        trad = s.trad;
        stock = s.stock;
    }
};

class ProblemTypes : public ::testing::Test {
protected:
    void SetUp() override {
        FakeBuilder::species.clear();
        FakeBuilder::classes.clear();
        saved_ = CompoundBuilder;
        CompoundBuilder = &FakeBuilder::Build;
    }
    void TearDown() override { CompoundBuilder = saved_; }

    // Runs one routine in generate mode; returns statement and answer.
    static std::pair<std::string, std::string> Run(void (*routine)(), long items, ScriptedDraws& draws) {
        generators::inorganic::ScopedDrawSource use(draws);
        generators::WorkingState& w = generators::State();
        w.DescribeMode = false;
        w.NumItems = items;
        w.StmtText.clear();
        w.SolText.clear();
        routine();
        return {w.StmtText, w.SolText};
    }

private:
    generators::inorganic::CompoundBuilderFn saved_ = nullptr;
};

using Classes = std::vector<std::string>;

TEST_F(ProblemTypes, SlotAdvancesOncePerItem) {
    // Initial slot 2; item a: 3 (PEROX); item b: 4, redrawn to 6 (AH); item c: wraps to 1
    // (MO), since 0.7 is no redraw.
    ScriptedDraws draws({2, 0.5, 0.8, 6, 0.7});
    Run(generators::F_OxidesHydrides, 3, draws);
    EXPECT_EQ(FakeBuilder::classes, (Classes{"PEROX", "AH", "MO"}));
    EXPECT_EQ(draws.Log(), "A6 r r A6 r ");
    EXPECT_EQ(draws.Left(), 0u);

    // A repeated formula is built again in the same slot.
    FakeBuilder::classes.clear();
    FakeBuilder::species = {{"A", "a", "a", "a"}, {"A", "a", "a", "a"}, {"B", "b", "b", "b"}};
    ScriptedDraws again({7, 0.1, 0.1});
    auto [stmt, sol] = Run(generators::N_Oxoacids, 2, again);
    EXPECT_EQ(FakeBuilder::classes, (Classes{"MAO", "HAO/f", "HAO/f"}));
    EXPECT_EQ(again.Log(), "A7 r r ");
    EXPECT_NE(stmt.find("&+Bb)&-B  B"), std::string::npos) << stmt;
}

TEST_F(ProblemTypes, SlotAdvancesOnEveryAttempt) {
    // The acid in water carries the "(aq)" mark, so it differs from the same formula
    // without it; a true repeat moves on to the next slot.
    FakeBuilder::species = {{"HCl", "s", "s", "t"}, {"HCl", "s", "s", "s"}, {"HCl", "s", "s", "s"},
                            {"HBr", "u", "u", "u"}};
    ScriptedDraws draws({1, 0.1, 0.1, 0.1, 0.1});
    auto [stmt, sol] = Run(generators::F_HydrogenHalides, 3, draws);
    EXPECT_EQ(FakeBuilder::classes, (Classes{"HA/ac", "MA", "MHA", "HA"}));
    EXPECT_EQ(draws.Log(), "A10 r r r r ");
    EXPECT_EQ(sol,
              "&SP=10:&-I&+Ba)&-B HCl_(_a_q_)&SP=30:&-I&+Bb)&-B HCl&SP=50:&-I&+Bc)&-B HBr&LF");
}

TEST_F(ProblemTypes, CationsOfTheIonTypes) {
    // Monoatomic ions turn down ammonium, oxonium and mercury(I) (the pair Hg_2^2+);
    // polyatomic ions take only them.
    FakeBuilder::species = {{"NH_4^+", "ammonium ion", "", ""}, {"H_3O^+", "oxonium ion", "", ""},
                            {"Hg_2^2^+", "mercury(I) ion", "", ""}, {"Na^+", "sodium ion", "", ""}};
    for (auto& s : FakeBuilder::species) s.stock = s.trad = s.sys;
    ScriptedDraws mono({3, 0.1});
    auto [stmt, sol] = Run(generators::F_MonoatomicIons, 1, mono);
    EXPECT_EQ(FakeBuilder::classes, (Classes{"M+", "M+", "M+", "M+"}));
    EXPECT_EQ(sol, "&SP=10:&-I&+Ba)&-B Na^+&LF");

    FakeBuilder::classes.clear();
    FakeBuilder::species = {{"Na^+", "sodium ion", "sodium ion", "sodium ion"},
                            {"NH_4^+", "ammonium ion", "ammonium ion", "ammonium ion"},
                            {"Hg^2^+", "mercury(II) ion", "mercury(II) ion", "mercury(II) ion"},
                            {"Hg_2^2^+", "mercury(I) ion", "mercury(I) ion", "mercury(I) ion"}};
    ScriptedDraws poly({4, 0.1, 0.1, 0.1, 0.1});
    std::tie(stmt, sol) = Run(generators::F_PolyatomicIons, 2, poly);
    EXPECT_EQ(FakeBuilder::classes, (Classes{"M+", "M+", "M+", "M+"}));
    EXPECT_EQ(sol, "&SP=10:&-I&+Ba)&-B NH_4^+&SP=30:&-I&+Bb)&-B Hg_2^2^+&LF");
}

TEST_F(ProblemTypes, MovesOnToTheNextSlotWhenASlotRunsOut) {
    // Item a takes the nonmetal hydride slot; item b starts in the metal oxide slot, which
    // gives only repeats, and after the bound of attempts goes on in the next slot.
    constexpr int bound = generators::inorganic::kMaxAttemptsPerItem;
    FakeBuilder::species.assign(1 + bound, {"NH_3", "ammonia", "ammonia", "ammonia"});
    FakeBuilder::species.push_back({"CO_2", "carbon dioxide", "carbon(IV) oxide", "carbonic anhydride"});
    ScriptedDraws draws({5, 0.1, 0.1});
    auto [stmt, sol] = Run(generators::F_OxidesHydrides, 2, draws);
    ASSERT_EQ(FakeBuilder::classes.size(), 2u + bound);
    EXPECT_EQ(FakeBuilder::classes.front(), "AH");
    EXPECT_EQ(FakeBuilder::classes[1], "MO");
    EXPECT_EQ(FakeBuilder::classes[bound], "MO");
    EXPECT_EQ(FakeBuilder::classes.back(), "AO");
    EXPECT_EQ(sol, "&SP=10:&-I&+Ba)&-B NH_3&SP=30:&-I&+Bb)&-B CO_2&LF");
    // Moving on draws nothing: the slot's draws are those of the items alone.
    EXPECT_EQ(draws.Log(), "A6 r r ");
}

TEST_F(ProblemTypes, GivesUpAnItemThatCannotBeNew) {
    // No slot to move on to, and every attempt repeats the first formula: the problem
    // ends with the one item made.
    FakeBuilder::species.assign(1 + generators::inorganic::kMaxAttemptsPerItem + 5, {"He", "helium", "helium", "helium"});
    ScriptedDraws none({});
    auto [stmt, sol] = Run(generators::F_Elements, 3, none);
    EXPECT_EQ(FakeBuilder::classes.size(), 1u + generators::inorganic::kMaxAttemptsPerItem);
    EXPECT_EQ(stmt, "Write formulas for each of the following compounds:&LF&SP=5:&+Ba)&-B  helium&LF&LF");
    EXPECT_EQ(sol, "&SP=10:&-I&+Ba)&-B He&LF");
    EXPECT_FALSE(none.Exhausted());
}

TEST_F(ProblemTypes, Layouts) {
    ScriptedDraws none({});
    auto [stmt, sol] = Run(generators::F_Elements, 3, none);
    EXPECT_EQ(stmt,
              "Write formulas for each of the following compounds:&LF"
              "&SP=5:&+Ba)&-B  name 1&SP=50:&+Bb)&-B  name 2&LF"
              "&SP=5:&+Bc)&-B  name 3&LF&LF");
    EXPECT_EQ(sol, "&SP=10:&-I&+Ba)&-B X1&SP=20:&-I&+Bb)&-B X2&SP=30:&-I&+Bc)&-B X3&LF");

    FakeBuilder::classes.clear();
    ScriptedDraws slots({1, 0.1, 0.1, 0.1, 0.1, 0.1});
    std::tie(stmt, sol) = Run(generators::N_OxidesHydrides, 5, slots);
    EXPECT_EQ(stmt,
              "Name each of the following compounds:&LF"
              "&SP=5:&+Ba)&-B  X1&SP=27:&+Bb)&-B  X2&SP=48:&+Bc)&-B  X3&SP=70:&+Bd)&-B  X4&LF"
              "&SP=5:&+Be)&-B  X5&LF&LF");
    EXPECT_EQ(sol,
              "&SP=10:&-I&+Ba)&-B name 1&LF&SP=10:&-I&+Bb)&-B name 2&LF&SP=10:&-I&+Bc)&-B name 3&LF"
              "&SP=10:&-I&+Bd)&-B name 4&LF&SP=10:&-I&+Be)&-B name 5&LF");

    // The oxides formula problem ends right after its last item.
    FakeBuilder::classes.clear();
    ScriptedDraws one({1, 0.1});
    std::tie(stmt, sol) = Run(generators::F_OxidesHydrides, 1, one);
    EXPECT_EQ(stmt, "Write formulas for each of the following compounds:&LF&SP=5:&+Ba)&-B  name 1&LF");

    // Naming elements: eight formulas to a statement line, two names to an answer line.
    FakeBuilder::classes.clear();
    std::tie(stmt, sol) = Run(generators::N_Elements, 9, none);
    EXPECT_EQ(stmt,
              "Name each of the following compounds:&LF"
              "&SP=5:&+Ba)&-B  X1&SP=16:&+Bb)&-B  X2&SP=26:&+Bc)&-B  X3&SP=37:&+Bd)&-B  X4"
              "&SP=48:&+Be)&-B  X5&SP=59:&+Bf)&-B  X6&SP=69:&+Bg)&-B  X7&SP=80:&+Bh)&-B  X8&LF"
              "&SP=5:&+Bi)&-B  X9&LF&LF");
    EXPECT_EQ(sol.substr(0, 56), "&SP=10:&-I&+Ba)&-B name 1&SP=50:&-I&+Bb)&-B name 2&LF&SP");

    // A formula of fifteen characters besides its script marks stands a point smaller
    // in its column, in the statement and in the answer alike; fourteen do not.
    using Routine = void (*)();
    for (auto [routine, inAnswer] : {std::pair<Routine, bool>{generators::F_Oxoacids, true},
                                     std::pair<Routine, bool>{generators::N_Oxoacids, false}}) {
        FakeBuilder::classes.clear();
        FakeBuilder::species = {{"(Hg_2)_3(HAs_2O_5)_2", "n", "n", "n"}, {"(Hg_2)_3(HP_2O_5)_2", "m", "m", "m"}};
        ScriptedDraws two({1, 0.1, 0.1});
        std::tie(stmt, sol) = Run(routine, 2, two);
        const std::string& shown = inAnswer ? sol : stmt;
        EXPECT_NE(shown.find("&FS=11:(Hg_2)_3(HAs_2O_5)_2&FS=12:"), std::string::npos) << shown;
        EXPECT_NE(shown.find(" (Hg_2)_3(HP_2O_5)_2&LF"), std::string::npos) << shown;
    }
}

TEST_F(ProblemTypes, ItemCountIsClamped) {
    ScriptedDraws none({});
    auto [stmt, sol] = Run(generators::F_Elements, 0, none);
    EXPECT_EQ(sol, "&SP=10:&-I&+Ba)&-B X1&LF");
    FakeBuilder::classes.clear();
    std::tie(stmt, sol) = Run(generators::F_Elements, 30, none);
    EXPECT_EQ(FakeBuilder::classes.size(), 26u);
    EXPECT_NE(sol.find("&+Bz)&-B X26&LF"), std::string::npos);
    EXPECT_EQ(sol.find("X27"), std::string::npos);
}

TEST_F(ProblemTypes, NamesTexts) {
    const std::string s30(30, 's');  // 30 + ",  " + 26 = 59 characters, + 27 = 60
    struct Case {
        void (*routine)();
        long slotDraws;  // slot draws to script: 0 for the elements types
        FakeSpecies species;
        std::string shown;
    };
    const std::vector<Case> cases = {
        // Two names: the Stock name, or else the traditional one.
        {generators::F_Elements, 0, {"F", "a", "a", "b"}, "a,  b"},
        {generators::F_Elements, 0, {"F", "a", "b", "c"}, "a,  b"},
        {generators::F_Elements, 0, {"F", "a", "a", "a"}, "a"},
        // Three names, each only when it is new.
        {generators::F_OxidesHydrides, 2, {"F", "a", "b", "c"}, "a,  b,  c"},
        {generators::F_OxidesHydrides, 2, {"F", "a", "a", "c"}, "a,  c"},
        {generators::F_OxidesHydrides, 2, {"F", "a", "b", "b"}, "a,  b"},
        {generators::F_OxidesHydrides, 2, {"F", "a", "b", "a"}, "a,  b"},
        // Limited: the traditional name only while the text is shorter than 60.
        {generators::F_Oxoacids, 2, {"F", s30, std::string(26, 'k'), "t"}, s30 + ",  " + std::string(26, 'k') + ",  t"},
        {generators::F_Oxoacids, 2, {"F", s30, std::string(27, 'k'), "t"}, s30 + ",  " + std::string(27, 'k')},
    };
    for (const Case& c : cases) {
        FakeBuilder::classes.clear();
        FakeBuilder::species = {c.species};
        ScriptedDraws draws(c.slotDraws ? std::vector<double>{1, 0.1} : std::vector<double>{});
        auto [stmt, sol] = Run(c.routine, 1, draws);
        EXPECT_NE(stmt.find(")&-B  " + c.shown + "&LF"), std::string::npos) << c.shown << "\n" << stmt;
    }
}

TEST(InorganicCatalogue, TwelveTypesDescribeThemselves) {
    std::string stmt = "keep", sol = "keep";
    std::string all = generators::RunRoutineFIN("", stmt, sol, true);
    ASSERT_EQ(all.size(), 14u + 13u * 400u);
    EXPECT_EQ(all.substr(0, 14), "SUDE_CHEM_FIN:");
    EXPECT_EQ(stmt, "keep");
    struct Row {
        const char* typeCode;
        const char* title;
        const char* description;
    };
    const Row rows[12] = {
        {"010", "F: Elements", "Write formulas for elements (67 types)"},
        {"015", "N: Elements", "Naming elements (67 types)"},
        {"030", "F: Oxides, hydrides, hydroxides and peroxides",
         "Write formulas for oxides, hydrides, hydroxides and peroxides (152 types)"},
        {"035", "N: Oxides, hydrides, hydroxides and peroxides",
         "Naming oxides, hydrides, hydroxides and peroxides (152 types)"},
        {"040", "F: Hydrogen halides and their salts. Nonmetal-nonmetal salts",
         "Write formulas for hydrogen halides, their salts and nonmetal-nonmetal salts (435 types)"},
        {"045", "N: Hydrogen halides and their salts. Nonmetal-nonmetal salts",
         "Naming hydrogen halides, their salts and nonmetal-nonmetal salts (435 types)"},
        {"050", "F: Oxoacids and their salts", "Write formulas for oxoacids and their salts (5459 types)"},
        {"055", "N: Oxoacids and their salts", "Naming oxoacids and their salts (5459 types)"},
        {"020", "F: Monoatomic ions", "Write formulas for monoatomic ions (48 types)"},
        {"025", "N: Monoatomic ions", "Naming monoatomic ions (48 types)"},
        {"060", "F: Polyatomic ions", "Write formulas for polyatomic ions (138 types)"},
        {"065", "N: Polyatomic ions", "Naming polyatomic ions (138 types)"},
    };
    auto padded = [](const std::string& s, std::size_t width) { return s + std::string(width - s.size(), ' '); };
    std::string heading = all.substr(14, 400);
    EXPECT_EQ(heading.substr(0, 6), "750000");
    EXPECT_EQ(heading.substr(71, 80), padded("Nomenclature of inorganic compounds", 80));
    EXPECT_EQ(heading[231], '5');
    for (int id = 1; id <= 12; ++id) {
        std::string rec = all.substr(14 + 400 * id, 400);
        const Row& r = rows[id - 1];
        SCOPED_TRACE(r.title);
        EXPECT_EQ(rec.substr(0, 3), "750");
        EXPECT_EQ(rec.substr(3, 3), r.typeCode);
        EXPECT_EQ(rec.substr(6, 65), padded("Chemistry", 65));
        EXPECT_EQ(rec.substr(151, 80), padded(r.title, 80));
        EXPECT_EQ(rec[231], '2');
        char id3[4];
        std::snprintf(id3, sizeof id3, "%03d", id);
        EXPECT_EQ(rec.substr(232, 3), id3);
        EXPECT_EQ(rec.substr(235, 3), "026");
        EXPECT_EQ(rec.substr(238, 160), padded(r.description, 160));
        EXPECT_EQ(rec.substr(398), "\r\n");
    }
}

}  // namespace
