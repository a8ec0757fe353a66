// The twelve inorganic problem types: six pairs of "write the formula" and "name the
// compound" over elements, monoatomic ions, oxides and hydrides, hydrogen halides and
// their salts, oxoacids and their salts, and polyatomic ions.
#include <string>
#include <vector>

#include "generators/inorganic/compound_builder.h"
#include "generators/inorganic/inorganic.h"
#include "generators/inorganic/routines.h"
#include "generators/working_state.h"

namespace generators::inorganic {

CompoundBuilderFn CompoundBuilder = &generators::BuildCompound;

namespace {

const char* const kLabels = "abcdefghijklmnopqrstuvwxyz";

enum class NamesRule { Two, Three, ThreeLimited };
enum class Advance { None, PerItem, PerAttempt };
enum class Reject { None, CommonPolyatomicCation, OtherCation };

struct TypeRules {
    std::vector<const char*> slots;  // empty: always "E"
    Advance advance;
    NamesRule names;
    Reject reject;
};

const TypeRules kElements = {{}, Advance::None, NamesRule::Two, Reject::None};
const TypeRules kMonoatomicIons = {{"M+", "A-", "M+"}, Advance::PerItem, NamesRule::Two,
                                   Reject::CommonPolyatomicCation};
const TypeRules kOxidesHydrides = {{"MO", "AO", "PEROX", "MH", "MOH", "AH"}, Advance::PerItem,
                                   NamesRule::Three, Reject::None};
const TypeRules kHydrogenHalides = {
    {"HA", "HA/ac", "MA", "MHA", "HA", "MA", "AX", "HA/ac", "MA", "MA"}, Advance::PerAttempt,
    NamesRule::ThreeLimited, Reject::None};
const TypeRules kOxoacids = {{"MAO", "HAO/f", "MAO", "MHAO", "MAO", "HAO/s", "MAO"}, Advance::PerItem,
                             NamesRule::ThreeLimited, Reject::None};
const TypeRules kPolyatomicIons = {{"HA-", "AO-", "HAO-", "AO-", "M+", "M+", "M+", "M+"},
                                   Advance::PerAttempt, NamesRule::ThreeLimited, Reject::OtherCation};

struct Layout {
    bool askFormulas;  // the statement lists names and the answer formulas
    std::vector<const char*> statementColumns;
    std::vector<const char*> answerColumns;
    bool closingEmptyLine;
};

const char* const kAskFormulas = "Write formulas for each of the following compounds:&LF";
const char* const kAskNames = "Name each of the following compounds:&LF";

const std::vector<const char*> kEightNarrow = {"&SP=5:",  "&SP=16:", "&SP=26:", "&SP=37:",
                                               "&SP=48:", "&SP=59:", "&SP=69:", "&SP=80:"};
const std::vector<const char*> kEightWide = {"&SP=10:", "&SP=20:", "&SP=30:", "&SP=40:",
                                             "&SP=50:", "&SP=60:", "&SP=70:", "&SP=80:"};
const std::vector<const char*> kFourNarrow = {"&SP=5:", "&SP=27:", "&SP=48:", "&SP=70:"};
const std::vector<const char*> kFourWide = {"&SP=10:", "&SP=30:", "&SP=50:", "&SP=70:"};

const Layout kShortFormulas = {true, {"&SP=5:", "&SP=50:"}, kEightWide, true};
const Layout kShortNames = {false, kEightNarrow, {"&SP=10:", "&SP=50:"}, true};
const Layout kLongFormulas = {true, {"&SP=5:"}, kFourWide, true};
const Layout kOxidesFormulas = {true, {"&SP=5:"}, kFourWide, false};
const Layout kLongNames = {false, kFourNarrow, {"&SP=10:"}, true};


void Describe(const char* typeCode, const char* title, const char* description) {
    WorkingState& w = State();
    w.CatKind = "2";
    w.CatSubject = "Chemistry";
    w.CatTopicCode = "750";
    w.CatTopic = "Nomenclature of inorganic compounds";
    w.CatTypeCode = typeCode;
    w.CatTitle = title;
    w.CatDescription = description;
    w.CatMaxItems = "026";
}

// Appends the entries of one column layout: item i takes column (i mod c) and a line
// ends after the last column and after the last item.
void AppendItems(std::string& out, const std::vector<std::string>& texts,
                 const std::vector<const char*>& columns, const char* afterLabel, const char* bold) {
    const std::size_t perLine = columns.size();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        out += columns[i % perLine];
        out += bold;
        out += kLabels[i];
        out += afterLabel;
        out += texts[i];
        if ((i + 1) % perLine == 0 || i + 1 == texts.size()) out += "&LF";
    }
}

// A formula of fifteen characters or more, not counting the script marks (the acid
// salts of mercury(I): (Hg_2)_3(HAs_2O_5)_2), would run up to the next column's label:
// it is written a point smaller.
std::string InColumn(const std::string& formula) {
    std::size_t shown = 0;
    for (char ch : formula)
        if (ch != '_' && ch != '^') ++shown;
    return shown >= 15 ? "&FS=11:" + formula + "&FS=12:" : formula;
}

void Run(const TypeRules& rules, const Layout& layout) {
    WorkingState& w = State();
    DrawSource& draws = Draws();
    long n = w.NumItems;
    if (n < 1) n = 1;
    if (n > 26) n = 26;

    const int S = static_cast<int>(rules.slots.size());
    int slot = 0;
    if (S > 0) slot = DrawIndex(S);
    auto advance = [&] {
        slot = slot + 1;
        if (slot > S) slot = 1;
        if (draws.Rnd() > 0.7f) slot = DrawIndex(S);
    };

    std::vector<std::string> formulas, namesTexts;
    for (long i = 0; i < n; ++i) {
        if (rules.advance == Advance::PerItem) advance();
        bool accepted = false;
        std::string formula, text;
        // Moving on only ever happens where the problem used to end, so the items of
        // every problem that came out whole are drawn exactly as before.
        const int bound = kMaxAttemptsPerItem * (S > 0 ? S : 1);
        for (int attempt = 0; attempt < bound && !accepted; ++attempt) {
            if (S > 0 && attempt > 0 && attempt % kMaxAttemptsPerItem == 0) slot = slot % S + 1;
            if (rules.advance == Advance::PerAttempt) advance();
            std::string cls = S > 0 ? rules.slots[slot - 1] : "E";
            std::string sys, trad, stock;
            CompoundBuilder(cls, formula, sys, trad, stock);
            if (cls == "HA/ac") formula += kAqueousMark;

            if (cls == "M+") {
                // The cations of more than one atom: mercury(I) is the pair Hg_2^2+.
                bool polyatomic = formula == "NH_4^+" || formula == "H_3O^+" || formula == "Hg_2^2^+";
                if (rules.reject == Reject::CommonPolyatomicCation && polyatomic) continue;
                if (rules.reject == Reject::OtherCation && !polyatomic) continue;
            }

            text = sys;
            if (rules.names == NamesRule::Two) {
                if (stock != sys) {
                    text += ",  " + stock;
                } else if (trad != sys) {
                    text += ",  " + trad;
                }
            } else {
                if (stock != sys) text += ",  " + stock;
                if (trad != sys && trad != stock &&
                    (rules.names == NamesRule::Three || text.size() < 60)) {
                    text += ",  " + trad;
                }
            }

            accepted = true;
            for (const std::string& earlier : formulas) {
                if (earlier == formula) accepted = false;
            }
        }
        if (!accepted) break;
        formulas.push_back(formula);
        namesTexts.push_back(text);
    }

    // Both texts are laid out once the items exist: a problem that ended early still
    // closes its last line.
    std::vector<std::string> columnFormulas;
    for (const std::string& f : formulas) columnFormulas.push_back(InColumn(f));
    const std::vector<std::string>& shown = layout.askFormulas ? namesTexts : columnFormulas;
    const std::vector<std::string>& answers = layout.askFormulas ? columnFormulas : namesTexts;
    AppendItems(w.SolText, answers, layout.answerColumns, ")&-B ", "&-I&+B");
    w.StmtText = layout.askFormulas ? kAskFormulas : kAskNames;
    AppendItems(w.StmtText, shown, layout.statementColumns, ")&-B  ", "&+B");
    if (layout.closingEmptyLine) w.StmtText += "&LF";
}

}  // namespace

}  // namespace generators::inorganic

