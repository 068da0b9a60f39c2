#pragma once

#include "engine/core/Ref.h"
#include "framework/interaction/actions/NodeAction.h"

#include <memory>
#include <vector>

namespace OrlimGame {

/// Runs its actions one after another; fails with the reason of the first that fails. A child that completes inside
/// its own start moves the sequence on at once. The running child holds the sequence, through its listeners.
class SequenceAction : public NodeAction {
public:
    void AddAction(std::shared_ptr<NodeAction> action) { cacheActions.push_back(std::move(action)); }

protected:
    void OnStartImplement() override { Next(); }
    void OnDisposeHandle() override;

private:
    void Next();
    void OnChildComplete();
    void OnChildFail(std::string reason);
    void Unhook(NodeAction& action);

    std::vector<std::shared_ptr<NodeAction>> cacheActions;
    Engine::Ref<NodeAction> currentAction;
};

/// Runs its actions all at once; completes when every one has, fails with the reason of the first that fails.
class ParallelAction : public NodeAction {
public:
    void AddAction(std::shared_ptr<NodeAction> action) { cacheActions.push_back(std::move(action)); }

protected:
    void OnStartImplement() override;
    void OnDisposeHandle() override;

private:
    void OnChildComplete();
    void OnChildFail(std::string reason);

    std::vector<std::shared_ptr<NodeAction>> cacheActions;
    int totalCount = 0;
    int finishCount = 0;
};

} // namespace OrlimGame
