/*
 * Links a component to its object and passes changes of its enabled flag on to the world. The
 * world is told only when the object is active; otherwise the flag just waits to be read.
 */
#include "engine/scene/Component.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <typeinfo>

namespace Engine {

SceneObject& Component::Owner() const {
    auto object = ownerKept ? ownerKept : owner.lock();
    if (!object) {
        // Throws because a reference can't be empty; OwnerRef returns an empty Ref in the same
        // case.
        throw MissingObjectError("a component was used after its object was gone");
    }
    return *object;
}

Ref<SceneObject> Component::OwnerRef() const {
    return Ref<SceneObject>(ownerKept ? ownerKept : owner.lock());
}

void Component::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    // Stored before the world is called, so hooks already see the new value.
    enabled = value;
    auto object = owner.lock();
    if (!object || !object->ActiveInHierarchy() || IsDestroyed() || destroying) {
        return;
    }
    World& world = object->GetScene()->GetWorld();
    if (value) {
        world.Enable(*this);
    } else {
        world.Disable(*this);
    }
}

std::string Component::Label() const {
    auto object = ownerKept ? ownerKept : owner.lock();
    std::string typeName = type ? type->name : typeid(*this).name();
    // For logs, so it works without an owner or a description: "House/Door (Lock)", or just the
    // type name.
    return object ? object->Path() + " (" + typeName + ")" : typeName;
}

void Component::Describe(TypeBuilder<Component>& type) {
    type.Field("enabled", &Component::enabled);
}

} // namespace Engine
