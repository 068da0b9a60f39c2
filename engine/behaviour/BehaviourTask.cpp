/*
 * Drives single tasks through their hooks on behalf of the tree and of parent tasks. Execute gives
 * a task one tick, starting it first if needed and ending it when it finishes; a parent's OnUpdate
 * calls Run, which leads back to Execute, so a tick descends from the root. Stop ends a running
 * branch instead. Hooks are called through Guard, so an exception stays within its hook, and the
 * tree's `halting` flag makes the whole descent unwind early.
 */
#include "engine/behaviour/BehaviourTask.h"

#include "engine/behaviour/BehaviourTree.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

BehaviourTree& BehaviourTask::Tree() const {
    return *tree.Get();
}

SceneObject& BehaviourTask::Owner() const {
    return Tree().Owner();
}

// Unlike Owner, which needs a live tree, this gives an empty reference when the tree is gone.
Ref<SceneObject> BehaviourTask::OwnerRef() const {
    auto owner = tree.Pin();
    return owner ? owner->OwnerRef() : Ref<SceneObject>();
}

std::string BehaviourTask::Label() const {
    return typeName + " at " + where;
}

template <typename F>
void BehaviourTask::Guard(const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        auto owner = OwnerRef();
        Log::Error("{}: {} in {}: {}", owner ? owner->Path() : std::string("a tree"), Label(), hook, error.what());
    } catch (...) {
        Log::Error("{} in {}: an unknown error", Label(), hook);
    }
}

TaskStatus BehaviourTask::Execute(BehaviourTask& task) {
    // A hook may drop the last other reference to the task; the pin keeps it alive until the call
    // returns.
    auto pin = task.shared_from_this();
    BehaviourTree& owner = task.Tree();
    if (owner.halting) {
        return TaskStatus::Running;
    }
    if (!task.running) {
        task.running = true;
        task.status = TaskStatus::Running;
        task.Guard("OnStart", [&] { task.OnStart(); });
        // The task stays marked as running, so that the halt that follows finds it and calls its
        // OnEnd.
        if (owner.halting) {
            return TaskStatus::Running;
        }
    }
    // A tick that raises has failed: the tree goes on as it would after any failure.
    TaskStatus status = TaskStatus::Failure;
    task.Guard("OnUpdate", [&] { status = task.OnUpdate(); });
    if (status != TaskStatus::Running && status != TaskStatus::Success && status != TaskStatus::Failure) {
        Log::Error("{}: {} reported no status; it counts as a failure", owner.Label(), task.Label());
        status = TaskStatus::Failure;
    }
    if (status != TaskStatus::Running) {
        // Cleared before OnEnd, so that the hook sees the final status and a Stop from within it
        // can't end the task twice.
        task.running = false;
        task.status = status;
        task.Guard("OnEnd", [&] { task.OnEnd(); });
    }
    // A parent told Running returns without starting another child, even if this one has just
    // finished.
    return owner.halting ? TaskStatus::Running : status;
}

void BehaviourTask::Stop(BehaviourTask& task) {
    if (!task.running) {
        return;
    }
    auto pin = task.shared_from_this();
    for (const auto& child : task.children) {
        Stop(*child);
    }
    task.running = false;
    task.status = TaskStatus::Inactive;
    task.Guard("OnEnd", [&] { task.OnEnd(); });
}

void BehaviourTask::Wake(BehaviourTask& task) {
    task.Guard("OnAwake", [&] { task.OnAwake(); });
}

void BehaviourTask::TreeCompleted(BehaviourTask& task) {
    task.Guard("OnTreeCompleted", [&] { task.OnTreeCompleted(); });
}

TaskStatus BehaviourTask::Run(BehaviourTask& child) {
    return Execute(child);
}

void BehaviourTask::Abort(BehaviourTask& child) {
    Stop(child);
}

uint64_t BehaviourTask::TickCount() const {
    return Tree().tickCount;
}

void BehaviourTask::Describe(TypeBuilder<BehaviourTask>&) {}

void ActionTask::Describe(TypeBuilder<ActionTask>& type) {
    type.Base<BehaviourTask>();
}

void ConditionTask::Describe(TypeBuilder<ConditionTask>& type) {
    type.Base<BehaviourTask>();
}

void CompositeTask::Describe(TypeBuilder<CompositeTask>& type) {
    type.Base<BehaviourTask>();
}

void DecoratorTask::Describe(TypeBuilder<DecoratorTask>& type) {
    type.Base<BehaviourTask>();
}

} // namespace Engine
