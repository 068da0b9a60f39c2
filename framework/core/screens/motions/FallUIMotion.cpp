/*
 * Runs a vertical slide and, where a canvas group exists, an alpha fade side by side in one
 * sequence, whose completion calls Finish.
 */
#include "framework/core/screens/motions/FallUIMotion.h"

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/logic/OrlimComponent.h"

namespace OrlimGame {
namespace {

float LocalY(Engine::SceneObject& object) {
    return object.LocalPosition().y;
}

// Reads the whole position back first, so that a tween step changes y and leaves x and z as they
// are.
void SetLocalY(Engine::SceneObject& object, float y) {
    glm::vec3 position = object.LocalPosition();
    position.y = y;
    object.SetLocalPosition(position);
}

} // namespace

float FallUIMotion::ScreenHeight() {
    Engine::Application* application = Engine::Application::Current();
    Engine::Renderer* renderer = application ? application->FindService<Engine::Renderer>() : nullptr;
    // The design height stands in when no application or renderer runs, so the slide still has a
    // distance.
    return renderer ? renderer->ScreenSize().y : Engine::Renderer::designSize.y;
}

void FallUIMotion::OnPlayHandle(bool forward) {
    Engine::TweenManager& tweens = Tweens();
    Engine::Sequence sequence = tweens.MakeSequence();
    if (auto group = Content() ? Content()->GetComponent<Engine::CanvasGroup>() : nullptr) {
        group->SetAlpha(forward ? 0.0f : 1.0f);
        sequence.Insert(0, tweens.To(*group, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha,
                                     forward ? 1.0f : 0.0f, _duration));
    }
    const float height = ScreenHeight();
    Engine::SceneObject* transform = Content() ? Content()->Transform() : nullptr;
    if (transform) {
        if (forward) {
            // At a height of 1080 a show starts at y 2160 and falls to 0. Only a show places the
            // object; a close slides from where it stands down to -2160.
            transform->SetLocalPosition({0, 2 * height, 0});
        }
        // Inserted at 0 like the fade, so both start together and last the same _duration.
        sequence.Insert(0, tweens.To(*transform, &LocalY, &SetLocalY, forward ? 0.0f : -2 * height, _duration));
    }
    sequence.OnComplete(Engine::Delegate<void()>::Bind(this, &BaseUIMotion::Finish));
}

void FallUIMotion::OnStopHandle() {
    if (Engine::SceneObject* transform = Content() ? Content()->Transform() : nullptr) {
        Tweens().Kill(*transform);
    }
}

} // namespace OrlimGame
