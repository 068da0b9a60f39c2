/*
 * Keeps a grid in a single vector and finds a cell from its row and column. The list constructor
 * goes through the sized one, with the column count of its first row, and then fills the cells
 * through operator(). Element access passes the bounds check in Index.
 */
#pragma once

#include <stdexcept>
#include <vector>

namespace OrlimGame {

/// A two-dimensional array indexed [row, column], stored row by row.
template <typename T>
class Array2D {
public:
    Array2D() = default;
    // The cells start value-initialised, so a Matrix begins filled with 0. Negative sizes raise
    // std::invalid_argument.
    Array2D(int rows, int columns) : rows(rows), columns(columns), cells(CellCount(rows, columns)) {}
    /// From rows of equal length.
    Array2D(std::initializer_list<std::initializer_list<T>> values)
        : Array2D(static_cast<int>(values.size()), values.size() ? static_cast<int>(values.begin()->size()) : 0) {
        int r = 0;
        for (const auto& row : values) {
            // The first row sets the width, so a shorter or longer row after it is refused.
            if (static_cast<int>(row.size()) != columns) {
                throw std::invalid_argument("the rows of an array must be of equal length");
            }
            int c = 0;
            for (const T& value : row) {
                (*this)(r, c++) = value;
            }
            ++r;
        }
    }

    int Rows() const { return rows; }
    int Columns() const { return columns; }
    /// Outside the array raises std::out_of_range.
    T& operator()(int row, int column) { return cells.at(Index(row, column)); }
    const T& operator()(int row, int column) const { return cells.at(Index(row, column)); }
    // Compares the sizes too: a 2 by 3 and a 3 by 2 array with the same cell sequence are not
    // equal.
    bool operator==(const Array2D&) const = default;

private:
    static size_t CellCount(int rows, int columns) {
        if (rows < 0 || columns < 0) {
            throw std::invalid_argument("an array can't have fewer than no rows or columns");
        }
        // Each factor is widened before multiplying, so the product isn't limited to the range of
        // int.
        return static_cast<size_t>(rows) * static_cast<size_t>(columns);
    }
    size_t Index(int row, int column) const {
        // Each index is checked by itself, because the vector's own check would miss a column that
        // runs into the next row: in a 2 by 3 array, (0, 3) would reach cell (1, 0).
        if (row < 0 || row >= rows || column < 0 || column >= columns) {
            throw std::out_of_range("no such cell of the array");
        }
        // With 3 columns, row 1 and column 2 give cell 5.
        return static_cast<size_t>(row * columns + column);
    }

    int rows = 0;
    int columns = 0;
    std::vector<T> cells;
};

using Matrix = Array2D<float>;

} // namespace OrlimGame
