// Problems per second of every problem type, and a worksheet's worth (500 problems) of
// mixed organic types; the latter should stay within 5 ms on one core.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "generators/catalogue.h"
#include "generators/dispatch.h"

namespace {

void OneType(benchmark::State& st, const char* module, int routine) {
    std::string stmt, sol;
    long seed = 0;
    for (auto _ : st) {
        generators::RecrearProblema(module, generators::CodigoProblema(routine, 0, seed, 10, 1, 1), stmt, sol);
        seed = (seed + 1) % 9000;
        benchmark::DoNotOptimize(stmt.data());
        benchmark::DoNotOptimize(sol.data());
    }
    st.SetItemsProcessed(st.iterations());
}

// 500 problems as a worksheet holds them: types in turn, consecutive seeds per type,
// item counts from 1 to 20.
void MixedOrganic500(benchmark::State& st) {
    std::vector<std::string> codes;
    for (int i = 0; i < 500; ++i) {
        int routine = i % 10 + 1;
        codes.push_back(generators::CodigoProblema(routine, 0, 1000 + i / 10, i % 20 + 1, 50, i / 10 + 1));
    }
    std::string stmt, sol;
    for (auto _ : st) {
        for (const std::string& c : codes) {
            generators::RecrearProblema("SUDE_CHEM_FOR", c, stmt, sol);
            benchmark::DoNotOptimize(stmt.data());
        }
    }
    st.SetItemsProcessed(st.iterations() * 500);
}

void Catalogue(benchmark::State& st) {
    for (auto _ : st) {
        generators::CargaBUILT_CODE();
        benchmark::DoNotOptimize(generators::NumBUILT_CODE);
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (int r = 1; r <= 10; ++r)
        benchmark::RegisterBenchmark(("SUDE_CHEM_FOR/" + std::to_string(r)).c_str(), OneType, "SUDE_CHEM_FOR", r);
    for (int r = 1; r <= 12; ++r)
        benchmark::RegisterBenchmark(("SUDE_CHEM_FIN/" + std::to_string(r)).c_str(), OneType, "SUDE_CHEM_FIN", r);
    benchmark::RegisterBenchmark("MixedOrganic500", MixedOrganic500)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Catalogue", Catalogue)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
