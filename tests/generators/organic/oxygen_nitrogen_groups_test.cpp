// The oxygen and nitrogen functional-group problems (routine ids 5 to 8): their tables,
// their groups and the problems made from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "generators/dispatch.h"
#include "generators/organic/families.h"

namespace generators {
namespace {

struct FamilyCase {
    const char* label;
    CompoundTable (*rows)();
    std::vector<int> groupEnd;
    int drawRoutine;  // statement gives names
    int nameRoutine;  // statement gives structures
};

const std::vector<FamilyCase>& Families() {
    static const std::vector<FamilyCase> cases = {
        {"oxygen", OxygenGroupsRows, {0, 10, 18, 27, 37, 75, 87, 105, 115}, 5, 6},
        {"nitrogen", NitrogenGroupsRows, {0, 35, 51, 64, 75, 88}, 7, 8},
    };
    return cases;
}

std::string UpperFirst(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

// The items of a statement or answer, in order, as (label, text): each starts at a bold
// label "&+Bx)&-B  " and ends at the next tab code or line feed.
std::vector<std::pair<char, std::string>> Items(const std::string& markup) {
    std::vector<std::pair<char, std::string>> items;
    std::size_t pos = 0;
    for (;;) {
        std::size_t k = markup.find("&+B", pos);
        if (k == std::string::npos) break;
        if (k + 10 > markup.size() || markup.compare(k + 4, 5, ")&-B ") != 0 || markup[k + 9] != ' ') {
            pos = k + 3;
            continue;
        }
        const std::size_t start = k + 10;
        std::size_t end = std::min(markup.find("&SP=", start), markup.find("&LF", start));
        if (end == std::string::npos) end = markup.size();
        items.emplace_back(markup[k + 3], markup.substr(start, end - start));
        pos = end;
    }
    return items;
}

TEST(OxygenNitrogenGroups, TablesHaveTheirRowsAndNoTemplateLeft) {
    for (const FamilyCase& f : Families()) {
        SCOPED_TRACE(f.label);
        const CompoundTable rows = f.rows();
        ASSERT_EQ(static_cast<int>(rows.size()), f.groupEnd.back());
        std::set<std::string> names, structures;
        for (const CompoundRow& r : rows) {
            EXPECT_EQ(r.Name.find('['), std::string::npos) << r.Name;
            EXPECT_EQ(r.Structure.find('['), std::string::npos) << r.Structure;
            EXPECT_TRUE(names.insert(r.Name).second) << "name twice: " << r.Name;
            EXPECT_TRUE(structures.insert(r.Structure).second) << "drawn twice: " << r.Structure;
        }
    }
}

// Every construct and ring substituent opened in a structure is closed, in nesting
// order, and every "_" lowers a digit: a slip here shows as a red error on the page.
TEST(OxygenNitrogenGroups, StructureMarkupIsWellFormed) {
    for (const FamilyCase& f : Families()) {
        for (const CompoundRow& r : f.rows()) {
            SCOPED_TRACE(r.Name);
            const std::string& s = r.Structure;
            std::vector<std::string> open;
            for (std::size_t i = 0; i < s.size(); ++i) {
                if (s[i] == '_') {
                    ASSERT_LT(i + 1, s.size());
                    EXPECT_TRUE(s[i + 1] >= '2' && s[i + 1] <= '9') << s;
                } else if (s[i] == '#' && i + 4 < s.size()) {
                    const std::string head = s.substr(i + 1, 3);
                    if (s[i + 4] == '(') {
                        open.push_back(head);
                        i += 4;
                    } else if (s[i + 4] == ')') {
                        ASSERT_FALSE(open.empty()) << s;
                        EXPECT_EQ(open.back(), head) << s;
                        open.pop_back();
                        i += 4;
                    }
                }
            }
            EXPECT_TRUE(open.empty()) << s;
        }
    }
}

// The group ends must fall on the family boundaries of the tables: each group is
// recognised by what its names and structures share.
TEST(OxygenNitrogenGroups, GroupsHoldOneFamilyEach) {
    struct GroupCase {
        int family;  // index into Families()
        int group;
        const char* nameHas;       // every name of the group contains one of these ("|"-separated)
        const char* structureHas;  // every structure contains one of these
    };
    const GroupCase cases[] = {
        {0, 1, "acid", "COOH"},
        {0, 2, "al", "#UDB(CDX#R1(O#R1)#UDB)-H"},
        {0, 3, "one", "#UDB(CDX#R1(O#R1)#UDB)|DX"},
        {0, 4, "ol", "OH"},
        {0, 5, "oate", "#UDB(CDX#R1(O#R1)#UDB)-O"},
        {0, 6, "henol|resorcinol", "#BCV("},
        {0, 7, "ether", "-O-"},
        {0, 8, "oxo|hydroxy", "CHO|CO"},
        {1, 1, "amine", "N"},
        {1, 2, "amide", "NH_2"},
        {1, 3, "nitrile", "C&#N"},
        {1, 4, "itro|TNT", "NO_2|O_2N"},
        {1, 5, "amino|amide", "NH_2"},
    };
    auto hasOne = [](const std::string& text, const std::string& alternatives) {
        std::size_t pos = 0;
        for (;;) {
            std::size_t bar = alternatives.find('|', pos);
            std::string a = alternatives.substr(pos, bar == std::string::npos ? std::string::npos : bar - pos);
            if (!a.empty() && text.find(a) != std::string::npos) return true;
            if (bar == std::string::npos) return false;
            pos = bar + 1;
        }
    };
    for (const GroupCase& c : cases) {
        const FamilyCase& f = Families()[static_cast<std::size_t>(c.family)];
        SCOPED_TRACE(std::string(f.label) + " group " + std::to_string(c.group));
        const CompoundTable rows = f.rows();
        for (int r = f.groupEnd[c.group - 1] + 1; r <= f.groupEnd[c.group]; ++r) {
            const CompoundRow& row = rows[static_cast<std::size_t>(r - 1)];
            EXPECT_TRUE(hasOne(row.Name, c.nameHas)) << "row " << r << ": " << row.Name;
            EXPECT_TRUE(hasOne(row.Structure, c.structureHas)) << "row " << r << ": " << row.Structure;
        }
    }
    // The families that the groups above cannot tell apart by a shared text.
    const CompoundTable oxygen = OxygenGroupsRows();
    for (int r = 11; r <= 18; ++r) EXPECT_EQ(oxygen[r - 1].Name.find("one"), std::string::npos);
    for (int r = 28; r <= 37; ++r) EXPECT_EQ(oxygen[r - 1].Structure.find("CDX"), std::string::npos);
    const CompoundTable nitrogen = NitrogenGroupsRows();
    for (int r = 1; r <= 35; ++r) EXPECT_EQ(nitrogen[r - 1].Structure.find("CDX"), std::string::npos);
}

TEST(OxygenNitrogenGroups, ExpandedRowsStandWhereTheTableOrderPutsThem) {
    struct RowCase {
        int family;
        int row;
        const char* name;
        const char* structure;  // empty: not checked
    };
    const RowCase cases[] = {
        {0, 5, "Pentanoic / valeric acid", "CH_3-CH_2-CH_2-CH_2-COOH"},
        {0, 11, "methanal", "H-#UDB(CDX#R1(O#R1)#UDB)-H"},
        {0, 18, "pentanal", "CH_3CH_2CH_2CH_2-#UDB(CDX#R1(O#R1)#UDB)-H"},
        {0, 38, "methyl methanoate", "H-#UDB(CDX#R1(O#R1)#UDB)-O-CH_3"},
        {0, 44, "ethyl methanoate", "H-#UDB(CDX#R1(O#R1)#UDB)-O-CH_2CH_3"},
        {0, 47, "propyl benzoate", ""},
        {0, 51, "methyl pentanoate", ""},
        {0, 52, "Cyclopropyl ethanoate", ""},
        {0, 67, "Cyclohexyl pentanoate", ""},
        {0, 75, "propyl pentanoate", "CH_3CH_2CH_2CH_2-#UDB(CDX#R1(O#R1)#UDB)-OCH_2CH_2CH_3"},
        {0, 83, "&+Im&-I-methylphenol", "#BCV(SXSXXX#R1(OH#R1)#R3(CH_3#R3)#BCV)"},
        {0, 85, "benzene-1,3-diol / resorcinol", ""},
        {0, 87, "&+Im&-I-propylphenol", ""},
        {0, 88, "Dimethyl ether", "CH_3-O-CH_3"},
        {0, 94, "Cyclobutyl methyl ether", "CH_3-O-#A4V(XXXX#A4V)"},
        {0, 105, "Cyclohexyl propyl ether", ""},
        {0, 115, "2,3-dioxobutanal", "CH_3-CO-CO-CHO"},
        {1, 1, "methylamine", "CH_3-NH_2"},
        {1, 10, "Dipropylamine", "CH_3CH_2CH_2-NH-CH_2CH_2CH_3"},  // fits its half of the line
        {1, 27, "&+IN,N&-I-diethyl-&+IN&-I-phenylamine", ""},
        {1, 30, "ethylamine", ""},
        {1, 35, "&+IN&-I-cyclohexyl propyl amine", ""},
        {1, 36, "methanamide", "H-#UDB(CDX#R1(O#R1)#UDB)-NH_2"},
        {1, 51, "pentanamide", ""},
        {1, 52, "methanenitrile", "H-C&#N"},
        {1, 64, "pentanenitrile", "CH_3CH_2CH_2CH_2-C&#N"},
        {1, 67, "1-nitropropane", "CH_3-CH_2-CH_2-NO_2"},
        {1, 68, "1-nitrobutane", ""},
        {1, 88, "4-amino-2-butanone", "#UDB(CSX#R1(NH_2#R1)#UDB)H_2-CH_2-CO-CH_3"},
    };
    for (const RowCase& c : cases) {
        const CompoundTable rows = Families()[static_cast<std::size_t>(c.family)].rows();
        const CompoundRow& row = rows.at(static_cast<std::size_t>(c.row - 1));
        EXPECT_EQ(row.Name, c.name) << "row " << c.row;
        if (*c.structure) {
            EXPECT_EQ(row.Structure, c.structure) << "row " << c.row;
        }
    }
}

// Every name in row order. A name too long for its half of the answer line is written
// at 11 points and sets 12 points again at its end.
TEST(OxygenNitrogenGroups, EveryNameInRowOrder) {
    const std::vector<std::string> oxygen = {
        "Methanoic / formic acid", "Ethanoic / acetic acid", "Propanoic / propionic acid",
        "Butanoic / butyric acid", "Pentanoic / valeric acid", "Ethanedioic / oxalic acid",
        "Propanedioic / malonic acid", "Butanedioic / succinic acid", "Pentanedioic / glutaric acid",
        "Benzoic acid", "methanal", "Propenal / acrolein", "2-butenal / crotonaldehyde", "3-methylbutanal",
        "ethanal", "propanal", "butanal", "pentanal", "Propanone / acetone", "Butanone", "Butanedione",
        "2-pentanone", "3-pentanone", "Cyclopropanone", "Cyclobutanone", "Cyclopentanone", "Cyclohexanone",
        "Methanol / methyl alcohol", "Ethanol / ethyl alcohol", "2-propanol", "1-propanol", "2-butanol",
        "3-penten-2-ol", "3-butyn-1-ol", "1,2-ethanediol / ethylene glycol", "1,2-propanediol",
        "1,2,3-propanetriol / glycerol", "methyl methanoate", "methyl benzoate", "Cyclopropyl methanoate",
        "Cyclobutyl methanoate", "Cyclopentyl methanoate", "Cyclohexyl methanoate", "ethyl methanoate",
        "propyl methanoate", "ethyl benzoate", "propyl benzoate", "methyl ethanoate", "methyl propanoate",
        "methyl butanoate", "methyl pentanoate", "Cyclopropyl ethanoate", "Cyclopropyl propanoate",
        "Cyclopropyl butanoate", "Cyclopropyl pentanoate", "Cyclobutyl ethanoate", "Cyclobutyl propanoate",
        "Cyclobutyl butanoate", "Cyclobutyl pentanoate", "Cyclopentyl ethanoate", "Cyclopentyl propanoate",
        "Cyclopentyl butanoate", "Cyclopentyl pentanoate", "Cyclohexyl ethanoate", "Cyclohexyl propanoate",
        "Cyclohexyl butanoate", "Cyclohexyl pentanoate", "ethyl ethanoate", "ethyl propanoate",
        "ethyl butanoate", "ethyl pentanoate", "propyl ethanoate", "propyl propanoate", "propyl butanoate",
        "propyl pentanoate", "Phenol", "2-cyclopropylphenol", "2-cyclobutylphenol", "2-cyclopentylphenol",
        "2-methylphenol", "2-ethylphenol", "3-ethyl-5-methylphenol", "&+Im&-I-methylphenol",
        "&+Ip&-I-methylphenol", "benzene-1,3-diol / resorcinol", "&+Im&-I-ethylphenol",
        "&+Im&-I-propylphenol", "Dimethyl ether", "Ethyl methyl ether", "Diethyl ether / ether",
        "Methyl propyl ether", "Ethyl propyl ether", "Dipropyl ether", "Cyclobutyl methyl ether",
        "Dicyclobutyl ether", "Cyclohexyl methyl ether", "Dicyclohexyl ether", "Methyl phenyl ether",
        "Ethyl phenyl ether", "Phenyl propyl ether", "Diphenyl ether", "Cyclobutyl ethyl ether",
        "Cyclobutyl propyl ether", "Cyclohexyl ethyl ether", "Cyclohexyl propyl ether",
        "3-oxopropanoic acid", "4-oxobutanoic acid", "2-oxopropanoic acid", "3-oxobutanoic acid",
        "2-hydroxypropanal", "3-hydroxybutanal", "2,3-dihydroxybutanal", "2-oxopropanal", "3-oxobutanal",
        "2,3-dioxobutanal"
    };
    const std::vector<std::string> nitrogen = {
        "methylamine", "Cyclobutylamine", "Cyclohexylamine", "Phenylamine / aniline", "Dimethylamine",
        "&+IN&-I-ethyl methyl amine", "Diethylamine", "&+IN&-I-methyl propyl amine",
        "&+IN&-I-ethyl propyl amine", "Dipropylamine", "&+IN&-I-cyclobutyl methyl amine",
        "Dicyclobutylamine", "&+IN&-I-cyclohexyl methyl amine", "Dicyclohexylamine",
        "&+IN&-I-methyl phenyl amine", "&+IN&-I-ethyl phenyl amine", "&+IN&-I-phenyl propyl amine",
        "Diphenylamine", "Trimethylamine", "Triethylamine", "&+IN,N&-I-dimethyl propyl amine",
        "&+IN,N&-I-diethyl propyl amine", "&+IN&-I-methyl-&+IN&-I-phenyl propyl amine",
        "&+IN&-I-methyl-&+IN,N&-I-diphenyl amine", "&+IN,N&-I-dicyclobutyl methyl amine",
        "&+IN,N&-I-dicyclohexyl methyl amine", "&+IN,N&-I-diethyl-&+IN&-I-phenylamine",
        "&FS=11:&+IN&-I-cyclohexyl-&+IN&-I-ethyl methyl amine&FS=12:",
        "&FS=11:&+IN&-I-cyclohexyl-&+IN&-I-methyl propyl amine&FS=12:", "ethylamine", "propylamine",
        "&+IN&-I-cyclobutyl ethyl amine", "&+IN&-I-cyclobutyl propyl amine",
        "&+IN&-I-cyclohexyl ethyl amine", "&+IN&-I-cyclohexyl propyl amine", "methanamide", "ethanediamide",
        "propanediamide", "butanediamide", "butenediamide", "pentanediamide", "Methylpropanamide",
        "2-methylbutanamide", "3-methylbutanamide", "3-methylpentanamide", "4-pentenamide", "Benzamide",
        "ethanamide", "propanamide", "butanamide", "pentanamide", "methanenitrile", "ethanedinitrile",
        "propanedinitrile", "butanedinitrile", "Methylpropanenitrile", "2-methylbutanenitrile",
        "3-methylbutanenitrile", "3-methylpentanenitrile", "4-pentenenitrile", "ethanenitrile",
        "propanenitrile", "butanenitrile", "pentanenitrile", "Nitromethane", "Nitroethane", "1-nitropropane",
        "1-nitrobutane", "2-nitrobutane", "2,4-dinitropentane", "Nitrobenzene", "Nitrocyclohexane",
        "Nitrocyclobutane", "1,3-dinitrobenzene", "2,4,6-trinitrotoluene / TNT", "3-oxopropanamide",
        "4-oxobutanamide", "2-oxopropanamide", "3-oxobutanamide", "2-hydroxypropanamide",
        "3-hydroxybutanamide", "2,3-dihydroxybutanamide", "3-aminobutanoic acid", "2-aminopropanoic acid",
        "3-aminobutanal", "3-aminobutanone", "2-amino-3-pentanone", "4-amino-2-butanone"
    };
    const std::vector<std::string>* names[] = {&oxygen, &nitrogen};
    for (std::size_t f = 0; f < Families().size(); ++f) {
        SCOPED_TRACE(Families()[f].label);
        const CompoundTable rows = Families()[f].rows();
        ASSERT_EQ(rows.size(), names[f]->size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string& name = rows[i].Name;
            EXPECT_EQ(name, (*names[f])[i]) << "row " << i + 1;
            if (name.find("&FS=") == std::string::npos) continue;
            EXPECT_EQ(name.rfind("&FS=11:", 0), 0u) << name;
            EXPECT_EQ(name.find("&FS=", 1), name.size() - 7) << name;
            EXPECT_TRUE(name.ends_with("&FS=12:")) << name;
        }
    }
}

// Every problem of the four routines, over many seeds and item counts: the same code
// gives the same text, the labels run a), b), c).., no row comes twice, and the items
// are the table's rows written as the statement and the answer ask.
TEST(OxygenNitrogenGroups, ProblemsAreWellFormedForEverySeed) {
    const int counts[] = {0, 1, 2, 7, 20, 30};
    for (const FamilyCase& f : Families()) {
        const CompoundTable rows = f.rows();
        std::map<std::string, int> rowOfName, rowOfStructure;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rowOfName[UpperFirst(rows[i].Name)] = static_cast<int>(i + 1);
            rowOfStructure[rows[i].Structure] = static_cast<int>(i + 1);
        }
        for (int routine : {f.drawRoutine, f.nameRoutine}) {
            const bool drawing = routine == f.drawRoutine;
            for (int seed = 0; seed < 10000; ++seed) {
                for (int count : counts) {
                    const std::string code = CodigoProblema(routine, seed % 900, seed, count, 1, 1);
                    SCOPED_TRACE(code);
                    std::string stmt, sol, stmt2, sol2;
                    RecrearProblema("SUDE_CHEM_FOR", code, stmt, sol);
                    RecrearProblema("sude_chem_for", code, stmt2, sol2);
                    ASSERT_EQ(stmt, stmt2);
                    ASSERT_EQ(sol, sol2);
                    ASSERT_EQ(stmt.find("<ERROR"), std::string::npos) << stmt;
                    ASSERT_EQ(sol.find("<ERROR"), std::string::npos) << sol;
                    const char* header = drawing ? "&-I&-BDraw structures for these compounds:&LF"
                                                 : "&-I&-BName the following compounds:&LF";
                    ASSERT_EQ(stmt.rfind(header, 0), 0u) << stmt;

                    const auto asked = Items(stmt);
                    const auto answered = Items(sol);
                    const std::size_t n = static_cast<std::size_t>(std::clamp(count, 1, 20));
                    ASSERT_EQ(asked.size(), n);
                    ASSERT_EQ(answered.size(), n);
                    std::set<int> seen;
                    for (std::size_t i = 0; i < n; ++i) {
                        ASSERT_EQ(asked[i].first, static_cast<char>('a' + i));
                        ASSERT_EQ(answered[i].first, static_cast<char>('a' + i));
                        const std::string& name = drawing ? asked[i].second : answered[i].second;
                        const std::string& structure = drawing ? answered[i].second : asked[i].second;
                        auto byName = rowOfName.find(name);
                        ASSERT_NE(byName, rowOfName.end()) << name;
                        auto byStructure = rowOfStructure.find(structure);
                        ASSERT_NE(byStructure, rowOfStructure.end()) << structure;
                        ASSERT_EQ(byName->second, byStructure->second) << name << " / " << structure;
                        ASSERT_TRUE(seen.insert(byName->second).second) << "row twice: " << name;
                    }
                }
            }
        }
    }
}

// The items of a problem run through the groups in table order: with as many items as
// groups, item i belongs to group i. Most draws stay in the item's group, some range over
// the whole table, so each label must land in its group far more often than chance and
// every group must be reached.
TEST(OxygenNitrogenGroups, ItemsRunThroughTheGroupsInOrder) {
    for (const FamilyCase& f : Families()) {
        SCOPED_TRACE(f.label);
        const CompoundTable rows = f.rows();
        std::map<std::string, int> rowOfName;
        for (std::size_t i = 0; i < rows.size(); ++i)
            rowOfName[UpperFirst(rows[i].Name)] = static_cast<int>(i + 1);
        const int groups = static_cast<int>(f.groupEnd.size()) - 1;
        const int t = f.groupEnd.back();
        std::vector<int> inGroup(static_cast<std::size_t>(groups), 0);
        const int seeds = 600;
        for (int seed = 0; seed < seeds; ++seed) {
            std::string stmt, sol;
            RecrearProblema("SUDE_CHEM_FOR", CodigoProblema(f.nameRoutine, 0, seed, groups, 1, 1), stmt, sol);
            const auto items = Items(sol);
            ASSERT_EQ(static_cast<int>(items.size()), groups);
            for (int g = 1; g <= groups; ++g) {
                const int r = rowOfName.at(items[static_cast<std::size_t>(g - 1)].second);
                if (r > f.groupEnd[g - 1] && r <= f.groupEnd[g]) ++inGroup[static_cast<std::size_t>(g - 1)];
            }
        }
        for (int g = 1; g <= groups; ++g) {
            const double size = f.groupEnd[g] - f.groupEnd[g - 1];
            const double chance = size / t;
            const double expected = 0.7 + 0.3 * chance;
            const double seen = static_cast<double>(inGroup[static_cast<std::size_t>(g - 1)]) / seeds;
            EXPECT_GT(seen, std::max(expected - 0.08, chance + 0.3)) << "group " << g;
            EXPECT_LT(seen, std::min(expected + 0.08, 1.0)) << "group " << g;
        }
    }
}

// With 20 items the groups take the items in even shares, in order.
TEST(OxygenNitrogenGroups, TwentyItemsShareTheGroupsInOrder) {
    struct ShareCase {
        int family;
        std::vector<int> groupOfItem;
    };
    const ShareCase cases[] = {
        {0, {1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5, 6, 6, 7, 7, 7, 8, 8}},
        {1, {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5}},
    };
    for (const ShareCase& c : cases) {
        const FamilyCase& f = Families()[static_cast<std::size_t>(c.family)];
        SCOPED_TRACE(f.label);
        const CompoundTable rows = f.rows();
        std::map<std::string, int> rowOfName;
        for (std::size_t i = 0; i < rows.size(); ++i)
            rowOfName[UpperFirst(rows[i].Name)] = static_cast<int>(i + 1);
        std::vector<int> hits(20, 0);
        const int seeds = 400;
        for (int seed = 0; seed < seeds; ++seed) {
            std::string stmt, sol;
            RecrearProblema("SUDE_CHEM_FOR", CodigoProblema(f.nameRoutine, 0, seed, 20, 1, 1), stmt, sol);
            const auto items = Items(sol);
            ASSERT_EQ(items.size(), 20u);
            for (std::size_t i = 0; i < 20; ++i) {
                const int g = c.groupOfItem[i];
                const int r = rowOfName.at(items[i].second);
                if (r > f.groupEnd[g - 1] && r <= f.groupEnd[g]) ++hits[i];
            }
        }
        // An item outside its group's share would land there only by the 30 % of draws
        // over the whole table (and repeats push later items of a group out of it a
        // little), so half the problems is a safe floor.
        for (std::size_t i = 0; i < 20; ++i)
            EXPECT_GT(hits[i], seeds / 2) << "item " << static_cast<char>('a' + i);
    }
}

}  // namespace
}  // namespace generators
