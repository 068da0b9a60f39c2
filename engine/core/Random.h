#pragma once

#include <cstdint>

namespace Engine {

/// The run's random numbers: well mixed, so that nearby seeds give unrelated draws, and replaceable by a seed.
class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) { Seed(seed); }

    void Seed(uint64_t seed);
    uint64_t Next();
    /// In [min, max): the top is excluded; an empty range gives min.
    int Range(int min, int max);
    /// In [min, max].
    float Range(float min, float max);
    /// In [0, 1).
    float Value();

private:
    uint64_t state[4]{};
};

} // namespace Engine
