#pragma once

#include "game/core/progress/MapSaveData.h"

namespace Quarrow {

/// The chapter's story flags, by name, under "MiniGame_Savedata": each change is saved at once.
class MiniGameSaveData : public MapSaveData<MiniGameSaveData, bool> {
public:
    static constexpr const char* Key = "MiniGame_Savedata";
    MiniGameSaveData() : MapSaveData(Key) {}

    bool IsUnlock(const std::string& id) const;
    void Unlock(const std::string& id);
    void Lock(const std::string& id);
};

/// The partial input of the mini-games that keep it, by their save keys, under "MiniGameInput_Savedata"; written
/// with the store's next save.
class MiniGameInputSaveData : public MapSaveData<MiniGameInputSaveData, std::string> {
public:
    static constexpr const char* Key = "MiniGameInput_Savedata";
    MiniGameInputSaveData() : MapSaveData(Key) {}

    std::string GetData(const std::string& key, const std::string& defaultValue) const;
    void SetData(const std::string& key, const std::string& content);
};

} // namespace Quarrow
