#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// Children in cells of one size, row by row or column by column from a corner, `spacing` apart (negative
/// spacing overlaps them: minus the cell's width puts every child of a row on one spot). The number of columns or
/// rows is fixed, or as many columns as fit the width.
class GridLayout : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 CellSize() const { return cellSize; }
    void SetCellSize(glm::vec2 value) { cellSize = value; }
    glm::vec2 Spacing() const { return spacing; }
    void SetSpacing(glm::vec2 value) { spacing = value; }
    Corner StartCorner() const { return startCorner; }
    void SetStartCorner(Corner value) { startCorner = value; }
    StartAxis GetStartAxis() const { return startAxis; }
    void SetStartAxis(StartAxis value) { startAxis = value; }
    Constraint GetConstraint() const { return constraint; }
    void SetConstraint(Constraint value) { constraint = value; }
    int ConstraintCount() const { return constraintCount; }
    void SetConstraintCount(int value) { constraintCount = value; }

    void Calculate(int axis) override;
    void Place(int axis) override;

    static void Describe(TypeBuilder<GridLayout>& type);

private:
    /// Columns and rows for `count` children at the rectangle's width as it is.
    glm::ivec2 Cells(int count) const;

    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

inline auto DescribeEnum(GridLayout::Corner) {
    return std::array{
        std::pair{"upperLeft", GridLayout::Corner::UpperLeft}, std::pair{"upperRight", GridLayout::Corner::UpperRight},
        std::pair{"lowerLeft", GridLayout::Corner::LowerLeft}, std::pair{"lowerRight", GridLayout::Corner::LowerRight}};
}

inline auto DescribeEnum(GridLayout::StartAxis) {
    return std::array{std::pair{"horizontal", GridLayout::StartAxis::Horizontal},
                      std::pair{"vertical", GridLayout::StartAxis::Vertical}};
}

inline auto DescribeEnum(GridLayout::Constraint) {
    return std::array{std::pair{"flexible", GridLayout::Constraint::Flexible},
                      std::pair{"fixedColumnCount", GridLayout::Constraint::FixedColumnCount},
                      std::pair{"fixedRowCount", GridLayout::Constraint::FixedRowCount}};
}

} // namespace Engine
