/*
 * Switches the live save between chapters and starts or continues one by changing the flow. The
 * default store holds the live data, the slots keep one copy per chapter, and a key in the global
 * store tells whose data are live. `ChangeSlot` orders its writes so that the key is emptied
 * before the live data change and set again only after they are written. `StartNewGame` builds on
 * it, then wipes the store and picks the first flow.
 */
#include "game/core/flow/GameController.h"

#include "engine/core/Log.h"
#include "framework/core/EventCenter.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/data/save/SaveDataManager.h"
#include "framework/data/save/SaveSlotManager.h"
#include "game/core/flow/CardDataId.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/FlowManager.h"
#include "game/core/flow/GameFlows.h"
#include "game/core/flow/LevelManager.h"
#include "game/core/flow/LevelMap.h"
#include "game/core/progress/GlobalProgressSaveData.h"
#include "game/interface/screens/CardSaveData.h"

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

/// Writes the store at once; false when the write was refused or failed.
bool SaveNow(OrlimGame::BaseSaveData& store) {
    // Both outcomes are gathered from events raised during `SaveDataNow`; if neither is raised,
    // `saved` stays false and the result is a failure.
    bool failed = false;
    OrlimGame::BaseSaveData::ErrorEvent::Handler onError(
        [&failed](const std::string&, const std::string&) { failed = true; });
    bool saved = false;
    OrlimGame::BaseSaveData::SuccessEvent::Handler onSaved([&saved](const std::string&) { saved = true; });
    store.OnSaveErrorHandle.Add(onError);
    store.OnSaveSuccessHandle.Add(onSaved);
    store.SaveDataNow();
    // The handlers refer to local variables, so they must be gone before the function returns.
    store.OnSaveErrorHandle.Remove(onError);
    store.OnSaveSuccessHandle.Remove(onSaved);
    return saved && !failed;
}

} // namespace

std::string GameController::CurrentSlotDataId() const {
    auto global = Visitor::SaveData()->Global();
    std::string key = global ? global->GetString(CurrentSlotDataIdKey, "") : "";
    // A stored key that does not parse as a chapter is treated like no key at all.
    return ParseCardDataId(key) ? key : "";
}

bool GameController::SetCurrentSlotDataId(const std::string& dataId) {
    auto global = Visitor::SaveData()->Global();
    if (!global) {
        return false;
    }
    global->SetString(CurrentSlotDataIdKey, dataId);
    return SaveNow(*global);
}

GameController::SlotChange GameController::ChangeSlot(const std::string& dataId) {
    const std::string old = CurrentSlotDataId();
    // The chapter is already live: nothing is saved or loaded.
    if (!old.empty() && old == dataId) {
        return SlotChange::Changed;
    }
    auto store = Visitor::SaveData()->Default();
    auto slots = Visitor::SaveSlot();
    if (!old.empty() && store->IsLoaded()) {
        bool saved = false;
        slots->SaveSlot(old, nullptr, [&saved](const std::string&) { saved = true; });
        // Success is known only through the callback, so a save that does not report it stops the
        // change while the key and live data are untouched.
        if (!saved) {
            Engine::Log::Error("the chapter {} could not be kept in its slot; it stays the live one", old);
            return SlotChange::SaveFailed;
        }
    }
    // From here until the last step the key names no chapter, so an interruption cannot pair it
    // with another chapter's data.
    if (!SetCurrentSlotDataId("")) {
        Engine::Log::Error("the chapter key could not be emptied; the chapter {} stays the live one", old);
        return SlotChange::SaveFailed;
    }
    bool loaded = false;
    slots->LoadSlot(dataId, [&loaded](const std::string&) { loaded = true; });
    // The live file must hold the new chapter before its key names it.
    if (!loaded || !SaveNow(*store)) {
        Engine::Log::Error("the slot of the chapter {} could not be made the live one", dataId);
        return SlotChange::LoadFailed;
    }
    // Should this write fail, the key stays empty, which names no chapter: the next start finds none.
    SetCurrentSlotDataId(dataId);
    return SlotChange::Changed;
}

void GameController::StartNewGame(const std::string& starLevelID, const std::string& dataId) {
    auto store = Visitor::SaveData()->Default();
    const std::string old = CurrentSlotDataId();
    if (!old.empty() && old != dataId) {
        // The live data belong to another chapter: they go to their slot before they are wiped.
        if (ChangeSlot(dataId) == SlotChange::SaveFailed) {
            return;
        }
    }
    store->DeleteAll();
    Visitor::EventCenter().PostEvent(EventConst::SaveDataDeleted);
    // The emptied store goes into the slot before the key names the chapter again.
    Visitor::SaveSlot()->SaveSlot(dataId, nullptr);
    SetCurrentSlotDataId(dataId);
    // Must come before the flow change below, as `FlowMainGame::OnEnter` reads the level to load.
    LevelMapSaveData::Shared()->SetCurrentLevel(starLevelID);
    store->SetBool(ContainsGameKey, true);
    store->SaveDataNow();
    ArtistInfoBookSaveData::Shared()->CleanCoin(dataId);
    CardSaveData::Shared()->SaveContinueData(dataId);
    const auto chapter = ParseCardDataId(dataId);
    if (chapter == CardDataId::amberveil || chapter == CardDataId::cindermoor || chapter == CardDataId::brightcrag) {
        Visitor::Flow().Change<FlowStartTitle>();
    } else {
        Visitor::Flow().Change<FlowMainGame>();
    }
}

void GameController::ContinueGame() {
    const std::string& level = LevelMapSaveData::Shared()->CurrentLevel();
    // `FlowTeach` stores an empty level on entry, so continuing after it leads to the title.
    if (level.empty()) {
        Visitor::Flow().Change<FlowStartTitle>();
        return;
    }
    if (!LevelManager::HasScene(level)) {
        Engine::Log::Error("the saved scene \"{}\" is not a scene of the game; nothing is continued", level);
        return;
    }
    Visitor::Flow().Change<FlowMainGame>();
}

} // namespace Quarrow

namespace OrlimGame {

// Creates nothing, unlike `Visitor::Flow()`: the pointer is null until a controller has been set.
const std::shared_ptr<Quarrow::GameController>& Visitor::GameController() {
    return RunState::Of().Slot<Quarrow::GameController>();
}

void Visitor::SetGameController(std::shared_ptr<Quarrow::GameController> value) {
    RunState::Of().Slot<Quarrow::GameController>() = std::move(value);
}

} // namespace OrlimGame
