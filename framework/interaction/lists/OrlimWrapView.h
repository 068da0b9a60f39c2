#pragma once

#include "engine/core/Delegate.h"
#include "framework/core/BaseObject.h"

#include <glm/glm.hpp>

#include <array>

namespace OrlimGame {

/// A clip rectangle on a moving object: moving the object shifts the clip the opposite way, so that the window
/// stays in place while what lies under it moves, and each change of the clip is told.
class OrlimWrapView : public BaseObject {
public:
    using OnClippingMoved = Engine::Chain<OrlimWrapView&>;

    glm::vec2 clipOffset{0};
    glm::vec2 clipCenter{0};
    glm::vec2 clipSize{2, 2};
    OnClippingMoved onClipMove;

    const glm::vec2& ClipOffset() const { return clipOffset; }
    /// A change of 0.001 or less on both axes is none.
    void SetClipOffset(glm::vec2 value);
    glm::vec3 LocalPosition() const;
    /// Moves the view and sets the clip offset to the opposite of its new place.
    void SetLocalPosition(const glm::vec3& value);
    /// Bottom left, top left, top right, bottom right, in world space. The one buffer is shared by every view of
    /// the run and overwritten at each call.
    const std::array<glm::vec3, 4>& WorldCorners() const;

    static void Describe(Engine::TypeBuilder<OrlimWrapView>& type);
};

} // namespace OrlimGame
