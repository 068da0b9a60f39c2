#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace OrlimGame {

/// What an action calls once it has finished.
using CheckActionEnd = std::function<void()>;
/// An asynchronous action of a queue: it receives its end callback.
using CheckAction = std::function<void(CheckActionEnd)>;

/// One queue of actions that run one after another in arrival order, however long each takes.
class CheckActionData : public std::enable_shared_from_this<CheckActionData> {
public:
    /// Pending, in arrival order.
    std::deque<CheckAction> checkActions;
    /// The action now running; empty when none is.
    CheckAction runingAction;

    void CheckAdd(CheckAction action);
    /// Starts the next pending action when none is running.
    void CheckRun();
    /// Ends the running action and starts the next one within the same call.
    void OnRunEnd();
};

/// Named queues of actions; different names run independently. The queues belong to the running application.
class CheckActionList {
public:
    CheckActionList() = delete;

    /// Queues the action under `showitem`, making the queue on first use.
    static void AddAction(const std::string& showitem, CheckAction action);
    /// The queues of this run by name; raises std::logic_error when no application runs.
    static std::unordered_map<std::string, std::shared_ptr<CheckActionData>>& ActionList();
};

} // namespace OrlimGame
