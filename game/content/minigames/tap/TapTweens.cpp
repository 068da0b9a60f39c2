/*
 * Builds the tap games' tweens by pairing a getter and a setter of the target with an end value or
 * a strength. Each call hands the work to the TweenManager service and returns the Tween, on which
 * a caller can hang a completion step.
 */
#include "game/content/minigames/tap/TapTweens.h"

#include "engine/core/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"

#include <cmath>

namespace Quarrow {

Engine::TweenManager& TapTweens::Tweens() {
    return Engine::Service<Engine::TweenManager>();
}

Engine::Tween TapTweens::LocalMove(Engine::SceneObject& target, const glm::vec3& end, float duration) {
    return Tweens().To(target, &Engine::SceneObject::LocalPosition, &Engine::SceneObject::SetLocalPosition, end,
                       duration);
}

Engine::Tween TapTweens::LocalScale(Engine::SceneObject& target, const glm::vec3& end, float duration) {
    return Tweens().To(target, &Engine::SceneObject::LocalScale, &Engine::SceneObject::SetLocalScale, end, duration);
}

// Works on the angles as plain numbers, not on the orientation they show: from 0 to 540 makes one
// and a half turns. For the short way, pass an end from ShortestAngle.
Engine::Tween TapTweens::LocalRotate(Engine::SceneObject& target, const glm::vec3& endDegrees, float duration) {
    return Tweens().To(
        target, [](Engine::SceneObject& object) { return object.LocalEulerAngles(); },
        [](Engine::SceneObject& object, glm::vec3 degrees) { object.SetLocalEulerAngles(degrees); }, endDegrees,
        duration);
}

Engine::Tween TapTweens::PunchPosition(Engine::SceneObject& target, const glm::vec3& punch, float duration, int vibrato,
                                       float elasticity) {
    return Tweens().Punch(target, &Engine::SceneObject::LocalPosition, &Engine::SceneObject::SetLocalPosition, punch,
                          duration, vibrato, elasticity);
}

Engine::Tween TapTweens::ShakePosition(Engine::SceneObject& target, const glm::vec3& strength, float duration,
                                       int vibrato) {
    return Tweens().Shake(target, &Engine::SceneObject::LocalPosition, &Engine::SceneObject::SetLocalPosition, strength,
                          duration, vibrato);
}

// The colour passes through a vec4 so that all four channels blend together. To change the opacity
// alone, give `end` the sprite's present red, green and blue.
Engine::Tween TapTweens::FadeColor(Engine::SpriteRenderer& target, const Engine::Color& end, float duration) {
    return Tweens().To(
        target,
        [](Engine::SpriteRenderer& sprite) {
            const auto& c = sprite.GetColor();
            return glm::vec4(c.r, c.g, c.b, c.a);
        },
        [](Engine::SpriteRenderer& sprite, glm::vec4 c) { sprite.SetColor({c.r, c.g, c.b, c.a}); },
        glm::vec4(end.r, end.g, end.b, end.a), duration);
}

// The result may lie outside 0 to 360. From 350 to 10 the remainder is -340, which becomes 20, so
// the answer is 370 and the turn covers 20 degrees. A half turn keeps its sign: 0 to 180 gives
// 180, and 180 to 0 gives 0.
float TapTweens::ShortestAngle(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) {
        delta -= 360;
    } else if (delta < -180) {
        delta += 360;
    }
    return from + delta;
}

} // namespace Quarrow
