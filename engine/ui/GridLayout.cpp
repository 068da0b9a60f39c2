/*
 * Turns a child count into columns and rows, reports the size the grid would like on an axis, and
 * then puts each child in its cell. `Calculate` and `Place` handle one axis per call. In flexible
 * mode the row count depends on the rectangle's current width, so the width has to be settled
 * before the height is calculated or anything is placed.
 */
#include "engine/ui/GridLayout.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Rounds up, so a part-filled line counts as a whole one: 7 by 3 gives (7 + 2) / 3 = 3.
int CeilDivide(int count, int by) {
    return by <= 0 ? count : (count + by - 1) / by;
}

} // namespace

glm::ivec2 GridLayout::Cells(int count) const {
    if (count <= 0) {
        return {0, 0};
    }
    // A constraint count of zero or less acts as one, which keeps it valid as a divisor.
    const int fixed = std::max(1, constraintCount);
    int columns = count;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::min(fixed, count);
    } else if (constraint == Constraint::FixedRowCount) {
        columns = CeilDivide(count, fixed);
    } else if (const float pitch = cellSize.x + spacing.x; pitch > 0) {
        // A pitch of zero or less puts every cell on one spot, or further back: one row holds them all.
        const float width = Available(0);
        // Clamped while still a float: a huge or undefined width must not overflow the count.
        const float fit = std::floor((width + spacing.x) / pitch + 1e-3f);
        // The last cell has no gap after it, hence the spacing added to the width: 320 wide with
        // cells of 100 and gaps of 10 gives 330 / 110 = 3 columns, and the 1e-3 keeps rounding
        // error from making that 2.
        columns =
            std::isfinite(fit) ? static_cast<int>(std::clamp(fit, 1.0f, static_cast<float>(std::max(count, 1)))) : 1;
    }
    const int rows = constraint == Constraint::FixedRowCount ? std::min(fixed, count) : CeilDivide(count, columns);
    return {columns, rows};
}

void GridLayout::Calculate(int axis) {
    const int count = static_cast<int>(LaidOutChildren().size());
    int cells = 0;
    if (count > 0) {
        if (axis == 0) {
            // The flexible case can't use the width, which is what is being asked for, so it aims
            // at a square: 10 children ask for 4 columns.
            cells = constraint == Constraint::FixedColumnCount ? std::min(std::max(1, constraintCount), count)
                    : constraint == Constraint::FixedRowCount
                        ? CeilDivide(count, std::max(1, constraintCount))
                        : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        } else {
            cells = Cells(count).y;
        }
    }
    const float cell = cellSize[axis], gap = spacing[axis];
    // Gaps lie only between cells: 3 cells of 100 with gaps of 10 ask for 320. Negative spacing
    // can take this below zero, so the sum is clamped next.
    const float size = cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap : 0;
    preferred[static_cast<size_t>(axis)] = std::max(0.0f, size + PaddingTotal(axis));
}

void GridLayout::Place(int axis) {
    const auto children = LaidOutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) {
        return;
    }
    const glm::ivec2 cells = Cells(count);
    // The counts along the axis filled first, and along the other.
    const bool across = startAxis == StartAxis::Horizontal;
    const int first = across ? cells.x : cells.y;
    // Lines really occupied on this axis, which can be fewer than `cells` says: 5 children in 4
    // fixed rows make 2 columns, and filled row by row they take only 3 rows. Alignment and
    // flipping use this count, so no empty line shifts the block.
    const int used = axis == 0 ? (across ? std::min(cells.x, count) : CeilDivide(count, std::max(1, cells.y)))
                               : (across ? CeilDivide(count, std::max(1, cells.x)) : std::min(cells.y, count));
    const float cell = cellSize[axis], gap = spacing[axis];
    const float required = static_cast<float>(used) * cell + static_cast<float>(used - 1) * gap;
    const float start = PaddingStart(axis) + (Available(axis) - required) * AlignmentFraction(axis);
    const bool flip = axis == 0 ? (startCorner == Corner::UpperRight || startCorner == Corner::LowerRight)
                                : (startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight);
    for (int i = 0; i < count; ++i) {
        // With 3 cells to a line, child 4 gets along 1 and next 1: the second place of the second
        // line.
        const int along = i % std::max(1, first), next = i / std::max(1, first);
        int place = (axis == 0) == across ? along : next;
        if (flip) {
            // Mirrors within the occupied lines: of 3, place 0 becomes 2.
            place = used - 1 - place;
        }
        PlaceChild(*children[static_cast<size_t>(i)], axis, start + static_cast<float>(place) * (cell + gap), cell);
    }
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("startCorner", &GridLayout::startCorner)
        .Field("startAxis", &GridLayout::startAxis)
        .Field("constraint", &GridLayout::constraint)
        .Field("constraintCount", &GridLayout::constraintCount);
}

} // namespace Engine
