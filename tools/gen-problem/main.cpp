// gen-problem MODULE CODE      statement and answer markup of one problem
// gen-problem --catalogue      the catalogue records, one store entry per line
// gen-problem --rows FAMILY    every row of an organic family as name<TAB>structure
// gen-problem --png FILE MODULE CODE   (Qt builds) the problem drawn by the engine: the
//                              statement, then the answer, on one screen page
#include <cstdio>
#include <string>

#include "generators/catalogue.h"
#include "generators/dispatch.h"
#include "generators/organic/organic_steps.h"

#ifdef GEN_PROBLEM_PNG
bool WritePagePng(const std::string& page, const std::string& file, int argc, char** argv);
#endif

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: gen-problem MODULE CODE\n"
                 "       gen-problem --catalogue\n"
#ifdef GEN_PROBLEM_PNG
                 "       gen-problem --png FILE MODULE CODE\n"
#endif
                 "       gen-problem --rows FAMILY   (");
    bool first = true;
    for (generators::Family f : generators::AllFamilies()) {
        std::fprintf(stderr, "%s%s", first ? "" : ", ", generators::FamilyName(f));
        first = false;
    }
    std::fprintf(stderr, ")\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--catalogue") {
        generators::CargaBUILT_CODE();
        for (long i = 1; i <= generators::NumBUILT_CODE; ++i) {
            std::string e = generators::BUILT_CODE[static_cast<std::size_t>(i)];
            while (!e.empty() && (e.back() == '\n' || e.back() == '\r')) e.pop_back();
            std::printf("%s\n", e.c_str());
        }
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--rows") {
        generators::Family f;
        if (!generators::FamilyFromName(argv[2], f)) return Usage();
        for (const generators::CompoundRow& r : generators::FamilyRows(f))
            std::printf("%s\t%s\n", r.Name.c_str(), r.Structure.c_str());
        return 0;
    }
#ifdef GEN_PROBLEM_PNG
    if (argc == 5 && std::string(argv[1]) == "--png") {
        std::string stmt, sol;
        generators::RecrearProblema(argv[3], argv[4], stmt, sol);
        const std::string page = stmt + "&LF&+BAnswer&-B&LF" + sol;
        if (!WritePagePng(page, argv[2], 1, argv)) {
            std::fprintf(stderr, "gen-problem: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
#endif
    if (argc == 3 && argv[1][0] != '-') {
        std::string stmt, sol;
        generators::RecrearProblema(argv[1], argv[2], stmt, sol);
        std::printf("STATEMENT:\n%s\nANSWER:\n%s\n", stmt.c_str(), sol.c_str());
        return 0;
    }
    return Usage();
}
