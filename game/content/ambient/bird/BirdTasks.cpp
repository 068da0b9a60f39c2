/*
 * Implements the behaviour tree tasks that steer a LittleBird. Tasks that take time derive from
 * BirdMotionTask, whose start hands a coroutine to the application's scheduler and whose Run
 * awaits the subclass's Motion before reporting success. Enabling clicks and asking the facing
 * finish within the call that starts them.
 */
#include "game/content/ambient/bird/BirdTasks.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/TweenManager.h"

namespace Quarrow::Nodes {

namespace {

/// A bird task without its bird reports the scene's fault and fails.
bool HasBird(Engine::BehaviourTask& task, const Engine::Ref<LittleBird>& bird) {
    if (bird) {
        return true;
    }
    Engine::Log::Error("{}: {} has no bird", task.Owner().Path(), task.Label());
    return false;
}

} // namespace

void BirdMotionTask::OnActionStart() {
    auto target = bird.Value();
    if (!HasBird(*this, target)) {
        TaskFailure();
        return;
    }
    auto* app = Engine::Application::Current();
    // Without an application there is no scheduler to run the motion, so the task succeeds with
    // the bird unmoved.
    if (!app) {
        TaskSuccess();
        return;
    }
    // The motion ends with the tree object; a stopped tree lets it go on, but it no longer decides this task.
    app->Scheduler().Start(Run(++runs, target), [owner = OwnerRef()] { return static_cast<bool>(owner); }, TypeName());
}

// The bird is taken by value because the coroutine outlives the local variable in OnActionStart.
Engine::Task<> BirdMotionTask::Run(uint64_t run, Engine::Ref<LittleBird> target) {
    co_await Motion(*target);
    // If run 1 is stopped and the task restarted, runs is 2 and the end of run 1 is ignored.
    // IsRunning covers a stop with no restart, where the numbers still match.
    if (run == runs && IsRunning()) {
        TaskSuccess();
    }
}

void BirdEnableClick::OnActionStart() {
    auto target = bird.Value();
    if (!HasBird(*this, target)) {
        TaskFailure();
        return;
    }
    target->EnableClick(enable);
    TaskSuccess();
}

Engine::Task<> BirdFlyInCheckDirection::Motion(LittleBird& target) {
    const float ox = target.OriginPosition().x;
    const float px = target.BirdPosition().x;
    // With the origin at x 0 and the bird at x 3, facing right means facing away, so it turns. At
    // equal x neither test holds and it stays as it is.
    if ((ox < px && target.IsFaceRight()) || (ox > px && !target.IsFaceRight())) {
        co_await target.TurnAround();
    }
}

Engine::Task<> BirdMoveOnce::Motion(LittleBird& target) {
    if (target.disableIdleMove) {
        co_return;
    }
    // Facing left at x 2, the hop ends at x 1.5.
    pos = target.BirdPosition() + glm::vec3(target.IsFaceRight() ? MoveOffsetX : -MoveOffsetX, 0, 0);
    // The clip plays once and is not awaited; the tween's moveTime alone decides when the hop
    // ends.
    if (target.animation) {
        target.animation->State().SetClip(0, target.MoveOnceAnimName, false);
    }
    auto entity = target.BirdEntity();
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    if (!entity) {
        co_return;
    }
    // With no tween manager the bird jumps straight to the end position, so later tasks still find
    // it there.
    if (!tweens) {
        entity->SetPosition(pos);
        co_return;
    }
    co_await tweens->To(*entity, &Engine::SceneObject::Position, &Engine::SceneObject::SetPosition, pos, moveTime)
        .Completed();
}

// A missing bird gives failure, the same answer as facing left, and logs nothing.
Engine::TaskStatus BirdIsFaceRight::OnActionUpdate() {
    bird && bird->IsFaceRight() ? TaskSuccess() : TaskFailure();
    return Status();
}

void BirdMotionTask::Describe(Engine::TypeBuilder<BirdMotionTask>& type) {
    type.Base<BaseBTAction>().Field("bird", &BirdMotionTask::bird);
}

void BirdEnableClick::Describe(Engine::TypeBuilder<BirdEnableClick>& type) {
    type.Base<BaseBTAction>().Field("bird", &BirdEnableClick::bird).Field("enable", &BirdEnableClick::enable);
}

// Only the duration is described; pos is recalculated by each hop that moves.
void BirdMoveOnce::Describe(Engine::TypeBuilder<BirdMoveOnce>& type) {
    type.Base<BirdMotionTask>().Field("moveTime", &BirdMoveOnce::moveTime);
}

void BirdIsFaceRight::Describe(Engine::TypeBuilder<BirdIsFaceRight>& type) {
    type.Base<BaseBTConditional>().Field("bird", &BirdIsFaceRight::bird);
}

} // namespace Quarrow::Nodes
