#pragma once

#include "framework/interaction/drag/OrlimDragInput.h"

namespace OrlimGame {

class OrlimWrapView;

/// Moves a wrap view with the finger along one axis; snapping to an item is left to its owner.
class OrlimWrapDragArea : public OrlimDragInput {
public:
    enum class Movement { Horizontal = 0, Vertical = 1 };

    Movement movement = Movement::Horizontal;
    Engine::Ref<OrlimWrapView> wrapView;
    glm::vec3 cacheDragPos{0};
    glm::vec3 cacheWrapPos{0};

    static void Describe(Engine::TypeBuilder<OrlimWrapDragArea>& type);

protected:
    virtual void WrapDragBegin() {}
    virtual void WrapDragMove(glm::vec2 /*movement*/) {}

    void OnDragBeginHandle(glm::vec2 fingerPos, glm::vec2 startPos) override;
    void OnDragMoveHandle(glm::vec2 fingerPos, glm::vec2 delta) override;
};

constexpr auto DescribeEnum(OrlimWrapDragArea::Movement) {
    return std::array{std::pair{"Horizontal", OrlimWrapDragArea::Movement::Horizontal},
                      std::pair{"Vertical", OrlimWrapDragArea::Movement::Vertical}};
}

} // namespace OrlimGame
