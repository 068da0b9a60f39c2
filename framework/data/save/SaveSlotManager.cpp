/*
 * Runs slot operations on the current default store and adds two things to them: manager-wide
 * events and a separate record of slot descriptions. Each operation wraps the caller's handlers in
 * lambdas that first update the descriptions where needed, then raise the manager's events, then
 * call the caller. The descriptions live in their own store, given to Init; without one, slots
 * still work but no descriptions are kept.
 */
#include "framework/data/save/SaveSlotManager.h"

#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/data/save/SaveDataManager.h"

namespace OrlimGame {
namespace {

// Looked up on every call and not cached, so slot operations follow a change of the default store.
std::shared_ptr<BaseSaveData> DefaultStore() {
    return Visitor::SaveData()->Default();
}

} // namespace

void SaveSlotManager::Init(std::shared_ptr<BaseSaveData> slotDescriptionFile) {
    if (_slotDescriptionFile) {
        _slotDescriptionFile->Dispose();
    }
    _slotDescriptionFile = std::move(slotDescriptionFile);
    // The old description data belonged to the disposed store, so it is dropped even when the new
    // store is null.
    _slotDescriptionData.reset();
    if (_slotDescriptionFile) {
        // Registered as sub data of the description store, while the manager keeps a pointer to
        // update it after saves and deletions.
        _slotDescriptionData = std::make_shared<OrlimGame::SlotDescriptionData>();
        _slotDescriptionFile->RegisterSubData(_slotDescriptionData);
    }
}

void SaveSlotManager::SaveSlot(const std::string& slotName, std::shared_ptr<SlotParamData> slotParamData,
                               SlotHandle successHandle, ErrorHandle failHandle) {
    std::shared_ptr<SlotSaveParam> param;
    // A param is made only when there is an icon. Without one the file store receives null and
    // leaves the slot's capture alone, but the info is still recorded on success.
    if (slotParamData && slotParamData->icon) {
        param = std::make_shared<SlotSaveParam>();
        param->icon = slotParamData->icon;
    }
    // The callbacks hold the manager weakly, so a pending operation does not keep it alive.
    // shared_from_this needs the manager to be owned by a shared_ptr already, as it is when made
    // by Engine::Make.
    std::weak_ptr<SaveSlotManager> self = std::static_pointer_cast<SaveSlotManager>(shared_from_this());
    DefaultStore()->SaveSlot(
        slotName, param,
        [self, slotParamData, successHandle](const std::string& slot) {
            auto manager = self.lock();
            // When the manager is gone, the caller's success handler is not called either, unlike
            // in the failure callback below.
            if (!manager) {
                return;
            }
            // The description is written only after the store reports success, and before the
            // events, so listeners that read it see the new info.
            if (slotParamData && manager->_slotDescriptionData) {
                manager->_slotDescriptionData->SaveSlotParam(slot, slotParamData->info);
            }
            manager->OnSlotChangedHandle(slot);
            manager->OnSlotSaveSuccessHandle(slot);
            if (successHandle) {
                successHandle(slot);
            }
        },
        [self, failHandle](const std::string& slot, const std::string& reason) {
            if (auto manager = self.lock()) {
                manager->OnSlotSaveFailHandle(slot, reason);
            }
            if (failHandle) {
                failHandle(slot, reason);
            }
        });
}

// A load changes no description and raises no OnSlotChangedHandle. The caller's handlers run even
// if the manager is gone by then.
void SaveSlotManager::LoadSlot(const std::string& slotName, SlotHandle successHandle, ErrorHandle failHandle) {
    std::weak_ptr<SaveSlotManager> self = std::static_pointer_cast<SaveSlotManager>(shared_from_this());
    DefaultStore()->LoadSlot(
        slotName,
        [self, successHandle](const std::string& slot) {
            if (auto manager = self.lock()) {
                manager->OnSlotLoadSuccessHandle(slot);
            }
            if (successHandle) {
                successHandle(slot);
            }
        },
        [self, failHandle](const std::string& slot, const std::string& reason) {
            if (auto manager = self.lock()) {
                manager->OnSlotLoadFailHandle(slot, reason);
            }
            if (failHandle) {
                failHandle(slot, reason);
            }
        });
}

void SaveSlotManager::DeleteSlot(const std::string& slotName, SlotHandle successHandle, ErrorHandle failHandle) {
    std::weak_ptr<SaveSlotManager> self = std::static_pointer_cast<SaveSlotManager>(shared_from_this());
    DefaultStore()->DeleteSlot(
        slotName,
        [self, successHandle](const std::string& slot) {
            auto manager = self.lock();
            if (!manager) {
                return;
            }
            // The description goes only once the store has deleted the slot, so a failed deletion
            // keeps both.
            if (manager->_slotDescriptionData) {
                manager->_slotDescriptionData->DeleteSlotParam(slot);
            }
            manager->OnSlotChangedHandle(slot);
            manager->OnSlotDeleteSuccessHandle(slot);
            if (successHandle) {
                successHandle(slot);
            }
        },
        [self, failHandle](const std::string& slot, const std::string& reason) {
            if (auto manager = self.lock()) {
                manager->OnSlotDeleteFailHandle(slot, reason);
            }
            if (failHandle) {
                failHandle(slot, reason);
            }
        });
}

bool SaveSlotManager::HasSlot(const std::string& slotName) {
    return DefaultStore()->HasSlot(slotName);
}

// Makes the manager on first use, without calling Init, so descriptions are not kept until someone
// supplies a store for them.
const std::shared_ptr<SaveSlotManager>& Visitor::SaveSlot() {
    auto& held = RunState::Of().Slot<SaveSlotManager>();
    if (!held) {
        held = Engine::Make<SaveSlotManager>();
    }
    return held;
}

void Visitor::SetSaveSlot(std::shared_ptr<SaveSlotManager> value) {
    RunState::Of().Slot<SaveSlotManager>() = std::move(value);
}

} // namespace OrlimGame
