#pragma once

#include "engine/behaviour/BehaviourTask.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class BehaviourTreeAsset;
class SharedVariable;

/// Runs a behaviour tree on its scene object: its own tasks and variables, made from a tree asset when the tree
/// first runs. The run's service, BehaviourTrees, ticks it once a frame in the animate phase. The tree runs while
/// the component is enabled on an active object: switching it off stops the tree, ending its running tasks.
///
///     components:
///       - BehaviourTree: {asset: BehaviorTree/Study/Wren, startWhenEnabled: false}
class BehaviourTree final : public Component {
public:
    const std::shared_ptr<BehaviourTreeAsset>& Asset() const { return asset; }
    /// Stops a running tree; the new one runs at the next EnableTree or enable.
    void SetAsset(std::shared_ptr<BehaviourTreeAsset> value);
    bool StartWhenEnabled() const { return startWhenEnabled; }
    void SetStartWhenEnabled(bool value) { startWhenEnabled = value; }
    bool RestartWhenComplete() const { return restartWhenComplete; }
    void SetRestartWhenComplete(bool value) { restartWhenComplete = value; }

    /// Starts the tree, enabling the component when it is off. A finished or stopped tree starts again; a running
    /// one goes on. On an object that is not active yet (or not awake) the tree starts when it becomes active. The
    /// first tick comes in this frame's animate phase, or the next one's when that has passed.
    void EnableTree();
    /// Stops the tree and disables the component. Running tasks end inside the call; from inside the tree's own
    /// tick they end as soon as the task that asked returns, and nothing else of the tree runs in that tick.
    void DisableTree();
    /// From the start request until the run finishes or is stopped.
    bool IsRunning() const { return state == State::Pending || state == State::Running; }
    /// Running while it runs; Success or Failure once a run finished; Inactive before its first run and once
    /// stopped.
    TaskStatus Status() const;
    /// The tree's variable of that name, or null. Makes the tree's tasks and variables when they are not made yet.
    std::shared_ptr<SharedVariable> FindVariable(std::string_view name);
    /// The tasks of the tree in the order of its file, root first; empty until the tree is made.
    const std::vector<std::shared_ptr<BehaviourTask>>& Tasks() const { return tasks; }

    /// After every run, when it finished (restarts included) or was stopped, once its tasks have ended.
    Chain<BehaviourTree&> onTreeEnd;

    static void Describe(TypeBuilder<BehaviourTree>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BehaviourTask;
    friend class BehaviourTrees;

    enum class State { Idle, Pending, Running, Finished };

    /// One tick, called by the service.
    void Tick();
    void RequestRun();
    void Stop();
    void Halt();
    void Complete(TaskStatus result);
    void EndRun();
    bool Build();

    std::shared_ptr<BehaviourTreeAsset> asset;
    bool startWhenEnabled = true;
    bool restartWhenComplete = false;

    std::shared_ptr<const BehaviourTreeAsset> built;
    std::vector<std::shared_ptr<BehaviourTask>> tasks;
    std::vector<std::shared_ptr<SharedVariable>> variables;
    State state = State::Idle;
    TaskStatus result = TaskStatus::Inactive;
    uint64_t tickCount = 0;
    bool listed = false;
    bool wantStart = false;
    bool ticking = false;
    bool halting = false;
    bool restartAfterHalt = false;
};

} // namespace Engine
