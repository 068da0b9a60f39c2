#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "framework/core/pools/PoolSceneObject.h"
#include "game/content/jigsaw/JigsawGameDataInfo.h"

namespace Engine {
class RectTransform;
class UIImage;
} // namespace Engine

namespace Quarrow {

/// A cell of the jigsaw board: its shape, lit while a piece of that shape is dragged over it, and whether its piece
/// lies in place. One target at a time is the highlighted drop place.
class JigsawGamePutTarget : public OrlimGame::PoolSceneObject {
public:
    Engine::Color enterColor{1, 1, 1, 1};
    Engine::Color exitColor{1, 1, 1, 1};
    Engine::Color unablePutColor{1, 1, 1, 1};
    /// The cell's shape.
    Engine::Ref<Engine::UIImage> bg;
    /// Where a dragged piece counts as over this cell.
    Engine::Ref<Engine::RectTransform> dragCheckArea;
    JigsawPictureType jigsawPictureType = JigsawPictureType::LeftUpCorner;
    Vector2Int posIndex;
    bool isOccupancy = false;

    /// The highlighted drop place of the run, or none.
    static Engine::Ref<JigsawGamePutTarget> selectPutTarget();
    static void CleanSelect();

    Vector2Int PosIndex() const { return posIndex; }
    JigsawPictureType GetJigsawPictureType() const { return jigsawPictureType; }

    /// Places it on the board at the cell, in the cell's shape; `siblingIndex` orders it in the board's grid.
    void Init(const Engine::Ref<Engine::SceneObject>& parent, Vector2Int cell, const JigsawItemInfo& info,
              int siblingIndex, glm::vec2 dragCheckSize);
    void SetItemOccupancyState(bool occupied) { isOccupancy = occupied; }
    /// A free target lights for a piece of its shape and becomes the drop place, or shows that it refuses.
    void MouseEnter(JigsawPictureType dragged);
    void MouseExit();

    static void Describe(Engine::TypeBuilder<JigsawGamePutTarget>& type);

private:
    static void SetSelect(Engine::Ref<JigsawGamePutTarget> target);
};

} // namespace Quarrow
