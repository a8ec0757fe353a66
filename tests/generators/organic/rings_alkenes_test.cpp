// The rings-and-benzene and the alkenes-and-alkynes problems (routine ids 3, 4, 9, 10):
// their tables with the expanded template rows, and the problems made from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "generators/dispatch.h"
#include "generators/organic/families.h"
#include "neighbouring_branches.h"

namespace generators {
namespace {

std::size_t Count(const std::string& s, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t k = s.find(what); k != std::string::npos; k = s.find(what, k + 1)) ++n;
    return n;
}

// The items of a statement or answer in order: label letter and text up to the next
// tab code or line feed.
std::vector<std::pair<char, std::string>> Items(const std::string& markup) {
    std::vector<std::pair<char, std::string>> items;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t k = markup.find("&+B", pos);
        if (k == std::string::npos || k + 10 > markup.size()) break;
        const std::size_t start = k + 10;
        std::size_t end = std::min(markup.find("&SP=", start), markup.find("&LF", start));
        if (end == std::string::npos) end = markup.size();
        items.emplace_back(markup[k + 3], markup.substr(start, end - start));
        pos = end;
    }
    return items;
}

struct FamilyCase {
    const char* label;
    CompoundTable (*rows)();
    std::size_t size;
    int maxItems;
    int drawRoutine;  // statement gives names
    int nameRoutine;  // statement gives structures
};

const FamilyCase kFamilies[] = {
    {"alkenes-alkynes", AlkenesAlkynesRows, 61, 20, 3, 4},
    {"cyclo-benzene", CycloBenzeneRows, 64, 16, 9, 10},
};

TEST(RingsAlkenes, TablesAreWholeAndBalanced) {
    for (const FamilyCase& f : kFamilies) {
        const CompoundTable rows = f.rows();
        ASSERT_EQ(rows.size(), f.size) << f.label;
        std::set<std::string> names, structures;
        for (const CompoundRow& r : rows) {
            names.insert(r.Name);
            structures.insert(r.Structure);
            EXPECT_EQ(r.Name.find('['), std::string::npos) << r.Name;
            EXPECT_EQ(r.Structure.find('['), std::string::npos) << r.Structure;
            for (const char* pair : {"#UDB", "#R1", "#R2", "#R3", "#R4", "#R5", "#R6", "#LP", "#BCV", "#BCH",
                                     "#A3V", "#A3I", "#A4V", "#A4L", "#A5V", "#A5I", "#A6V", "#A6L", "#A7V"})
                EXPECT_EQ(Count(r.Structure, std::string(pair) + "("), Count(r.Structure, std::string(pair) + ")"))
                    << pair << " in " << r.Structure;
        }
        EXPECT_EQ(names.size(), f.size) << f.label << ": every row names another compound";
        EXPECT_EQ(structures.size(), f.size) << f.label;
    }
}

