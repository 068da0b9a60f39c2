#pragma once

#include "engine/core/TypeBuilder.h"
#include "framework/core/BaseObject.h"
#include "framework/core/RunState.h"
#include "framework/data/save/SubSaveData.h"

#include <string>
#include <vector>

namespace Quarrow {

/// Where a chapter's player is, and every scene entered so far in the order first entered.
struct LevelMapVO {
    std::string currentLevel;
    std::vector<std::string> unlockedLevel;

    static void Describe(Engine::TypeBuilder<LevelMapVO>& type);
};

/// The chapter's level map under "LevelMap_Savedata"; changes are written with the store's next save. Deleted data
/// leave "Level_P1" as the current level.
class LevelMapSaveData : public OrlimGame::SubSaveData<LevelMapSaveData> {
public:
    static constexpr const char* Key = "LevelMap_Savedata";

    const std::string& CurrentLevel() const { return _data.currentLevel; }
    void SetCurrentLevel(const std::string& levelName);
    void EnterLevel(const std::string& levelName);
    bool IsLevelUnlocked(const std::string& levelName) const;
    const LevelMapVO& Data() const { return _data; }

protected:
    void OnLoadAfterHandle(const std::string& slotName) override;
    void OnSaveBeforeHandle(const std::string& slotName) override;
    void OnDataDeletedHandle() override;

private:
    LevelMapVO _data;
};

/// Records the scenes a chapter's player enters and announces each entry on "EnterLevel".
class LevelMapManager : public OrlimGame::Singleton<LevelMapManager> {
public:
    /// Ignores an empty name.
    void EnterLevel(const std::string& levelName);
    bool IsLevelUnlock(const std::string& levelName) const;
};

/// Put in each playable scene: records the scene under `levelName` when it starts.
class LevelMapObject : public OrlimGame::BaseObject {
public:
    std::string levelName;

    static void Describe(Engine::TypeBuilder<LevelMapObject>& type);

protected:
    void OnStart() override;
};

} // namespace Quarrow
