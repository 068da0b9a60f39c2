/*
 * Runs one tree as a small state machine. RequestRun makes it Pending and lists it with the
 * BehaviourTrees service; Tick then builds the tasks if needed, moves to Running and executes the
 * root. A run ends in Complete, when the root finishes, or in Halt, when it is stopped, and both
 * pass through EndRun. A stop or start asked for while tasks are on the call stack is only noted
 * in a flag and carried out once they have returned.
 */
#include "engine/behaviour/BehaviourTree.h"

#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/behaviour/BehaviourTrees.h"
#include "engine/behaviour/TreeBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeGuard.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void BehaviourTree::SetAsset(std::shared_ptr<BehaviourTreeAsset> value) {
    if (value == asset) {
        return;
    }
    // Set before stopping, so that a restart that follows the halt already runs the new asset.
    asset = std::move(value);
    Stop();
}

TaskStatus BehaviourTree::Status() const {
    return result;
}

void BehaviourTree::EnableTree() {
    if (IsDestroyed()) {
        return;
    }
    if (!asset) {
        Log::Error("{}: there is no tree asset to run", Label());
        return;
    }
    // A component that is off, or not yet awake on its object, starts its tree once it goes on.
    if (!Enabled()) {
        // Must be set before the component is enabled, because OnEnable reads it to decide whether
        // to start.
        wantStart = true;
        SetEnabled(true);
        return;
    }
    if (!IsActiveAndEnabled()) {
        wantStart = true;
        return;
    }
    RequestRun();
}

void BehaviourTree::DisableTree() {
    wantStart = false;
    // Drops a restart asked for during a halt still under way, which would otherwise outlive this
    // call.
    restartAfterHalt = false;
    SetEnabled(false);
    Stop();
}

void BehaviourTree::OnEnable() {
    const bool start = wantStart || startWhenEnabled;
    wantStart = false;
    if (start && asset) {
        RequestRun();
    }
}

void BehaviourTree::OnDisable() {
    Stop();
}

void BehaviourTree::RequestRun() {
    if (!asset || IsDestroyed()) {
        return;
    }
    // Asked again while its tasks are being ended: the new run follows once they have.
    if (halting) {
        restartAfterHalt = true;
        return;
    }
    if (IsRunning()) {
        return;
    }
    Application* application = Application::Current();
    BehaviourTrees* service = application ? application->FindService<BehaviourTrees>() : nullptr;
    if (!service) {
        Log::Error("{}: trees run only with the BehaviourTrees service, and there is none", Label());
        return;
    }
    state = State::Pending;
    result = TaskStatus::Running;
    if (!listed) {
        listed = true;
        service->Add(Ref<BehaviourTree>(this));
    }
}

void BehaviourTree::Stop() {
    // A pending run has not ticked yet, so there are no running tasks to end and EndRun is not
    // called.
    if (state == State::Pending) {
        state = State::Idle;
        result = TaskStatus::Inactive;
        return;
    }
    if (state != State::Running || halting) {
        return;
    }
    // Inside the tree's own tick the tasks end once the tick has unwound to the tree.
    if (ticking) {
        halting = true;
        return;
    }
    Halt();
}

bool BehaviourTree::Build() {
    if (!asset) {
        return false;
    }
    // Tasks that are running are never replaced under the calls that run them.
    if (!tasks.empty() && (built == asset || state == State::Running)) {
        return true;
    }
    Application* application = Application::Current();
    if (!application) {
        return false;
    }
    TreeBuilder builder(*this, application->Types());
    builder.Build(*asset);
    tasks = std::move(builder.tasks);
    variables = std::move(builder.variables);
    built = asset;
    // Waking goes over a copy, since OnAwake may change the asset and ask for a variable, which
    // builds again and replaces `tasks`.
    auto woken = tasks;
    for (const auto& task : woken) {
        BehaviourTask::Wake(*task);
    }
    return !tasks.empty();
}

void BehaviourTree::Tick() {
    auto pin = shared_from_this();
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (state == State::Pending) {
        if (!Build()) {
            state = State::Idle;
            result = TaskStatus::Inactive;
            return;
        }
        // A task's wake may have stopped the tree already.
        if (state != State::Pending || !IsActiveAndEnabled()) {
            return;
        }
        state = State::Running;
    }
    if (state != State::Running) {
        return;
    }
    ++tickCount;
    TaskStatus status = TaskStatus::Running;
    {
        // The flag covers only the descent into the tasks: a Stop made inside it sets `halting`
        // and returns, and the test below does the rest.
        FlagScope scope(ticking);
        status = BehaviourTask::Execute(*tasks.front());
    }
    // Tested before the status, so a stop wins over a finish in the same tick: the run ends as
    // Inactive, not as Success or Failure.
    if (halting) {
        Halt();
    } else if (status != TaskStatus::Running) {
        Complete(status);
    }
}

void BehaviourTree::Halt() {
    auto pin = shared_from_this();
    {
        // While this is set, Execute starts nothing and RequestRun only notes a restart, so an
        // OnEnd hook can't set the tree going under the tasks still being ended.
        halting = true;
        ScopeGuard reset([this] { halting = false; });
        if (!tasks.empty()) {
            auto root = tasks.front();
            BehaviourTask::Stop(*root);
        }
    }
    // The state is settled before EndRun, so that a listener that asks for a new run there gets
    // one at once; RequestRun would ignore it if the state were still Running.
    state = State::Idle;
    result = TaskStatus::Inactive;
    EndRun();
    if (restartAfterHalt) {
        restartAfterHalt = false;
        if (IsActiveAndEnabled()) {
            RequestRun();
        }
    }
}

void BehaviourTree::Complete(TaskStatus status) {
    state = State::Finished;
    result = status;
    EndRun();
    // The next run begins at the next tick, so that a tree that finishes at once can't hold up the frame.
    if (restartWhenComplete && state == State::Finished && IsActiveAndEnabled()) {
        RequestRun();
    }
}

void BehaviourTree::EndRun() {
    // A copy, as in Build: a hook may cause the tasks to be made anew while this loop runs.
    auto ran = tasks;
    for (const auto& task : ran) {
        BehaviourTask::TreeCompleted(*task);
    }
    try {
        onTreeEnd(*this);
    } catch (const std::exception& error) {
        Log::Error("{}: at the end of the tree: {}", Label(), error.what());
    }
}

std::shared_ptr<SharedVariable> BehaviourTree::FindVariable(std::string_view name) {
    // If the asset was changed while tasks are still running, Build keeps the old set, and the
    // search goes through the variables of that run.
    Build();
    for (const auto& variable : variables) {
        if (variable->Name() == name) {
            return variable;
        }
    }
    return nullptr;
}

void BehaviourTree::Describe(TypeBuilder<BehaviourTree>& type) {
    type.Base<Component>()
        .Field("asset", &BehaviourTree::asset)
        .Field("startWhenEnabled", &BehaviourTree::startWhenEnabled)
        .Field("restartWhenComplete", &BehaviourTree::restartWhenComplete)
        .Method("EnableTree", &BehaviourTree::EnableTree)
        .Method("DisableTree", &BehaviourTree::DisableTree);
}

} // namespace Engine
