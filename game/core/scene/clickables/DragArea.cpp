/*
 * Moves an object with the finger: each drag event is turned into a target point, which MoveTo
 * writes only to the axes that movement allows. The grab offset is taken when the drag begins and
 * reused by every move until the next begin. The subclass hooks run last, after the object has its
 * new position.
 */
#include "game/core/scene/clickables/DragArea.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Quarrow {

void DragArea::OnAwake() {
    OrlimDragInput::OnAwake();
    cachedTransform = OwnerRef();
}

void DragArea::MoveTo(glm::vec2 point) {
    glm::vec3 position = cachedTransform->Position();
    // Each test excludes the opposite axis, so Any passes both. The axis left out and z keep their
    // current values.
    if (movement != Movement::Vertical) {
        position.x = point.x;
    }
    if (movement != Movement::Horizontal) {
        position.y = point.y;
    }
    cachedTransform->SetPosition(position);
}

void DragArea::OnDragBeginHandle(glm::vec2 fingerPos, glm::vec2 startPos) {
    OrlimDragInput::OnDragBeginHandle(fingerPos, startPos);
    const glm::vec3 finger = ExchangePosition(fingerPos);
    if (useOffset) {
        // Adding this offset back to the finger gives the object's own position, so the grab
        // causes no jump. With the object at x 5 and the finger at x 4 the offset is 1, and a
        // finger at 6 then puts the object at 7.
        offset = cachedTransform->Position() - finger;
    }
    const glm::vec3 grab = useOffset ? offset : glm::vec3(0);
    MoveTo(glm::vec2(finger + grab));
    OnDragBegin();
}

void DragArea::OnDragMoveHandle(glm::vec2 fingerPos, glm::vec2 delta) {
    OrlimDragInput::OnDragMoveHandle(fingerPos, delta);
    const glm::vec3 grab = useOffset ? offset : glm::vec3(0);
    glm::vec2 point = glm::vec2(ExchangePosition(fingerPos) + grab);
    // The upper bound goes first and the lower one second. With bounds 2 and 5, x 7 becomes 5;
    // with crossed bounds, most 2 and least 5, x 7 becomes 2 and then 5.
    if (maxPos) {
        const glm::vec3 most = maxPos->Position();
        point.x = std::min(point.x, most.x);
        point.y = std::min(point.y, most.y);
    }
    if (minPos) {
        const glm::vec3 least = minPos->Position();
        point.x = std::max(point.x, least.x);
        point.y = std::max(point.y, least.y);
    }
    MoveTo(point);
    OnDragMove();
}

void DragArea::OnDragEndHandle(glm::vec2 fingerPos) {
    OrlimDragInput::OnDragEndHandle(fingerPos);
    OnDragEnd();
}

void DragArea::Describe(Engine::TypeBuilder<DragArea>& type) {
    type.Base<OrlimDragInput>()
        .Field("useOffset", &DragArea::useOffset)
        .Field("movement", &DragArea::movement)
        .Field("minPos", &DragArea::minPos)
        .Field("maxPos", &DragArea::maxPos);
}

} // namespace Quarrow
