/*
 * Works out inversion numbers, determinants and products of float matrices. Determinant picks a
 * method by size: a direct formula, Sarrus, which takes its signs from InversionNumber, or the
 * diagonal left by UpperTriangular. Multiply and GetColumn also print their work, Multiply using
 * GetLog for its two operands. The input matrices are never changed.
 */
#include "framework/core/tools/MatrixEx.h"

#include "engine/core/Log.h"

#include <fmt/core.h>

#include <array>

namespace OrlimGame::MatrixEx {
namespace {

// Compares every pair, so the time grows with the square of the length. For 3, 1, 2 the pairs (3,
// 1) and (3, 2) count, giving 2; equal values don't count.
template <typename T>
int CountInversions(std::span<const T> values) {
    int count = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        for (size_t j = i + 1; j < values.size(); ++j) {
            count += values[i] > values[j];
        }
    }
    return count;
}

/// Sarrus's rule: each product of one cell of every row, signed by the inversions of its columns.
float Sarrus(const Matrix& m) {
    // Entry r of a triple is the column taken from row r. The first three triples have 0, 2 and 2
    // inversions and are added; the last three have 1, 1 and 3 and are subtracted.
    constexpr std::array<std::array<int, 3>, 6> columns{
        {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {0, 2, 1}, {1, 0, 2}, {2, 1, 0}}};
    float sum = 0;
    for (const auto& c : columns) {
        float product = m(0, c[0]) * m(1, c[1]) * m(2, c[2]);
        sum += InversionNumber(std::span<const int>(c)) % 2 == 0 ? product : -product;
    }
    return sum;
}

} // namespace

int InversionNumber(std::span<const float> values) {
    return CountInversions(values);
}

int InversionNumber(std::span<const int> values) {
    return CountInversions(values);
}

Matrix UpperTriangular(const Matrix& matrix) {
    Matrix copy = matrix;
    for (int p = 0; p < copy.Rows() - 1 && p < copy.Columns(); ++p) {
        for (int r = p + 1; r < copy.Rows(); ++r) {
            // Taken before the inner loop, which overwrites copy(r, p). With rows [2, 1] and [4,
            // 5] the factor is 2 and the second row becomes [0, 3].
            float factor = copy(r, p) / copy(p, p);
            for (int c = 0; c < copy.Columns(); ++c) {
                copy(r, c) -= factor * copy(p, c);
            }
        }
    }
    return copy;
}

float UpperTriangularDeterminant(const Matrix& matrix) {
    Matrix upper = UpperTriangular(matrix);
    float product = 1;
    for (int i = 0; i < upper.Rows() && i < upper.Columns(); ++i) {
        // Subtracting a multiple of one row from another keeps the determinant, and no rows are
        // swapped, so the product needs no change of sign. The rows [2, 1] and [4, 5] give 2 * 3 =
        // 6.
        product *= upper(i, i);
    }
    return product;
}

float Determinant(const Matrix& matrix) {
    // Only the columns are looked at, so the caller must pass a square matrix. One without columns
    // reaches the default and gives 1, the empty product.
    switch (matrix.Columns()) {
    case 1: return matrix(0, 0);
    case 2: return matrix(0, 0) * matrix(1, 1) - matrix(0, 1) * matrix(1, 0);
    case 3: return Sarrus(matrix);
    default: return UpperTriangularDeterminant(matrix);
    }
}

Matrix Multiply(const Matrix& a, const Matrix& b) {
    if (a.Columns() != b.Rows()) {
        Engine::Log::Error("MatrixEx.Multiply: a {}x{} matrix can't multiply a {}x{} one", a.Rows(), a.Columns(),
                           b.Rows(), b.Columns());
        return {};
    }
    Matrix result(a.Rows(), b.Columns());
    fmt::print("新矩阵大小:{}x{}\n", result.Columns(), result.Rows());
    std::string products;
    for (int i = 0; i < result.Rows(); ++i) {
        for (int j = 0; j < result.Columns(); ++j) {
            float sum = 0;
            std::string terms;
            // b.Rows() equals a.Columns() after the check above, so `k` stays inside both
            // matrices. The text gathers the same terms as the sum, such as "(1 * 5) + (2 * 7)".
            for (int k = 0; k < b.Rows(); ++k) {
                sum += a(i, k) * b(k, j);
                terms += fmt::format("{}({} * {})", k ? " + " : "", a(i, k), b(k, j));
            }
            result(i, j) = sum;
            products += (j ? " _______ " : "") + terms;
        }
        products += '\n';
    }
    fmt::print("{}{}{}", GetLog(a), GetLog(b), products);
    return result;
}

std::string GetLog(const Matrix& matrix) {
    std::string text;
    for (int r = 0; r < matrix.Rows(); ++r) {
        text += '[';
        for (int c = 0; c < matrix.Columns(); ++c) {
            text += fmt::format("{}{}", c ? "," : "", matrix(r, c));
        }
        text += "]\n";
    }
    return text;
}

// `column` goes to the matrix as given, so the caller keeps it in range, as
// MathEx::CovarianceMatrix does by asking for two columns first.
std::vector<float> GetColumn(const Matrix& matrix, int column) {
    std::vector<float> values;
    fmt::print("\n");
    for (int r = 0; r < matrix.Rows(); ++r) {
        values.push_back(matrix(r, column));
        fmt::print("{}\n", values.back());
    }
    return values;
}

} // namespace OrlimGame::MatrixEx
