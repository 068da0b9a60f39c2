/*
 * Two ways for a window to come and go: one waits out a delay, the other moves the content along y
 * while fading it. Each play ends by reporting through Finish, which is called from a delayed
 * routine or from the completion of a tween sequence. Stopping cancels the pending routine, or
 * kills the tweens on the content's transform.
 */
#include "game/interface/windows/UIMotions.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/logic/OrlimComponent.h"
#include "framework/core/screens/motions/FallUIMotion.h"
#include "game/core/utility/GameUtility.h"

#include <memory>

namespace Quarrow {
namespace {

float LocalY(Engine::SceneObject& object) {
    return object.LocalPosition().y;
}

void SetLocalY(Engine::SceneObject& object, float y) {
    glm::vec3 position = object.LocalPosition();
    position.y = y;
    object.SetLocalPosition(position);
}

} // namespace

void DelayUIMotion::OnPlayHandle(bool) {
    // The routine may outlive a view that lets go of its motion; it keeps the motion until it finishes.
    auto self = std::static_pointer_cast<DelayUIMotion>(shared_from_this());
    _pending = DelayUtility::Run(delayTime, [self] {
        // The handle is emptied before Finish, so whatever Finish sets off finds no routine still
        // pending.
        self->_pending = {};
        self->Finish();
    });
}

void DelayUIMotion::OnStopHandle() {
    DelayUtility::Stop(_pending);
    _pending = {};
}

void FallUIYoyoMotion::OnPlayHandle(bool forward) {
    Engine::TweenManager& tweens = Tweens();
    const float duration = forward ? _duration : _outDuration;
    Engine::Sequence sequence = tweens.MakeSequence();
    if (auto group = Content() ? Content()->GetComponent<Engine::CanvasGroup>() : nullptr) {
        group->SetAlpha(forward ? 0.0f : 1.0f);
        sequence.Insert(0, tweens.To(*group, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha,
                                     forward ? 1.0f : 0.0f, duration));
    }
    const float height = OrlimGame::FallUIMotion::ScreenHeight();
    if (Engine::SceneObject* transform = Content() ? Content()->Transform() : nullptr) {
        if (forward) {
            // Only the way in sets a starting place. The way out moves from wherever the content
            // stands, so closing in the middle of a fall does not jump.
            transform->SetLocalPosition({0, 2 * height, 0});
        }
        // Inserted at 0 like the fade, so the two run side by side. With a screen height of 1000
        // the content falls from 2000 to 0.
        sequence.Insert(0, tweens.To(*transform, &LocalY, &SetLocalY, forward ? 0.0f : 2 * height, duration));
    }
    sequence.OnComplete(Engine::Delegate<void()>::Bind(this, &BaseUIMotion::Finish));
}

void FallUIYoyoMotion::OnStopHandle() {
    if (Engine::SceneObject* transform = Content() ? Content()->Transform() : nullptr) {
        Tweens().Kill(*transform);
    }
}

} // namespace Quarrow
