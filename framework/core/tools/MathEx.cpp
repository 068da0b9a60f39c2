/*
 * Computes sums, averages, variance, covariance and two small integer helpers. The statistics
 * build on each other: Summation feeds Average, which feeds Variance and the covariances, and the
 * overloads for points and matrices first split their data into an x and a y array. They all
 * divide by the full count, not by one less. Empty input gives 0 rather than a division by zero.
 */
#include "framework/core/tools/MathEx.h"

#include "engine/core/Log.h"
#include "framework/core/tools/MatrixEx.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace OrlimGame::MathEx {
namespace {

struct Components {
    std::vector<float> x, y;
};

Components Split(std::span<const Vec2> points) {
    Components parts;
    for (const Vec2& point : points) {
        parts.x.push_back(point.x);
        parts.y.push_back(point.y);
    }
    return parts;
}

// Averages each array once and shares the results among the four cells. The variances of x and y
// lie on the diagonal, and the two other cells are equal because a covariance doesn't depend on
// the order of its arrays.
Matrix CovarianceOf(int n, const std::vector<float>& x, const std::vector<float>& y) {
    float xAverage = Average(x);
    float yAverage = Average(y);
    return Matrix{{Covariance(n, x, x, xAverage, xAverage), Covariance(n, x, y, xAverage, yAverage)},
                  {Covariance(n, y, x, yAverage, xAverage), Covariance(n, y, y, yAverage, yAverage)}};
}

} // namespace

float Summation(std::span<const float> values) {
    float sum = 0;
    for (float value : values) {
        sum += value;
    }
    return sum;
}

int Summation(std::span<const int> values) {
    // Summed unsigned because signed overflow is undefined in C++; this way 2147483647 + 1 wraps
    // to -2147483648.
    uint32_t sum = 0;
    for (int value : values) {
        sum += static_cast<uint32_t>(value);
    }
    return static_cast<int>(sum);
}

float Average(std::span<const float> values) {
    return values.empty() ? 0 : Summation(values) / static_cast<float>(values.size());
}

float Variance(std::span<const float> values) {
    if (values.empty()) {
        return 0;
    }
    float average = Average(values);
    fmt::print("平均数:{}\n", average);
    // For 1, 2 and 3 the average is 2, the squares are 1, 0 and 1, and the result is 2 / 3.
    float sum = 0;
    for (float value : values) {
        float square = (average - value) * (average - value);
        fmt::print("{}: {}\n", value, square);
        sum += square;
    }
    fmt::print("总和: {}\n", sum);
    float variance = sum / static_cast<float>(values.size());
    fmt::print("方差: {}\n", variance);
    return variance;
}

float StandardDeviation(std::span<const float> values) {
    return std::sqrt(Variance(values));
}

float Covariance(int n, std::span<const float> x, std::span<const float> y, float xAverage, float yAverage) {
    if (n <= 0) {
        return 0;
    }
    // Checked before the loop, which reads the first `n` elements of both arrays; the cast is
    // sound because `n` is positive by now.
    if (static_cast<size_t>(n) > x.size() || static_cast<size_t>(n) > y.size()) {
        Engine::Log::Error("MathEx.Covariance: {} pairs asked of {} and {} numbers", n, x.size(), y.size());
        return 0;
    }
    float sum = 0;
    for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
        sum += (xAverage - x[i]) * (yAverage - y[i]);
    }
    return sum / static_cast<float>(n);
}

float Covariance(int n, std::span<const float> x, std::span<const float> y) {
    return Covariance(n, x, y, Average(x), Average(y));
}

float Covariance(std::span<const Vec2> points) {
    Components parts = Split(points);
    return Covariance(static_cast<int>(points.size()), parts.x, parts.y);
}

Matrix CovarianceMatrix(std::span<const Vec2> points) {
    Components parts = Split(points);
    return CovarianceOf(static_cast<int>(points.size()), parts.x, parts.y);
}

Matrix CovarianceMatrix(const Matrix& matrix) {
    if (matrix.Columns() < 2) {
        Engine::Log::Error("MathEx.CovarianceMatrix: a matrix of {} columns has no pairs", matrix.Columns());
        return {};
    }
    // GetColumn prints each column it reads, so this overload writes to the standard output and
    // the one for points doesn't.
    return CovarianceOf(matrix.Rows(), MatrixEx::GetColumn(matrix, 0), MatrixEx::GetColumn(matrix, 1));
}

int Factorial(int n) {
    // Starting from 1 makes 0, 1 and negative numbers give 1. The unsigned product wraps without
    // undefined behaviour: 13 gives 6227020800 - 4294967296 = 1932053504.
    uint32_t product = 1;
    for (int i = 2; i <= n; ++i) {
        product *= static_cast<uint32_t>(i);
    }
    return static_cast<int>(product);
}

int LoopIndex(int i, int max) {
    if (max <= 0) {
        return 0;
    }
    // The remainder takes the sign of `i`, so a negative one is moved up by `max`: for -7 and 3 it
    // is -1, which becomes 2.
    int wrapped = i % max;
    return wrapped < 0 ? wrapped + max : wrapped;
}

} // namespace OrlimGame::MathEx
