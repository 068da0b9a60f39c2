#pragma once

#include "framework/interaction/actions/NodeAction.h"

#include <memory>
#include <string>

namespace OrlimGame {

class BaseSaveData;

/// Loads the main data set of one save store: completes when it loaded, fails with the store's reason when not.
class LoadSaveDataAction : public NodeAction {
public:
    explicit LoadSaveDataAction(std::shared_ptr<BaseSaveData> saveData) : _saveData(std::move(saveData)) {}

protected:
    void OnDisposeHandle() override;
    void OnStartImplement() override;

private:
    void OnLoadSuccess(const std::string& slotName);
    void OnLoadFail(const std::string& slotName, const std::string& reason);

    std::shared_ptr<BaseSaveData> _saveData;
};

/// Runs one action and completes once it ended, however it ended, handing a failure's reason on first: for a
/// sequence whose later actions must run whatever became of an earlier one.
class AnyOutcomeAction : public NodeAction {
public:
    AnyOutcomeAction(std::shared_ptr<NodeAction> action, Engine::Delegate<void(const std::string&)> onFail)
        : action(std::move(action)), onFail(std::move(onFail)) {}

protected:
    void OnStartImplement() override;
    void OnDisposeHandle() override;

private:
    void OnActionComplete();
    void OnActionFail(std::string reason);

    std::shared_ptr<NodeAction> action;
    Engine::Delegate<void(const std::string&)> onFail;
};

} // namespace OrlimGame
