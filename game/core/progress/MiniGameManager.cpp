/*
 * Changes a flag in the chapter's record and tells the rest of the game about it. The Try methods
 * first check that the change would alter something, then call Unlock or Lock, which do the work
 * without asking. Both open a SaveBatch before touching the record and post their event after it,
 * so listeners already read the new state.
 */
#include "game/core/progress/MiniGameManager.h"

#include "engine/core/Log.h"
#include "framework/core/EventCenter.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/data/save/SaveBatch.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/progress/MiniGameSaveData.h"

namespace Quarrow {
namespace {

MiniGameSaveData& Record() {
    return *MiniGameSaveData::Shared();
}

} // namespace

bool MiniGameManager::IsUnlock(const std::string& miniGameID) const {
    return !miniGameID.empty() && Record().IsUnlock(miniGameID);
}

bool MiniGameManager::TryUnlock(const std::string& miniGameID) {
    Engine::Log::Info("解锁{}", miniGameID);
    // IsUnlock answers false for an empty id, so without the separate test an empty id would pass
    // as a flag still to be set.
    if (miniGameID.empty() || IsUnlock(miniGameID)) {
        return false;
    }
    Unlock(miniGameID);
    return true;
}

void MiniGameManager::Unlock(const std::string& miniGameID) {
    Engine::Log::Info("解锁{}", miniGameID);
    OrlimGame::SaveBatch batch(OrlimGame::Visitor::SaveData()->Default());
    Record().Unlock(miniGameID);
    OrlimGame::Visitor::EventCenter().PostEvent(EventConst::OnMiniGameUnlock, miniGameID);
}

bool MiniGameManager::TryLock(const std::string& miniGameID) {
    if (miniGameID.empty() || !IsUnlock(miniGameID)) {
        return false;
    }
    Lock(miniGameID);
    return true;
}

void MiniGameManager::Lock(const std::string& miniGameID) {
    Engine::Log::Info("锁定{}", miniGameID);
    // Declared before the change so that it outlives PostEvent: the record's own SaveNow and the
    // saves of the listeners fall within it.
    OrlimGame::SaveBatch batch(OrlimGame::Visitor::SaveData()->Default());
    Record().Lock(miniGameID);
    OrlimGame::Visitor::EventCenter().PostEvent(EventConst::OnMiniGameLock, miniGameID);
}

} // namespace Quarrow

namespace OrlimGame {

Quarrow::MiniGameManager& Visitor::MiniGame() {
    return *RunState::Of().Single<Quarrow::MiniGameManager>();
}

} // namespace OrlimGame
