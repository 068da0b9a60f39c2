/*
 * This is the common ground of the tweens: starting one or a whole list, announcing completion,
 * and finding the tween manager. A concrete tween supplies Play() and calls Complete when it ends.
 * The trigger at the bottom starts its list of tweens when turned on or when Play is called
 * directly.
 */
#include "game/core/scene/tweens/TweenBase.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/TweenManager.h"

namespace Quarrow {

void TweenBase::Play(Callback onComplete) {
    Play();
    // Removing first keeps an equal callback in the event once, so playing twice with the same one
    // does not make it run twice per completion.
    onCompleteEvent.Remove(onComplete);
    onCompleteEvent.Add(std::move(onComplete));
}

void TweenBase::Complete() {
    // Listeners run before the tween's own OnComplete, so they may still see the state of the last
    // step.
    if (!onCompleteEvent.Empty()) {
        onCompleteEvent();
    }
    OnComplete();
}

void TweenBase::Play(const std::vector<Engine::Ref<TweenBase>>& tweens) {
    // Starts the tweens one after another without waiting for any to finish; empty entries are
    // skipped.
    for (const auto& tween : tweens) {
        if (tween) {
            tween->Play();
        }
    }
}

Engine::TweenManager* TweenBase::Tweens() {
    auto* app = Engine::Application::Current();
    return app ? app->FindService<Engine::TweenManager>() : nullptr;
}

void TweenBase::Describe(Engine::TypeBuilder<TweenBase>& type) {
    // The cast picks the overload without arguments, as the bare name Play would be ambiguous.
    type.Base<BaseObject>().Method("Play", static_cast<void (TweenBase::*)()>(&TweenBase::Play));
}

void TweenPlayTrigger::OnAwake() {
    TriggerObject::OnAwake();
    multiTurnOn = true;
    multiTurnOff = true;
}

// Starts the same tweens as a turn on but bypasses TurnOnHandle, so the base does not handle it as
// one.
void TweenPlayTrigger::Play() {
    TweenBase::Play(tweens);
}

void TweenPlayTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    TweenBase::Play(tweens);
}

void TweenPlayTrigger::Describe(Engine::TypeBuilder<TweenPlayTrigger>& type) {
    type.Base<TriggerObject>().Field("tweens", &TweenPlayTrigger::tweens).Method("Play", &TweenPlayTrigger::Play);
}

} // namespace Quarrow
