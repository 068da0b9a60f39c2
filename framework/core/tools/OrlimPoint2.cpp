#include "framework/core/tools/OrlimPoint2.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace OrlimGame {
namespace {

int Truncate(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

} // namespace

bool OrlimPoint2::Equals(const std::any& value) const {
    const auto* other = std::any_cast<OrlimPoint2>(&value);
    return other && *this == *other;
}

size_t OrlimPoint2::GetHashCode() const {
    std::hash<float> hash;
    return hash(x) ^ (hash(y) << 2);
}

std::string OrlimPoint2::ToString() const {
    return fmt::format("{},{}", x, y);
}

int OrlimPoint2::IntX() const {
    return Truncate(x);
}

int OrlimPoint2::IntY() const {
    return Truncate(y);
}

} // namespace OrlimGame
