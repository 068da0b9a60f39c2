#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"

#include <glm/glm.hpp>

#include <array>
#include <utility>

namespace Quarrow {

/// A grid of cells whose top-left corner is the object's world position: rows grow downwards, columns to the right.
class Grid : public OrlimGame::BaseObject {
public:
    glm::vec2 _cellSize{1, 1};
    int _rowNum = 1;
    int _colNum = 1;

    int RowNum() const { return _rowNum; }
    int ColNum() const { return _colNum; }
    float CellWidth() const { return _cellSize.x; }
    float CellHeight() const { return _cellSize.y; }

    /// The world centre of the cell.
    glm::vec3 GetPosition(int row, int col) const;
    /// The cell's centre from the corner, at the grid's world z.
    glm::vec3 GetLocalPosition(int row, int col) const;

    static void Describe(Engine::TypeBuilder<Grid>& type);
};

/// An object placed on a cell of a grid, and moved from cell to cell at once or smoothly.
class GridItem : public OrlimGame::BaseObject {
public:
    enum class EGridAlignment { WorldPosition = 0, LocalPosition = 1 };

    Engine::Ref<Grid> _grid;
    EGridAlignment _alignment = EGridAlignment::WorldPosition;
    int _row = 0;
    int _col = 0;
    float _smoothMoveTime = 0.3f;

    EGridAlignment Alignment() const { return _alignment; }
    int Row() const { return _row; }
    int Col() const { return _col; }

    /// False, changing nothing, for a cell outside the grid.
    bool SetPosition(int row, int col, Engine::Delegate<void()> onComplete = {}, bool smoothMove = false);
    /// Raises std::out_of_range for an alignment outside the enumeration.
    glm::vec3 GetGridPosition() const;
    /// Puts the item on its cell, then runs its own hook and the callback.
    void ResetPosition(bool smoothMove, Engine::Delegate<void()> onComplete = {});

    static void Describe(Engine::TypeBuilder<GridItem>& type);

protected:
    virtual void OnPositionChange() {}
};

constexpr auto DescribeEnum(GridItem::EGridAlignment) {
    return std::array{std::pair{"WorldPosition", GridItem::EGridAlignment::WorldPosition},
                      std::pair{"LocalPosition", GridItem::EGridAlignment::LocalPosition}};
}

} // namespace Quarrow
