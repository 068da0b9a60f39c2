#pragma once

#include "engine/behaviour/BehaviourTask.h"

#include <string>

namespace OrlimGame {

/// The base of the game's action tasks: a subclass sets a stored status (TaskSuccess, TaskFailure) instead of
/// returning one from every tick. Running from each start until it does.
class BaseBTAction : public Engine::ActionTask {
public:
    Engine::TaskStatus Status() const { return _taskStatus; }
    void SetStatus(Engine::TaskStatus value) { _taskStatus = value; }
    /// The tree sees the new status at the task's next tick.
    void TaskSuccess() { _taskStatus = Engine::TaskStatus::Success; }
    void TaskFailure() { _taskStatus = Engine::TaskStatus::Failure; }
    /// The text the tree editor shows as the node's comment.
    virtual std::string CheckNodeComment() { return OnCheckNodeComment(); }

    static void Describe(Engine::TypeBuilder<BaseBTAction>& type);

protected:
    BaseBTAction() = default;
    void OnStart() override;
    Engine::TaskStatus OnUpdate() override { return OnActionUpdate(); }
    void OnEnd() override { OnActionEnd(); }
    virtual void OnActionStart() {}
    virtual Engine::TaskStatus OnActionUpdate() { return _taskStatus; }
    virtual void OnActionEnd() {}
    virtual std::string OnCheckNodeComment() { return {}; }

private:
    Engine::TaskStatus _taskStatus = Engine::TaskStatus::Inactive;
};

/// The base of the game's conditional tasks: Success from each start unless AutoSuccess is false (then Running),
/// and whatever the subclass sets after that.
class BaseBTConditional : public Engine::ConditionTask {
public:
    Engine::TaskStatus Status() const { return taskStatus; }
    void SetStatus(Engine::TaskStatus value) { taskStatus = value; }
    void TaskSuccess() { taskStatus = Engine::TaskStatus::Success; }
    void TaskFailure() { taskStatus = Engine::TaskStatus::Failure; }
    virtual std::string CheckNodeComment() { return OnCheckNodeComment(); }
    virtual bool AutoSuccess() const { return true; }

    static void Describe(Engine::TypeBuilder<BaseBTConditional>& type);

protected:
    BaseBTConditional() = default;
    void OnStart() override;
    Engine::TaskStatus OnUpdate() override { return OnActionUpdate(); }
    void OnEnd() override { OnActionEnd(); }
    virtual void OnActionStart() {}
    virtual Engine::TaskStatus OnActionUpdate() { return taskStatus; }
    virtual void OnActionEnd() {}
    virtual std::string OnCheckNodeComment() { return {}; }

private:
    Engine::TaskStatus taskStatus = Engine::TaskStatus::Inactive;
};

} // namespace OrlimGame
