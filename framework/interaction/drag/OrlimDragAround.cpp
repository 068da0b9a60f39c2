/*
 * Turns finger positions into angles around the anchor. The begin hook stores the grab difference;
 * each move subtracts it and compares the result with the previous angle to count turns. Begin and
 * end report the raw finger angle, moves the corrected one.
 */
#include "framework/interaction/drag/OrlimDragAround.h"

#include "engine/scene/SceneObject.h"
#include "framework/core/tools/AngleTools.h"

namespace OrlimGame {

float OrlimDragAround::GetAngle(glm::vec2 screenPoint, float angleOffset) const {
    const glm::vec2 finger(GetWorldPos(screenPoint));
    const glm::vec2 anchor(aroundAnchor ? aroundAnchor->Position() : Owner().Position());
    return OrlimTool::RotationBetween360(OrlimTool::PointToAnger(finger, anchor) + offsetAngleZ - angleOffset);
}

void OrlimDragAround::OnAwake() {
    OrlimDragInput::OnAwake();
    if (!aroundAnchor) {
        aroundAnchor = OwnerRef();
    }
}

void OrlimDragAround::OnDragBeginHandle(glm::vec2 fingerPos, glm::vec2) {
    const float angle = GetAngle(fingerPos, 0);
    // With the finger at 120 and the dial at 90 this stores 30, so a finger moved to 130 reports
    // 100.
    const float grab = fixAngle ? angle - CurrentAngle() : 0;
    cacheAngle = grab;
    oldAngle = GetAngle(fingerPos, grab);
    aroundCount = 0;
    OnDragAngleBeginHandle(angle, 0);
}

void OrlimDragAround::OnDragMoveHandle(glm::vec2 fingerPos, glm::vec2) {
    const float angle = GetAngle(fingerPos, cacheAngle);
    // An old angle of exactly 0 counts nothing, as the clocks expect.
    if (oldAngle > 0) {
        // A step from 10 to 350 counts +1 and one from 350 to 10 counts -1; a step from 100 to 310
        // counts nothing.
        if (angle >= 300 && oldAngle <= 90) {
            ++aroundCount;
        } else if (angle <= 90 && oldAngle >= 300) {
            --aroundCount;
        }
    }
    oldAngle = angle;
    OnDragAngleMoveHandle(angle, aroundCount);
}

void OrlimDragAround::OnDragEndHandle(glm::vec2 fingerPos) {
    cacheAngle = 0;
    OnDragAngleEndHandle(GetAngle(fingerPos, 0), aroundCount);
}

} // namespace OrlimGame
