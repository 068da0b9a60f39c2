/*
 * Runs a wait as a scheduled task that calls Complete after the delay; Complete then leads to
 * OnComplete, which plays the next tween.
 */
#include "game/core/scene/tweens/TweenWait.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"

namespace Quarrow {

void TweenWait::Play() {
    auto* app = Engine::Application::Current();
    if (!app) {
        return;
    }
    // The captured reference is the task's alive check: it turns false once the component is
    // destroyed, and the wait ends without completing.
    Engine::Ref<TweenWait> self(this);
    app->Scheduler().Start(Wait(waitTime), [self] { return static_cast<bool>(self); }, "TweenWait");
}

Engine::Task<> TweenWait::Wait(float seconds) {
    co_await Engine::Delay(seconds);
    Complete();
}

void TweenWait::OnComplete() {
    TweenBase::OnComplete();
    if (onComplete) {
        onComplete->Play();
    }
}

void TweenWait::Describe(Engine::TypeBuilder<TweenWait>& type) {
    type.Base<TweenBase>().Field("waitTime", &TweenWait::waitTime).Field("onComplete", &TweenWait::onComplete);
}

} // namespace Quarrow
