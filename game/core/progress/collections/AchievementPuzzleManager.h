#pragma once

#include "game/core/flow/Vec3.h"
#include "game/core/progress/collections/EPuzzlePiece.h"

#include <array>
#include <string>
#include <vector>

namespace Quarrow {

struct AchievementPuzzleVo;

/// The chapter's achievement puzzle pieces: which were found, where each lies on the board and in which slot, and
/// whether the board is solved. Every change but a move is saved at once.
class AchievementPuzzleManager {
public:
    /// The pieces in their board slots, slot 0 first, when the puzzle is solved.
    static const std::array<EPuzzlePiece, 12> CorrectIndex;

    static AchievementPuzzleManager& Instance();

    /// Records a new piece, announces it on "PickUpPuzzle" and plays the pick sound; a piece found before is
    /// logged and changes nothing.
    void PickUp(const std::string& puzzleID);
    void PickUp(EPuzzlePiece piece) { PickUp(std::string(PuzzlePieceName(piece))); }
    bool ContainsPuzzle(const std::string& puzzleID) const;
    bool ContainsPuzzle(EPuzzlePiece piece) const { return ContainsPuzzle(std::string(PuzzlePieceName(piece))); }
    int PuzzleCount() const;
    static int TotalPuzzleCount();
    /// The piece, or null; valid until the pieces change.
    const AchievementPuzzleVo* GetPuzzle(const std::string& puzzleID) const;
    /// Empties the list, then gives every piece in the order they were found.
    void GetPuzzles(std::vector<AchievementPuzzleVo>& result) const;
    /// Kept in memory until the next save; pieces not found are ignored.
    void SetPos(const std::string& puzzleID, const Vec3& localPos);
    /// Saved at once; pieces not found are ignored.
    void SetIndex(const std::string& puzzleID, int index);
    void SaveNow();
    /// All twelve found, each in its slot of `CorrectIndex`; a piece left off the board spoils it.
    bool IsAllCorrect() const;
};

} // namespace Quarrow
