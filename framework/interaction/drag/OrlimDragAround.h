#pragma once

#include "framework/interaction/drag/OrlimDragInput.h"

namespace OrlimGame {

/// Turns a drag into an angle around an anchor, counting the full turns of the running drag: clock hands, dials.
/// Angles are degrees from 0 to below 360: 0 with the finger right of the anchor, growing counter-clockwise.
class OrlimDragAround : public OrlimDragInput {
public:
    float offsetAngleZ = 0;
    /// The centre of rotation; the component's own object when not set.
    Engine::Ref<Engine::SceneObject> aroundAnchor;
    /// Keep the difference between the grabbed angle and the current one, so the dial doesn't jump to the finger.
    bool fixAngle = true;
    float oldAngle = -1;
    /// Signed: a pass through 0 degrees from small angles to large counts +1, the other way -1.
    int32_t aroundCount = 0;
    float cacheAngle = 0;

    float GetAngle(glm::vec2 screenPoint, float angleOffset) const;
    float GetAngle(glm::vec2 screenPoint) const { return GetAngle(screenPoint, cacheAngle); }

    /// The present angle of what the drag controls.
    virtual float CurrentAngle() const { return 0; }

    static void Describe(Engine::TypeBuilder<OrlimDragAround>& type);

protected:
    virtual void OnDragAngleBeginHandle(float /*angle*/, int32_t /*count*/) {}
    virtual void OnDragAngleMoveHandle(float /*angle*/, int32_t /*count*/) {}
    virtual void OnDragAngleEndHandle(float /*angle*/, int32_t /*count*/) {}

    void OnAwake() override;
    void OnDragBeginHandle(glm::vec2 fingerPos, glm::vec2 startPos) override;
    void OnDragMoveHandle(glm::vec2 fingerPos, glm::vec2 delta) override;
    void OnDragEndHandle(glm::vec2 fingerPos) override;
};

} // namespace OrlimGame
