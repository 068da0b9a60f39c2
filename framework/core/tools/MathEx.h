#pragma once

#include "framework/core/tools/Array2D.h"

#include <span>

/// Small statistics. The variance prints its steps on the standard output.
namespace OrlimGame::MathEx {

/// A point of two floats.
struct Vec2 {
    float x = 0;
    float y = 0;
    Vec2() = default;
    Vec2(float x, float y) : x(x), y(y) {}
};

float Summation(std::span<const float> values);
int Summation(std::span<const int> values);
/// 0 for no numbers.
float Average(std::span<const float> values);
/// The population variance.
float Variance(std::span<const float> values);
float StandardDeviation(std::span<const float> values);
/// Over the first `n` pairs, divided by `n`; a count beyond either array is logged and gives 0.
float Covariance(int n, std::span<const float> x, std::span<const float> y, float xAverage, float yAverage);
float Covariance(int n, std::span<const float> x, std::span<const float> y);
float Covariance(std::span<const Vec2> points);
Matrix CovarianceMatrix(std::span<const Vec2> points);
/// Column 0 as x and column 1 as y, one pair a row.
Matrix CovarianceMatrix(const Matrix& matrix);
/// In 32-bit arithmetic: beyond 12 it wraps around.
int Factorial(int n);
/// Into 0 to `max` - 1; 0 when `max` is at most 0.
int LoopIndex(int i, int max);

} // namespace OrlimGame::MathEx
