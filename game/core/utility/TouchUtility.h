#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace Engine {
class Camera;
struct PointerEvent;
} // namespace Engine

namespace Quarrow {

/// What lies under a screen point: scene objects by their 2D colliders, interface objects by their graphics.
namespace TouchUtility {

using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;

/// One entry a 2D hit along the camera's ray through the point, on the layers of the mask, in hit order.
Objects PickObjects(glm::vec2 screenPos, const Engine::Ref<Engine::Camera>& camera, int32_t layerMask);
template <typename T>
std::vector<Engine::Ref<T>> PickObjectsOfType(glm::vec2 screenPos, const Engine::Ref<Engine::Camera>& camera,
                                              int32_t layerMask) {
    std::vector<Engine::Ref<T>> found;
    for (const auto& object : PickObjects(screenPos, camera, layerMask)) {
        if (auto component = object ? object->GetComponent<T>() : Engine::Ref<T>()) {
            found.push_back(component);
        }
    }
    return found;
}
/// The interface objects under the point, front-most first.
Objects PickObjectUIs(glm::vec2 screenPos);
template <typename T>
std::vector<Engine::Ref<T>> PickUIOfType(glm::vec2 screenPos) {
    std::vector<Engine::Ref<T>> found;
    for (const auto& object : PickObjectUIs(screenPos)) {
        if (auto component = object ? object->GetComponent<T>() : Engine::Ref<T>()) {
            found.push_back(component);
        }
    }
    return found;
}
/// The front-most interface object under the point is on the interface layer.
bool IsTouchedUI(glm::vec2 screenPos);
bool IsLeftMouseClick(const Engine::PointerEvent& pointerEvent);

} // namespace TouchUtility

} // namespace Quarrow
