#pragma once

#include <array>
#include <utility>

namespace OrlimGame {

/// A step from one cell of a grid to a neighbour, for lists and focus moves. The numbers are stored in data.
enum class OrlimDirection { none = 0, left = 1, right = 2, up = 3, down = 4 };

constexpr auto DescribeEnum(OrlimDirection) {
    return std::array{std::pair{"none", OrlimDirection::none}, std::pair{"left", OrlimDirection::left},
                      std::pair{"right", OrlimDirection::right}, std::pair{"up", OrlimDirection::up},
                      std::pair{"down", OrlimDirection::down}};
}

} // namespace OrlimGame
