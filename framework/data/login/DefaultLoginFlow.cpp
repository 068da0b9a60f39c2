/*
 * Logs in by loading the user's save stores. OnLoginHandle passes the default user id, empty
 * without settings, to StartLoadSaveData, which first writes unsaved changes of the previous
 * login's stores, then creates new ones, installs them and queues their loads in one sequence.
 * Failures go to OnStoreLoadFail and the sequence's end to OnLoadComplete, which starts the
 * achievements and reports success or the first failure.
 */
#include "framework/data/login/DefaultLoginFlow.h"

#include "framework/core/EventName.h"
#include "framework/core/Visitor.h"
#include "framework/core/settings/OrlimSetting.h"
#include "framework/data/achievements/SocialManager.h"
#include "framework/data/login/LoadSaveDataAction.h"
#include "framework/data/save/BaseAutoSaveData.h"
#include "framework/data/save/SaveDataForFile.h"
#include "framework/data/save/SaveDataManager.h"
#include "framework/data/save/SaveSlotManager.h"
#include "framework/interaction/actions/SequenceAction.h"

#include <utility>

namespace OrlimGame {

void DefaultLoginFlow::OnLoginHandle() {
    auto settings = Visitor::Settings();
    StartLoadSaveData(settings ? settings->gameSetting.defaultUserId : std::string());
}

// An id of 42 turns savedata into savedata_42, so users do not share a file; an empty id keeps the
// plain name.
std::string DefaultLoginFlow::ExchangeFileName(const std::string& fileName, const std::string& userId) {
    return userId.empty() ? fileName : fileName + "_" + userId;
}

void DefaultLoginFlow::StartLoadSaveData(const std::string& userId) {
    auto self = std::static_pointer_cast<DefaultLoginFlow>(shared_from_this());
    firstFailure.reset();
    // Disposed unsaved, the stores being replaced would lose up to an interval of the player's changes.
    for (const auto& made : std::exchange(madeStores, {})) {
        // The stores are held weakly, so one already released locks to null and is skipped.
        auto store = std::dynamic_pointer_cast<BaseAutoSaveData>(made.lock());
        if (store && store->HasDataPrepared() && store->IsDirty() && !store->IsBusy()) {
            store->SaveDataNow();
        }
    }
    auto sequence = Engine::Make<SequenceAction>();
    // Each store loads whatever became of the one before it: a store left unloaded would later be saved over.
    auto append = [&](std::shared_ptr<BaseSaveData> store) {
        madeStores.push_back(store);
        sequence->AddAction(Engine::Make<AnyOutcomeAction>(
            Engine::Make<LoadSaveDataAction>(std::move(store)),
            Engine::Delegate<void(const std::string&)>::Owning(self, &DefaultLoginFlow::OnStoreLoadFail)));
    };

    auto& saves = *Visitor::SaveData();
    auto main = CreateSaveData(ExchangeFileName(SaveFileName(), userId), true);
    saves.SetDefault(main);
    append(main);
    if (IsEnableSlot()) {
        auto global = CreateSaveData(ExchangeFileName("settings", userId), false);
        saves.SetGlobal(global);
        append(global);
        auto slotDescription = CreateSaveData(ExchangeFileName("slotDescription", userId), false);
        Visitor::SaveSlot()->Init(slotDescription);
        append(slotDescription);
    }

    // COMPLETE is enough to listen for: AnyOutcomeAction turns a failed load into a completion
    // after passing on its reason.
    sequence->AddListener(EventName::COMPLETE, EventHandle<>::Owning(self, &DefaultLoginFlow::OnLoadComplete));
    sequence->Start();
}

void DefaultLoginFlow::OnStoreLoadFail(const std::string& reason) {
    if (!firstFailure) {
        firstFailure = reason;
    }
}

void DefaultLoginFlow::OnLoadComplete() {
    auto pin = shared_from_this();
    // The reason is taken out before a callback runs, since a failure callback may start a new
    // login that uses firstFailure again. Moving from an optional leaves it engaged, hence the
    // reset.
    auto failure = std::move(firstFailure);
    firstFailure.reset();
    if (failure) {
        // The stores that did load are the player's, and their achievements count.
        StartAchievements();
        LoadDataFailHandle(*failure);
    } else {
        OnLoadDataSuccessHandle();
    }
}

void DefaultLoginFlow::OnLoadDataSuccessHandle() {
    StartAchievements();
    LoginSuccessHandle();
}

void DefaultLoginFlow::StartAchievements() {
    SocialManager::Instance().Init(Engine::Make<DefaultSocialPlatform>(), {});
}

// The main store gets a setting of its own with the backup on; the others pass a null setting to
// Create.
std::shared_ptr<BaseSaveData> DefaultLoginFlow::CreateSaveData(const std::string& fileName, bool mainSlot) {
    std::shared_ptr<SaveSettingForFile> setting;
    if (mainSlot) {
        setting = std::make_shared<SaveSettingForFile>();
        setting->autoBackup = true;
    }
    return SaveDataForFile::Create("", SaveFolderPath(), fileName, setting);
}

std::string DefaultLoginFlow::SaveFolderPath() const {
    return SaveDataManager::DefaultSaveFolderPath();
}

} // namespace OrlimGame
