/*
 * Compares floats with a tolerance, filters negative integers, and finds signs and projections.
 */
#include "framework/core/tools/MathUtility.h"

#include <algorithm>
#include <limits>

namespace OrlimGame::MathUtility {
namespace {

bool Approximately(float a, float b) {
    float scale = std::max(std::fabs(a), std::fabs(b));
    // The tolerance grows with the larger magnitude, about 0.001 at 1000. The tiny floor is needed
    // for two zeros, whose scaled tolerance is 0 and would fail the strict comparison.
    return std::fabs(b - a) < std::max(0.000001f * scale, std::numeric_limits<float>::denorm_min() * 8);
}

} // namespace

int NegativeFallback(int i, int fallback) {
    return i < 0 ? fallback : i;
}

std::optional<int> NegativeNull(std::optional<int> i) {
    return i && *i >= 0 ? i : std::nullopt;
}

bool LessThanOrApproximately(float a, float b) {
    return a < b || Approximately(a, b);
}

bool GreaterThanOrApproximately(float a, float b) {
    return a > b || Approximately(a, b);
}

float Normalized(float value) {
    return value == 0 ? 0 : value / std::fabs(value);
}

int Normalized(int value) {
    return (value > 0) - (value < 0);
}

glm::vec2 Project(glm::vec2 a, glm::vec2 b) {
    float length = glm::length(b);
    if (length <= 1e-5f) {
        return glm::vec2(0);
    }
    // The length check above keeps this from dividing by zero. Projecting (3, 4) on (2, 0) gives
    // the unit (1, 0), the dot product 3 and the result (3, 0).
    glm::vec2 unit = b / length;
    return glm::dot(a, unit) * unit;
}

} // namespace OrlimGame::MathUtility
