#include "engine/tween/TweenShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Detail {
namespace {

// A point of a shake comes from hashing its seed and number, so a shake stores nothing but its seed.
float Noise(uint32_t seed, uint32_t point) {
    uint64_t z = (static_cast<uint64_t>(seed) << 32 | point) + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) * (2.0f / 16777215.0f) - 1;
}

glm::vec4 ShakePoint(uint32_t seed, int index, int count) {
    if (index <= 0 || index > count) {
        return glm::vec4(0);
    }
    const float fade = 1 - static_cast<float>(index - 1) / static_cast<float>(count);
    const auto base = static_cast<uint32_t>(index) * 4;
    return glm::vec4(Noise(seed, base), Noise(seed, base + 1), Noise(seed, base + 2), Noise(seed, base + 3)) * fade;
}

} // namespace

float PunchWave(float t, int vibrato, float elasticity) {
    if (t <= 0 || t >= 1) {
        return 0;
    }
    const float swings = static_cast<float>(std::max(vibrato, 1)) + 0.5f;
    float wave = std::sin(t * std::numbers::pi_v<float> * swings);
    if (wave < 0) {
        wave *= std::clamp(elasticity, 0.0f, 1.0f);
    }
    return wave * (1 - t);
}

glm::vec4 ShakeWave(float t, int vibrato, uint32_t seed) {
    if (t <= 0 || t >= 1) {
        return glm::vec4(0);
    }
    // The points stand between a still first and last one.
    const int count = std::max(vibrato, 1);
    const float along = t * static_cast<float>(count + 1);
    const int index = std::min(static_cast<int>(along), count);
    const float between = along - static_cast<float>(index);
    return glm::mix(ShakePoint(seed, index, count), ShakePoint(seed, index + 1, count), between);
}

} // namespace Engine::Detail
