#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

/// One axis of an object's position, angles or scale; each setter writes the whole vector back with the other two
/// axes as the object reports them.
namespace OrlimGame::TransformExtension {

void SetX(Engine::SceneObject& transform, float value);
void SetY(Engine::SceneObject& transform, float value);
void SetZ(Engine::SceneObject& transform, float value);
float GetX(const Engine::SceneObject& transform);
float GetY(const Engine::SceneObject& transform);
float GetZ(const Engine::SceneObject& transform);
void SetLocalX(Engine::SceneObject& transform, float value);
void SetLocalY(Engine::SceneObject& transform, float value);
void SetLocalZ(Engine::SceneObject& transform, float value);
float GetLocalX(const Engine::SceneObject& transform);
float GetLocalY(const Engine::SceneObject& transform);
float GetLocalZ(const Engine::SceneObject& transform);
void SetLocalAngleX(Engine::SceneObject& transform, float degrees);
void SetLocalAngleY(Engine::SceneObject& transform, float degrees);
void SetLocalAngleZ(Engine::SceneObject& transform, float degrees);
void SetAngleX(Engine::SceneObject& transform, float degrees);
void SetAngleY(Engine::SceneObject& transform, float degrees);
void SetAngleZ(Engine::SceneObject& transform, float degrees);
void SetLocalScaleX(Engine::SceneObject& transform, float value);
void SetLocalScaleY(Engine::SceneObject& transform, float value);
void SetLocalScaleZ(Engine::SceneObject& transform, float value);

} // namespace OrlimGame::TransformExtension

/// The hierarchy around an object.
namespace OrlimGame::TransformEx {

/// The direct children in child order.
std::vector<Engine::Ref<Engine::SceneObject>> GetAllChilds(const Engine::SceneObject& transform);
/// The names from the top down to the object, each followed by "/"; the walk up ends after an unnamed object.
std::string DebugTransform(const Engine::SceneObject& transform);

} // namespace OrlimGame::TransformEx
