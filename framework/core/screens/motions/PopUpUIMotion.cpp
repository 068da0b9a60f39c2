/*
 * Scales the component's transform between 0 and 1 with one tween that calls Finish at its end,
 * and kills that tween by its target on Stop.
 */
#include "framework/core/screens/motions/PopUpUIMotion.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/logic/OrlimComponent.h"

namespace OrlimGame {
namespace {

glm::vec3 LocalScale(Engine::SceneObject& object) {
    return object.LocalScale();
}

void SetLocalScale(Engine::SceneObject& object, glm::vec3 scale) {
    object.SetLocalScale(scale);
}

} // namespace

void PopUpUIMotion::OnPlayHandle(bool forward) {
    Engine::SceneObject* transform = Content() ? Content()->Transform() : nullptr;
    if (!transform) {
        // Nothing to scale: the view completes at once.
        Finish();
        return;
    }
    transform->SetLocalScale(glm::vec3(forward ? 0.0f : 1.0f));
    // OutElastic swings past 1 before it settles there. A close takes OutCubic, which slows into 0
    // without passing it, so the scale doesn't turn negative and mirror the screen.
    Tweens()
        .To(*transform, &LocalScale, &SetLocalScale, glm::vec3(forward ? 1.0f : 0.0f), _duration)
        .SetEase(forward ? Engine::Ease::OutElastic : Engine::Ease::OutCubic)
        .OnComplete(Engine::Delegate<void()>::Bind(this, &BaseUIMotion::Finish));
}

void PopUpUIMotion::OnStopHandle() {
    if (Engine::SceneObject* transform = Content() ? Content()->Transform() : nullptr) {
        Tweens().Kill(*transform);
    }
}

} // namespace OrlimGame
