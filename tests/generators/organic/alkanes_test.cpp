// The alkane table and the problems made from it, over every seed.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "generators/dispatch.h"
#include "generators/organic/families.h"
#include "neighbouring_branches.h"
#include "generators/random.h"

namespace generators {
namespace {

std::size_t Count(const std::string& s, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t k = s.find(what); k != std::string::npos; k = s.find(what, k + 1)) ++n;
    return n;
}

TEST(Alkanes, Table) {
    const CompoundTable rows = AlkanesRows();
    ASSERT_EQ(rows.size(), 55u);
    std::set<std::string> structures;
    std::map<std::string, int> names;
    for (const CompoundRow& r : rows) {
        structures.insert(r.Structure);
        ++names[r.Name];
        EXPECT_EQ(Count(r.Structure, "#UDB("), Count(r.Structure, "#UDB)")) << r.Structure;
        EXPECT_EQ(Count(r.Structure, "#R1("), Count(r.Structure, "#R1)")) << r.Structure;
        EXPECT_EQ(Count(r.Structure, "#R2("), Count(r.Structure, "#R2)")) << r.Structure;
        EXPECT_EQ(Count(r.Structure, "#LP("), Count(r.Structure, "#LP)")) << r.Structure;
        EXPECT_EQ(r.Structure.find('['), std::string::npos);
    }
    EXPECT_EQ(structures.size(), 55u) << "every row is drawn differently";
    // Every name in row order (row 54 names the compound its structure draws).
    const char* const kNames[55] = {
        "Methane", "Ethane", "Propane", "Butane", "Pentane", "Hexane", "Heptane", "Octane",
        "Methylpropane or isobutane", "Dimethylpropane or neopentane", "Methylbutane or isopentane",
        "2,2-dimethylbutane", "2,3-dimethylbutane", "2,2,3-trimethylbutane", "Tetramethylbutane",
        "2-methylpentane", "3-methylpentane", "Ethylpentane", "Diethylpentane", "2,2-dimethylpentane",
        "2,3-dimethylpentane", "3-ethyl-2-methylpentane", "3-ethyl-2-methylhexane", "3-ethyl-2-methylheptane",
        "2,4-dimethylpentane", "2,4-dimethylhexane", "2,4-dimethylheptane", "3-ethyl-3-methylpentane",
        "3-ethyl-3-methylhexane", "3-ethyl-3-methylheptane", "3-ethyl-2,3-dimethylpentane",
        "3-ethyl-2,3-dimethylhexane", "3-ethyl-2,3-dimethylheptane", "2,3,4-trimethylpentane",
        "2,3,4-trimethylhexane", "2,3,4-trimethylheptane", "3-ethyl-2,4,5-trimethylhexane",
        "3,4-diethyl-3-methylhexane", "2,2,5,5-tetramethylheptane", "2,4,5-trimethylheptane",
        "2,3,4-trimethylhexane", "4-ethyl-3-methylheptane", "4-ethyl-2,4-dimethylheptane",
        "&FS=11:5-ethyl-2-methyl-4-propylheptane&FS=12:", "3,3,5-trimethylheptane", "4-ethyl-5-methyloctane",
        "4-methyl-5-propyloctane", "3-ethyl-3,5,6-trimethyloctane", "3-ethyl-2-methylhexane",
        "2,3-dimethylpentane", "4-ethyl-3,3-dimethylheptane", "4-ethyl-3,3-dimethylhexane",
        "4-ethyl-3,3,4-trimethylheptane", "3-ethyl-3,4,4-trimethylhexane", "4-ethyl-2,3,5-trimethylheptane"
    };
    for (std::size_t i = 0; i < 55; ++i) EXPECT_EQ(rows[i].Name, kNames[i]) << "row " << i + 1;
    EXPECT_EQ(rows[0].Name, "Methane");
    EXPECT_EQ(rows[8].Name, "Methylpropane or isobutane");
    EXPECT_EQ(rows[8].Structure, "CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_3");
    EXPECT_EQ(rows[53].Name, "3-ethyl-3,4,4-trimethylhexane");
    EXPECT_EQ(rows[54].Name, "4-ethyl-2,3,5-trimethylheptane");
    for (const char* twice : {"2,3-dimethylpentane", "3-ethyl-2-methylhexane", "2,3,4-trimethylhexane"})
        EXPECT_EQ(names[twice], 2) << twice;
    EXPECT_EQ(FamilyRows(Family::Alkanes).size(), 55u);
}

// Where two branch carbons stand side by side in the chain ("#UDB)-#UDB(" or
// "#UDB)H-#UDB(") with groups on the same side, the left group is written leftwards and
// shows only its bonding "C" over the chain: anything wider runs into the right group.
TEST(Alkanes, NeighbouringBranchesDoNotOverlap) {
    const auto pares = organic_test::GruposVecinos(AlkanesRows(), {"-", "H-"});
    for (const auto& p : pares) EXPECT_EQ(p.grupo, "C") << "row " << p.fila << (p.lado ? " below" : " above");
    EXPECT_GE(pares.size(), 10u);
}

// The items of a statement or answer in order: label letter and text up to the next
// tab code or line feed.
std::vector<std::pair<char, std::string>> Items(const std::string& markup) {
    std::vector<std::pair<char, std::string>> items;
    std::size_t pos = 0;
    for (;;) {
        std::size_t k = markup.find("&+B", pos);
        if (k == std::string::npos || k + 10 > markup.size()) break;
        const std::size_t start = k + 10;
        std::size_t end = std::min(markup.find("&SP=", start), markup.find("&LF", start));
        items.emplace_back(markup[k + 3], markup.substr(start, end - start));
        pos = end;
    }
    return items;
}

// Every seed and a range of item counts for both alkane types: each problem ends within
// a bound of draws, has its items labelled a, b, c ... up to the clamped count, shows no
// row twice, carries no error or template marker, and comes out byte for byte the same
// whatever was made before it.
TEST(Alkanes, EverySeedAndItemCount) {
    const CompoundTable rows = AlkanesRows();
    std::map<std::string, int> rowOfStructure;
    for (std::size_t i = 0; i < rows.size(); ++i) rowOfStructure[rows[i].Structure] = static_cast<int>(i);
    const int counts[] = {0, 1, 2, 7, 20, 30};
    std::vector<std::size_t> hashes;
    std::hash<std::string> h;
    std::vector<int> drawnAt(55);
    std::uint64_t maxDraws = 0;
    for (int routine : {1, 2}) {
        for (long seed = 0; seed < 10000; ++seed) {
            for (int items : counts) {
                const std::string code = CodigoProblema(routine, 0, seed, items, 1, 1);
                std::string stmt, sol;
                RecrearProblema("SUDE_CHEM_FOR", code, stmt, sol);
                maxDraws = std::max(maxDraws, Random().Draws());
                hashes.push_back(h(stmt) ^ (h(sol) * 31));

                const int n = items < 1 ? 1 : items > 20 ? 20 : items;
                const auto st = Items(stmt), so = Items(sol);
                ASSERT_EQ(static_cast<int>(st.size()), n) << code << "\n" << stmt;
                ASSERT_EQ(static_cast<int>(so.size()), n) << code << "\n" << sol;
                std::set<int> seen;
                for (int i = 0; i < n; ++i) {
                    const std::size_t k = static_cast<std::size_t>(i);
                    ASSERT_EQ(st[k].first, 'a' + i) << code;
                    ASSERT_EQ(so[k].first, 'a' + i) << code;
                    const std::string& structure = routine == 1 ? so[k].second : st[k].second;
                    auto it = rowOfStructure.find(structure);
                    ASSERT_NE(it, rowOfStructure.end()) << code << " " << structure;
                    ASSERT_TRUE(seen.insert(it->second).second) << code << " repeats row " << it->second + 1;
                    ++drawnAt[static_cast<std::size_t>(it->second)];
                }
                ASSERT_EQ(stmt.find("<ERROR"), std::string::npos) << code;
                ASSERT_EQ(sol.find("<ERROR"), std::string::npos) << code;
                ASSERT_EQ(stmt.find('['), std::string::npos) << code;
                ASSERT_EQ(sol.find('['), std::string::npos) << code;
            }
        }
    }
    // 4 discarded draws; well below the give-up bound of the row picking.
    EXPECT_LE(maxDraws, 4u + 20u * 1000u);
    EXPECT_LT(maxDraws, 400u);

    // Again in reverse order, so each problem follows a different one than before.
    std::size_t k = hashes.size();
    for (int routine : {2, 1}) {
        for (long seed = 9999; seed >= 0; seed -= 7) {
            for (int c = 5; c >= 0; --c) {
                std::string stmt, sol;
                RecrearProblema("SUDE_CHEM_FOR", CodigoProblema(routine, 0, seed, counts[c], 1, 1), stmt, sol);
                const std::size_t index = static_cast<std::size_t>(((routine - 1) * 10000 + seed) * 6 + c);
                ASSERT_EQ(hashes[index], h(stmt) ^ (h(sol) * 31)) << routine << " " << seed << " " << counts[c];
            }
        }
    }
    (void)k;

    // Rows 1 and 55 come up about half as often as the others.
    double inner = 0;
    for (int r = 1; r < 54; ++r) inner += drawnAt[static_cast<std::size_t>(r)];
    inner /= 53;
    EXPECT_NEAR(drawnAt[0] / inner, 0.5, 0.1);
    EXPECT_NEAR(drawnAt[54] / inner, 0.5, 0.1);
}

TEST(Alkanes, NamingAnswerShowsTheName) {
    // Search the seeds for a problem that shows row 9 and row 18, and check the answer.
    const CompoundTable rows = AlkanesRows();
    bool found9 = false, found18 = false;
    for (long seed = 0; seed < 200 && !(found9 && found18); ++seed) {
        std::string stmt, sol;
        RecrearProblema("SUDE_CHEM_FOR", CodigoProblema(2, 0, seed, 20, 1, 1), stmt, sol);
        const auto st = Items(stmt), so = Items(sol);
        for (std::size_t i = 0; i < st.size(); ++i) {
            if (st[i].second == rows[8].Structure) {
                EXPECT_EQ(so[i].second, "Methylpropane or isobutane");
                found9 = true;
            }
            if (st[i].second == rows[17].Structure) {
                EXPECT_EQ(so[i].second, "Ethylpentane");
                found18 = true;
            }
        }
    }
    EXPECT_TRUE(found9 && found18);
}

}  // namespace
}  // namespace generators
