/*
 * Compares, hashes, prints and truncates a pair of float coordinates.
 */
#include "framework/core/tools/OrlimPoint2.h"

#include "framework/core/tools/Rounding.h"

#include <fmt/core.h>

namespace OrlimGame {

bool OrlimPoint2::Equals(const std::any& value) const {
    // The pointer form of the cast gives null for another type instead of throwing.
    const auto* other = std::any_cast<OrlimPoint2>(&value);
    return other && *this == *other;
}

size_t OrlimPoint2::GetHashCode() const {
    std::hash<float> hash;
    // Without the shift, (1, 2) and (2, 1) would hash alike.
    return hash(x) ^ (hash(y) << 2);
}

std::string OrlimPoint2::ToString() const {
    return fmt::format("{},{}", x, y);
}

int OrlimPoint2::IntX() const {
    return TruncateToInt(x);
}

int OrlimPoint2::IntY() const {
    return TruncateToInt(y);
}

} // namespace OrlimGame
