/*
 * Runs one jigsaw piece from setup to its final cell. Both public initialisers share Init for
 * sizes, picture and mask; Init_Scrambled leaves the piece loose, while Init_Fit places it and
 * counts it at once. For a loose piece, pointer events lift it, move maskOffset with the finger
 * and, on release, compare the selected target with the piece's own shape and cell. isFitComplete
 * gates all the pointer handlers, and JigsawGameControl holds the board-wide state: the dragged
 * piece, the occupied cells and the fit count.
 */
#include "game/content/jigsaw/JigsawPictureItem.h"

#include "engine/core/TypeBuilder.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/Visitor.h"
#include "framework/core/tools/ScreenTools.h"
#include "game/content/jigsaw/JigsawGameControl.h"
#include "game/content/jigsaw/JigsawGamePutTarget.h"
#include "game/content/jigsaw/JigsawTweens.h"

namespace Quarrow {

// Lays the piece out from its cell's data. The picture and the touch area both shift by minus the
// mask offset, so they stay aligned: an offsetPos of (-100, 50) with a mask offset of (10, 0) puts
// the picture at (-110, 50) and the touch area at (-10, 0).
void JigsawPictureItem::Init(const std::shared_ptr<Engine::Sprite>& picture, const JigsawItemInfo& info,
                             Vector2Int cell, glm::vec2 iconSize, glm::vec2 offsetPos) {
    const glm::vec2 m = info.maskOffset;
    const glm::vec2 z = info.pictureSize;
    targetPosIndex = cell;
    jigsawPictureType = info.jigsawPictureType;
    if (puzzlePicture) {
        puzzlePicture->SetSprite(picture);
    }
    if (maskIconShadow) {
        maskIconShadow->SetSizeDelta(z);
        maskIconShadow->Owner().SetLocalScale(glm::vec3(1));
        maskIconShadow->SetAnchoredPosition({0, 0});
    }
    if (maskOffset) {
        maskOffset->SetSizeDelta(z);
    }
    if (puzzlePictureRect) {
        puzzlePictureRect->SetSizeDelta(iconSize);
        puzzlePictureRect->SetAnchoredPosition(offsetPos - m);
    }
    if (clickCollider) {
        if (auto touch = clickCollider->Rect()) {
            touch->SetAnchoredPosition(-m);
            // The touch area is two thirds of the piece's size on each axis, so 150 by 150 becomes
            // 100 by 100.
            touch->SetSizeDelta(z / 1.5f);
        }
    }
    const auto* mask = JigsawGameControl::Instance().GetMaskIcon(jigsawPictureType);
    // With no mask for the shape the sprites are set to null, so a reused piece doesn't keep its
    // former outline.
    for (const auto& shaped : {puzzlePicture_MaskShadow, puzzlePicture_Mask}) {
        if (shaped) {
            shaped->SetSprite(mask ? mask->maskIcon : nullptr);
        }
    }
    if (puzzlePicture_MaskFrame) {
        puzzlePicture_MaskFrame->SetSprite(mask ? mask->maskIconFrame : nullptr);
    }
}

void JigsawPictureItem::Init_Scrambled(const std::shared_ptr<Engine::Sprite>& picture, const JigsawItemInfo& info,
                                       Vector2Int cell, glm::vec2 iconSize, glm::vec2 offsetPos) {
    // Cleared first, because SetClickColliderEnabled ignores calls while the piece is marked as
    // fitted.
    isFitComplete = false;
    if (maskOffset) {
        maskOffset->Owner().SetLocalScale(glm::vec3(1));
        maskOffset->SetAnchoredPosition({0, 0});
    }
    SetClickColliderEnabled(true);
    Init(picture, info, cell, iconSize, offsetPos);
}

void JigsawPictureItem::Init_Fit(const std::shared_ptr<Engine::Sprite>& picture, const JigsawItemInfo& info,
                                 Vector2Int cell, glm::vec2 iconSize, glm::vec2 offsetPos, glm::vec3 targetPos) {
    // The touch area is switched off before the flag is set; in the other order the call would do
    // nothing.
    SetClickColliderEnabled(false);
    isFitComplete = true;
    Init(picture, info, cell, iconSize, offsetPos);
    if (maskOffset) {
        maskOffset->Owner().SetLocalScale(glm::vec3(1));
        maskOffset->Owner().SetPosition(targetPos);
    }
    auto& control = JigsawGameControl::Instance();
    // The cell is marked taken so that OnPointerUp refuses to drop another piece there.
    control.SetPutTargetOccupancyState(cell, true);
    control.AddFitCount();
}

void JigsawPictureItem::SetClickColliderEnabled(bool enabled) {
    if (!isFitComplete && clickCollider) {
        clickCollider->SetRaycastTarget(enabled);
    }
}

void JigsawPictureItem::PickupTween() {
    if (!maskOffset || !maskIconShadow) {
        return;
    }
    // Anchor tweens are started on the rectangle and scale tweens on the scene objects, so each
    // target is cleared. Otherwise an unfinished ThrowTween would pull against the new one.
    JigsawTweens::Kill(*maskIconShadow);
    JigsawTweens::Kill(maskIconShadow->Owner());
    JigsawTweens::Kill(maskOffset->Owner());
    JigsawGameControl::Instance().SetDragPictureJigsawType(*this);
    const glm::vec2 size = maskIconShadow->SizeDelta();
    // The shadow slides right and down by a tenth of its size: 200 by 150 gives (20, -15).
    // Together with the larger piece and the smaller shadow this makes the piece look lifted.
    JigsawTweens::AnchorPos(*maskIconShadow, {size.x / 10, size.y / -10}, 0.2f);
    JigsawTweens::Scale(maskIconShadow->Owner(), 0.95f, 0.2f);
    JigsawTweens::Scale(maskOffset->Owner(), 1.2f, 0.2f);
}

// Undoes PickupTween, returning both scales to 1 and the shadow to its origin, from wherever the
// lift had got to.
void JigsawPictureItem::ThrowTween() {
    if (!maskOffset || !maskIconShadow) {
        return;
    }
    JigsawTweens::Kill(*maskIconShadow);
    JigsawTweens::Kill(maskIconShadow->Owner());
    JigsawTweens::Kill(maskOffset->Owner());
    JigsawTweens::Scale(maskOffset->Owner(), 1, 0.2f);
    JigsawTweens::Scale(maskIconShadow->Owner(), 1, 0.2f);
    JigsawTweens::AnchorPos(*maskIconShadow, {0, 0}, 0.2f);
}

glm::vec3 JigsawPictureItem::TouchPoint(const Engine::PointerEvent& event) const {
    return OrlimGame::OrlimTool::ScreenToGUIPos(glm::vec3(event.position, 0), *thisTransform,
                                                OrlimGame::Visitor::UICamera());
}

void JigsawPictureItem::OnPointerEnter(const Engine::PointerEvent&) {
    if (isFitComplete) {
        return;
    }
    // The last sibling is drawn on top, so the touched piece isn't hidden by its neighbours.
    Owner().SetAsLastSibling();
    PickupTween();
}

void JigsawPictureItem::OnPointerExit(const Engine::PointerEvent&) {
    if (isFitComplete) {
        return;
    }
    ThrowTween();
    if (maskOffset && thisTransform) {
        // Returns the visible piece to this item's own rectangle, the one TouchPoint measures in.
        maskOffset->Owner().SetParent(thisTransform->OwnerRef(), true);
    }
    JigsawGameControl::Instance().EneDragPictureJigsaw();
}

void JigsawPictureItem::OnPointerDown(const Engine::PointerEvent& event) {
    if (isFitComplete || !maskOffset || !thisTransform) {
        return;
    }
    JigsawGameControl::Instance().SetDragPictureJigsawType(*this);
    // Remembers where the piece was gripped, so it doesn't jump to centre on the finger. A piece
    // at (10, 5) touched at (4, 5) stores (6, 0); when the finger reaches (20, 5), OnDrag puts the
    // piece at (26, 5).
    dragOffset = maskOffset->Owner().LocalPosition() - TouchPoint(event);
}

void JigsawPictureItem::OnBeginDrag(const Engine::PointerEvent&) {
    if (!isFitComplete) {
        PickupTween();
    }
}

void JigsawPictureItem::OnDrag(const Engine::PointerEvent& event) {
    if (isFitComplete || !maskOffset || !thisTransform) {
        return;
    }
    glm::vec3 local = TouchPoint(event) + dragOffset;
    // Only x and y follow the finger; the piece keeps its depth.
    local.z = maskOffset->Owner().LocalPosition().z;
    maskOffset->Owner().SetLocalPosition(local);
    JigsawGameControl::Instance().CheckSelectPutTarget(event.position);
}

void JigsawPictureItem::OnPointerUp(const Engine::PointerEvent&) {
    if (isFitComplete) {
        return;
    }
    ThrowTween();
    auto& control = JigsawGameControl::Instance();
    control.EneDragPictureJigsaw();
    // The selected target is read before EndPutTargetCheck closes the check at the end of this
    // method.
    auto target = JigsawGamePutTarget::selectPutTarget();
    // Shape alone isn't enough, since several cells can share one: a piece meant for cell (1, 2)
    // is refused at a target of the same shape at (2, 2). A refused piece isn't moved back here;
    // it stays where it was dropped.
    if (target && target->GetJigsawPictureType() == jigsawPictureType && target->PosIndex() == targetPosIndex &&
        !target->isOccupancy && maskOffset) {
        SetClickColliderEnabled(false);
        // Set before the move starts, so a later pointer exit returns early and its ThrowTween
        // can't kill the move.
        isFitComplete = true;
        control.SetPutTargetOccupancyState(targetPosIndex, true);
        const glm::vec3 place = control.GetPutTargetPos(targetPosIndex);
        // The piece may be gone before the 0.3 s are over, so the callback tests this reference
        // before using it.
        Engine::Ref<JigsawPictureItem> self(*this);
        // Settled, it goes below the loose pieces; it counts at once, while it still moves there.
        JigsawTweens::Move(maskOffset->Owner(), place, 0.3f).OnComplete([self] {
            if (self) {
                self->Owner().SetSiblingIndex(0);
            }
        });
        control.AddFitCount();
    }
    control.EndPutTargetCheck();
}

void JigsawPictureItem::Describe(Engine::TypeBuilder<JigsawPictureItem>& type) {
    type.Base<PoolSceneObject>()
        .Field("thisTransform", &JigsawPictureItem::thisTransform)
        .Field("puzzlePictureRect", &JigsawPictureItem::puzzlePictureRect)
        .Field("maskOffset", &JigsawPictureItem::maskOffset)
        .Field("maskIconShadow", &JigsawPictureItem::maskIconShadow)
        .Field("puzzlePicture", &JigsawPictureItem::puzzlePicture)
        .Field("puzzlePicture_MaskShadow", &JigsawPictureItem::puzzlePicture_MaskShadow)
        .Field("puzzlePicture_Mask", &JigsawPictureItem::puzzlePicture_Mask)
        .Field("puzzlePicture_MaskFrame", &JigsawPictureItem::puzzlePicture_MaskFrame)
        .Field("clickCollider", &JigsawPictureItem::clickCollider);
}

} // namespace Quarrow
