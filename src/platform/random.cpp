#include "platform/random.h"

#include "platform/engine.h"

// PCG32 (permuted congruential generator): small, fast and the same on every platform.
void RandomSource::Seed(uint64_t seed) {
    state_ = 0;
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += seed;
    NextU32();
}

uint32_t RandomSource::NextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ull + inc_;
    uint32_t xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = uint32_t(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

float RandomSource::Range(float min, float max) {
    // 24 random bits make every float in [0, 1] with the same spacing, both ends included.
    float u = float(NextU32() >> 8) / float((1u << 24) - 1);
    return min + (max - min) * u;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    uint32_t span = uint32_t(int64_t(max) - min);
    // Rejection sampling keeps the draw unbiased.
    uint32_t limit = uint32_t(0x100000000ull - (0x100000000ull % span));
    uint32_t r;
    do r = NextU32();
    while (limit != 0 && r >= limit);
    return int(int64_t(min) + r % span);
}

namespace Random {
float Range(float min, float max) { return Engine::Current().GetRandom().Range(min, max); }
int Range(int min, int max) { return Engine::Current().GetRandom().Range(min, max); }
}  // namespace Random
