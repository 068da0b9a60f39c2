/*
 * Handles a board cell's response to a dragged piece: it takes on its shape when the board is
 * built, changes colour as pieces enter and leave, and records itself as the drop place when the
 * shapes match. That record is shared by all targets through the run state, so each target
 * compares it with itself before clearing it.
 */
#include "game/content/jigsaw/JigsawGamePutTarget.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/RunState.h"
#include "game/content/jigsaw/JigsawGameControl.h"

namespace Quarrow {

namespace {

/// The drop place that every target of the run shares.
struct SelectedTarget {
    Engine::Ref<JigsawGamePutTarget> target;
};

} // namespace

Engine::Ref<JigsawGamePutTarget> JigsawGamePutTarget::selectPutTarget() {
    return OrlimGame::RunState::Of().Single<SelectedTarget>()->target;
}

void JigsawGamePutTarget::SetSelect(Engine::Ref<JigsawGamePutTarget> target) {
    OrlimGame::RunState::Of().Single<SelectedTarget>()->target = std::move(target);
}

void JigsawGamePutTarget::CleanSelect() {
    SetSelect({});
}

// Sets every per-cell value anew, including the occupancy and the colour, so nothing from an
// earlier use of the object shows on the new board.
void JigsawGamePutTarget::Init(const Engine::Ref<Engine::SceneObject>& parent, Vector2Int cell,
                               const JigsawItemInfo& info, int siblingIndex, glm::vec2 dragCheckSize) {
    Owner().SetParent(parent, false);
    Owner().SetSiblingIndex(siblingIndex);
    posIndex = cell;
    jigsawPictureType = info.jigsawPictureType;
    isOccupancy = false;
    if (bg) {
        // Without a mask for the shape the image keeps the sprite it had; colour, offset and size
        // are still applied.
        if (const auto* mask = JigsawGameControl::Instance().GetMaskIcon(jigsawPictureType)) {
            bg->SetSprite(mask->maskIcon);
        }
        bg->SetColor(exitColor);
        if (auto rect = bg->Rect()) {
            rect->SetAnchoredPosition(info.maskOffset);
            rect->SetSizeDelta(info.pictureSize);
        }
    }
    if (dragCheckArea) {
        dragCheckArea->SetSizeDelta(dragCheckSize);
    }
}

void JigsawGamePutTarget::MouseEnter(JigsawPictureType dragged) {
    if (!isOccupancy && bg) {
        // The comparison is by shape, not by cell, so any free cell of the dragged piece's shape
        // can become the drop place.
        if (dragged == jigsawPictureType) {
            bg->SetColor(enterColor);
            SetSelect(Engine::Ref<JigsawGamePutTarget>(*this));
        } else {
            bg->SetColor(unablePutColor);
        }
    }
    auto selected = selectPutTarget();
    // When this cell is taken or has another shape, the drop place may still be a different
    // target. Its MouseExit restores its colour and empties the record.
    if (selected && selected.Get() != this) {
        selected->MouseExit();
    }
}

void JigsawGamePutTarget::MouseExit() {
    if (bg) {
        bg->SetColor(exitColor);
    }
    auto selected = selectPutTarget();
    // Only the recorded target may clear the record; a late exit from one cell must not wipe out
    // the cell entered after it.
    if (selected && selected.Get() == this) {
        CleanSelect();
    }
}

void JigsawGamePutTarget::Describe(Engine::TypeBuilder<JigsawGamePutTarget>& type) {
    type.Base<PoolSceneObject>()
        .Field("enterColor", &JigsawGamePutTarget::enterColor)
        .Field("exitColor", &JigsawGamePutTarget::exitColor)
        .Field("unablePutColor", &JigsawGamePutTarget::unablePutColor)
        .Field("bg", &JigsawGamePutTarget::bg)
        .Field("dragCheckArea", &JigsawGamePutTarget::dragCheckArea);
}

} // namespace Quarrow
