// Steps shared by the organic generators.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "generators/organic/families.h"
#include "generators/organic/organic_steps.h"
#include "generators/random.h"
#include "generators/working_state.h"

namespace generators {
namespace {

TEST(OrganicSteps, ItemCountIsBroughtIntoRange) {
    EXPECT_EQ(ItemCount(0, 20), 1);
    EXPECT_EQ(ItemCount(-3, 20), 1);
    EXPECT_EQ(ItemCount(7, 20), 7);
    EXPECT_EQ(ItemCount(25, 20), 20);
    EXPECT_EQ(ItemCount(25, 16), 16);
}

TEST(OrganicSteps, WriteItemsLaysOutTwoPerLine) {
    const CompoundTable rows = {{"S1", "m1"}, {"S2", "2-m2"}, {"S3", "&+Io&-I-m3"}, {"S4", "methanal"}};
    WorkingState& w = State();
    w.StmtText = "old";
    w.SolText = "";
    WriteItems("N", rows, {1, 2, 3});
    EXPECT_EQ(w.StmtText,
              "&-I&-BName the following compounds:&LF&SP=5:&+Ba)&-B  S1&SP=50:&+Bb)&-B  S2&LF"
              "&SP=5:&+Bc)&-B  S3&LF&LF");
    EXPECT_EQ(w.SolText, "&SP=10:&+Ba)&-B  M1&SP=50:&+Bb)&-B  2-m2&LF&SP=10:&+Bc)&-B  &+Io&-I-m3&LF");

    w.SolText = "kept:";
    WriteItems("F", rows, {4, 1});
    EXPECT_EQ(w.StmtText, "&-I&-BDraw structures for these compounds:&LF&SP=5:&+Ba)&-B  Methanal"
                          "&SP=50:&+Bb)&-B  M1&LF&LF");
    EXPECT_EQ(w.SolText, "kept:&SP=10:&+Ba)&-B  S4&SP=50:&+Bb)&-B  S1&LF");

    WriteItems("f", rows, {4});  // only "F" draws
    EXPECT_EQ(w.StmtText, "&-I&-BName the following compounds:&LF&SP=5:&+Ba)&-B  S4&LF&LF");
}

TEST(OrganicSteps, ExpandTemplatesOneRowPerSubstituentInTableOrder) {
    CompoundTable rows = {
        {"[LRAD]-OH", "[LRAD] alcohol"},
        {"X", "literal"},
        {"[LCAD]COO[RRAD]", "[RRAD] [LCAD]anoate"},
    };
    ExpandTemplates(rows);
    // [LRAD] pass: row 1 in place, ethyl and propyl alcohol appended (rows 4, 5).
    // [RRAD] pass: row 3 becomes methyl [LCAD]anoate, ethyl and propyl ones appended (6, 7).
    // [LCAD] pass: rows 3, 6 and 7 become methanoates, four more rows appended after each.
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_EQ(rows[0].Name, "methyl alcohol");
    EXPECT_EQ(rows[0].Structure, "CH_3-OH");
    EXPECT_EQ(rows[2].Name, "methyl methanoate");
    EXPECT_EQ(rows[2].Structure, "HCOOCH_3");
    EXPECT_EQ(rows[3].Name, "ethyl alcohol");
    EXPECT_EQ(rows[3].Structure, "CH_3CH_2-OH");
    EXPECT_EQ(rows[4].Name, "propyl alcohol");
    EXPECT_EQ(rows[5].Name, "ethyl methanoate");
    EXPECT_EQ(rows[5].Structure, "HCOOCH_2CH_3");
    EXPECT_EQ(rows[6].Name, "propyl methanoate");
    EXPECT_EQ(rows[7].Name, "methyl ethanoate");
    EXPECT_EQ(rows[7].Structure, "CH_3COOCH_3");
    EXPECT_EQ(rows.back().Name, "propyl pentanoate");
    std::set<std::string> unique;
    for (const CompoundRow& r : rows) {
        EXPECT_EQ(r.Name.find('['), std::string::npos) << r.Name;
        EXPECT_EQ(r.Structure.find('['), std::string::npos) << r.Structure;
        unique.insert(r.Name);
    }
    EXPECT_EQ(unique.size(), rows.size());
}

TEST(OrganicSteps, ExpandHalogensFourRowsInPlace) {
    CompoundTable rows = {
        {"A", "first"},
        {"CH_2&=CH-[HAL]", "[HAL]ethene"},
        {"CH_3-#UDB(CSX#R1([HAL]#R1)#UDB)H-CH_3", "2-[HAL]propane"},
        {"B", "last"},
    };
    ExpandHalogens(rows);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].Name, "first");
    EXPECT_EQ(rows[1].Structure, "CH_2&=CH-F");
    EXPECT_EQ(rows[1].Name, "fluoroethene");
    EXPECT_EQ(rows[2].Structure, "CH_2&=CH-Cl");
    EXPECT_EQ(rows[4].Structure, "CH_2&=CH-I");
    EXPECT_EQ(rows[4].Name, "iodoethene");
    // Opening a branch, the symbol keeps its two-character width.
    EXPECT_EQ(rows[5].Structure, "CH_3-#UDB(CSX#R1( F#R1)#UDB)H-CH_3");
    EXPECT_EQ(rows[7].Structure, "CH_3-#UDB(CSX#R1(Br#R1)#UDB)H-CH_3");
    EXPECT_EQ(rows[8].Structure, "CH_3-#UDB(CSX#R1( I#R1)#UDB)H-CH_3");
    EXPECT_EQ(rows[8].Name, "2-iodopropane");
    EXPECT_EQ(rows[9].Name, "last");
}

