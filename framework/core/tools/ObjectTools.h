#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <concepts>
#include <string>
#include <vector>

/// Switching objects on and off, walking the hierarchy, copying templates and destroying objects. A missing object
/// is an empty reference or one whose object was destroyed.
namespace OrlimGame::OrlimTool {

/// Switches the object on; in compatibility mode also its children, level by level, down to a level where some
/// child is already on.
void Activate(Engine::SceneObject& transform, bool compatibilityMode = false);
void Deactivate(Engine::SceneObject& transform);
/// Nothing for a missing object; on in compatibility mode unless told otherwise.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool state, bool compatibilityMode = true);
/// The object's own flag and nothing else.
void SetActiveSelf(const Engine::Ref<Engine::SceneObject>& object, bool state);
/// Each direct child, without compatibility mode.
void SetActiveChildren(const Engine::Ref<Engine::SceneObject>& object, bool state);
/// The component exists, is enabled and its object is active in the hierarchy.
bool IsActive(const Engine::Ref<Engine::Component>& behaviour);
bool IsActive(const Engine::Ref<Engine::SceneObject>& object);

/// The parent is met walking up from the child, the child itself included.
bool IsChild(const Engine::Ref<Engine::SceneObject>& parent, const Engine::Ref<Engine::SceneObject>& child);
/// The object's own component of type T or its nearest ancestor's, among objects active in the hierarchy.
template <typename T>
    requires std::derived_from<T, Engine::Component>
Engine::Ref<T> FindInParents(const Engine::Ref<Engine::SceneObject>& object) {
    for (auto current = object; current; current = current->Parent()) {
        if (!current->ActiveInHierarchy()) {
            continue;
        }
        if (auto found = current->GetComponent<T>()) {
            return found;
        }
    }
    return {};
}
/// The names from the top of the hierarchy down to the object, joined by backslashes; "" for a missing object.
std::string GetHierarchy(const Engine::Ref<Engine::SceneObject>& object);
/// The names from just below `root` down to the object, joined by slashes; from the top when `root` is no ancestor.
std::string GetUIHierarchy(const Engine::Ref<Engine::SceneObject>& object,
                           const Engine::Ref<Engine::SceneObject>& root);

/// A live copy of the template under `parent` (at the active scene's roots for none), placed as the template is
/// placed in its own parent; nothing while no application runs.
Engine::Ref<Engine::SceneObject> Instance(const Engine::SceneObject& original,
                                          const Engine::Ref<Engine::SceneObject>& parent);
/// The copy itself for T the scene object, else the copy's component of type T; the copy stays either way.
template <typename T>
Engine::Ref<T> Instance(const Engine::SceneObject& original, const Engine::Ref<Engine::SceneObject>& parent) {
    auto copy = Instance(original, parent);
    if constexpr (std::same_as<T, Engine::SceneObject>) {
        return copy;
    } else {
        return copy ? copy->GetComponent<T>() : Engine::Ref<T>();
    }
}
/// The template's local position, rotation and scale, and for two interface rectangles their offsets and size.
void ResetTransform(Engine::SceneObject& copy, const Engine::SceneObject& original);
/// An interface rectangle fills its anchors: both offsets become (0, 0). Nothing for another object.
void ResetRectTransformOffset(Engine::SceneObject& transform);
/// Detaches and destroys every child, so the object has none at once although destruction waits for the frame's end.
void CleanChildren(const Engine::Ref<Engine::SceneObject>& transform);
/// Destroyed at the end of the frame; nothing for a missing one.
void DestroyObject(const Engine::Ref<Engine::SceneObject>& object);
void DestroyObject(const Engine::Ref<Engine::Component>& component);
template <typename T>
void DestroyObjects(const std::vector<Engine::Ref<T>>& objects) {
    for (const auto& object : objects) {
        DestroyObject(object);
    }
}

} // namespace OrlimGame::OrlimTool
