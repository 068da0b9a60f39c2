#pragma once

#include <cmath>

namespace OrlimGame {

/// To the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2), whatever
/// rounding mode the processor is in.
template <typename F>
F RoundHalfEven(F value) {
    F rounded = std::round(value);
    if (std::fabs(value - std::trunc(value)) == F(0.5)) {
        rounded = F(2) * std::round(value / F(2));
    }
    return rounded;
}

} // namespace OrlimGame

namespace OrlimGame {

/// Toward zero, as a cast would, but a value beyond the range of int gives the nearest end of it and one that is
/// not a number gives 0.
template <typename F>
int TruncateToInt(F value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= F(2147483647.0)) {
        return 2147483647;
    }
    if (value <= F(-2147483648.0)) {
        return -2147483647 - 1;
    }
    return static_cast<int>(value);
}

} // namespace OrlimGame
