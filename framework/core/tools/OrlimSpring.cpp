/*
 * Moves values toward a target, or slows a velocity, in whole milliseconds so that the result
 * depends little on how time is split into frames. The scalar SpringLerp with two ends walks the
 * steps itself; the vector and quaternion forms apply the share that the two-argument form
 * computes.
 */
#include "framework/core/tools/OrlimMath.h"
#include "framework/core/tools/Rounding.h"

#include <algorithm>
#include <cmath>

namespace OrlimGame::OrlimMath {
namespace {

/// The whole milliseconds of a step, a second at most; none for a step below 0.
int Milliseconds(float deltaTime) {
    // Capping before the conversion bounds the loops at 1000 rounds; 0.0166 seconds gives 17
    // steps.
    int ms = TruncateToInt(RoundHalfEven(std::min(deltaTime, 1.0f) * 1000));
    return std::max(ms, 0);
}

float Stiffness(float strength) {
    // A strength of 1000 or more gives 1, which reaches the target in one step.
    return std::clamp(strength * 0.001f, 0.0f, 1.0f);
}

template <typename V>
V Dampen(V& velocity, float strength, float deltaTime) {
    float factor = 1 - strength * 0.001f;
    // The velocity shrinks by the same factor each millisecond; dividing by the logarithm below
    // sums that decay over continuous time.
    float total = std::pow(factor, static_cast<float>(Milliseconds(deltaTime)));
    float logarithm = std::log(factor);
    // With no strength the velocity keeps and the distance can't be told: none is covered.
    V covered = logarithm == 0 ? V(0) : velocity * ((total - 1) / logarithm) * 0.06f;
    // Comes after the distance, which needs the velocity from before the damping.
    velocity = velocity * total;
    return covered;
}

} // namespace

float SpringLerp(float strength, float deltaTime) {
    float s = Stiffness(strength);
    float sum = 0;
    for (int i = Milliseconds(deltaTime); i > 0; --i) {
        // Each step closes a share of what remains: at strength 10, two steps give 0.01 and then
        // 0.0199.
        sum += s * (1 - sum);
    }
    return sum;
}

float SpringLerp(float from, float to, float strength, float deltaTime) {
    float s = Stiffness(strength);
    for (int i = Milliseconds(deltaTime); i > 0; --i) {
        from += s * (to - from);
    }
    return from;
}

glm::vec2 SpringLerp(glm::vec2 from, glm::vec2 to, float strength, float deltaTime) {
    return from + (to - from) * std::clamp(SpringLerp(strength, deltaTime), 0.0f, 1.0f);
}

glm::vec3 SpringLerp(glm::vec3 from, glm::vec3 to, float strength, float deltaTime) {
    return from + (to - from) * std::clamp(SpringLerp(strength, deltaTime), 0.0f, 1.0f);
}

glm::quat SpringLerp(const glm::quat& from, const glm::quat& to, float strength, float deltaTime) {
    return glm::slerp(from, to, SpringLerp(strength, deltaTime));
}

glm::vec2 SpringDampen(glm::vec2& velocity, float strength, float deltaTime) {
    return Dampen(velocity, strength, deltaTime);
}

glm::vec3 SpringDampen(glm::vec3& velocity, float strength, float deltaTime) {
    return Dampen(velocity, strength, deltaTime);
}

} // namespace OrlimGame::OrlimMath
