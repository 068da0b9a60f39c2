/*
 * Runs the puzzle collection on top of a shared save record: the manager holds no pieces itself
 * and passes reads and changes on to that record. PickUp adds the rules for a new piece, its event
 * and its sound. IsAllCorrect compares the slot saved for each piece with a fixed solution table.
 */
#include "game/core/progress/collections/AchievementPuzzleManager.h"

#include "engine/core/Log.h"
#include "framework/core/EventCenter.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/SoundManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/GameConst.h"
#include "game/core/progress/AchievementSaveData.h"

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

AchievementPuzzleSaveData& Record() {
    return *AchievementPuzzleSaveData::Shared();
}

} // namespace

// Searches the enum's description for the member; a value that is not listed gives an empty name.
std::string_view PuzzlePieceName(EPuzzlePiece piece) {
    for (const auto& [name, member] : DescribeEnum(EPuzzlePiece{})) {
        if (member == piece) {
            return name;
        }
    }
    return {};
}

// The position is the slot, counted from 0, and the value is the piece that belongs there: slot 0
// takes puzzle_piece_9 and slot 4 takes puzzle_piece_1.
const std::array<EPuzzlePiece, 12> AchievementPuzzleManager::CorrectIndex = {
    EPuzzlePiece::puzzle_piece_9, EPuzzlePiece::puzzle_piece_11, EPuzzlePiece::puzzle_piece_12,
    EPuzzlePiece::puzzle_piece_8, EPuzzlePiece::puzzle_piece_1,  EPuzzlePiece::puzzle_piece_6,
    EPuzzlePiece::puzzle_piece_4, EPuzzlePiece::puzzle_piece_5,  EPuzzlePiece::puzzle_piece_2,
    EPuzzlePiece::puzzle_piece_3, EPuzzlePiece::puzzle_piece_7,  EPuzzlePiece::puzzle_piece_10,
};

AchievementPuzzleManager& AchievementPuzzleManager::Instance() {
    return *OrlimGame::RunState::Of().Single<AchievementPuzzleManager>();
}

void AchievementPuzzleManager::PickUp(const std::string& puzzleID) {
    // A duplicate is logged and ends here, with no event and no sound.
    if (ContainsPuzzle(puzzleID)) {
        Engine::Log::Error("碎片已经获取过！");
        return;
    }
    // Recorded before the event goes out, because the listener reads PuzzleCount for its pop-up
    // and must find the new piece in it.
    Record().AddPuzzle(puzzleID);
    Visitor::EventCenter().PostEvent(EventConst::PickUpPuzzle, puzzleID);
    if (const auto& audio = Visitor::Audio()) {
        audio->Sound().Play(AudioConst::PickPuzzleAudio);
    }
}

bool AchievementPuzzleManager::ContainsPuzzle(const std::string& puzzleID) const {
    return Record().ContainsPuzzle(puzzleID);
}

int AchievementPuzzleManager::PuzzleCount() const {
    return Record().PuzzleCount();
}

// Follows the enum's description, while CorrectIndex has a fixed size of 12: adding or removing a
// piece means changing both.
int AchievementPuzzleManager::TotalPuzzleCount() {
    return static_cast<int>(DescribeEnum(EPuzzlePiece{}).size());
}

const AchievementPuzzleVo* AchievementPuzzleManager::GetPuzzle(const std::string& puzzleID) const {
    return Record().GetPuzzle(puzzleID);
}

void AchievementPuzzleManager::GetPuzzles(std::vector<AchievementPuzzleVo>& result) const {
    result = Record().GetPuzzles();
}

void AchievementPuzzleManager::SetPos(const std::string& puzzleID, const Vec3& localPos) {
    Record().SetPos(puzzleID, localPos);
}

void AchievementPuzzleManager::SetIndex(const std::string& puzzleID, int index) {
    Record().SetIndex(puzzleID, index);
}

void AchievementPuzzleManager::SaveNow() {
    Record().SaveNow();
}

bool AchievementPuzzleManager::IsAllCorrect() const {
    // With fewer pieces than the total the picture cannot be complete, so the slots are not
    // searched.
    if (PuzzleCount() < TotalPuzzleCount()) {
        return false;
    }
    // Each piece must lie in its own slot: a piece still off the board (slot -1) would otherwise sort first and
    // pass for the first slot.
    for (size_t slot = 0; slot < CorrectIndex.size(); ++slot) {
        // Pieces are found by their enum name, so the ids given to PickUp must match those names
        // exactly; a piece under another id counts as missing. For slot 0 the record of
        // puzzle_piece_9 must exist and hold index 0.
        const AchievementPuzzleVo* piece = GetPuzzle(std::string(PuzzlePieceName(CorrectIndex[slot])));
        if (!piece || piece->index != static_cast<int>(slot)) {
            return false;
        }
    }
    return true;
}

} // namespace Quarrow