TEST(RingsAlkenes, CycloBenzeneRowsInTableOrder) {
    const CompoundTable rows = CycloBenzeneRows();
    struct Row { int n; const char* name; const char* structure; };
    const Row expected[] = {
        {1, "Benzene", "#BCV(#BCV)"},
        {2, "Cyclopropane", "#A3V(#A3V)"},
        {6, "Cycloheptane", "#A7V(#A7V)"},
        {7, "Cyclopropene", "#A3V(&EC=SDS:#A3V)"},
        {10, "Cyclohexene", "#A6V(&EC=SDSSSS:#A6V)"},
        {11, "Cyclopropyne", "#A3V(&EC=STS:#A3V)"},
        {15, "methylcyclopropane", "#A3V(SXX#R1(CH_3#R1)#A3V)"},
        {19, "3-methylcyclopropene", "#A3V(XXS&EC=DSS#R3(CH_3#R3)#A3V)"},
        {23, "1,2-dicyclobutylethane", "#A4V(XXXX#A4V)-CH_2-CH_2-#A4V(XXXX#A4V)"},
        {26, "1,2-diphenylethane", "#BCH(#BCH)-CH_2-CH_2-#BCH(#BCH)"},
        {29, "3-cyclopentyl-1-propene", "#A5V(SXXXX#R1(CH_2-CH&=CH_2#R1)#A5V)"},
        {33, "&+Io&-I-dimethylbenzene / &+Io&-I-xylene", "#BCV(SSXXXX#R1(CH_3#R1)#R2(CH_3#R2)#BCV)"},
        {40, "1-ethyl-3-propylbenzene", "#BCV(SXXXSX#R1(CH_2CH_2CH_3#R1)#R5(CH_3CH_2#R5)#BCV)"},
        {42, "Cyclobutylbenzene", "#BCH(XSXXXX#R2(#A4V(XXXS#A4V)#R2)#BCH)"},
        {43, "1-cyclobutyl-4-methylbenzene", nullptr},
        {44, "1-cyclobutyl-3-methylbenzene", nullptr},
        {45, "3-ethylcyclopropene", "#A3V(XXS&EC=DSS#R3(CH_3CH_2#R3)#A3V)"},
        {46, "3-propylcyclopropene", nullptr},
        {47, "3-ethylcyclobutene", nullptr},
        {52, "3-propylcyclohexene", nullptr},
        {53, "1-cyclobutyl-4-ethylbenzene", nullptr},
        {54, "1-cyclobutyl-4-propylbenzene", nullptr},
        {55, "1-cyclobutyl-3-ethylbenzene", nullptr},
        {56, "1-cyclobutyl-3-propylbenzene", nullptr},
        {57, "ethylcyclopropane", "#A3V(SXX#R1(CH_2CH_3#R1)#A3V)"},
        {58, "propylcyclopropane", nullptr},
        {59, "ethylcyclobutane", nullptr},
        {64, "propylcyclohexane", nullptr},
    };
    for (const Row& r : expected) {
        const CompoundRow& row = rows[static_cast<std::size_t>(r.n - 1)];
        EXPECT_EQ(row.Name, r.name) << "row " << r.n;
        if (r.structure) {
            EXPECT_EQ(row.Structure, r.structure) << "row " << r.n;
        }
    }
}

TEST(RingsAlkenes, AlkenesAlkynesRowsInTableOrder) {
    const CompoundTable rows = AlkenesAlkynesRows();
    struct Row { int n; const char* name; const char* structure; };
    const Row expected[] = {
        {1, "Ethene or ethylene", "H_2C&=CH_2"},
        {2, "Ethyne or acetylene", "HC&#CH"},
        {14, "1-buten-3-yne", "HC&#C-CH&=CH_2"},
        {16, "3-methyl-3,4-heptadiene", "CH_3CH_2-CH&=C&=#UDB(CSX#R1(CH_3#R1)#UDB)-CH_2CH_3"},
        {24, "2,3-dimethyl-2-butene", "CH_3-#UDB(CSX#R1(#LP(H_3#LP)C#R1)#UDB)&=#UDB(CSX#R1(CH_3#R1)#UDB)-CH_3"},
        {32, "&FS=10:4-ethyl-3,5-dimethyl-5-hepten-1-yne&FS=12:",
         "CH_3-#UDB(CDX#R1(CH-CH_3#R1)#UDB)-#UDB(CXS#R2(#LP(CH_3-#LP)CH-C&#CH#R2)#UDB)H-CH_2-CH_3"},
        {38, "Butatriene", "H_2C&=C&=C&=CH_2"},
        {40, "2-methyl-1-buten-3-yne", "HC&#C-#UDB(CSX#R1(CH_3#R1)#UDB)&=CH_2"},
        {45, "3,5-dimethyl-1,2,5-hexatriene", nullptr},
        {46, "3-fluoro-1-butene", "CH_3-#UDB(CSX#R1( F#R1)#UDB)H-CH&=CH_2"},
        {47, "3-chloro-1-butene", "CH_3-#UDB(CSX#R1(Cl#R1)#UDB)H-CH&=CH_2"},
        {48, "3-bromo-1-butene", nullptr},
        {49, "3-iodo-1-butene", "CH_3-#UDB(CSX#R1( I#R1)#UDB)H-CH&=CH_2"},
        {50, "3-fluoro-5-methyl-1-hexene", nullptr},
        {54, "3-fluoro-2-methyl-1-propene", "CH_2&=#UDB(CSX#R1(CH_3#R1)#UDB)-CH_2F"},
        {57, "3-iodo-2-methyl-1-propene", "CH_2&=#UDB(CSX#R1(CH_3#R1)#UDB)-CH_2I"},
        {58, "1,1-difluoro-1-buten-3-yne", "HC&#C-CH&=CF_2"},
        {60, "1,1-dibromo-1-buten-3-yne", "HC&#C-CH&=CBr_2"},
        {61, "1,1-diiodo-1-buten-3-yne", "HC&#C-CH&=CI_2"},
    };
    for (const Row& r : expected) {
        const CompoundRow& row = rows[static_cast<std::size_t>(r.n - 1)];
        EXPECT_EQ(row.Name, r.name) << "row " << r.n;
        if (r.structure) {
            EXPECT_EQ(row.Structure, r.structure) << "row " << r.n;
        }
    }
}

