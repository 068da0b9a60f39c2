/*
 * Turns row and column numbers into cell centres, and moves items onto them. GridItem stores the
 * new cell first, asks its Grid for the centre, and then either sets the position at once or hands
 * it to a tween. Both ways end with the item's own hook and then the caller's callback.
 */
#include "game/core/scene/clickables/Grid.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"

#include <stdexcept>

namespace Quarrow {

glm::vec3 Grid::GetPosition(int row, int col) const {
    const glm::vec3 corner = Owner().Position();
    // Half a cell is added to reach the centre, and y is subtracted because rows grow downwards.
    // With the corner at (0, 10) and cells 2 wide and 1 high, row 1 and column 2 give x 0 + 4 + 1
    // = 5 and y 10 - 1.5 = 8.5.
    return {corner.x + CellWidth() * static_cast<float>(col) + CellWidth() / 2,
            corner.y - (CellHeight() * static_cast<float>(row) + CellHeight() / 2), corner.z};
}

glm::vec3 Grid::GetLocalPosition(int row, int col) const {
    return {CellWidth() * static_cast<float>(col) + CellWidth() / 2,
            -(CellHeight() * static_cast<float>(row) + CellHeight() / 2), Owner().Position().z};
}

void Grid::Describe(Engine::TypeBuilder<Grid>& type) {
    type.Base<BaseObject>()
        .Field("_cellSize", &Grid::_cellSize)
        .Field("_rowNum", &Grid::_rowNum)
        .Field("_colNum", &Grid::_colNum);
}

// Needs _grid to be set. Rows and columns count from 0, so a grid of 3 rows takes 0 to 2. When it
// returns false the callback is not run.
bool GridItem::SetPosition(int row, int col, Engine::Delegate<void()> onComplete, bool smoothMove) {
    if (row < 0 || col < 0 || row >= _grid->RowNum() || col >= _grid->ColNum()) {
        return false;
    }
    // The cell changes at once, even for a smooth move: Row and Col report the new cell while the
    // object is still on its way.
    _row = row;
    _col = col;
    ResetPosition(smoothMove, std::move(onComplete));
    return true;
}

glm::vec3 GridItem::GetGridPosition() const {
    switch (_alignment) {
    case EGridAlignment::WorldPosition: return _grid->GetPosition(_row, _col);
    case EGridAlignment::LocalPosition: return _grid->GetLocalPosition(_row, _col);
    }
    // Reached only when _alignment holds a value that neither case names.
    throw std::out_of_range("GridItem: the alignment is not one of the enumeration");
}

void GridItem::ResetPosition(bool smoothMove, Engine::Delegate<void()> onComplete) {
    // A local alignment is set as a world position too: it lands on its cell when the grid's corner is the origin.
    const glm::vec3 target = GetGridPosition();
    auto* app = Engine::Application::Current();
    auto* tweens = app ? app->FindService<Engine::TweenManager>() : nullptr;
    // Without an application or a tween service a smooth move falls back to the immediate one, so
    // the hook and the callback still run.
    if (smoothMove && tweens) {
        // The callback is captured by value, because the tween completes after this method has
        // returned.
        tweens->To(Owner(), &Engine::SceneObject::Position, &Engine::SceneObject::SetPosition, target, _smoothMoveTime)
            .OnComplete(Engine::Delegate<void()>::Bind(this, [onComplete](GridItem& self) {
                self.OnPositionChange();
                if (onComplete) {
                    onComplete();
                }
            }));
        return;
    }
    Owner().SetPosition(target);
    OnPositionChange();
    if (onComplete) {
        onComplete();
    }
}

void GridItem::Describe(Engine::TypeBuilder<GridItem>& type) {
    type.Base<BaseObject>()
        .Field("_grid", &GridItem::_grid)
        .Field("_alignment", &GridItem::_alignment)
        .Field("_row", &GridItem::_row)
        .Field("_col", &GridItem::_col)
        .Field("_smoothMoveTime", &GridItem::_smoothMoveTime);
}

} // namespace Quarrow
