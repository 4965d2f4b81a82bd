// The one seedable random source, so a headless run is exactly reproducible.
#pragma once

#include <cstdint>

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // A float in [min, max] (both included, as the game's shakes expect).
    float Range(float min, float max);
    // An integer in [min, max); min when the range is empty.
    int Range(int min, int max);

private:
    uint64_t state_ = 0, inc_ = 0;
};

namespace Random {
float Range(float min, float max);
int Range(int min, int max);
}  // namespace Random
