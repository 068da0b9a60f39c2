/*
 * Keeps a clip rectangle still while its object moves. A new local position is written to the
 * object first and then, negated, to the clip offset, so listeners of the clip already see the
 * object in its new place.
 */
#include "framework/interaction/lists/OrlimWrapView.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/RunState.h"

#include <cmath>

namespace OrlimGame {

namespace {

/// The run's one corner buffer, shared by every view.
struct CornerBuffer {
    std::array<glm::vec3, 4> mCorners{};
};

} // namespace

void OrlimWrapView::SetClipOffset(glm::vec2 value) {
    // Measured against the stored offset, so small steps add up: of three steps of 0.0004 along x,
    // the third makes 0.0012 and is told.
    if (std::abs(value.x - clipOffset.x) <= 0.001f && std::abs(value.y - clipOffset.y) <= 0.001f) {
        return;
    }
    clipOffset = value;
    if (!onClipMove.Empty()) {
        onClipMove(*this);
    }
}

glm::vec3 OrlimWrapView::LocalPosition() const {
    return Owner().LocalPosition();
}

void OrlimWrapView::SetLocalPosition(const glm::vec3& value) {
    const glm::vec3 step = value - Owner().LocalPosition();
    if (glm::dot(step, step) < 1e-10f) {
        return;
    }
    Owner().SetLocalPosition(value);
    SetClipOffset({-value.x, -value.y});
}

// With the default size 2 and the object moved to x = 3, the offset is -3 and the local edges are
// -4 and -2; under an unmoved parent they land at -1 and 1, as before the move.
const std::array<glm::vec3, 4>& OrlimWrapView::WorldCorners() const {
    auto& corners = RunState::Of().Single<CornerBuffer>()->mCorners;
    const float x0 = clipOffset.x + clipCenter.x - clipSize.x / 2;
    const float y0 = clipOffset.y + clipCenter.y - clipSize.y / 2;
    const float x1 = x0 + clipSize.x;
    const float y1 = y0 + clipSize.y;
    const Engine::SceneObject& self = Owner();
    corners[0] = self.TransformPoint({x0, y0, 0});
    corners[1] = self.TransformPoint({x0, y1, 0});
    corners[2] = self.TransformPoint({x1, y1, 0});
    corners[3] = self.TransformPoint({x1, y0, 0});
    return corners;
}

void OrlimWrapView::Describe(Engine::TypeBuilder<OrlimWrapView>& type) {
    type.Base<BaseObject>()
        .Field("clipOffset", &OrlimWrapView::clipOffset)
        .Field("clipCenter", &OrlimWrapView::clipCenter)
        .Field("clipSize", &OrlimWrapView::clipSize);
}

} // namespace OrlimGame
