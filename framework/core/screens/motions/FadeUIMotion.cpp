/*
 * Animates the alpha of the component's canvas group with one tween whose completion calls Finish,
 * and kills the tween by its target when the motion is stopped early.
 */
#include "framework/core/screens/motions/FadeUIMotion.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/logic/OrlimComponent.h"

namespace OrlimGame {

void FadeUIMotion::OnPlayHandle(bool forward) {
    Engine::Ref<Engine::CanvasGroup> group = Content() ? Content()->GetComponent<Engine::CanvasGroup>() : nullptr;
    if (!group) {
        Engine::SceneObject* transform = Content() ? Content()->Transform() : nullptr;
        Engine::Log::Info("未找到CanvasGroup，无法播放Tween ({})", transform ? transform->Path() : std::string("none"));
        // Without a group the view completes its show or close unanimated.
        Finish();
        return;
    }
    // The start value is set outright, so a show begins at 0 and a close at 1 whatever alpha the
    // group had before.
    group->SetAlpha(forward ? 0.0f : 1.0f);
    Tweens()
        .To(*group, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, forward ? 1.0f : 0.0f, duration)
        .OnComplete(Engine::Delegate<void()>::Bind(this, &BaseUIMotion::Finish));
}

void FadeUIMotion::OnStopHandle() {
    // The group is looked up again, which works because Stop drops the component only after this
    // hook.
    Engine::Ref<Engine::CanvasGroup> group = Content() ? Content()->GetComponent<Engine::CanvasGroup>() : nullptr;
    if (group) {
        Tweens().Kill(*group);
    }
}

} // namespace OrlimGame
