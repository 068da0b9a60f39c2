/*
 * Runs child actions one by one or all together and turns their outcomes into one outcome for the
 * group. Each child gets completion and failure listeners that own the group, so the group stays
 * alive as long as a hooked child holds them. Children leave cacheActions before they start, so
 * disposing the group reaches only those still waiting.
 */
#include "framework/interaction/actions/SequenceAction.h"

#include "framework/core/EventName.h"

namespace OrlimGame {

void SequenceAction::Next() {
    if (cacheActions.empty()) {
        FinishCallBack();
        return;
    }
    std::shared_ptr<NodeAction> action = cacheActions.front();
    // Removed before it starts, since a child that completes inside Start re-enters Next through
    // OnChildComplete: with A and B queued, B is then taken while A's Start is still on the stack.
    cacheActions.erase(cacheActions.begin());
    currentAction = action;
    auto self = std::static_pointer_cast<SequenceAction>(shared_from_this());
    action->AddListener(EventName::COMPLETE, EventHandle<>::Owning(self, &SequenceAction::OnChildComplete));
    action->AddListener(EventName::FAIL, EventHandle<std::string>::Owning(self, &SequenceAction::OnChildFail));
    action->Start();
}

void SequenceAction::Unhook(NodeAction& action) {
    action.RemoveListener(EventName::COMPLETE, EventHandle<>::Bind(this, &SequenceAction::OnChildComplete));
    action.RemoveListener(EventName::FAIL, EventHandle<std::string>::Bind(this, &SequenceAction::OnChildFail));
}

void SequenceAction::OnChildComplete() {
    // Unhook drops listeners that own this sequence; the pin keeps it alive until Next has
    // returned.
    auto pin = shared_from_this();
    if (auto current = currentAction.Pin()) {
        Unhook(*current);
    }
    Next();
}

void SequenceAction::OnChildFail(std::string reason) {
    auto pin = shared_from_this();
    if (auto current = currentAction.Pin()) {
        Unhook(*current);
    }
    FailCallBack(reason);
}

void SequenceAction::OnDisposeHandle() {
    // The actions not yet started are let go; the running one is not touched.
    auto pending = std::move(cacheActions);
    cacheActions.clear();
    for (auto& action : pending) {
        Unhook(*action);
        action->Dispose();
    }
}

void ParallelAction::OnStartImplement() {
    // Taken from the full list before any child starts: with three children, one that completes
    // inside its own Start makes finishCount 1 of 3, so the group goes on waiting.
    totalCount = static_cast<int>(cacheActions.size());
    finishCount = 0;
    if (cacheActions.empty()) {
        FinishCallBack();
        return;
    }
    auto started = std::move(cacheActions);
    cacheActions.clear();
    auto self = std::static_pointer_cast<ParallelAction>(shared_from_this());
    for (auto& action : started) {
        action->AddListener(EventName::COMPLETE, EventHandle<>::Owning(self, &ParallelAction::OnChildComplete));
        action->AddListener(EventName::FAIL, EventHandle<std::string>::Owning(self, &ParallelAction::OnChildFail));
        action->Start();
    }
}

void ParallelAction::OnChildComplete() {
    if (++finishCount >= totalCount) {
        FinishCallBack();
    }
}

void ParallelAction::OnChildFail(std::string reason) {
    FailCallBack(reason);
}

void ParallelAction::OnDisposeHandle() {
    auto pending = std::move(cacheActions);
    cacheActions.clear();
    for (auto& action : pending) {
        action->RemoveListener(EventName::COMPLETE, EventHandle<>::Bind(this, &ParallelAction::OnChildComplete));
        action->RemoveListener(EventName::FAIL, EventHandle<std::string>::Bind(this, &ParallelAction::OnChildFail));
        action->Dispose();
    }
}

} // namespace OrlimGame
