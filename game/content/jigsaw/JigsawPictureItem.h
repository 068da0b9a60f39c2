#pragma once

#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "framework/core/pools/PoolSceneObject.h"
#include "game/content/jigsaw/JigsawGameDataInfo.h"

#include <glm/glm.hpp>

#include <memory>

namespace Engine {
class RectTransform;
class Sprite;
class UIImage;
} // namespace Engine

namespace Quarrow {

/// A jigsaw piece: the level's picture seen through its cell's mask, dragged from a side column onto the board.
/// It lifts when the pointer comes over it, follows the finger, and settles into its own cell only; once in place
/// it takes no more touches.
class JigsawPictureItem : public OrlimGame::PoolSceneObject,
                          public Engine::PointerEnterHandler,
                          public Engine::PointerExitHandler,
                          public Engine::PointerDownHandler,
                          public Engine::PointerUpHandler,
                          public Engine::BeginDragHandler,
                          public Engine::DragHandler {
public:
    Engine::Ref<Engine::RectTransform> thisTransform;
    /// The whole picture inside the mask.
    Engine::Ref<Engine::RectTransform> puzzlePictureRect;
    /// The visible piece, which the finger moves.
    Engine::Ref<Engine::RectTransform> maskOffset;
    Engine::Ref<Engine::RectTransform> maskIconShadow;
    Engine::Ref<Engine::UIImage> puzzlePicture;
    Engine::Ref<Engine::UIImage> puzzlePicture_MaskShadow;
    Engine::Ref<Engine::UIImage> puzzlePicture_Mask;
    Engine::Ref<Engine::UIImage> puzzlePicture_MaskFrame;
    /// The touch area: a clear image over the cell's own part of the piece.
    Engine::Ref<Engine::UIImage> clickCollider;
    JigsawPictureType jigsawPictureType = JigsawPictureType::LeftUpCorner;
    Vector2Int targetPosIndex;
    glm::vec3 dragOffset{0};
    bool isFitComplete = false;

    /// A loose piece at the top of its column.
    void Init_Scrambled(const std::shared_ptr<Engine::Sprite>& picture, const JigsawItemInfo& info, Vector2Int cell,
                        glm::vec2 iconSize, glm::vec2 offsetPos);
    /// A piece in place from the start, over the target at `targetPos`; it counts as fitted.
    void Init_Fit(const std::shared_ptr<Engine::Sprite>& picture, const JigsawItemInfo& info, Vector2Int cell,
                  glm::vec2 iconSize, glm::vec2 offsetPos, glm::vec3 targetPos);
    void SetClickColliderEnabled(bool enabled);
    void PickupTween();
    void ThrowTween();

    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;

    static void Describe(Engine::TypeBuilder<JigsawPictureItem>& type);

private:
    void Init(const std::shared_ptr<Engine::Sprite>& picture, const JigsawItemInfo& info, Vector2Int cell,
              glm::vec2 iconSize, glm::vec2 offsetPos);
    /// The touch point in the piece's own rectangle.
    glm::vec3 TouchPoint(const Engine::PointerEvent& event) const;
};

} // namespace Quarrow
