#pragma once

#include "engine/core/Task.h"

#include <memory>
#include <vector>

namespace Engine {

class Time;

/// A running chain of tasks as its starter sees it: stop it, or ask whether it still runs.
class Routine {
public:
    Routine() = default;
    explicit Routine(std::weak_ptr<TaskRoot> root) : root(std::move(root)) {}
    bool Running() const {
        auto state = root.lock();
        return state && !state->finished && !state->cancelled;
    }
    explicit operator bool() const { return !root.expired(); }
    std::shared_ptr<TaskRoot> State() const { return root.lock(); }

private:
    std::weak_ptr<TaskRoot> root;
};

/// Resumes waiting tasks, in the order their chains were started, at the phase of the frame they wait for.
class TaskScheduler {
public:
    explicit TaskScheduler(const Time& time) : time(time) {}
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    /// Runs the task at once up to its first wait. `hostOn`, when given, ends the chain once it turns false.
    Routine Start(Task<> task, std::function<bool()> hostOn = {}, std::string label = {});
    /// Ends a chain: at once, or, when it is running, as soon as it next waits.
    void Stop(const Routine& routine);
    void Step(WaitPhase phase);
    /// Ends every chain: the run is over.
    void Clear();
    size_t Count() const { return roots.size(); }

private:
    void Resume(const std::shared_ptr<TaskRoot>& root);
    void Settle(const std::shared_ptr<TaskRoot>& root);
    bool Due(const TaskRoot& root, WaitPhase phase) const;
    static void Dispose(TaskRoot& root);

    const Time& time;
    std::vector<std::shared_ptr<TaskRoot>> roots;
    uint64_t nextOrder = 0;
    bool stepping = false;
};

} // namespace Engine
