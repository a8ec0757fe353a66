// The worksheet's own random source, used only to draw new problem seeds. It is kept
// apart from the generators' source, which they re-seed from every problem code.
#pragma once

#include <cstdint>

namespace document {

class FuenteSemillas {
public:
    // A fixed seed (tests, tools) or one taken from the clock (the commands).
    void Semilla(std::uint64_t semilla);
    void SemillaDelReloj();
    // A single-precision value in [0, 1).
    float Siguiente();

private:
    std::uint64_t estado_ = 0x9E3779B97F4A7C15ULL;
};

}  // namespace document
