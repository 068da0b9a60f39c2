#pragma once

#include "engine/behaviour/SharedVariable.h"
#include "game/core/scene/clickables/Clickable.h"

namespace Quarrow::Nodes {

/// A tree variable, or a task's own value, holding one clickable of the scene; a clickable converts to one.
using SharedClickable = Engine::Shared<Engine::Ref<Clickable>>;

/// A tree variable holding a scene object whose world position anchors something.
using SharedTransform = Engine::Shared<Engine::Ref<Engine::SceneObject>>;

/// The world position of the anchor, or the origin when it is unset or gone.
inline glm::vec3 AnchorPosition(const SharedTransform& anchor) {
    auto object = anchor.Value();
    return object ? object->Position() : glm::vec3(0);
}

} // namespace Quarrow::Nodes
