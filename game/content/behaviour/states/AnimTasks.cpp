/*
 * Tree tasks that act on or wait for a skeleton's animation state, plus a condition that reads the
 * record of played animations. The skeleton tasks go through HasSkeleton first and fail on an
 * empty reference. ClearTrack then finishes within its start, UntilAnim polls its track at each
 * update, and UntilSkeletonEvent subscribes at its start, is finished by the callback and
 * unsubscribes at its end.
 */
#include "game/content/behaviour/states/AnimTasks.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "game/core/progress/AnimSaveData.h"

namespace Quarrow::Nodes {

using Engine::TaskStatus;

namespace {

/// A task without its skeleton reports the scene's fault and fails, rather than pass or wait for ever unseen.
bool HasSkeleton(Engine::BehaviourTask& task, const Engine::Ref<Engine::Skeleton>& skeleton) {
    if (skeleton) {
        return true;
    }
    Engine::Log::Error("{}: {} has no skeleton", task.Owner().Path(), task.Label());
    return false;
}

} // namespace

void ClearTrack::OnActionStart() {
    if (!HasSkeleton(*this, skAnim)) {
        TaskFailure();
        return;
    }
    // The empty clip takes the track over from whatever played there; UntilAnim does not count
    // such an entry as a match.
    skAnim->State().SetEmptyClip(trackIndex, 0);
    TaskSuccess();
}

TaskStatus UntilAnim::OnActionUpdate() {
    if (!HasSkeleton(*this, animation)) {
        TaskFailure();
        return Status();
    }
    auto entry = animation->State().Current(track);
    // The entry is tested before it is asked anything, as the track may hold none. While "idle"
    // plays and "open" is awaited, the status stays untouched and the next update looks again.
    if (entry && !entry->IsEmptyClip() && entry->ClipName() == waitAnimName) {
        TaskSuccess();
    }
    return Status();
}

void UntilSkeletonEvent::OnActionStart() {
    // One listener per task, however often it starts.
    StopListening();
    if (!HasSkeleton(*this, skAnim)) {
        TaskFailure();
        return;
    }
    skAnim->State().onEvent += Engine::Bind(this, &UntilSkeletonEvent::OnSkeletonEvent);
    // Remembers the skeleton that got the listener, so that StopListening removes it from that one
    // even if skAnim has been set to another since.
    heard = skAnim;
}

void UntilSkeletonEvent::OnActionEnd() {
    StopListening();
}

void UntilSkeletonEvent::StopListening() {
    if (heard) {
        heard->State().onEvent -= Engine::Bind(this, &UntilSkeletonEvent::OnSkeletonEvent);
    }
    // With the reference emptied, a second call does nothing; both the start and the end of the
    // task call this.
    heard = {};
}

void UntilSkeletonEvent::OnSkeletonEvent(std::shared_ptr<Engine::TrackEntry>, const Engine::SkeletonEvent& event) {
    // Events of other names leave the status alone, so the task goes on waiting.
    if (event.name == eventName) {
        TaskSuccess();
    }
}

TaskStatus IsPlayedAnim::OnUpdate() {
    // Answers within the tick either way and never reports Running.
    return AnimSaveData::Shared()->PlayedAnim(animID.Value()) ? TaskStatus::Success : TaskStatus::Failure;
}

void ClearTrack::Describe(Engine::TypeBuilder<ClearTrack>& type) {
    type.Base<BaseBTAction>().Field("skAnim", &ClearTrack::skAnim).Field("trackIndex", &ClearTrack::trackIndex);
}

void UntilAnim::Describe(Engine::TypeBuilder<UntilAnim>& type) {
    type.Base<BaseBTAction>()
        .Field("animation", &UntilAnim::animation)
        .Field("waitAnimName", &UntilAnim::waitAnimName)
        .Field("track", &UntilAnim::track);
}

void UntilSkeletonEvent::Describe(Engine::TypeBuilder<UntilSkeletonEvent>& type) {
    type.Base<BaseBTAction>()
        .Field("skAnim", &UntilSkeletonEvent::skAnim)
        .Field("eventName", &UntilSkeletonEvent::eventName);
}

void IsPlayedAnim::Describe(Engine::TypeBuilder<IsPlayedAnim>& type) {
    type.Base<Engine::ConditionTask>().Field("animID", &IsPlayedAnim::animID);
}

} // namespace Quarrow::Nodes
