#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

namespace Engine {
class Graphic;
class RectTransform;
class SceneObject;
class ScrollView;
} // namespace Engine

namespace Quarrow {

/// The moves, scales and fades of the jigsaw screens' interface parts, on the run's tweens.
namespace JigsawTweens {

Engine::Tween AnchorPos(Engine::RectTransform& target, glm::vec2 end, float duration);
Engine::Tween AnchorPosX(Engine::RectTransform& target, float end, float duration);
Engine::Tween AnchorPosY(Engine::RectTransform& target, float end, float duration);
/// Moves the object to a world position.
Engine::Tween Move(Engine::SceneObject& target, glm::vec3 end, float duration);
Engine::Tween Scale(Engine::SceneObject& target, float end, float duration);
Engine::Tween Colour(Engine::Graphic& target, const Engine::Color& end, float duration);
Engine::Tween Alpha(Engine::Graphic& target, float end, float duration);
Engine::Tween HorizontalScroll(Engine::ScrollView& target, float end, float duration);
/// Ends the tweens of the object and its components, completing nothing.
void Kill(Engine::Object& target);
Engine::Sequence MakeSequence();

} // namespace JigsawTweens

} // namespace Quarrow
