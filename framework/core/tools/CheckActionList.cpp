#include "framework/core/tools/CheckActionList.h"

#include "framework/core/RunState.h"

namespace OrlimGame {
namespace {

struct Queues {
    std::unordered_map<std::string, std::shared_ptr<CheckActionData>> actionList;
};

} // namespace

void CheckActionData::CheckAdd(CheckAction action) {
    if (!action) {
        return;
    }
    checkActions.push_back(std::move(action));
    CheckRun();
}

void CheckActionData::CheckRun() {
    if (runingAction || checkActions.empty()) {
        return;
    }
    runingAction = std::move(checkActions.front());
    checkActions.pop_front();
    // Each end callback counts once: a second call must not start a later action while another one runs.
    auto ended = std::make_shared<bool>(false);
    std::weak_ptr<CheckActionData> queue = weak_from_this();
    CheckActionEnd end = [queue, ended] {
        if (*ended) {
            return;
        }
        *ended = true;
        if (auto data = queue.lock()) {
            data->OnRunEnd();
        }
    };
    // The action may end, and the next one start, inside this call; the copy keeps it alive until it returns.
    CheckAction running = runingAction;
    running(std::move(end));
}

void CheckActionData::OnRunEnd() {
    runingAction = nullptr;
    CheckRun();
}

std::unordered_map<std::string, std::shared_ptr<CheckActionData>>& CheckActionList::ActionList() {
    return RunState::Of().Single<Queues>()->actionList;
}

void CheckActionList::AddAction(const std::string& showitem, CheckAction action) {
    auto& queue = ActionList()[showitem];
    if (!queue) {
        queue = std::make_shared<CheckActionData>();
    }
    queue->CheckAdd(std::move(action));
}

} // namespace OrlimGame
