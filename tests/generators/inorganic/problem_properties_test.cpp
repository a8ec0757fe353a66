// Every inorganic problem type over many seeds and item counts: the problem ends, is
// the same for the same code, never repeats a formula, and every formula and name it
// shows is sound chemistry that agrees with the others.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "generators/dispatch.h"
#include "generators/inorganic/chem_check.h"
#include "generators/inorganic/problem_markup.h"
#include "generators/random.h"

namespace {

using chemcheck::MarkupItem;

const char* const kAskFormulas = "Write formulas for each of the following compounds:&LF";
const char* const kAskNames = "Name each of the following compounds:&LF";

std::string Code(int routine, int seed, int items) {
    char code[32];
    std::snprintf(code, sizeof code, "%03d000%04d%02d0101", routine, seed, items);
    return code;
}

bool AsksFormulas(int routine) { return routine % 2 == 1; }

using Columns = std::vector<std::string>;
const Columns kTwoNarrow = {"&SP=5:", "&SP=50:"};
const Columns kTwoWide = {"&SP=10:", "&SP=50:"};
const Columns kOne = {"&SP=5:"};
const Columns kOneWide = {"&SP=10:"};
const Columns kFourNarrow = {"&SP=5:", "&SP=27:", "&SP=48:", "&SP=70:"};
const Columns kFourWide = {"&SP=10:", "&SP=30:", "&SP=50:", "&SP=70:"};
const Columns kEightNarrow = {"&SP=5:", "&SP=16:", "&SP=26:", "&SP=37:", "&SP=48:", "&SP=59:", "&SP=69:", "&SP=80:"};
const Columns kEightWide = {"&SP=10:", "&SP=20:", "&SP=30:", "&SP=40:", "&SP=50:", "&SP=60:", "&SP=70:", "&SP=80:"};

// Statement and answer columns of routines 1..12.
const std::pair<const Columns*, const Columns*> kLayouts[12] = {
    {&kTwoNarrow, &kEightWide}, {&kEightNarrow, &kTwoWide},  // elements
    {&kOne, &kFourWide},        {&kFourNarrow, &kOneWide},   // oxides and hydrides
    {&kOne, &kFourWide},        {&kFourNarrow, &kOneWide},   // hydrogen halides
    {&kOne, &kFourWide},        {&kFourNarrow, &kOneWide},   // oxoacids
    {&kTwoNarrow, &kEightWide}, {&kEightNarrow, &kTwoWide},  // monoatomic ions
    {&kOne, &kFourWide},        {&kFourNarrow, &kOneWide},   // polyatomic ions
};

// Item i stands in column i mod c, and a line ends after the last column and the last item.
std::string CheckColumns(const std::vector<MarkupItem>& items, const Columns& columns) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].column != columns[i % columns.size()])
            return std::string("item ") + items[i].label + " in column " + items[i].column;
        bool ends = (i + 1) % columns.size() == 0 || i + 1 == items.size();
        if (items[i].endsLine != ends) return std::string("line break at item ") + items[i].label;
    }
    return "";
}

// A metal (one or two atoms) followed by the peroxide ion, alone or as counted groups.
bool PeroxideGroupWhole(const std::string& formula) {
    std::size_t at = formula.find('O');
    if (at == std::string::npos || at == 0) return false;
    std::string metal = formula.substr(0, at), oxygen = formula.substr(at);
    if (metal.ends_with("_2(")) {
        metal.resize(metal.size() - 1);
        oxygen = "(" + oxygen;
    }
    bool groups = oxygen == "O_2" || (oxygen.size() == 7 && oxygen.starts_with("(O_2)_") &&
                                       oxygen[6] >= '2' && oxygen[6] <= '9');
    return groups && !metal.empty() && metal.find('(') == std::string::npos;
}

