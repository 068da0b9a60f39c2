/*
 * Records which scenes a chapter's player has entered. An object in the scene reports its name on
 * start, the manager updates the save record and then posts the entry as an event. The record is
 * kept in memory, turned into JSON before a save and read back after a load.
 */
#include "game/core/flow/LevelMap.h"

#include "framework/core/EventCenter.h"
#include "framework/core/Visitor.h"
#include "game/core/flow/ELevel.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/GameArgs.h"
#include "game/core/utility/GameAttributes.h"

#include <algorithm>

namespace Quarrow {

void LevelMapVO::Describe(Engine::TypeBuilder<LevelMapVO>& type) {
    type.Field("currentLevel", &LevelMapVO::currentLevel).Field("unlockedLevel", &LevelMapVO::unlockedLevel);
}

// Moves the current level without unlocking it, unlike EnterLevel.
void LevelMapSaveData::SetCurrentLevel(const std::string& levelName) {
    _data.currentLevel = levelName;
    SetDirty();
}

void LevelMapSaveData::EnterLevel(const std::string& levelName) {
    _data.currentLevel = levelName;
    // Each name is kept once: entering A, B and A again leaves A, B in the list, with A as the
    // current level.
    if (!IsLevelUnlocked(levelName)) {
        _data.unlockedLevel.push_back(levelName);
    }
    SetDirty();
}

bool LevelMapSaveData::IsLevelUnlocked(const std::string& levelName) const {
    return std::find(_data.unlockedLevel.begin(), _data.unlockedLevel.end(), levelName) != _data.unlockedLevel.end();
}

void LevelMapSaveData::OnLoadAfterHandle(const std::string& slotName) {
    SubSaveData::OnLoadAfterHandle(slotName);
    auto store = Owner();
    // The whole record is replaced, so nothing of a slot loaded earlier remains; when no value can
    // be read, both fields start empty.
    _data = FromJson<LevelMapVO>(store ? store->GetString(Key, "") : "").value_or(LevelMapVO{});
}

void LevelMapSaveData::OnSaveBeforeHandle(const std::string& slotName) {
    SubSaveData::OnSaveBeforeHandle(slotName);
    if (auto store = Owner()) {
        store->SetString(Key, ToJson(_data));
    }
}

void LevelMapSaveData::OnDataDeletedHandle() {
    SubSaveData::OnDataDeletedHandle();
    // The default level becomes current but not unlocked, so entering it after a deletion still
    // counts as a first entry.
    _data.currentLevel = std::string(DefaultFirstLevel);
    _data.unlockedLevel.clear();
}

void LevelMapManager::EnterLevel(const std::string& levelName) {
    if (levelName.empty()) {
        return;
    }
    auto& record = *LevelMapSaveData::Shared();
    // Has to be asked before the record is updated, since the update adds the name and the answer
    // would then be false every time.
    const bool isFirstEnter = !record.IsLevelUnlocked(levelName);
    record.EnterLevel(levelName);
    OrlimGame::Visitor::EventCenter().PostEvent(EventConst::EnterLevel,
                                                EnterLevelArgs::Create(levelName, isFirstEnter));
}

bool LevelMapManager::IsLevelUnlock(const std::string& levelName) const {
    return LevelMapSaveData::Shared()->IsLevelUnlocked(levelName);
}

void LevelMapObject::Describe(Engine::TypeBuilder<LevelMapObject>& type) {
    type.Base<OrlimGame::BaseObject>().Field("levelName", &LevelMapObject::levelName).Attribute(LevelNameAttribute());
}

void LevelMapObject::OnStart() {
    BaseObject::OnStart();
    LevelMapManager::Instance().EnterLevel(levelName);
}

} // namespace Quarrow