namespace generators {

using namespace inorganic;

void F_Elements() {
    if (State().DescribeMode) return Describe("010", "F: Elements", "Write formulas for elements (67 types)");
    Run(kElements, kShortFormulas);
}

void N_Elements() {
    if (State().DescribeMode) return Describe("015", "N: Elements", "Naming elements (67 types)");
    Run(kElements, kShortNames);
}

void F_OxidesHydrides() {
    if (State().DescribeMode)
        return Describe("030", "F: Oxides, hydrides, hydroxides and peroxides",
                        "Write formulas for oxides, hydrides, hydroxides and peroxides (152 types)");
    Run(kOxidesHydrides, kOxidesFormulas);
}

void N_OxidesHydrides() {
    if (State().DescribeMode)
        return Describe("035", "N: Oxides, hydrides, hydroxides and peroxides",
                        "Naming oxides, hydrides, hydroxides and peroxides (152 types)");
    Run(kOxidesHydrides, kLongNames);
}

void F_HydrogenHalides() {
    if (State().DescribeMode)
        return Describe("040", "F: Hydrogen halides and their salts. Nonmetal-nonmetal salts",
                        "Write formulas for hydrogen halides, their salts and nonmetal-nonmetal salts (435 types)");
    Run(kHydrogenHalides, kLongFormulas);
}

void N_HydrogenHalides() {
    if (State().DescribeMode)
        return Describe("045", "N: Hydrogen halides and their salts. Nonmetal-nonmetal salts",
                        "Naming hydrogen halides, their salts and nonmetal-nonmetal salts (435 types)");
    Run(kHydrogenHalides, kLongNames);
}

void F_Oxoacids() {
    if (State().DescribeMode)
        return Describe("050", "F: Oxoacids and their salts", "Write formulas for oxoacids and their salts (5459 types)");
    Run(kOxoacids, kLongFormulas);
}

void N_Oxoacids() {
    if (State().DescribeMode)
        return Describe("055", "N: Oxoacids and their salts", "Naming oxoacids and their salts (5459 types)");
    Run(kOxoacids, kLongNames);
}

void F_MonoatomicIons() {
    if (State().DescribeMode)
        return Describe("020", "F: Monoatomic ions", "Write formulas for monoatomic ions (48 types)");
    Run(kMonoatomicIons, kShortFormulas);
}

void N_MonoatomicIons() {
    if (State().DescribeMode) return Describe("025", "N: Monoatomic ions", "Naming monoatomic ions (48 types)");
    Run(kMonoatomicIons, kShortNames);
}

void F_PolyatomicIons() {
    if (State().DescribeMode)
        return Describe("060", "F: Polyatomic ions", "Write formulas for polyatomic ions (138 types)");
    Run(kPolyatomicIons, kLongFormulas);
}

void N_PolyatomicIons() {
    if (State().DescribeMode) return Describe("065", "N: Polyatomic ions", "Naming polyatomic ions (138 types)");
    Run(kPolyatomicIons, kLongNames);
}

}  // namespace generators
