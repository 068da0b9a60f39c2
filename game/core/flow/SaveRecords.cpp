/*
 * Ties the game's save records to the two stores, ten to the chapter's and three to the shared
 * one. A record reads and writes through its owning store, so the list it stands in decides which
 * save its data belong to.
 */
#include "game/core/flow/SaveRecords.h"

#include "framework/core/Visitor.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/flow/LevelMap.h"
#include "game/core/progress/AchievementSaveData.h"
#include "game/core/progress/AnimSaveData.h"
#include "game/core/progress/GlobalProgressSaveData.h"
#include "game/core/progress/MiniGameSaveData.h"
#include "game/core/progress/NoteSaveDate.h"
#include "game/core/progress/PropSaveData.h"
#include "game/core/scene/doors/DoorsSaveData.h"
#include "game/interface/screens/CardSaveData.h"

namespace Quarrow {

void RegisterSaveRecords() {
    // The result is dereferenced at once, so the save manager has to exist before this is called.
    auto& saves = *OrlimGame::Visitor::SaveData();
    const auto& chapter = saves.Default();
    // The Shared() instance is the one that play changes, as LevelMapManager does with
    // LevelMapSaveData, so that same instance has to be registered for its changes to be saved.
    chapter->RegisterSubData(DoorsSaveData::Shared());
    chapter->RegisterSubData(MiniGameSaveData::Shared());
    chapter->RegisterSubData(PropSaveData::Shared());
    chapter->RegisterSubData(PropBackpackSaveData::Shared());
    chapter->RegisterSubData(AnimSaveData::Shared());
    chapter->RegisterSubData(LevelMapSaveData::Shared());
    chapter->RegisterSubData(MiniGameInputSaveData::Shared());
    chapter->RegisterSubData(AchievementPuzzleSaveData::Shared());
    chapter->RegisterSubData(NoteSaveDate::Shared());
    chapter->RegisterSubData(Achievement_Schedule_SaveData::Shared());
    const auto& shared = saves.Global();
    shared->RegisterSubData(CardSaveData::Shared());
    shared->RegisterSubData(JigsawGameSaveData::Shared());
    shared->RegisterSubData(ArtistInfoBookSaveData::Shared());
}

} // namespace Quarrow
