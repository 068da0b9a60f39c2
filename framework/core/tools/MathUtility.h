#pragma once

#include "framework/core/tools/Rounding.h"

#include <glm/glm.hpp>

#include <cmath>
#include <optional>
#include <ranges>

/// Component-wise operations on 2D, 3D and 4D vectors, and comparisons that allow for rounding.
namespace OrlimGame::MathUtility {

template <int N>
using Vector = glm::vec<N, float, glm::defaultp>;

int NegativeFallback(int i, int fallback);
/// The value when it is there and at least 0.
std::optional<int> NegativeNull(std::optional<int> i);
/// Approximately equal means closer than a millionth of the larger magnitude.
bool LessThanOrApproximately(float a, float b);
bool GreaterThanOrApproximately(float a, float b);
/// The sign: -1, 0 or 1.
float Normalized(float value);
int Normalized(int value);
/// (a · b̂) b̂: `a` projected onto the line of `b`; the zero vector when `b` is shorter than 1e-5.
glm::vec2 Project(glm::vec2 a, glm::vec2 b);

namespace Detail {
template <int N, typename F>
Vector<N> Each(const Vector<N>& v, F f) {
    Vector<N> result;
    for (int i = 0; i < N; ++i) {
        result[i] = f(v[i]);
    }
    return result;
}
} // namespace Detail

template <int N>
Vector<N> Abs(const Vector<N>& v) {
    return Detail::Each(v, [](float c) { return std::fabs(c); });
}
template <int N>
Vector<N> Multiply(const Vector<N>& a, const Vector<N>& b) {
    return a * b;
}
/// Not guarded against 0.
template <int N>
Vector<N> Divide(const Vector<N>& a, const Vector<N>& b) {
    return a / b;
}
/// The remainder takes the sign of `a`.
template <int N>
Vector<N> Modulo(const Vector<N>& a, const Vector<N>& b) {
    Vector<N> result;
    for (int i = 0; i < N; ++i) {
        result[i] = std::fmod(a[i], b[i]);
    }
    return result;
}
template <int N>
Vector<N> Floor(const Vector<N>& v) {
    return Detail::Each(v, [](float c) { return std::floor(c); });
}
/// Halves go to the even neighbour.
template <int N>
Vector<N> Round(const Vector<N>& v) {
    return Detail::Each(v, [](float c) { return RoundHalfEven(c); });
}
template <int N>
Vector<N> Ceil(const Vector<N>& v) {
    return Detail::Each(v, [](float c) { return std::ceil(c); });
}

/// Component-wise over a sequence of vectors; the zero vector for none.
template <std::ranges::input_range Range>
auto Min(const Range& vectors) {
    using V = std::ranges::range_value_t<Range>;
    bool first = true;
    V result(0);
    for (const V& v : vectors) {
        result = first ? v : glm::min(result, v);
        first = false;
    }
    return result;
}
template <std::ranges::input_range Range>
auto Max(const Range& vectors) {
    using V = std::ranges::range_value_t<Range>;
    bool first = true;
    V result(0);
    for (const V& v : vectors) {
        result = first ? v : glm::max(result, v);
        first = false;
    }
    return result;
}

} // namespace OrlimGame::MathUtility
