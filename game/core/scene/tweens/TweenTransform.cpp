/*
 * Animates a scene object's position or scale through the tween manager, with Complete bound as
 * the tween's end callback. Complete, in the base, runs the listeners and then the OnComplete
 * hook, which here plays the next tween or turns triggers on. Both kinds return silently without a
 * target, and in a run without a tween manager they jump to the end value and complete at once.
 */
#include "game/core/scene/tweens/TweenTransform.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/CurveCodec.h"
#include "engine/tween/TweenManager.h"

namespace Quarrow {

void TweenPosition::Play() {
    if (!target) {
        return;
    }
    auto* tweens = Tweens();
    // Complete is called within Play here, so a chain of such tweens runs through in one nested
    // call.
    if (!tweens) {
        localPosition ? target->SetLocalPosition(targetPosition) : target->SetPosition(targetPosition);
        Complete();
        return;
    }
    auto tween = localPosition ? tweens->To(*target, &Engine::SceneObject::LocalPosition,
                                            &Engine::SceneObject::SetLocalPosition, targetPosition, duration)
                               : tweens->To(*target, &Engine::SceneObject::Position, &Engine::SceneObject::SetPosition,
                                            targetPosition, duration);
    tween.OnComplete(Engine::Bind(this, &TweenPosition::Complete));
}

void TweenPosition::OnComplete() {
    TweenBase::OnComplete();
    if (onComplete) {
        onComplete->Play();
    }
}

void TweenPosition::Describe(Engine::TypeBuilder<TweenPosition>& type) {
    type.Base<TweenBase>()
        .Field("target", &TweenPosition::target)
        .Field("targetPosition", &TweenPosition::targetPosition)
        .Field("localPosition", &TweenPosition::localPosition)
        .Field("duration", &TweenPosition::duration)
        .Field("onComplete", &TweenPosition::onComplete);
}

void TweenScale::Play() {
    if (!target) {
        return;
    }
    // The tween is given only its end value, so the start size has to be put on the target itself;
    // otherwise the scaling would begin from whatever size the target has.
    target->SetLocalScale(from);
    auto* tweens = Tweens();
    if (!tweens) {
        target->SetLocalScale(to);
        Complete();
        return;
    }
    auto tween =
        tweens->To(*target, &Engine::SceneObject::LocalScale, &Engine::SceneObject::SetLocalScale, to, duration);
    tween.SetEase(curve);
    // Loops are set only on request, so the default loopTimes of -1 does not make a plain tween
    // endless.
    if (isLoop) {
        tween.SetLoops(loopTimes, loopType);
    }
    tween.OnComplete(Engine::Bind(this, &TweenScale::Complete));
}

void TweenScale::OnComplete() {
    TweenBase::OnComplete();
    OrlimGame::OrlimTool::TurnTriggers(OnFinish, true);
}

void TweenScale::Describe(Engine::TypeBuilder<TweenScale>& type) {
    type.Base<TweenBase>()
        .Field("target", &TweenScale::target)
        .Field("from", &TweenScale::from)
        .Field("to", &TweenScale::to)
        .Field("duration", &TweenScale::duration)
        .Field("curve", &TweenScale::curve)
        .Field("isLoop", &TweenScale::isLoop)
        .Field("loopTimes", &TweenScale::loopTimes)
        .Field("loopType", &TweenScale::loopType)
        .Field("OnFinish", &TweenScale::OnFinish);
}

} // namespace Quarrow
