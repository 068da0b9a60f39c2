/*
 * Spreads one seed over four 64-bit words that each draw reads and advances, so the same seed and
 * call order repeat the same values.
 */
#include "engine/core/Random.h"

namespace Engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

uint64_t Rotate(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix advances seed itself, so the four words differ and can't all be zero, a state Next
    // would never leave.
    for (uint64_t& word : state) {
        word = SplitMix(seed);
    }
}

uint64_t Random::Next() {
    const uint64_t result = Rotate(state[1] * 5, 7) * 9;
    const uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotate(state[3], 45);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, as max - min can overflow an int. Range(3, 7) has span 4 and gives 3 to 6.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Value() {
    // 24 bits fit a float exactly, so the largest result, 16777215 / 16777216, stays below 1.
    return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
}

float Random::Range(float min, float max) {
    const float unit = static_cast<float>(Next() >> 40) * (1.0f / 16777215.0f);
    return min + (max - min) * unit;
}

} // namespace Engine
