// Routing by module name, the problem code and the error markups.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "generators/catalogue.h"
#include "generators/dispatch.h"
#include "generators/inorganic/routines.h"
#include "generators/random.h"
#include "generators/working_state.h"

namespace generators {
namespace {

const char kWrongVersion[] = "<ERROR: Cannot re-create the problem.> Perhaps its a wrong version.&LF";

struct Made {
    std::string stmt, sol;
};

Made Make(const std::string& module, const std::string& code) {
    Made m{"previous statement", "previous answer"};
    RecrearProblema(module, code, m.stmt, m.sol);
    return m;
}

TEST(Dispatch, ErrorMarkups) {
    struct Case {
        const char* module;
        const char* code;
        std::string stmt;
        std::string sol;
    };
    const Case cases[] = {
        {"SUDE_CHEM", "0010001234050102", kWrongVersion, "<ERROR>&LF"},
        {"", "0010001234050102", kWrongVersion, "<ERROR>&LF"},
        {"SUDE_CHEM_FORX", "0010001234050102", kWrongVersion, "<ERROR>&LF"},
        {"SUDE_CHEM_FIN", "0130001234050102",
         "<ERROR IN MODULE SUDE_CHEM_FIN:. THE ROUTINE ID = 013 IS NOT FOUND>&LF", "&LF"},
        {"sude_chem_for", "0110001234050102",
         "<ERROR IN MODULE SUDE_CHEM_FOR:. THE ROUTINE ID = 011 IS NOT FOUND>&LF", "&LF"},
        {"SUDE_CHEM_FOR", "0000001234050102",
         "<ERROR IN MODULE SUDE_CHEM_FOR:. THE ROUTINE ID = 000 IS NOT FOUND>&LF", "&LF"},
        {"SUDE_CHEM_FOR", "abc0001234050102",
         "<ERROR IN MODULE SUDE_CHEM_FOR:. THE ROUTINE ID = abc IS NOT FOUND>&LF", "&LF"},
        {"SUDE_CHEM_FOR", "", "<ERROR IN MODULE SUDE_CHEM_FOR:. THE ROUTINE ID =  IS NOT FOUND>&LF", "&LF"},
        {"SUDE_CHEM_FOR", "-010001234050102",
         "<ERROR IN MODULE SUDE_CHEM_FOR:. THE ROUTINE ID = -01 IS NOT FOUND>&LF", "&LF"},
        // A field that reads as a number beyond 32 bits fails while the code is parsed.
        {"Sude_Chem_For", "0010009E99050102",
         "<ERROR>  Number=  6&LFError description =Overflow &LFCommand=0010009E99050102&LFModule=Sude_Chem_For&LF",
         "<ERROR>&LF"},
    };
    for (const Case& c : cases) {
        Made m = Make(c.module, c.code);
        EXPECT_EQ(m.stmt, c.stmt) << c.module << " " << c.code;
        EXPECT_EQ(m.sol, c.sol) << c.module << " " << c.code;
    }
}

// A routine that fails midway: the statement names the failure, the code and the module
// as the caller wrote it; nothing the routine built comes out.
TEST(Dispatch, FailureInsideARoutine) {
    struct Case {
        void (*builder)(const std::string&, std::string&, std::string&, std::string&, std::string&);
        std::string numberAndDescription;
    };
    const Case cases[] = {
        {[](const std::string&, std::string&, std::string&, std::string&, std::string&) {
             throw GeneratorError(13, "Type mismatch");
         },
         "Number=  13&LFError description =Type mismatch "},
        {[](const std::string&, std::string&, std::string&, std::string&, std::string&) {
             throw GeneratorError(-7, "two\nlines");
         },
         "Number= -7&LFError description =two lines "},
        {[](const std::string&, std::string& f, std::string&, std::string&, std::string&) {
             f = std::string(3, 'x').at(5) == 'x' ? "" : "";
         },
         "Number=  9&LFError description =Subscript out of range: "},
    };
    const auto saved = inorganic::CompoundBuilder;
    for (const Case& c : cases) {
        inorganic::CompoundBuilder = c.builder;
        Made m = Make("Sude_Chem_Fin", "0030001234050102");
        EXPECT_EQ(m.stmt.rfind("<ERROR>  " + c.numberAndDescription, 0), 0u) << m.stmt;
        EXPECT_NE(m.stmt.find(" &LFCommand=0030001234050102&LFModule=Sude_Chem_Fin&LF"), std::string::npos) << m.stmt;
        EXPECT_EQ(m.sol, "<ERROR>&LF");
    }
    inorganic::CompoundBuilder = saved;
    Made ok = Make("SUDE_CHEM_FIN", "0030001234050102");
    EXPECT_EQ(ok.stmt.find("ERROR"), std::string::npos) << ok.stmt;
}

TEST(Dispatch, ModuleNameInAnyCase) {
    Made upper = Make("SUDE_CHEM_FOR", "0020000042070101");
    ASSERT_EQ(upper.stmt.rfind("&-I&-BName the following compounds:&LF", 0), 0u) << upper.stmt;
    for (const char* name : {"sude_chem_for", "Sude_Chem_For", "sUDE_cHEM_fOR"}) {
        Made m = Make(name, "0020000042070101");
        EXPECT_EQ(m.stmt, upper.stmt);
        EXPECT_EQ(m.sol, upper.sol);
    }
    Made fin = Make("sude_chem_fin", "0010000042070101");
    EXPECT_EQ(fin.stmt.find("<ERROR"), std::string::npos) << fin.stmt;
}

TEST(Dispatch, CodeFields) {
    WorkingState& w = State();
    std::string stmt, sol;
    RunRoutineFOR("0021230042071503", stmt, sol, false);
    EXPECT_EQ(w.RoutineID, "002");
    EXPECT_EQ(w.SeedB, 123);
    EXPECT_EQ(w.Seed, 42);
    EXPECT_EQ(w.NumItems, 7);
    EXPECT_EQ(w.TypeCount, 15);
    EXPECT_EQ(w.TypeIndex, 3);
    EXPECT_FALSE(w.DescribeMode);

    // A code of three characters: seed 0 and no items (the routine makes one).
    RunRoutineFOR("001", stmt, sol, false);
    EXPECT_EQ(w.Seed, 0);
    EXPECT_EQ(w.NumItems, 0);
    Made shortCode = Make("SUDE_CHEM_FOR", "001");
    Made zeros = Make("SUDE_CHEM_FOR", "0010000000000000");
    EXPECT_EQ(shortCode.stmt, zeros.stmt);
    EXPECT_EQ(shortCode.sol, zeros.sol);

    // Blanks are skipped, a field stops at a character that cannot go on, halves round to even.
    RunRoutineFOR("002 1 4 2 02.5x1", stmt, sol, false);
    EXPECT_EQ(w.SeedB, 1);
    EXPECT_EQ(w.Seed, 42);
    EXPECT_EQ(w.NumItems, 2);
    EXPECT_EQ(w.TypeCount, 0.5);  // kept unrounded
    EXPECT_EQ(w.TypeIndex, 0);    // "x1" holds no number
    RunRoutineFOR("0022.50042", stmt, sol, false);
    EXPECT_EQ(w.SeedB, 2);
    RunRoutineFOR("0023.50042", stmt, sol, false);
    EXPECT_EQ(w.SeedB, 4);
    RunRoutineFOR("0020000042.5", stmt, sol, false);
    EXPECT_EQ(w.NumItems, 0);

    // Characters after the sixteenth are not read.
    Made longer = Make("SUDE_CHEM_FOR", "00200000420701019999");
    Made exact = Make("SUDE_CHEM_FOR", "0020000042070101");
    EXPECT_EQ(longer.stmt, exact.stmt);
}

TEST(Dispatch, CodigoProblemaKeepsTheLastDigitsOfWideFields) {
    EXPECT_EQ(CodigoProblema(7, 12, 1234, 10, 3, 2), "0070121234100302");
    EXPECT_EQ(CodigoProblema(1, 899, 8999, 26, 100, 123), "0018998999260023");
    EXPECT_EQ(CodigoProblema(1234, 0, 12345, 0, 0, 0), "2340002345000000");
    EXPECT_EQ(CodigoProblema(0, 0, 0, 0, 0, 0).size(), 16u);
    EXPECT_EQ(CodigoProblema(-7, -12, -1234, -10, -3, -2), "0070121234100302");  // no sign
    EXPECT_EQ(CodigoProblema(LONG_MIN, LONG_MIN, 0, 0, 0, LONG_MIN).substr(0, 3),
              std::to_string(LONG_MIN).substr(std::to_string(LONG_MIN).size() - 3));
}

TEST(Dispatch, EachCallStartsAfresh) {
    Made big = Make("SUDE_CHEM_FOR", "0010000100200101");
    ASSERT_NE(big.sol.find("&+Bt)&-B  "), std::string::npos);
    Made failed = Make("SUDE_CHEM_FOR", "0990000100200101");
    Made small = Make("SUDE_CHEM_FOR", "0010000007010101");
    Made again = Make("SUDE_CHEM_FOR", "0010000007010101");
    EXPECT_EQ(small.stmt, again.stmt);
    EXPECT_EQ(small.stmt.find("b)"), std::string::npos) << small.stmt;
    EXPECT_EQ(small.stmt.find("ERROR"), std::string::npos);
    // One item: header, the item, its line feed and the closing one.
    EXPECT_EQ(small.stmt.rfind("&-I&-BDraw structures for these compounds:&LF&SP=5:&+Ba)&-B  ", 0), 0u);
    EXPECT_EQ(small.stmt.substr(small.stmt.size() - 6), "&LF&LF");
    EXPECT_EQ(small.sol.rfind("&SP=10:&+Ba)&-B  ", 0), 0u);
    EXPECT_EQ(small.sol.find("&LF"), small.sol.size() - 3);
}

TEST(Dispatch, DescribeModeLeavesTheProblemAlone) {
    std::string stmt = "keep", sol = "this";
    std::string result = RunRoutineFOR("0130000000000000", stmt, sol, true);
    EXPECT_EQ(stmt, "keep");
    EXPECT_EQ(sol, "this");
    EXPECT_TRUE(State().DescribeMode);
    EXPECT_EQ(result.rfind("SUDE_CHEM_FOR:", 0), 0u);
    EXPECT_EQ(result.find("ERROR"), std::string::npos);
    EXPECT_EQ((result.size() - 14) % 400, 0u);
}

TEST(Dispatch, RandomSourceIsReseededFromTheCode) {
    std::string stmt, sol;
    RunRoutineFOR("0000001234000000", stmt, sol, false);  // unknown routine: no draws of its own
    float after = Rnd();
    Randomize(1234);
    for (int k = 0; k < 4; ++k) Rnd();
    EXPECT_EQ(after, Rnd());
}

// Describe mode over a table of stand-in routines: the subject is emptied before each
// routine, a routine that leaves it empty gives nothing, and a topic's heading stands once,
// before its first type, also when its types are not consecutive or differ only in case.
namespace fake {

void Fill(const char* topicCode, const char* topic, const char* typeCode, const char* title) {
    WorkingState& w = State();
    w.CatKind = "2";
    w.CatSubject = "Chemistry";
    w.CatTopicCode = topicCode;
    w.CatTopic = topic;
    w.CatTypeCode = typeCode;
    w.CatTitle = title;
    w.CatDescription = "about";
    w.CatMaxItems = "9";
}
void Alpha1() { Fill("100", "Alpha", "1", "first"); }
void NoSubject() {  // sets every field but the subject: it is not a problem type
    Fill("300", "Gamma", "2", "none");
    State().CatSubject.clear();
}
void Beta() { Fill("200", "Beta", "3", "beta"); }
void AlphaUpper() { Fill("100", "ALPHA", "4", "upper"); }
void Alpha5() { Fill("100", "Alpha", "5", "again"); }
void Leaves() {}  // touches nothing: whatever the previous routine set must not count

}  // namespace fake

TEST(Dispatch, DescribeLoopHeadingsAndRecords) {
    const Routine table[] = {fake::Alpha1, fake::NoSubject, fake::Beta, fake::Leaves, fake::AlphaUpper, fake::Alpha5};
    std::string stmt = "s", sol = "a";
    const std::string result = RunModule("FAKE:", table, "", stmt, sol, true);

    auto record = [](void (*fill)(), long id) {
        fill();
        return CatalogueRecord(State(), id);
    };
    auto heading = [](void (*fill)()) {
        fill();
        return TopicHeadingRecord(State());
    };
    const std::string expected = "FAKE:" + heading(fake::Alpha1) + record(fake::Alpha1, 1) + heading(fake::Beta) +
                                 record(fake::Beta, 3) + record(fake::AlphaUpper, 5) + record(fake::Alpha5, 6);
    EXPECT_EQ(result, expected);
    EXPECT_EQ(result.substr(5 + 400 + 232, 3), "001");
    EXPECT_EQ(result.size(), 5u + 6 * 400);
    EXPECT_EQ(stmt, "s");
    EXPECT_EQ(sol, "a");

    // The same table in generate mode: ids beyond it reach the unknown-routine markup.
    RunModule("FAKE:", table, "0070001234050102", stmt, sol, false);
    EXPECT_EQ(stmt, "<ERROR IN MODULE FAKE:. THE ROUTINE ID = 007 IS NOT FOUND>&LF");
    EXPECT_EQ(sol, "&LF");
}

// Generate mode: by the time the routine runs, the code is parsed, the texts are empty and
// the source is re-seeded with four draws discarded; what it writes comes out unchanged.
namespace fake {

struct Seen {
    bool describe = true;
    std::string routineId, stmt, sol;
    long seedB = -1, seed = -1, items = -1;
    double typeCount = -1, typeIndex = -1;
    std::uint64_t draws = 0;
    float next = 0;
};
Seen seen;

void Record() {
    WorkingState& w = State();
    seen = {w.DescribeMode, w.RoutineID, w.StmtText, w.SolText, w.SeedB, w.Seed, w.NumItems,
            w.TypeCount, w.TypeIndex, Random().Draws(), Rnd()};
    w.StmtText += "statement";
    w.SolText += "answer";
}

}  // namespace fake

TEST(Dispatch, GenerateModeStateBeforeTheRoutine) {
    const Routine table[] = {fake::Leaves, fake::Record};
    State().StmtText = "left over";
    State().SolText = "left over";
    State().DescribeMode = true;
    std::string stmt = "old", sol = "old";
    EXPECT_EQ(RunModule("FAKE:", table, "0021230042071503", stmt, sol, false), "");
    const fake::Seen& s = fake::seen;
    EXPECT_FALSE(s.describe);
    EXPECT_EQ(s.routineId, "002");
    EXPECT_EQ(s.stmt, "");
    EXPECT_EQ(s.sol, "");
    EXPECT_EQ(s.seedB, 123);
    EXPECT_EQ(s.seed, 42);
    EXPECT_EQ(s.items, 7);
    EXPECT_EQ(s.typeCount, 15);
    EXPECT_EQ(s.typeIndex, 3);
    EXPECT_EQ(s.draws, 4u);
    Randomize(42);
    for (int k = 0; k < 4; ++k) Rnd();
    EXPECT_EQ(s.next, Rnd());
    EXPECT_EQ(stmt, "statement");
    EXPECT_EQ(sol, "answer");
}

}  // namespace
}  // namespace generators
