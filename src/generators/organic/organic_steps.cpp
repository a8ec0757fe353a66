#include "generators/organic/organic_steps.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "generators/organic/families.h"
#include "generators/random.h"
#include "generators/working_state.h"

namespace generators {

namespace {

// A row draw that cannot find a new row this many times in a row gives up drawing for
// that item and takes the first free row instead, so every problem ends after a bounded
// number of draws and the same code still gives the same problem.
constexpr int kAttemptsPerItem = 1000;

bool Picked(const std::vector<int>& picked, int r) {
    return std::find(picked.begin(), picked.end(), r) != picked.end();
}

// First row of lo..hi not yet picked, else first of the whole table; 0 when none.
int FirstFree(const std::vector<int>& picked, int lo, int hi, int t) {
    for (int r = lo; r <= hi; ++r)
        if (!Picked(picked, r)) return r;
    for (int r = 1; r <= t; ++r)
        if (!Picked(picked, r)) return r;
    return 0;
}

std::string Replaced(const std::string& s, const std::string& from, const std::string& to) {
    std::size_t k = s.find(from);
    if (k == std::string::npos) return s;
    std::string out;
    out.reserve(s.size() + 2 * to.size());
    std::size_t pos = 0;
    while (k != std::string::npos) {
        out.append(s, pos, k - pos);
        out += to;
        pos = k + from.size();
        k = s.find(from, pos);
    }
    out.append(s, pos, std::string::npos);
    return out;
}

struct Substituent {
    const char* structure;
    const char* name;
};

struct Placeholder {
    const char* mark;
    std::vector<Substituent> list;
};

const std::vector<Placeholder>& Placeholders() {
    static const std::vector<Placeholder> table = {
        {"[LRAD]", {{"CH_3", "methyl"}, {"CH_3CH_2", "ethyl"}, {"CH_3CH_2CH_2", "propyl"}}},
        {"[RRAD]", {{"CH_3", "methyl"}, {"CH_2CH_3", "ethyl"}, {"CH_2CH_2CH_3", "propyl"}}},
        {"[LCAD]",
         {{"H", "meth"},
          {"CH_3", "eth"},
          {"CH_3CH_2", "prop"},
          {"CH_3CH_2CH_2", "but"},
          {"CH_3CH_2CH_2CH_2", "pent"}}},
    };
    return table;
}

}  // namespace

int ItemCount(long numItems, int maxItems) {
    if (numItems > maxItems) return maxItems;
    if (numItems < 1) return 1;
    return static_cast<int>(numItems);
}

std::vector<int> PickRows(int n, int t) {
    std::vector<int> picked;
    if (t < 1) throw GeneratorError(9, "The compound table is empty");
    n = std::min(n, t);
    int misses = 0;
    while (static_cast<int>(picked.size()) < n) {
        int r = static_cast<int>(Aleatorio(1, t, 1, 1));
        if (r >= 1 && r <= t && !Picked(picked, r)) {
            picked.push_back(r);
            misses = 0;
        } else if (++misses >= kAttemptsPerItem) {
            picked.push_back(FirstFree(picked, 1, t, t));
            misses = 0;
        }
    }
    return picked;
}

void WriteGroupedProblem(const std::string& mode, const CompoundTable& rows, const std::vector<int>& groupEnd,
                         int maxItems) {
    const int n = ItemCount(State().NumItems, maxItems);
    if (groupEnd.empty() || static_cast<int>(rows.size()) != groupEnd.back())
        throw GeneratorError(9, "The compound table does not match its groups");
    WriteItems(mode, rows, PickRowsGrouped(n, groupEnd));
}

std::vector<int> PickRowsGrouped(int n, const std::vector<int>& groupEnd) {
    std::vector<int> picked;
    if (groupEnd.size() < 2) throw GeneratorError(9, "The compound table has no groups");
    const int groups = static_cast<int>(groupEnd.size()) - 1;
    const int t = groupEnd.back();
    if (t < 1) throw GeneratorError(9, "The compound table is empty");
    n = std::min(n, t);
    int misses = 0;
    while (static_cast<int>(picked.size()) < n) {
        int done = static_cast<int>(picked.size());
        int g = done * groups / n + 1;
        float u = Rnd();
        int lo = 1, hi = t;
        if (u > 0.3f) {
            lo = groupEnd[g - 1] + 1;
            hi = groupEnd[g];
        }
        lo = std::max(lo, 1);
        hi = std::min(hi, t);
        int r = static_cast<int>(Aleatorio(lo, hi, 1, 1));
        if (r >= 1 && r <= t && !Picked(picked, r)) {
            picked.push_back(r);
            misses = 0;
        } else if (++misses >= kAttemptsPerItem) {
            picked.push_back(FirstFree(picked, std::max(groupEnd[g - 1] + 1, 1),
                                       std::min(groupEnd[g], t), t));
            misses = 0;
        }
    }
    return picked;
}

void WriteItems(const std::string& mode, const CompoundTable& rows, const std::vector<int>& picked) {
    static const char kLabels[] = "abcdefghijklmnopqrstuvwxyz";
    WorkingState& w = State();
    const bool drawing = mode == "F";
    w.StmtText = drawing ? "&-I&-BDraw structures for these compounds:&LF"
                         : "&-I&-BName the following compounds:&LF";
    const int n = static_cast<int>(picked.size());
    w.StmtText.reserve(w.StmtText.size() + static_cast<std::size_t>(n) * 96);
    w.SolText.reserve(w.SolText.size() + static_cast<std::size_t>(n) * 96);
    for (int i = 1; i <= n; ++i) {
        const CompoundRow& row = rows.at(static_cast<std::size_t>(picked[i - 1] - 1));
        std::string name = row.Name;
        if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
            name[0] = static_cast<char>(name[0] - 'a' + 'A');
        if (i % 2 == 1) {
            w.StmtText += "&SP=5:";
            w.SolText += "&SP=10:";
        } else {
            w.StmtText += "&SP=50:";
            w.SolText += "&SP=50:";
        }
        std::string label = "&+B";
        label += kLabels[(i - 1) % 26];
        label += ")&-B  ";
        w.StmtText += label;
        w.SolText += label;
        if (drawing) {
            w.StmtText += name;
            w.SolText += row.Structure;
        } else {
            w.StmtText += row.Structure;
            w.SolText += name;
        }
        if (i % 2 == 0 || i == n) {
            w.StmtText += "&LF";
            w.SolText += "&LF";
        }
    }
    w.StmtText += "&LF";
}

void ExpandTemplates(CompoundTable& rows) {
    for (const Placeholder& p : Placeholders()) {
        const std::string mark = p.mark;
        const std::size_t t0 = rows.size();
        for (std::size_t i = 0; i < t0; ++i) {
            if (rows[i].Name.find('[') == std::string::npos || rows[i].Name.find(mark) == std::string::npos)
                continue;
            const CompoundRow templ = std::move(rows[i]);
            for (std::size_t k = 0; k < p.list.size(); ++k) {
                CompoundRow made{Replaced(templ.Structure, mark, p.list[k].structure),
                                 Replaced(templ.Name, mark, p.list[k].name)};
                if (k == 0)
                    rows[i] = std::move(made);
                else
                    rows.push_back(std::move(made));
            }
        }
    }
}

void ExpandHalogens(CompoundTable& rows) {
    static const char* const kSymbols[] = {" F", "Cl", "Br", " I"};
    static const char* const kNames[] = {"fluoro", "chloro", "bromo", "iodo"};
    static const std::string kMark = "[HAL]", kBranchMark = "([HAL]";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Name.find(kMark) == std::string::npos) continue;
        const CompoundRow templ = std::move(rows[i]);
        const bool inBranch = templ.Structure.find(kBranchMark) != std::string::npos;
        CompoundRow made[4];
        for (int k = 0; k < 4; ++k) {
            made[k].Name = Replaced(templ.Name, kMark, kNames[k]);
            if (inBranch) {
                made[k].Structure = Replaced(templ.Structure, kBranchMark, std::string("(") + kSymbols[k]);
            } else {
                const char* sym = kSymbols[k][0] == ' ' ? kSymbols[k] + 1 : kSymbols[k];
                made[k].Structure = Replaced(templ.Structure, kMark, sym);
            }
        }
        rows[i] = std::move(made[0]);
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::make_move_iterator(made + 1),
                    std::make_move_iterator(made + 4));
        i += 3;
    }
}

CompoundTable FamilyRows(Family f) {
    switch (f) {
        case Family::Alkanes: return AlkanesRows();
        case Family::AlkenesAlkynes: return AlkenesAlkynesRows();
        case Family::OxygenGroups: return OxygenGroupsRows();
        case Family::NitrogenGroups: return NitrogenGroupsRows();
        case Family::CycloBenzene: return CycloBenzeneRows();
    }
    return {};
}

const char* FamilyName(Family f) {
    switch (f) {
        case Family::Alkanes: return "alkanes";
        case Family::AlkenesAlkynes: return "alkenes-alkynes";
        case Family::OxygenGroups: return "oxygen-groups";
        case Family::NitrogenGroups: return "nitrogen-groups";
        case Family::CycloBenzene: return "cyclo-benzene";
    }
    return "";
}

std::vector<Family> AllFamilies() {
    return {Family::Alkanes, Family::AlkenesAlkynes, Family::OxygenGroups, Family::NitrogenGroups,
            Family::CycloBenzene};
}

bool FamilyFromName(const std::string& name, Family& f) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (Family x : AllFamilies()) {
        if (lower == FamilyName(x)) {
            f = x;
            return true;
        }
    }
    return false;
}

}  // namespace generators