// Every name in row order. A name too long for its half of the answer line is written
// at 11 points and sets 12 points again at its end.
TEST(RingsAlkenes, EveryNameInRowOrder) {
    const std::vector<std::string> alkenes = {
        "Ethene or ethylene", "Ethyne or acetylene", "Propene", "1-butene", "2-butene",
        "4,5-dimethyl-1-heptene", "3-ethyl-6-methyl-2-heptene", "5-ethyl-3-octene", "5,6-dimethyl-3-heptene",
        "Propyne", "1-butyne", "2-butyne", "3-propyl-1,5-heptadiyne", "1-buten-3-yne", "5-methyl-1-hexene",
        "3-methyl-3,4-heptadiene", "3-ethyl-1,5-hexadiene", "4,5-dimethyl-2-hexene", "3,4-dimethyl-2-hexene",
        "4-methyl-1-pentene", "3-ethyl-4-methyl-1-pentene", "4-ethyl-5-methyl-2-hexene",
        "3,4,4-trimethyl-1-pentene", "2,3-dimethyl-2-butene", "3,5-dimethyl-2-hexene",
        "&FS=11:2-ethyl-3-methyl-1,3,4-hexatriene&FS=12:", "3,3-diethyl-1,4-hexadiene", "3-methyl-1,4-pentadiene",
        "4-ethyl-5-methyl-1,2-hexadiene", "4-ethyl-2-methyl-2,4-hexadiene",
        "&FS=11:3-ethyl-3-methyl-1-penten-4-yne&FS=12:", "&FS=10:4-ethyl-3,5-dimethyl-5-hepten-1-yne&FS=12:",
        "3-ethyl-2-methyl-1,4-pentadiene", "&FS=11:5,5-dimethyl-6-heptene-1,3-diyne&FS=12:",
        "&FS=9:4-ethyl-2,3-dimethyl-1,3-hexadien-5-yne&FS=12:", "3,4,5-trimethyl-2,5-heptadiene",
        "Propadiene", "Butatriene", "Methylpropene", "2-methyl-1-buten-3-yne", "Dimethylbutyne",
        "3,3-dimethyl-1-pentene", "3,3-dimethyl-1,4-pentadiene",
        "&FS=11:2-ethyl-3,4-dimethyl-1,5-hexadiene&FS=12:", "3,5-dimethyl-1,2,5-hexatriene",
        "3-fluoro-1-butene", "3-chloro-1-butene", "3-bromo-1-butene", "3-iodo-1-butene",
        "3-fluoro-5-methyl-1-hexene", "3-chloro-5-methyl-1-hexene", "3-bromo-5-methyl-1-hexene",
        "3-iodo-5-methyl-1-hexene", "3-fluoro-2-methyl-1-propene", "3-chloro-2-methyl-1-propene",
        "3-bromo-2-methyl-1-propene", "3-iodo-2-methyl-1-propene", "1,1-difluoro-1-buten-3-yne",
        "1,1-dichloro-1-buten-3-yne", "1,1-dibromo-1-buten-3-yne", "1,1-diiodo-1-buten-3-yne"
    };
    const std::vector<std::string> rings = {
        "Benzene", "Cyclopropane", "Cyclobutane", "Cyclopentane", "Cyclohexane", "Cycloheptane",
        "Cyclopropene", "Cyclobutene", "Cyclopentene", "Cyclohexene", "Cyclopropyne", "Cyclobutyne",
        "Cyclopentyne", "Cyclohexyne", "methylcyclopropane", "methylcyclobutane", "methylcyclopentane",
        "methylcyclohexane", "3-methylcyclopropene", "3-methylcyclobutene", "3-methylcyclopentene",
        "3-methylcyclohexene", "1,2-dicyclobutylethane", "1-cyclobutyl-2-cyclopropylethane",
        "1-cyclobutyl-2-cyclopentylethane", "1,2-diphenylethane", "1,3-diphenylpropane",
        "1,4-diphenylbutane", "3-cyclopentyl-1-propene", "1-cyclobutyl-3-phenylpropane",
        "1-cyclobutyl-2-cyclohexylethane", "Methylbenzene / toluene",
        "&+Io&-I-dimethylbenzene / &+Io&-I-xylene", "&+Im&-I-dimethylbenzene / &+Im&-I-xylene",
        "&+Ip&-I-dimethylbenzene / &+Ip&-I-xylene", "1,3,5-trimethylbenzene / mesitylene", "Ethylbenzene",
        "Propylbenzene", "Butylbenzene", "1-ethyl-3-propylbenzene",
        "&FS=11:1-ethyl-3-methyl-5-propylbenzene&FS=12:", "Cyclobutylbenzene",
        "1-cyclobutyl-4-methylbenzene", "1-cyclobutyl-3-methylbenzene", "3-ethylcyclopropene",
        "3-propylcyclopropene", "3-ethylcyclobutene", "3-propylcyclobutene", "3-ethylcyclopentene",
        "3-propylcyclopentene", "3-ethylcyclohexene", "3-propylcyclohexene", "1-cyclobutyl-4-ethylbenzene",
        "1-cyclobutyl-4-propylbenzene", "1-cyclobutyl-3-ethylbenzene", "1-cyclobutyl-3-propylbenzene",
        "ethylcyclopropane", "propylcyclopropane", "ethylcyclobutane", "propylcyclobutane",
        "ethylcyclopentane", "propylcyclopentane", "ethylcyclohexane", "propylcyclohexane"
    };
    const std::pair<CompoundTable (*)(), const std::vector<std::string>*> cases[] = {
        {AlkenesAlkynesRows, &alkenes}, {CycloBenzeneRows, &rings}};
    for (const auto& [table, names] : cases) {
        const CompoundTable rows = table();
        ASSERT_EQ(rows.size(), names->size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].Name, (*names)[i]) << "row " << i + 1;
            if (rows[i].Name.find("&FS=") == std::string::npos) continue;
            // A long name is written smaller (no smaller than 9 points), then 12 again.
            ASSERT_EQ(rows[i].Name.rfind("&FS=", 0), 0u) << rows[i].Name;
            const int size = std::atoi(rows[i].Name.c_str() + 4);
            EXPECT_TRUE(size >= 9 && size <= 11) << rows[i].Name;
            EXPECT_EQ(Count(rows[i].Name, "&FS="), 2u) << rows[i].Name;
            EXPECT_TRUE(rows[i].Name.ends_with("&FS=12:")) << rows[i].Name;
        }
    }
}

