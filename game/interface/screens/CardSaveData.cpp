/*
 * Keeps two maps of flags by chapter key in memory and mirrors them as JSON under two keys of the
 * owning store. Loading replaces both maps, saving writes both, and each setter changes its map
 * before it calls SaveNow, so that the save sees the new value.
 */
#include "game/interface/screens/CardSaveData.h"

#include "engine/core/Log.h"

namespace Quarrow {
namespace {

// Looks up with find, so that asking for an unknown key gives false without adding an entry.
bool Flag(const CardSaveData::Flags& flags, const std::string& key) {
    auto found = flags.find(key);
    return found != flags.end() && found->second;
}

} // namespace

bool CardSaveData::IsUnlock(const std::string& cardID) const {
    return Flag(_unlockData, cardID);
}

bool CardSaveData::IsCanContinue(const std::string& cardID) const {
    return Flag(_isCanContinueData, cardID);
}

void CardSaveData::Unlock(const std::string& cardID) {
    _unlockData[cardID] = true;
    SaveNow();
}

void CardSaveData::Lock(const std::string& cardID) {
    // The entry stays, stored as false, which reads the same as a missing one.
    _unlockData[cardID] = false;
    SaveNow();
}

void CardSaveData::SaveContinueData(const std::string& cardID) {
    _isCanContinueData[cardID] = true;
    SaveNow();
}

void CardSaveData::OnLoadAfterHandle(const std::string& slotName) {
    SubSaveData::OnLoadAfterHandle(slotName);
    auto store = Owner();
    // Text that doesn't parse gives an empty map, so no flags of an earlier load remain.
    _unlockData = FromJson<Flags>(store ? store->GetString(KEY, "") : "").value_or(Flags{});
    _isCanContinueData = FromJson<Flags>(store ? store->GetString(KEY1, "") : "").value_or(Flags{});
    Engine::Log::Info("加载");
}

void CardSaveData::OnSaveBeforeHandle(const std::string& slotName) {
    SubSaveData::OnSaveBeforeHandle(slotName);
    if (auto store = Owner()) {
        store->SetString(KEY, ToJson(_unlockData));
        store->SetString(KEY1, ToJson(_isCanContinueData));
    }
}

void CardSaveData::OnDataDeletedHandle() {
    SubSaveData::OnDataDeletedHandle();
    _unlockData.clear();
    _isCanContinueData.clear();
}

} // namespace Quarrow
