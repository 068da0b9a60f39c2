/*
 * Drags, recolours and tests the blocks of the puzzle. A drag works out where the block would
 * stand, asks the frame which axes that place would leave, and moves the block on the others only,
 * so it slides along an edge. A tap steps the colour instead, and both end in the same event, on
 * which a listener can test the blocks again. All blocks draw their sorting order from one counter
 * kept in the run state.
 */
#include "game/content/minigames/drag/D4_Blocks.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/data/audio/AudioAttributes.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/SoundManager.h"

#include <cmath>

namespace Quarrow {
namespace {

/// One drawing-order counter for all blocks of the run.
struct BlockSorting {
    int TopSortingOrder = 1;
};

// Returns a reference, so callers raise or reset the shared counter in place.
int& TopSortingOrder() {
    return OrlimGame::RunState::Of().Single<BlockSorting>()->TopSortingOrder;
}

constexpr Engine::Color BlockColour(int clickInt) {
    switch (clickInt) {
    case 0: return {1, 0, 0, 1};
    case 1: return {1, 235.0f / 255, 4.0f / 255, 1};
    case 2: return {0, 0, 1, 1};
    default: return {1, 1, 1, 1};
    }
}

} // namespace

glm::vec3 D4_SaveAreaBorder::Center() const {
    const glm::vec3 position = Owner().Position();
    return {position.x + saveAreaOffset.x, position.y + saveAreaOffset.y, position.z};
}

bool D4_SaveAreaBorder::IsInSaveArea(const D4_SaveArea& area, int& axis) const {
    const glm::vec3 frame = Center();
    const glm::vec3 centre = area.Center();
    const glm::vec2 size = area.SaveArea();
    // Half the block's size is added to its distance from the centre: in a frame 10 wide, a block
    // 2 wide fits up to 4 off centre (4 + 1 = 5), edge included.
    const bool xInside = std::abs(frame.x - centre.x) + size.x / 2 <= saveArea.x / 2;
    const bool yInside = std::abs(frame.y - centre.y) + size.y / 2 <= saveArea.y / 2;
    // Inside on x alone gives 3 - 1 = 2, so y is the axis left; inside on both gives 3 - 1 - 2 =
    // 0.
    axis = 3 - (xInside ? 1 : 0) - 2 * (yInside ? 1 : 0);
    return xInside && yInside;
}

void D4_SaveAreaBorder::Describe(Engine::TypeBuilder<D4_SaveAreaBorder>& type) {
    type.Base<BaseObject>()
        .Field("saveArea", &D4_SaveAreaBorder::saveArea)
        .Field("saveAreaOffset", &D4_SaveAreaBorder::saveAreaOffset);
}

void D4_Item::OnAwake() {
    DragArea::OnAwake();
    _sr = Owner().GetComponent<Engine::SpriteRenderer>();
    _collider2D = Owner().GetComponent<Engine::Collider2D>();
    if (_sr) {
        // Read before OnEnable first raises the order, so that the counter is never added to an
        // already raised value.
        _baseOrder = _sr->Order();
    }
}

void D4_Item::OnEnable() {
    DragArea::OnEnable();
    BringToTop();
}

void D4_Item::OnDisable() {
    DragArea::OnDisable();
    // Restarts the count for all blocks, so the orders do not keep growing as blocks are disabled
    // and enabled again.
    TopSortingOrder() = 0;
}

void D4_Item::BringToTop() {
    if (_sr) {
        // Always counted from the base order: with base 5 and the counter at 1, this block gets 6
        // and the next one with that base 7.
        _sr->SetOrder(_baseOrder + TopSortingOrder()++);
    }
}

void D4_Item::OnDragBegin() {
    DragArea::OnDragBegin();
    if (isCanDrag) {
        BringToTop();
    }
    // Set even when the block may not be dragged, so that pulling at a fixed block is not taken
    // for a tap.
    isDrag = true;
}

void D4_Item::OnDragMoveHandle(glm::vec2 fingerPos, glm::vec2) {
    const glm::vec3 grab = useOffset ? offset : glm::vec3(0);
    const glm::vec3 target = GetWorldPos(fingerPos) + grab;
    _cachedSaveAreaTemplate.center = {target.x + saveAreaOffset.x, target.y + saveAreaOffset.y, target.z};
    _cachedSaveAreaTemplate.size = saveArea;
    int axis = 0;
    if (saveAreaBorder) {
        // Only the axis matters here, not the result. Without a frame it stays 0 and the block
        // follows the finger freely.
        saveAreaBorder->IsInSaveArea(_cachedSaveAreaTemplate, axis);
    }
    glm::vec3 position = cachedTransform->Position();
    // A blocked axis keeps its present coordinate and is not moved up to the edge, so after a
    // quick drag the block can stop short of the frame.
    if (axis != 1 && axis != 3) {
        position.x = target.x;
    }
    if (axis != 2 && axis != 3) {
        position.y = target.y;
    }
    if (isCanDrag) {
        cachedTransform->SetPosition(position);
    }
    OnDragMove();
}

void D4_Item::OnDragEnd() {
    DragArea::OnDragEnd();
    // Cleared before the event, so listeners find the drag already over.
    isDrag = false;
    OnDragEndEvent.Invoke();
}

void D4_Item::OnPointerClick(const Engine::PointerEvent& eventData) {
    DragArea::OnPointerClick(eventData);
    // A click that arrives during a drag belongs to the drag and must not change the colour.
    if (isDrag) {
        return;
    }
    clickInt = clickInt >= 3 ? 0 : clickInt + 1;
    if (_sr) {
        _sr->SetColor(BlockColour(clickInt));
    }
    if (!audioId.empty()) {
        if (const auto& audio = OrlimGame::Visitor::Audio()) {
            audio->Sound().Play(audioId, false);
        }
    }
    OnDragEndEvent.Invoke();
}

bool D4_Item::IsOverlapItems() {
    // The list is rebuilt on every call. Without a collider or physics it stays empty, and the
    // colour alone decides.
    _overlap.clear();
    if (_collider2D) {
        if (auto physics = Engine::Physics::OfRunningApplication()) {
            // The mask has one bit per layer; layer 10 gives 1024.
            _overlap = physics->Overlapping(*_collider2D, 1u << MiniGameItemLayer);
        }
    }
    // White is 3 and no EBlockID has that value, so a white block never counts as being in place.
    return !_overlap.empty() || clickInt != static_cast<int>(blockID);
}

void D4_Item::Describe(Engine::TypeBuilder<D4_Item>& type) {
    type.Base<DragArea>()
        .Field("blockID", &D4_Item::blockID)
        .Field("OnDragEndEvent", &D4_Item::OnDragEndEvent)
        .Field("saveArea", &D4_Item::saveArea)
        .Field("saveAreaOffset", &D4_Item::saveAreaOffset)
        .Field("saveAreaBorder", &D4_Item::saveAreaBorder)
        .Field("isCanDrag", &D4_Item::isCanDrag)
        .Field("audioId", &D4_Item::audioId)
        .Attribute(OrlimGame::AudioIdAttribute())
        .Field("clickInt", &D4_Item::clickInt);
}

} // namespace Quarrow