// Where two branch carbons stand side by side in a chain, joined by a bond alone
// ("#UDB)-#UDB(", "#UDB)H&=#UDB(" ...), with groups on the same side, the left group
// shows one atom over the chain (a ketone's "O", or the bonding "C" of a group written
// leftwards): anything wider runs into the right group. Checked over the four tables
// that draw vertical branches.
TEST(RingsAlkenes, NeighbouringBranchesDoNotOverlap) {
    std::size_t pares = 0;
    for (CompoundTable (*table)() : {AlkenesAlkynesRows, CycloBenzeneRows, OxygenGroupsRows, NitrogenGroupsRows}) {
        const CompoundTable rows = table();
        for (const auto& p : organic_test::GruposVecinos(rows, {"-", "H-", "&=", "H&=", "&#"})) {
            ++pares;
            EXPECT_EQ(p.grupo.size(), 1u) << rows[p.fila - 1].Name << (p.lado ? " below: " : " above: ") << p.grupo;
        }
    }
    EXPECT_GE(pares, 4u);
}

// Every seed and a range of item counts: items labelled a, b, c ... up to the clamped
// count, no row twice, no error or template marker, and the same bytes whatever was
// made before.
TEST(RingsAlkenes, EverySeedAndItemCount) {
    const int counts[] = {0, 1, 2, 7, 20, 30};
    std::hash<std::string> hash;
    for (const FamilyCase& f : kFamilies) {
        const CompoundTable rows = f.rows();
        std::map<std::string, int> rowOfStructure;
        for (std::size_t i = 0; i < rows.size(); ++i) rowOfStructure[rows[i].Structure] = static_cast<int>(i);
        std::vector<int> drawnAt(rows.size());
        for (int routine : {f.drawRoutine, f.nameRoutine}) {
            const bool drawing = routine == f.drawRoutine;
            std::map<std::pair<long, int>, std::size_t> made;
            for (long seed = 0; seed < 10000; ++seed) {
                for (int items : counts) {
                    const std::string code = CodigoProblema(routine, 0, seed, items, 1, 1);
                    std::string stmt, sol;
                    RecrearProblema("SUDE_CHEM_FOR", code, stmt, sol);
                    made[{seed, items}] = hash(stmt) ^ (hash(sol) * 31);

                    const int n = std::clamp(items, 1, f.maxItems);
                    const auto st = Items(stmt), so = Items(sol);
                    ASSERT_EQ(static_cast<int>(st.size()), n) << code << "\n" << stmt;
                    ASSERT_EQ(static_cast<int>(so.size()), n) << code << "\n" << sol;
                    std::set<int> seen;
                    for (int i = 0; i < n; ++i) {
                        const std::size_t k = static_cast<std::size_t>(i);
                        ASSERT_EQ(st[k].first, 'a' + i) << code;
                        ASSERT_EQ(so[k].first, 'a' + i) << code;
                        const std::string& structure = drawing ? so[k].second : st[k].second;
                        const auto it = rowOfStructure.find(structure);
                        ASSERT_NE(it, rowOfStructure.end()) << code << " " << structure;
                        ASSERT_TRUE(seen.insert(it->second).second) << code << " repeats row " << it->second + 1;
                        if (drawing) ++drawnAt[static_cast<std::size_t>(it->second)];
                    }
                    ASSERT_EQ(Count(stmt, "&LF"), static_cast<std::size_t>((n + 1) / 2 + 2)) << code;
                    ASSERT_EQ(Count(sol, "&LF"), static_cast<std::size_t>((n + 1) / 2)) << code;
                    for (const std::string* t : {&stmt, &sol}) {
                        ASSERT_EQ(t->find("<ERROR"), std::string::npos) << code;
                        ASSERT_EQ(t->find('['), std::string::npos) << code;
                    }
                }
            }
            // Again from the last seed down, so each problem follows another one.
            for (long seed = 9999; seed >= 0; seed -= 7) {
                for (int c = 5; c >= 0; --c) {
                    std::string stmt, sol;
                    RecrearProblema("SUDE_CHEM_FOR", CodigoProblema(routine, 0, seed, counts[c], 1, 1), stmt, sol);
                    ASSERT_EQ((made[{seed, counts[c]}]), hash(stmt) ^ (hash(sol) * 31))
                        << f.label << " " << routine << " " << seed << " " << counts[c];
                }
            }
        }
        // Every row comes up; the first and the last about half as often as the others.
        double inner = 0;
        for (std::size_t r = 1; r + 1 < rows.size(); ++r) {
            EXPECT_GT(drawnAt[r], 0) << f.label << " row " << r + 1;
            inner += drawnAt[r];
        }
        inner /= static_cast<double>(rows.size() - 2);
        EXPECT_NEAR(drawnAt.front() / inner, 0.5, 0.1) << f.label;
        EXPECT_NEAR(drawnAt.back() / inner, 0.5, 0.1) << f.label;
    }
}

