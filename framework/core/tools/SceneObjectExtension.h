#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <concepts>

/// Components found or added on the spot.
namespace OrlimGame::SceneObjectExtension {

/// The object's live component of type T, or a new one added to it.
template <typename T>
    requires std::derived_from<T, Engine::Component>
Engine::Ref<T> GetOrAddComponent(Engine::SceneObject& object) {
    if (auto found = object.GetComponent<T>()) {
        return found;
    }
    return object.AddComponent<T>();
}

/// The same on the component's object.
template <typename T>
    requires std::derived_from<T, Engine::Component>
Engine::Ref<T> GetOrAddComponent(const Engine::Component& component) {
    return GetOrAddComponent<T>(component.Owner());
}

} // namespace OrlimGame::SceneObjectExtension
