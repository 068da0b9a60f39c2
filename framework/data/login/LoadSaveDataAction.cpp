#include "framework/data/login/LoadSaveDataAction.h"

#include "framework/core/EventName.h"
#include "framework/data/save/BaseSaveData.h"

namespace OrlimGame {

void LoadSaveDataAction::OnStartImplement() {
    auto self = std::static_pointer_cast<LoadSaveDataAction>(shared_from_this());
    auto store = _saveData;
    try {
        // The store holds the action until its load ends, which may be later than this call.
        store->LoadData(BaseSaveData::SuccessHandle::Owning(self, &LoadSaveDataAction::OnLoadSuccess),
                        BaseSaveData::ErrorHandle::Owning(self, &LoadSaveDataAction::OnLoadFail));
    } catch (const std::exception& error) {
        if (!IsBusy()) {
            // Raised by what ran after this load had ended; it is theirs to report.
            throw;
        }
        // A sub-record that raised while reading its state: the load is a failure like any other.
        FailCallBack(error.what());
    }
}

void LoadSaveDataAction::OnLoadSuccess(const std::string&) {
    FinishCallBack();
}

void LoadSaveDataAction::OnLoadFail(const std::string&, const std::string& reason) {
    FailCallBack(reason);
}

void LoadSaveDataAction::OnDisposeHandle() {
    NodeAction::OnDisposeHandle();
    _saveData.reset();
}

void AnyOutcomeAction::OnStartImplement() {
    auto self = std::static_pointer_cast<AnyOutcomeAction>(shared_from_this());
    auto running = action;
    running->AddListener(EventName::COMPLETE, EventHandle<>::Owning(self, &AnyOutcomeAction::OnActionComplete));
    running->AddListener(EventName::FAIL, EventHandle<std::string>::Owning(self, &AnyOutcomeAction::OnActionFail));
    running->Start();
}

void AnyOutcomeAction::OnActionComplete() {
    FinishCallBack();
}

void AnyOutcomeAction::OnActionFail(std::string reason) {
    auto pin = shared_from_this();
    if (onFail) {
        auto call = onFail;
        call(reason);
    }
    FinishCallBack();
}

void AnyOutcomeAction::OnDisposeHandle() {
    if (auto running = std::move(action)) {
        running->RemoveListener(EventName::COMPLETE, EventHandle<>::Bind(this, &AnyOutcomeAction::OnActionComplete));
        running->RemoveListener(EventName::FAIL, EventHandle<std::string>::Bind(this, &AnyOutcomeAction::OnActionFail));
        running->Dispose();
    }
}

} // namespace OrlimGame
