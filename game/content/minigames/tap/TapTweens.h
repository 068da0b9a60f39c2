#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

namespace Engine {
class SceneObject;
class SpriteRenderer;
class TweenManager;
} // namespace Engine

namespace Quarrow {

/// The moves, turns, knocks and fades of the tap games' pieces, on the run's tweens with their default ease.
namespace TapTweens {

Engine::TweenManager& Tweens();

Engine::Tween LocalMove(Engine::SceneObject& target, const glm::vec3& end, float duration);
Engine::Tween LocalScale(Engine::SceneObject& target, const glm::vec3& end, float duration);
/// Turns through Euler angles in degrees, so that an end past 360 spins on.
Engine::Tween LocalRotate(Engine::SceneObject& target, const glm::vec3& endDegrees, float duration);
/// Knocks the local position by `punch` and lets it swing back.
Engine::Tween PunchPosition(Engine::SceneObject& target, const glm::vec3& punch, float duration, int vibrato,
                            float elasticity);
/// Shakes the local position, calming to rest.
Engine::Tween ShakePosition(Engine::SceneObject& target, const glm::vec3& strength, float duration, int vibrato);
Engine::Tween FadeColor(Engine::SpriteRenderer& target, const Engine::Color& end, float duration);

/// The nearest angle to `from` that shows `to`, for turns that go the short way.
float ShortestAngle(float from, float to);

} // namespace TapTweens

} // namespace Quarrow