// Names keep their leading markup when the first letter is upper-cased; names that
// start with a letter are written capitalised.
TEST(RingsAlkenes, AnswersKeepLeadingMarkupAndCapitalise) {
    struct Caso { int routine; CompoundTable (*rows)(); int row; const char* answer; };
    const Caso casos[] = {
        {10, CycloBenzeneRows, 33, "&+Io&-I-dimethylbenzene / &+Io&-I-xylene"},
        {10, CycloBenzeneRows, 15, "Methylcyclopropane"},
        {4, AlkenesAlkynesRows, 32, "&FS=10:4-ethyl-3,5-dimethyl-5-hepten-1-yne&FS=12:"},
        {4, AlkenesAlkynesRows, 48, "3-bromo-1-butene"},
    };
    for (const Caso& c : casos) {
        const CompoundTable rows = c.rows();
        const std::string& structure = rows[static_cast<std::size_t>(c.row - 1)].Structure;
        bool found = false;
        for (long seed = 0; seed < 300 && !found; ++seed) {
            std::string stmt, sol;
            RecrearProblema("SUDE_CHEM_FOR", CodigoProblema(c.routine, 0, seed, 20, 1, 1), stmt, sol);
            const auto st = Items(stmt), so = Items(sol);
            for (std::size_t i = 0; i < st.size(); ++i)
                if (st[i].second == structure) {
                    EXPECT_EQ(so[i].second, c.answer) << "row " << c.row;
                    found = true;
                }
        }
        EXPECT_TRUE(found) << "row " << c.row;
    }
}

}  // namespace
}  // namespace generators