// Checks one formula and its names against each other; returns the fault or "".
std::string CheckItemUncached(int routine, const std::string& formula, const std::string& namesText) {
    bool aqueous = false;
    auto species = chemcheck::ParseFormula(formula, &aqueous);
    if (!species) return "unreadable formula " + formula;
    if (!chemcheck::OxidationStatesBalance(*species))
        return "no oxidation states balance " + formula + " (" + chemcheck::ToString(*species) + ")";
    bool ion = routine >= 9;
    if (ion != (species->charge != 0)) return "charge does not fit the type: " + formula;
    int atoms = 0;
    for (auto& [sym, n] : species->atoms) atoms += n;
    // Mercury(I), the pair Hg_2^2+, is a polyatomic ion like ammonium and oxonium.
    if ((routine == 9 || routine == 10) && atoms != 1) return "polyatomic ion in a monoatomic problem: " + formula;
    if ((routine == 11 || routine == 12) && atoms < 2) return "monoatomic ion in a polyatomic problem: " + formula;
    if ((routine == 11 || routine == 12) && species->charge > 0 && formula != "NH_4^+" && formula != "H_3O^+" &&
        formula != "Hg_2^2^+")
        return "unexpected cation in a polyatomic problem: " + formula;

    std::vector<std::string> names = chemcheck::SplitNames(namesText);
    if (names.empty() || names.size() > 3) return "bad names text " + namesText;
    bool acidName = false;
    for (const std::string& name : names) {
        if (name.ends_with(" acid")) acidName = true;
        auto readings = chemcheck::ReadName(name);
        bool agrees = false;
        for (auto& r : readings) agrees = agrees || r == *species;
        if (!agrees) return "name \"" + name + "\" does not fit " + formula + " (" + chemcheck::ToString(*species) + ")";
    }
    // A peroxide's formula keeps the O_2 group whole: Na_2O_2, MgO_2, Al_2(O_2)_3.
    if (namesText.find("peroxide") != std::string::npos && !PeroxideGroupWhole(formula))
        return "peroxide ion not written as O_2 groups: " + formula;
    // The acid in water is named as an acid; the formula without the mark is the compound.
    if (aqueous && !acidName) return "aqueous formula without an acid name: " + formula;
    std::set<std::string> distinct(names.begin(), names.end());
    if (distinct.size() != names.size()) return "a name repeated in " + namesText;
    return "";
}

// The same species come back again and again: each is read once per problem type.
std::string CheckItem(int routine, const std::string& formula, const std::string& namesText) {
    static std::unordered_map<std::string, std::string> verdicts;
    std::string key = std::to_string(routine) + "|" + formula + "|" + namesText;
    auto it = verdicts.find(key);
    if (it == verdicts.end()) it = verdicts.emplace(key, CheckItemUncached(routine, formula, namesText)).first;
    return it->second;
}

struct Checked {
    std::string fault;
    std::uint64_t draws = 0;
    std::size_t items = 0;
    std::set<std::string> cations;  // the formulas of the problem's cations
};

