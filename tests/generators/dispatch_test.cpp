// Routing by module name, the problem code and the error markups.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace generators