TEST(OrganicSteps, PickRowsDistinctAndBounded) {
    for (long seed = 0; seed < 300; ++seed) {
        Randomize(seed);
        std::vector<int> p = PickRows(20, 55);
        ASSERT_EQ(p.size(), 20u);
        std::set<int> s(p.begin(), p.end());
        EXPECT_EQ(s.size(), 20u);
        EXPECT_GE(*s.begin(), 1);
        EXPECT_LE(*s.rbegin(), 55);
    }
    Randomize(1);
    std::vector<int> all = PickRows(10, 4);  // a short table gives all its rows
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{1, 2, 3, 4}));
    EXPECT_THROW(PickRows(3, 0), GeneratorError);
}

// The draws are exactly these: one Aleatorio(1, T, 1, 1) per attempt, a repeat dropped.
TEST(OrganicSteps, PickRowsDrawSequence) {
    for (int n : {1, 2, 7, 20}) {
        for (long seed = 0; seed < 500; ++seed) {
            Randomize(seed);
            const std::vector<int> got = PickRows(n, 55);
            const std::uint64_t draws = Random().Draws();
            Randomize(seed);
            std::vector<int> want;
            while (static_cast<int>(want.size()) < n) {
                const int r = static_cast<int>(Aleatorio(1, 55, 1, 1));
                if (std::find(want.begin(), want.end(), r) == want.end()) want.push_back(r);
            }
            ASSERT_EQ(got, want) << "seed " << seed << " n " << n;
            ASSERT_EQ(draws, Random().Draws());
        }
    }
}

// Grouped draws: per attempt one u (compared in single precision), then Aleatorio over the
// item's group (u > 0.3) or the whole table; the item's group is Int(t * G / N) + 1.
TEST(OrganicSteps, PickRowsGroupedDrawSequence) {
    const std::vector<int> groupEnd = {0, 4, 11, 14, 30, 33};  // groups of 4, 7, 3, 16, 3 rows
    const int groups = 5, t = 33;
    for (int n : {1, 5, 7, 13}) {
        for (long seed = 0; seed < 500; ++seed) {
            Randomize(seed);
            const std::vector<int> got = PickRowsGrouped(n, groupEnd);
            const std::uint64_t draws = Random().Draws();
            Randomize(seed);
            std::vector<int> want;
            while (static_cast<int>(want.size()) < n) {
                const int g = static_cast<int>(std::floor(static_cast<double>(want.size()) * groups / n)) + 1;
                const float u = Rnd();
                const bool inGroup = u > 0.3f;
                const double lo = inGroup ? groupEnd[static_cast<std::size_t>(g - 1)] + 1 : 1;
                const double hi = inGroup ? groupEnd[static_cast<std::size_t>(g)] : t;
                const int r = static_cast<int>(Aleatorio(lo, hi, 1, 1));
                if (std::find(want.begin(), want.end(), r) == want.end()) want.push_back(r);
            }
            ASSERT_EQ(got, want) << "seed " << seed << " n " << n;
            ASSERT_EQ(draws, Random().Draws());
        }
    }
}

// The items run through the groups in table order; about 70 % of the draws stay in
// the item's group.
TEST(OrganicSteps, PickRowsGroupedFollowsTheGroups) {
    const std::vector<int> groupEnd = {0, 10, 20, 30, 40, 50, 60, 70, 80};
    const int expectedGroup[20] = {1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5, 6, 6, 7, 7, 7, 8, 8};
    std::vector<int> inGroup(20);
    const int problems = 2000;
    for (long seed = 0; seed < problems; ++seed) {
        Randomize(seed);
        std::vector<int> p = PickRowsGrouped(20, groupEnd);
        ASSERT_EQ(p.size(), 20u);
        EXPECT_EQ(std::set<int>(p.begin(), p.end()).size(), 20u);
        for (int i = 0; i < 20; ++i)
            if ((p[static_cast<std::size_t>(i)] - 1) / 10 + 1 == expectedGroup[i]) ++inGroup[static_cast<std::size_t>(i)];
    }
    for (int i = 0; i < 20; ++i) EXPECT_GT(inGroup[static_cast<std::size_t>(i)], problems * 6 / 10) << "item " << i;

    Randomize(4);
    std::vector<int> one = PickRowsGrouped(1, groupEnd);
    ASSERT_EQ(one.size(), 1u);
}

