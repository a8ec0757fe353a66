// The catalogue store and its fixed-width records.
#include <gtest/gtest.h>

#include <string>

#include "generators/catalogue.h"

namespace generators {
namespace {

struct Expected {
    const char* module;
    const char* topic;
    const char* type;
    int routine;
    int maxItems;
    const char* title;  // nullptr: a topic heading
};

const Expected kCatalogue[] = {
    {"SUDE_CHEM_FIN", "750", "000", 0, 0, nullptr},
    {"SUDE_CHEM_FIN", "750", "010", 1, 26, "F: Elements"},
    {"SUDE_CHEM_FIN", "750", "015", 2, 26, "N: Elements"},
    {"SUDE_CHEM_FIN", "750", "030", 3, 26, "F: Oxides, hydrides, hydroxides and peroxides"},
    {"SUDE_CHEM_FIN", "750", "035", 4, 26, "N: Oxides, hydrides, hydroxides and peroxides"},
    {"SUDE_CHEM_FIN", "750", "040", 5, 26, "F: Hydrogen halides and their salts. Nonmetal-nonmetal salts"},
    {"SUDE_CHEM_FIN", "750", "045", 6, 26, "N: Hydrogen halides and their salts. Nonmetal-nonmetal salts"},
    {"SUDE_CHEM_FIN", "750", "050", 7, 26, "F: Oxoacids and their salts"},
    {"SUDE_CHEM_FIN", "750", "055", 8, 26, "N: Oxoacids and their salts"},
    {"SUDE_CHEM_FIN", "750", "020", 9, 26, "F: Monoatomic ions"},
    {"SUDE_CHEM_FIN", "750", "025", 10, 26, "N: Monoatomic ions"},
    {"SUDE_CHEM_FIN", "750", "060", 11, 26, "F: Polyatomic ions"},
    {"SUDE_CHEM_FIN", "750", "065", 12, 26, "N: Polyatomic ions"},
    {"SUDE_CHEM_FOR", "780", "000", 0, 0, nullptr},
    {"SUDE_CHEM_FOR", "780", "010", 1, 20, "D: Linear and branched chains of alkanes"},
    {"SUDE_CHEM_FOR", "780", "011", 2, 20, "N: Linear and branched chains of alkanes"},
    {"SUDE_CHEM_FOR", "780", "015", 3, 20, "D: Linear and branched chains of alkenes and alkynes"},
    {"SUDE_CHEM_FOR", "780", "016", 4, 20, "N: Linear and branched chains of alkenes and alkynes"},
    {"SUDE_CHEM_FOR", "780", "020", 5, 20, "D: Oxygen functional groups"},
    {"SUDE_CHEM_FOR", "780", "021", 6, 20, "N: Oxygen functional groups"},
    {"SUDE_CHEM_FOR", "780", "030", 7, 20, "D: Nitrogen functional groups"},
    {"SUDE_CHEM_FOR", "780", "031", 8, 20, "N: Nitrogen functional groups"},
    {"SUDE_CHEM_FOR", "780", "017", 9, 16, "D: Cycloalkanes/alkenes/alkynes and benzene derivatives"},
    {"SUDE_CHEM_FOR", "780", "018", 10, 16, "N: Cycloalkanes/alkenes/alkynes and benzene derivatives"},
};

std::string Padded(const std::string& s, std::size_t width) {
    std::string t = s;
    t.resize(width, ' ');
    return t;
}

TEST(Catalogue, EveryEntryByItsColumns) {
    CargaBUILT_CODE();
    ASSERT_EQ(NumBUILT_CODE, 24);
    for (long i = 1; i <= NumBUILT_CODE; ++i) {
        const Expected& x = kCatalogue[i - 1];
        const std::string& entry = BUILT_CODE[static_cast<std::size_t>(i)];
        SCOPED_TRACE("entry " + std::to_string(i));
        ASSERT_EQ(entry.size(), 414u);
        ASSERT_EQ(entry.substr(0, 14), std::string(x.module) + ":");
        const std::string rec = entry.substr(14);
        EXPECT_EQ(rec.substr(0, 3), x.topic);
        EXPECT_EQ(rec.substr(3, 3), x.type);
        EXPECT_EQ(rec.substr(6, 65), Padded("Chemistry", 65));
        EXPECT_EQ(rec.substr(71, 80), Padded(std::string(x.topic) == "750" ? "Nomenclature of inorganic compounds"
                                                                          : "Nomenclature of organic compounds",
                                             80));
        EXPECT_EQ(rec.substr(151, 80), Padded(x.title ? x.title : "", 80));
        EXPECT_EQ(rec.substr(231, 1), x.title ? "2" : "5");
        char nums[8];
        std::snprintf(nums, sizeof nums, "%03d%03d", x.routine, x.maxItems);
        EXPECT_EQ(rec.substr(232, 6), nums);
        if (!x.title) EXPECT_EQ(rec.substr(238, 160), std::string(160, ' '));
        else EXPECT_NE(rec.substr(238, 160), std::string(160, ' '));
        EXPECT_EQ(rec.substr(398), "\r\n");

        CatalogueEntry e = ReadCatalogueEntry(entry);
        EXPECT_EQ(e.module, x.module);
        EXPECT_EQ(e.routineId, x.routine);
        EXPECT_EQ(e.maxItems, x.maxItems);
    }
    EXPECT_EQ(ReadCatalogueEntry(BUILT_CODE[15]).description,
              Padded("Drawing linear and branched chains of alkanes. (55 types)", 160));
}

TEST(Catalogue, CollectingTwiceGivesTheSameStore) {
    CargaBUILT_CODE();
    auto first = BUILT_CODE;
    long n = NumBUILT_CODE;
    CargaBUILT_CODE();
    EXPECT_EQ(NumBUILT_CODE, n);
    EXPECT_EQ(BUILT_CODE, first);
}

TEST(Catalogue, FieldsAreCutAndPaddedToTheirColumns) {
    WorkingState w;
    w.CatTopicCode = " 7 ";
    w.CatTypeCode = "1234";
    w.CatSubject = "Chemistry";
    w.CatTopic = std::string(90, 'T');
    w.CatTitle = std::string(85, 'x');
    w.CatKind = "";
    w.CatMaxItems = "5";
    w.CatDescription = std::string(170, 'd');
    std::string r = CatalogueRecord(w, 3);
    ASSERT_EQ(r.size(), 400u);
    EXPECT_EQ(r.substr(0, 6), "007234");
    EXPECT_EQ(r.substr(71, 80), std::string(80, 'T'));
    EXPECT_EQ(r.substr(151, 80), std::string(80, 'x'));
    EXPECT_EQ(r.substr(231, 7), "3003005");  // an empty kind is "3"
    EXPECT_EQ(r.substr(238, 160), std::string(160, 'd'));

    w.CatTypeCode = "5";
    w.CatKind = " 2 ";
    r = CatalogueRecord(w, 12);
    EXPECT_EQ(r.substr(3, 3), "005");
    EXPECT_EQ(r.substr(231, 4), "2012");

    std::string h = TopicHeadingRecord(w);
    ASSERT_EQ(h.size(), 400u);
    EXPECT_EQ(h.substr(0, 6), "007000");
    EXPECT_EQ(h.substr(151, 80), std::string(80, ' '));
    EXPECT_EQ(h.substr(231, 7), "5000000");
}

}  // namespace
}  // namespace generators
