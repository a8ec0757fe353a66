#include "document/seed_source.h"

#include <chrono>

namespace document {

void FuenteSemillas::Semilla(std::uint64_t semilla) { estado_ = semilla; }

void FuenteSemillas::SemillaDelReloj() {
    auto ahora = std::chrono::system_clock::now().time_since_epoch();
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(ahora).count();
    // Mixed with the previous state so two reseeds within one clock tick still differ.
    estado_ ^= static_cast<std::uint64_t>(ns) * 0xD1B54A32D192ED03ULL;
}

float FuenteSemillas::Siguiente() {
    // splitmix64: every state gives a well-mixed output, consecutive seeds included.
    std::uint64_t z = (estado_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // 24 bits fill a float exactly, so the value is never 1.0.
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

}  // namespace document