// In describe mode an entry sets the eight catalogue fields of its type and nothing else:
// no draw, the texts under construction stay as they were.
// A locant and its hyphen are followed by the rest of the name in lower case
// ("1-nitropropane", "N-ethyl", "o-xylene"); only the answer's first letter is raised,
// by the routine that writes it.
TEST(OrganicNames, NoCapitalAfterALocant) {
    for (Family f : AllFamilies()) {
        for (const CompoundRow& row : FamilyRows(f)) {
            std::string plain;  // the name without its style and size codes
            for (std::size_t i = 0; i < row.Name.size(); ++i) {
                if (row.Name.compare(i, 3, "&+I") == 0 || row.Name.compare(i, 3, "&-I") == 0) {
                    i += 2;
                } else if (row.Name.compare(i, 4, "&FS=") == 0) {
                    i = row.Name.find(':', i);
                    ASSERT_NE(i, std::string::npos) << row.Name;
                } else {
                    plain += row.Name[i];
                }
            }
            for (std::size_t h = plain.find('-'); h != std::string::npos; h = plain.find('-', h + 1)) {
                if (h == 0 || h + 1 >= plain.size()) continue;
                // Locants: digits and commas, or the italic letters N, o, m and p.
                std::size_t start = h;
                while (start > 0 && (std::isdigit(static_cast<unsigned char>(plain[start - 1])) ||
                                     std::strchr(",Nomp", plain[start - 1])))
                    --start;
                const bool locant = start < h && (start == 0 || !std::isalpha(static_cast<unsigned char>(plain[start - 1])));
                EXPECT_FALSE(locant && std::isupper(static_cast<unsigned char>(plain[h + 1])))
                    << FamilyName(f) << ": " << row.Name;
            }
        }
    }
}

TEST(OrganicTypes, DescribeModeWritesOnlyTheCatalogueFields) {
    struct Case {
        void (*entry)();
        const char* typeCode;
        const char* maxItems;
        const char* title;
    };
    const Case cases[] = {
        {D_Alkanes, "010", "020", "D: Linear and branched chains of alkanes"},
        {N_Alkanes, "011", "020", "N: Linear and branched chains of alkanes"},
        {D_AlkenesAlkynes, "015", "020", "D: Linear and branched chains of alkenes and alkynes"},
        {N_AlkenesAlkynes, "016", "020", "N: Linear and branched chains of alkenes and alkynes"},
        {D_OxygenGroups, "020", "020", "D: Oxygen functional groups"},
        {N_OxygenGroups, "021", "020", "N: Oxygen functional groups"},
        {D_NitrogenGroups, "030", "020", "D: Nitrogen functional groups"},
        {N_NitrogenGroups, "031", "020", "N: Nitrogen functional groups"},
        {D_CycloBenzene, "017", "016", "D: Cycloalkanes/alkenes/alkynes and benzene derivatives"},
        {N_CycloBenzene, "018", "016", "N: Cycloalkanes/alkenes/alkynes and benzene derivatives"},
    };
    WorkingState& w = State();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        w.DescribeMode = true;
        w.StmtText = "statement so far";
        w.SolText = "answer so far";
        w.NumItems = 5;
        w.RoutineID = "xyz";
        w.CatKind = w.CatSubject = w.CatTopicCode = w.CatTopic = w.CatTypeCode = w.CatTitle = w.CatDescription =
            w.CatMaxItems = "";
        Randomize(3);
        c.entry();
        EXPECT_EQ(Random().Draws(), 0u);
        EXPECT_EQ(w.StmtText, "statement so far");
        EXPECT_EQ(w.SolText, "answer so far");
        EXPECT_EQ(w.NumItems, 5);
        EXPECT_EQ(w.RoutineID, "xyz");
        EXPECT_EQ(w.CatKind, "2");
        EXPECT_EQ(w.CatSubject, "Chemistry");
        EXPECT_EQ(w.CatTopicCode, "780");
        EXPECT_EQ(w.CatTopic, "Nomenclature of organic compounds");
        EXPECT_EQ(w.CatTypeCode, c.typeCode);
        EXPECT_EQ(w.CatMaxItems, c.maxItems);
        EXPECT_EQ(w.CatTitle, c.title);
        EXPECT_FALSE(w.CatDescription.empty());
    }
    w.DescribeMode = false;
}

}  // namespace
}  // namespace generators