Checked CheckProblem(int routine, int seed, int count, bool again) {
    Checked out;
    std::string code = Code(routine, seed, count);
    std::string stmt, sol;
    generators::RecrearProblema("SUDE_CHEM_FIN", code, stmt, sol);
    out.draws = generators::Random().Draws();
    auto fail = [&](const std::string& why) {
        out.fault = code + ": " + why;
        return out;
    };

    if (again) {
        std::string stmt2 = "old", sol2 = "old";
        generators::RecrearProblema("sude_chem_fin", code, stmt2, sol2);
        if (stmt != stmt2 || sol != sol2) return fail("same code, different problem");
    }

    for (const std::string* text : {&stmt, &sol}) {
        if (text->find("<ERROR") != std::string::npos) return fail("error markup: " + *text);
        for (std::size_t i = 0; i < text->size(); ++i) {
            char ch = (*text)[i];
            if (ch != '_' && ch != '^') continue;
            if (i + 1 >= text->size()) return fail("script mark at the end");
            char next = (*text)[i + 1];
            if (next == '_' || next == '^' || next == '&' || next == ' ')
                return fail("script mark not followed by one character");
            ++i;
        }
    }

    const std::string header = AsksFormulas(routine) ? kAskFormulas : kAskNames;
    if (!stmt.starts_with(header)) return fail("statement header");
    std::string body = stmt.substr(header.size());
    bool closing = routine != 3;  // the oxides formula problem ends with its last item
    if (closing) {
        if (!body.ends_with("&LF&LF")) return fail("no closing empty line");
        body.resize(body.size() - 3);
    }
    std::vector<MarkupItem> stmtItems, solItems;
    std::string error;
    if (!chemcheck::SplitItems(body, false, stmtItems, error)) return fail("statement: " + error);
    if (!chemcheck::SplitItems(sol, true, solItems, error)) return fail("answer: " + error);
    if (std::string why = CheckColumns(stmtItems, *kLayouts[routine - 1].first); !why.empty())
        return fail("statement: " + why);
    if (std::string why = CheckColumns(solItems, *kLayouts[routine - 1].second); !why.empty())
        return fail("answer: " + why);
    if (stmtItems.size() != solItems.size()) return fail("statement and answer differ in items");
    // Exactly the items asked, up to 26: a slot that runs out of new species (of
    // nonmetal hydrides there are seven) hands the item on to the next slot.
    std::size_t wanted = count < 1 ? 1 : count > 26 ? 26 : count;
    if (stmtItems.size() != wanted)
        return fail("item count " + std::to_string(stmtItems.size()) + " for " + std::to_string(wanted));
    out.items = stmtItems.size();
    if (!stmtItems.back().endsLine || !solItems.back().endsLine) return fail("last line not ended");

    std::set<std::string> formulas;
    for (std::size_t i = 0; i < stmtItems.size(); ++i) {
        char label = static_cast<char>('a' + i);
        if (stmtItems[i].label != label || solItems[i].label != label) return fail("labels out of order");
        std::string formula = AsksFormulas(routine) ? solItems[i].text : stmtItems[i].text;
        // The longest formulas stand a point smaller, so that they end before the next column.
        const std::string smaller = "&FS=11:", normal = "&FS=12:";
        if (formula.starts_with(smaller)) {
            if (!formula.ends_with(normal)) return fail("size not set back after " + formula);
            formula = formula.substr(smaller.size(), formula.size() - smaller.size() - normal.size());
            if (formula.size() < 15) return fail("a short formula written smaller: " + formula);
        }
        const std::string& names = AsksFormulas(routine) ? stmtItems[i].text : solItems[i].text;
        if (!formulas.insert(formula).second) return fail("formula repeated: " + formula);
        std::string fault = CheckItem(routine, formula, names);
        if (!fault.empty()) return fail(std::string(1, label) + ") " + fault);
        if (formula.ends_with("^+")) out.cations.insert(formula);
    }
    return out;
}

TEST(InorganicProblems, EverySeedMakesASoundProblem) {
    // An item tries each slot at most 1000 times; a problem stays far below the bound.
    constexpr std::uint64_t kDrawBound = 2'000'000;
    std::uint64_t maxDraws = 0;
    for (int routine = 1; routine <= 12; ++routine) {
        std::set<std::string> cations;
        for (int seed = 0; seed < 10000; ++seed) {
            // Besides the fixed counts, every count from 0 to 30 over the seeds in turn.
            for (int count : {0, 1, 8, 26, 30, seed % 31}) {
                Checked c = CheckProblem(routine, seed, count, true);
                ASSERT_EQ(c.fault, "");
                ASSERT_LE(c.draws, kDrawBound) << Code(routine, seed, count);
                maxDraws = std::max(maxDraws, c.draws);
                cations.insert(c.cations.begin(), c.cations.end());
            }
        }
        // The polyatomic-ion types give every cation of more than one atom, mercury(I)
        // among them; the monoatomic-ion types give none of them.
        const std::set<std::string> polyatomic = {"H_3O^+", "Hg_2^2^+", "NH_4^+"};
        if (routine == 11 || routine == 12) EXPECT_EQ(cations, polyatomic) << routine;
        if (routine == 9 || routine == 10) {
            for (const std::string& cation : polyatomic) EXPECT_FALSE(cations.contains(cation)) << routine;
            EXPECT_TRUE(cations.contains("Hg^2^+")) << routine;
        }
    }
    RecordProperty("max_draws", std::to_string(maxDraws));
    std::printf("most draws for one problem: %llu\n", static_cast<unsigned long long>(maxDraws));
}

}  // namespace
