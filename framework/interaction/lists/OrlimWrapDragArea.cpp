/*
 * Turns a finger drag into movement of a wrap view along one axis. The begin handler stores the
 * finger's world position and the view's place; a move adds the whole shift since then to that
 * stored place, so begin must come first and small steps don't pile up errors.
 */
#include "framework/interaction/lists/OrlimWrapDragArea.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/interaction/lists/OrlimWrapView.h"

namespace OrlimGame {

void OrlimWrapDragArea::OnDragBeginHandle(glm::vec2 fingerPos, glm::vec2) {
    cacheDragPos = GetWorldPos(fingerPos);
    if (wrapView) {
        cacheWrapPos = wrapView->LocalPosition();
    }
    WrapDragBegin();
}

void OrlimWrapDragArea::OnDragMoveHandle(glm::vec2 fingerPos, glm::vec2) {
    const glm::vec3 finger = GetWorldPos(fingerPos);
    glm::vec2 used(finger.x - cacheDragPos.x, finger.y - cacheDragPos.y);
    if (movement == Movement::Horizontal) {
        used.y = 0;
    } else {
        used.x = 0;
    }
    if (wrapView) {
        wrapView->SetLocalPosition(cacheWrapPos + glm::vec3(used, finger.z - cacheDragPos.z));
    }
    // Runs after the view has moved, and without a view too.
    WrapDragMove(used);
}

void OrlimWrapDragArea::Describe(Engine::TypeBuilder<OrlimWrapDragArea>& type) {
    type.Base<OrlimDragInput>()
        .Field("movement", &OrlimWrapDragArea::movement)
        .Field("wrapView", &OrlimWrapDragArea::wrapView);
}

} // namespace OrlimGame
