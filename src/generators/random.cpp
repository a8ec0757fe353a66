#include "generators/random.h"

#include <cmath>

namespace generators {

namespace {

std::uint64_t SplitMix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;  // odd

}  // namespace

long ErrorNum = 0;

void RandomSource::Seed(std::int64_t seed) {
    state_ = SplitMix64(static_cast<std::uint64_t>(seed));
    draws_ = 0;
}

std::uint32_t RandomSource::NextU32() {
    std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    auto rot = static_cast<std::uint32_t>(old >> 59);
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

float RandomSource::Next() {
    ++draws_;
    // 24 bits fill a float's mantissa exactly: the value is k / 2^24 with k < 2^24.
    return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f);
}

RandomSource& Random() {
    static RandomSource source;
    return source;
}

void Randomize(std::int64_t seed) { Random().Seed(seed); }

float Rnd() { return Random().Next(); }

double LimpiaEntero(double x) {
    ErrorNum = 0;
    double scaled = x * 1e7;
    if (!std::isfinite(scaled)) {  // the test overflowed: leave x as it is
        ErrorNum = 1;
        return x;
    }
    double whole = std::floor(x + 0.5);
    if (std::floor(scaled + 0.5) == whole * 1e7) return whole;
    return x;
}

double Aleatorio(double min, double max, double paso, double noCero) {
    ErrorNum = 0;
    double range = max - min;
    if (range == 0) return min;
    if (!std::isfinite(range) || !std::isfinite(paso)) {
        ErrorNum = 1;
        return 0;
    }
    bool continuous = std::fabs(paso / range) <= 1e-6;
    for (long draws = 1;; ++draws) {
        double r = Rnd();
        double x;
        if (continuous) {
            x = (max - min) * r + min;
        } else {
            x = std::floor(r * (range / paso) + 0.5) * paso + min;
        }
        if (draws > 100000) {
            ErrorNum = 1;
            return 0;
        }
        x = LimpiaEntero(x);
        if (noCero == 0 || x != 0) return x;
    }
}

double MCD(double a, double b) {
    ErrorNum = 0;
    if (a > 1e10 || b > 1e10) return 1;
    if (!std::isfinite(a) || !std::isfinite(b)) {
        ErrorNum = 1;
        return 0;
    }
    if (a == 0) return std::fabs(b);
    if (b == 0) return std::fabs(a);
    a = std::fabs(a);
    b = std::fabs(b);
    double r = a - std::floor(a / b) * b;
    // Rounding in a / b can keep fractional inputs from ever reaching a remainder of
    // exactly 0; such a pair counts as an arithmetic failure instead of looping on.
    for (int steps = 0; r != 0; ++steps) {
        if (steps > 5000 || !std::isfinite(r)) {
            ErrorNum = 1;
            return 0;
        }
        a = b;
        b = r;
        r = a - std::floor(a / b) * b;
    }
    return b;
}

}  // namespace generators
