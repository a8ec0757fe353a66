// The generators' random source and the numeric helpers every generator uses.
//
// One problem is made from one seed: the dispatcher re-seeds the source from the
// problem code, so every draw after that depends on the seed alone. The seeds of the
// problems of one type are consecutive numbers, so re-seeding scrambles the seed first
// (splitmix64) and neighbouring seeds give unrelated sequences.
#pragma once

#include <cstdint>

namespace generators {

// PCG32 (XSH-RR output, 64-bit LCG state) seeded through splitmix64. Every value is a
// float in [0, 1) on the grid of 2^-24 (the top 24 bits of one 32-bit output), so it is
// exact in single precision and never 1.0.
class RandomSource {
public:
    void Seed(std::int64_t seed);
    float Next();
    // Draws made since the last re-seeding (for tests and benchmarks).
    std::uint64_t Draws() const { return draws_; }

private:
    std::uint32_t NextU32();
    std::uint64_t state_ = 0x853c49e6748fea9bULL;
    std::uint64_t draws_ = 0;
};

// The one source of the process, shared by both generator modules.
RandomSource& Random();
// Re-seed the shared source (the dispatcher does this once per problem).
void Randomize(std::int64_t seed);
// One draw from the shared source.
float Rnd();

// 0 after a helper succeeded, 1 after Aleatorio gave up or a helper's arithmetic failed.
extern long ErrorNum;

// A random value from min..max rounded to the nearest multiple of paso above min (a
// continuous value when the step is 0 or tiny against the range). noCero != 0 draws
// again instead of returning 0. Returns 0 after 100000 draws without an acceptable value.
double Aleatorio(double min, double max, double paso, double noCero);

// Greatest common divisor of |a| and |b| (1 when a or b is above 1E10).
double MCD(double a, double b);

// x snapped to the nearest whole number when it is whole to seven decimals.
double LimpiaEntero(double x);

}  // namespace generators
