/*
 * Reads and changes the two maps that MapSaveData loads and stores. Lookups use find, so asking
 * for an unknown id adds no entry.
 */
#include "game/core/progress/MiniGameSaveData.h"

namespace Quarrow {

bool MiniGameSaveData::IsUnlock(const std::string& id) const {
    auto found = _data.find(id);
    return found != _data.end() && found->second;
}

void MiniGameSaveData::Unlock(const std::string& id) {
    _data[id] = true;
    SaveNow();
}

void MiniGameSaveData::Lock(const std::string& id) {
    // The entry stays in the map as false; IsUnlock treats that like a missing one.
    _data[id] = false;
    SaveNow();
}

std::string MiniGameInputSaveData::GetData(const std::string& key, const std::string& defaultValue) const {
    auto found = _data.find(key);
    return found == _data.end() ? defaultValue : found->second;
}

void MiniGameInputSaveData::SetData(const std::string& key, const std::string& content) {
    _data[key] = content;
    SetDirty();
}

} // namespace Quarrow
