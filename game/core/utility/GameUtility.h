#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/TaskScheduler.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace Engine {
class Camera;
class SceneObject;
} // namespace Engine

namespace Quarrow {

/// Small rules and conversions that the game's parts share.
namespace GameUtility {

/// The orthographic size that every level load zooms back to; the launcher records it at start-up.
float CameraPreferredOrthoSize();
void SetCameraPreferredOrthoSize(float size);

/// False for an empty id and for "None".
bool IsValidGameID(const std::string& id);
/// False for an empty id and for "None", the animation ids' name for no animation.
bool IsValidAnimID(const std::string& id);

/// The camera's screen point of a world point, in design units.
glm::vec2 WorldToScreenPos(const Engine::Ref<Engine::Camera>& camera, const glm::vec3& worldPos);

/// Moves the target towards the position each frame at `speed` units a second, never past it, and puts it there
/// once within `minDistance`; run it as a routine.
Engine::Task<> SmoothMove(Engine::Ref<Engine::SceneObject> target, glm::vec3 targetPosition, float speed,
                          float minDistance);

/// Fades the object's canvas group in when it is transparent, else out.
void TweenUIAlpha(const Engine::Ref<Engine::SceneObject>& sceneObject, float duration);

} // namespace GameUtility

/// Calls after a delay of game time, on the frame hub.
namespace DelayUtility {

/// A delay of exactly 0 runs the action at once and gives no handle.
Engine::Routine Run(float delayTime, std::function<void()> act);
void Stop(const Engine::Routine& handle);

} // namespace DelayUtility

} // namespace Quarrow
