#pragma once

#include "engine/core/TypeBuilder.h"
#include "game/core/flow/Vec3.h"
#include "game/core/progress/MapSaveData.h"

#include <string>
#include <vector>

namespace Quarrow {

/// One puzzle piece the chapter found: the board slot it was put in (-1 while not placed) and where it lies.
struct AchievementPuzzleVo {
    std::string puzzleID;
    int index = -1;
    Vec3 localPos;

    static void Describe(Engine::TypeBuilder<AchievementPuzzleVo>& type);
};

/// The chapter's puzzle pieces, by id, under "Puzzle_Savedata"; each change is saved at once.
class AchievementPuzzleSaveData : public MapSaveData<AchievementPuzzleSaveData, AchievementPuzzleVo> {
public:
    static constexpr const char* KEY = "Puzzle_Savedata";
    AchievementPuzzleSaveData() : MapSaveData(KEY) {}

    bool ContainsPuzzle(const std::string& puzzleID) const { return _data.find(puzzleID) != _data.end(); }
    /// A new piece, not placed, somewhere near the board's middle.
    void AddPuzzle(const std::string& puzzleID);
    /// The piece, or null; valid until the pieces change.
    const AchievementPuzzleVo* GetPuzzle(const std::string& puzzleID) const;
    std::vector<AchievementPuzzleVo> GetPuzzles() const;
    void SetPos(const std::string& puzzleID, const Vec3& localPos);
    void SetIndex(const std::string& puzzleID, int index);
    int PuzzleCount() const { return static_cast<int>(_data.size()); }
};

/// The counts of the counted achievements, under "Achievement_Schedule", with the target of each; each count is
/// saved at once.
class Achievement_Schedule_SaveData : public MapSaveData<Achievement_Schedule_SaveData, int> {
public:
    static constexpr const char* KEY = "Achievement_Schedule";
    Achievement_Schedule_SaveData();

    /// One more; a continuous count that passes its target starts again at 0.
    void AddSchedule(const std::string& achievementID, bool isContinuousInteraction);
    /// Whether the count is at its target, with the count (0 for none).
    bool CheckisFinish(const std::string& achievementID, int& schedule) const;
    const OrlimGame::OrderedDictionary<std::string, int>& targetSchedule() const { return targets; }
    /// The counts so far, the part that is saved.
    const OrlimGame::OrderedDictionary<std::string, int>& currentSchedule() const { return _data; }

private:
    OrlimGame::OrderedDictionary<std::string, int> targets;
};

} // namespace Quarrow
