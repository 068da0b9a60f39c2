#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class BehaviourTree;
class SceneObject;
template <typename T>
class TypeBuilder;

/// What a task reports at each tick. The numbers are fixed: stored data and callers use them.
enum class TaskStatus { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

/// One node of a running behaviour tree. Its tree makes it by its registered name, sets its described fields from
/// the tree file and drives it through the hooks: wake once, then for each run start, a tick per frame until it
/// reports Success or Failure, and end. Start and the first tick come in the same tick of the tree; end also comes
/// when the task's branch is aborted or its tree stopped. A hook that raises is logged and ends that hook only; a
/// tick that raises counts as Failure.
class BehaviourTask : public Object {
public:
    /// The tree that runs the task, and the scene object that holds that tree.
    BehaviourTree& Tree() const;
    Ref<BehaviourTree> TreeRef() const { return tree; }
    SceneObject& Owner() const;
    Ref<SceneObject> OwnerRef() const;

    bool IsRunning() const { return running; }
    /// Running while the task runs, Success or Failure once it finished, Inactive before its first run and after
    /// it was aborted.
    TaskStatus LastStatus() const { return status; }
    /// The name the task was made by, such as "Sequence" or "Quarrow.PlayAnim".
    const std::string& TypeName() const { return typeName; }
    /// "file:line" of the task in its tree file.
    const std::string& Where() const { return where; }
    std::string Label() const override;
    const std::vector<std::shared_ptr<BehaviourTask>>& Children() const { return children; }

    /// How many child tasks this kind takes; the tree file is checked against it.
    virtual size_t MinChildren() const { return 0; }
    virtual size_t MaxChildren() const { return 0; }

    static void Describe(TypeBuilder<BehaviourTask>& type);

protected:
    BehaviourTask() = default;

    /// Once, when the tree has made its tasks and resolved their references, before its first run.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnEnd() {}
    /// On every task of the tree when a run of the tree ends, by finishing or by being stopped.
    virtual void OnTreeCompleted() {}

    /// For parents: one tick of `child`, started first when it is not running and ended when it finishes. Gives
    /// Running once the tree was stopped during the tick, so that the parent returns at once.
    TaskStatus Run(BehaviourTask& child);
    /// Ends `child` and its running descendants, deepest first; nothing when it is not running.
    void Abort(BehaviourTask& child);
    /// The ticks the tree has had, for parents that run a child at most once a tick.
    uint64_t TickCount() const;

private:
    friend class BehaviourTree;
    friend class TreeBuilder;

    static TaskStatus Execute(BehaviourTask& task);
    static void Stop(BehaviourTask& task);
    static void Wake(BehaviourTask& task);
    static void TreeCompleted(BehaviourTask& task);
    template <typename F>
    void Guard(const char* hook, F&& call);

    Ref<BehaviourTree> tree;
    std::string typeName;
    std::string where;
    std::vector<std::shared_ptr<BehaviourTask>> children;
    TaskStatus status = TaskStatus::Inactive;
    bool running = false;
};

/// Base of the leaves that act: they take no child tasks.
class ActionTask : public BehaviourTask {
public:
    static void Describe(TypeBuilder<ActionTask>& type);

protected:
    ActionTask() = default;
};

/// Base of the leaves that test: they take no child tasks.
class ConditionTask : public BehaviourTask {
public:
    static void Describe(TypeBuilder<ConditionTask>& type);

protected:
    ConditionTask() = default;
};

/// Base of the tasks that run one or more children by a rule of their own.
class CompositeTask : public BehaviourTask {
public:
    size_t MinChildren() const override { return 1; }
    size_t MaxChildren() const override { return SIZE_MAX; }
    static void Describe(TypeBuilder<CompositeTask>& type);

protected:
    CompositeTask() = default;
};

/// Base of the tasks that change what their one child does.
class DecoratorTask : public BehaviourTask {
public:
    size_t MinChildren() const override { return 1; }
    size_t MaxChildren() const override { return 1; }
    static void Describe(TypeBuilder<DecoratorTask>& type);

protected:
    DecoratorTask() = default;
    BehaviourTask& Child() const { return *Children().front(); }
};

} // namespace Engine
