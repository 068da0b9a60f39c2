#pragma once

#include "framework/core/tools/Array2D.h"

#include <span>
#include <string>
#include <vector>

/// Matrices of floats: inversion numbers, elimination, determinants, products and their text. The product and the
/// column reader print what they do on the standard output, not in the log.
namespace OrlimGame::MatrixEx {

/// Pairs i < j whose element i is greater than element j.
int InversionNumber(std::span<const float> values);
int InversionNumber(std::span<const int> values);

template <typename T>
int GetRowCount(const Array2D<T>& matrix) {
    return matrix.Rows();
}
template <typename T>
int GetColumnCount(const Array2D<T>& matrix) {
    return matrix.Columns();
}
template <typename T>
Array2D<T> TransposedMatrix(const Array2D<T>& matrix) {
    Array2D<T> result(matrix.Columns(), matrix.Rows());
    for (int i = 0; i < result.Rows(); ++i) {
        for (int j = 0; j < result.Columns(); ++j) {
            result(i, j) = matrix(j, i);
        }
    }
    return result;
}

/// By elimination without exchanging rows: a zero pivot gives infinities or values that are not numbers.
Matrix UpperTriangular(const Matrix& matrix);
/// The product of the diagonal of UpperTriangular.
float UpperTriangularDeterminant(const Matrix& matrix);
/// By its size: directly up to 3 × 3, by elimination beyond.
float Determinant(const Matrix& matrix);
/// a × b; when a's columns do not match b's rows it is logged and gives an empty matrix.
Matrix Multiply(const Matrix& a, const Matrix& b);
/// Each row as "[1,2]" and a line feed.
std::string GetLog(const Matrix& matrix);
std::vector<float> GetColumn(const Matrix& matrix, int column);

} // namespace OrlimGame::MatrixEx
