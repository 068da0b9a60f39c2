#pragma once

#include "framework/interaction/drag/OrlimDragInput.h"

#include <array>
#include <utility>

namespace Quarrow {

/// The axes along which a dragged object follows the finger.
enum class Movement { Horizontal = 0, Vertical = 1, Any = 2 };

constexpr auto DescribeEnum(Movement) {
    return std::array{std::pair{"Horizontal", Movement::Horizontal}, std::pair{"Vertical", Movement::Vertical},
                      std::pair{"Any", Movement::Any}};
}

/// The base of the scene objects that a finger drags along one or both axes, within two optional anchors.
class DragArea : public OrlimGame::OrlimDragInput {
public:
    /// Keep the grab offset, instead of putting the object's centre under the finger.
    bool useOffset = false;
    Movement movement = Movement::Any;
    /// Their world positions bound the moves; the minimum wins when they cross.
    Engine::Ref<Engine::SceneObject> minPos;
    Engine::Ref<Engine::SceneObject> maxPos;
    Engine::Ref<Engine::SceneObject> cachedTransform;
    /// The object's position less the finger's, at the grab.
    glm::vec3 offset{0};

    static void Describe(Engine::TypeBuilder<DragArea>& type);

protected:
    virtual void OnDragBegin() {}
    virtual void OnDragMove() {}
    virtual void OnDragEnd() {}

    void OnAwake() override;
    void OnDragBeginHandle(glm::vec2 fingerPos, glm::vec2 startPos) override;
    void OnDragMoveHandle(glm::vec2 fingerPos, glm::vec2 delta) override;
    void OnDragEndHandle(glm::vec2 fingerPos) override;

private:
    /// Puts the object at the point on the axes it may move along.
    void MoveTo(glm::vec2 point);
};

} // namespace Quarrow
