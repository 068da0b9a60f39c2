/*
 * Reads a collider's layer from its owner; without one it is -1, which MaskHolds finds in no mask.
 */
#include "engine/physics/Collider.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

int Collider::Layer() const {
    auto owner = OwnerRef();
    return owner ? owner->Layer() : -1;
}

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Base<Component>().Field("isTrigger", &Collider::isTrigger);
}

} // namespace Engine
