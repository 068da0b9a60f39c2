/*
 * Defines the puzzle's piece ids as an enum, together with the table that pairs each value with
 * its text name. A new piece has to be added to both, since nothing ties the two lists together.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace Quarrow {

/// The twelve pieces of the achievement puzzle; a piece's id is its member's name.
enum class EPuzzlePiece {
    // Numbering starts at 1, so a zero-initialised value is none of the pieces.
    puzzle_piece_1 = 1,
    puzzle_piece_2,
    puzzle_piece_3,
    puzzle_piece_4,
    puzzle_piece_5,
    puzzle_piece_6,
    puzzle_piece_7,
    puzzle_piece_8,
    puzzle_piece_9,
    puzzle_piece_10,
    puzzle_piece_11,
    puzzle_piece_12,
};

// The unnamed argument only selects the overload for this enum. The array's length is deduced from
// the pairs listed.
inline auto DescribeEnum(EPuzzlePiece) {
    using enum EPuzzlePiece;
    return std::array{
        std::pair{"puzzle_piece_1", puzzle_piece_1},   std::pair{"puzzle_piece_2", puzzle_piece_2},
        std::pair{"puzzle_piece_3", puzzle_piece_3},   std::pair{"puzzle_piece_4", puzzle_piece_4},
        std::pair{"puzzle_piece_5", puzzle_piece_5},   std::pair{"puzzle_piece_6", puzzle_piece_6},
        std::pair{"puzzle_piece_7", puzzle_piece_7},   std::pair{"puzzle_piece_8", puzzle_piece_8},
        std::pair{"puzzle_piece_9", puzzle_piece_9},   std::pair{"puzzle_piece_10", puzzle_piece_10},
        std::pair{"puzzle_piece_11", puzzle_piece_11}, std::pair{"puzzle_piece_12", puzzle_piece_12},
    };
}

/// The member's name, the piece's id.
std::string_view PuzzlePieceName(EPuzzlePiece piece);

} // namespace Quarrow
