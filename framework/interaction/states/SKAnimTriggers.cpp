/*
 * Plays clips in answer to triggers being turned on or off. SKBaseTrigger finds the skeleton
 * through SkeletonLookup and passes play, update and clear requests to SkeletonAnimControl. The
 * derived triggers run their call lists first, then start a clip with PlayComplete bound as its
 * callback, which runs the finish calls.
 */
#include "framework/interaction/states/SKAnimTriggers.h"

#include "engine/core/Application.h"
#include "framework/interaction/skeleton/SkeletonAnimControl.h"
#include "framework/interaction/states/SkeletonLookup.h"

namespace OrlimGame {

Engine::Ref<Engine::Component> SKBaseTrigger::Skeleton() {
    return SkeletonLookup::Find(*this, skAnim, _animation);
}

bool SKBaseTrigger::PlayAnimation(const std::string& animName, bool isLoop) {
    return SkeletonAnimControl::PlayAnimation(Skeleton(), animName, isLoop);
}

bool SKBaseTrigger::PlayAnimation(const std::string& animName, bool isLoop, BaseSkCtl::Action complete) {
    return SkeletonAnimControl::PlayAnimation(Skeleton(), animName, isLoop, std::move(complete));
}

void SKBaseTrigger::UpdateImmediately() {
    SkeletonAnimControl::UpdateAnimationImmediately(Skeleton());
}

void SKBaseTrigger::ClearMix() {
    SkeletonAnimControl::ClearTracks(Skeleton());
}

void SKBaseTrigger::ResetState() {
    // Pending effects go first, so that a delayed call scheduled by turning off is not dropped
    // along with the old ones.
    DeleteInvokes();
    TurnOff();
}

void SKBaseTrigger::OnDestroy() {
    TriggerObject::OnDestroy();
    SkeletonLookup::Release(_animation);
}

void SKAnimTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    onHandles.Invoke();
    PlayAnimation(turnOn, turnOnLoop, Engine::Bind(this, &SKAnimTrigger::PlayComplete));
    // The update has to follow the play request, since it is meant to show the clip just started.
    if (turnOnImmediately) {
        UpdateImmediately();
    }
}

void SKAnimTrigger::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    offHandles.Invoke();
    PlayAnimation(turnOff, turnOffLoop, Engine::Bind(this, &SKAnimTrigger::PlayComplete));
    if (turnOffImmediately) {
        UpdateImmediately();
    }
}

bool SKAnimTrigger::CanTurnOn() const {
    // Tests the field itself, because Skeleton() would fill an empty one with this trigger.
    return skAnim && SKBaseTrigger::CanTurnOn();
}

bool SKAnimTrigger::CanTurnOff() const {
    return skAnim && SKBaseTrigger::CanTurnOff();
}

void SKAnimTrigger::PlayComplete() {
    // Both clips share this callback, so the trigger's state at the moment of completion, not the
    // clip, decides which finish calls run. The calls come before the automatic turn-off, whose
    // own clip then ends in the other branch.
    if (isTurnOn) {
        onFinishHandles.Invoke();
        if (autoTurnOff) {
            TurnOff();
        }
    } else {
        offFinishHandles.Invoke();
    }
}

void RandomAnimTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    onHandles.Invoke();
    // With no clips the turn-on calls have already run, but nothing plays and no completion
    // follows from this turn. It also keeps the index below from reaching into an empty list.
    if (animations.empty()) {
        return;
    }
    const int index = Engine::Application::Current()->GetRandom().Range(0, static_cast<int>(animations.size()));
    // Stopping track 0 first lets the drawn clip play from its start even when it was the last one.
    PlayAnimation("", false);
    PlayAnimation(animations[static_cast<size_t>(index)], isLoop, Engine::Bind(this, &RandomAnimTrigger::PlayComplete));
}

void RandomAnimTrigger::PlayComplete() {
    onFinishHandles.Invoke();
}

} // namespace OrlimGame
