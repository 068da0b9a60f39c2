#pragma once

#include "engine/core/Ref.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {
class Camera;
class SceneObject;
} // namespace Engine

/// What lies under a screen point: colliders seen through a camera, and interface graphics. The forms without a
/// camera use the main camera, those without a mask every layer; without a camera, or without physics, nothing is
/// found.
namespace OrlimGame::OrlimTool {

using ObjectList = std::vector<Engine::Ref<Engine::SceneObject>>;

/// The object of the first 3D collider along the camera's ray through the point.
Engine::Ref<Engine::SceneObject> PickObject(glm::vec2 screenPoint);
Engine::Ref<Engine::SceneObject> PickObject(glm::vec2 screenPoint, const Engine::Ref<Engine::Camera>& camera,
                                            int32_t mask = -1);
/// The objects of every 3D collider along the ray, one entry a hit, nearest first.
ObjectList PickObjects(glm::vec2 screenPoint);
ObjectList PickObjects(glm::vec2 screenPoint, const Engine::Ref<Engine::Camera>& camera, int32_t mask = -1);
/// The same for 2D colliders: the ray's x and y from its start along its direction, which for a camera looking
/// straight along z is what holds the point, nearest z first.
Engine::Ref<Engine::SceneObject> PickObject2D(glm::vec2 screenPoint);
Engine::Ref<Engine::SceneObject> PickObject2D(glm::vec2 screenPoint, const Engine::Ref<Engine::Camera>& camera,
                                              int32_t mask = -1);
ObjectList PickObjects2D(glm::vec2 screenPoint);
ObjectList PickObjects2D(glm::vec2 screenPoint, const Engine::Ref<Engine::Camera>& camera, int32_t mask = -1);

/// The object of the front-most interface graphic under the point that takes touches; nothing without an interface.
Engine::Ref<Engine::SceneObject> PickObjectUI(glm::vec2 screenPoint);
/// The objects of every interface graphic under the point that takes touches, front-most first.
ObjectList PickObjectUIs(glm::vec2 screenPoint);
/// The front-most interface graphic under the point lies on the layer named "UI".
bool IsTouchedUI(glm::vec2 screenPoint);

/// Every 2D hit, then every 3D hit, through the main camera; an object hit both ways is listed twice. An empty
/// layer name means every layer.
ObjectList GetPicksByFinger(glm::vec2 screenPoint, std::string_view layerName);
ObjectList GetPicksByFinger(glm::vec2 screenPoint, int32_t mask);
/// The first 2D hit through the main camera, else the first 3D hit.
Engine::Ref<Engine::SceneObject> GetPickByFinger(glm::vec2 screenPoint, std::string_view layerName);
Engine::Ref<Engine::SceneObject> GetPickByFinger(glm::vec2 screenPoint, int32_t mask);

} // namespace OrlimGame::OrlimTool
