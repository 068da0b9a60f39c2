/*
 * Keeps two maps by id for a chapter: the puzzle pieces found, and the counts of achievements that
 * need several steps. The counts are compared with targets fixed in the constructor, which stay
 * outside the saved map.
 */
#include "game/core/progress/AchievementSaveData.h"

#include "engine/core/Application.h"

namespace Quarrow {

void AchievementPuzzleVo::Describe(Engine::TypeBuilder<AchievementPuzzleVo>& type) {
    type.Field("puzzleID", &AchievementPuzzleVo::puzzleID)
        .Field("index", &AchievementPuzzleVo::index)
        .Field("localPos", &AchievementPuzzleVo::localPos);
}

void AchievementPuzzleSaveData::AddPuzzle(const std::string& puzzleID) {
    Engine::Application* application = Engine::Application::Current();
    // Drawn once for x and once for y; without a running application both are 0 and the piece lies
    // at the origin.
    auto near = [application] { return application ? application->GetRandom().Range(-100, 100) : 0; };
    AchievementPuzzleVo piece;
    piece.puzzleID = puzzleID;
    piece.localPos = Vec3(static_cast<float>(near()), static_cast<float>(near()), 0);
    // Replaces a piece that has this id already, taking it off its slot (index -1 again) and
    // moving it. ContainsPuzzle tells beforehand whether that would happen.
    _data[puzzleID] = piece;
    SaveNow();
}

const AchievementPuzzleVo* AchievementPuzzleSaveData::GetPuzzle(const std::string& puzzleID) const {
    auto found = _data.find(puzzleID);
    return found == _data.end() ? nullptr : &found->second;
}

// Returns copies, which stay valid when the pieces change, unlike the pointer from GetPuzzle.
std::vector<AchievementPuzzleVo> AchievementPuzzleSaveData::GetPuzzles() const {
    std::vector<AchievementPuzzleVo> pieces;
    for (const auto& [id, piece] : _data) {
        pieces.push_back(piece);
    }
    return pieces;
}

void AchievementPuzzleSaveData::SetPos(const std::string& puzzleID, const Vec3& localPos) {
    auto found = _data.find(puzzleID);
    // An unknown id is ignored: neither SetPos nor SetIndex creates a piece.
    if (found != _data.end()) {
        // A drag moves a piece often; the move is written with the next save.
        found->second.localPos = localPos;
        SetDirty();
    }
}

void AchievementPuzzleSaveData::SetIndex(const std::string& puzzleID, int index) {
    auto found = _data.find(puzzleID);
    if (found != _data.end()) {
        found->second.index = index;
        SaveNow();
    }
}

Achievement_Schedule_SaveData::Achievement_Schedule_SaveData() : MapSaveData(KEY) {
    // An id without a target here can still be counted, but CheckisFinish never reports it as
    // finished.
    for (const auto& [id, target] :
         {std::pair{"B_1", 5}, std::pair{"B_5", 31}, std::pair{"B_6", 10}, std::pair{"B_8", 3}, std::pair{"P_4", 5},
          std::pair{"P_5", 3}, std::pair{"P_6", 100}, std::pair{"M_6", 2}, std::pair{"M_7", 5}}) {
        targets[id] = target;
    }
}

void Achievement_Schedule_SaveData::AddSchedule(const std::string& achievementID, bool isContinuousInteraction) {
    auto found = _data.find(achievementID);
    if (found == _data.end()) {
        _data[achievementID] = 1;
    } else {
        ++found->second;
        auto target = targets.find(achievementID);
        // The wrap comes one step after the target, so that the full count can be seen first. With
        // "B_8" and its target of 3, continuous calls give 1, 2, 3, 0, 1, while other calls go on
        // to 4.
        if (isContinuousInteraction && target != targets.end() && found->second == target->second + 1) {
            found->second = 0;
        }
    }
    SaveNow();
}

bool Achievement_Schedule_SaveData::CheckisFinish(const std::string& achievementID, int& schedule) const {
    auto found = _data.find(achievementID);
    if (found == _data.end()) {
        schedule = 0;
        return false;
    }
    schedule = found->second;
    auto target = targets.find(achievementID);
    // True only while the count stands exactly on the target, so the question belongs right after
    // the AddSchedule call that may have reached it.
    return target != targets.end() && schedule == target->second;
}

} // namespace Quarrow
