#pragma once

#include <string>

namespace Quarrow {

/// Starts a chapter afresh or continues it, and moves the live save from one chapter's slot to another's so that
/// the chapter key on disk is at every instant empty or the chapter whose data the live file holds.
class GameController {
public:
    static constexpr const char* CurrentSlotDataIdKey = "CurrentSlotDataId";
    static constexpr const char* ContainsGameKey = "contains_game";

    /// What a change of chapter came to.
    enum class SlotChange {
        /// The chapter's slot is the live data and its key is stored.
        Changed,
        /// The old chapter could not be kept in its slot: the live data and the key are as they were.
        SaveFailed,
        /// The chapter's slot could not be read: the key stays empty, and only a new game can start there.
        LoadFailed,
    };

    /// The chapter key stored in the Global save; empty when none is, or when it names no chapter.
    std::string CurrentSlotDataId() const;
    /// Stores the key and writes the Global save at once; false when that write failed.
    bool SetCurrentSlotDataId(const std::string& dataId);

    /// Makes the chapter's slot the live data: the old chapter's data go to its slot, the key is emptied, the new
    /// slot is loaded, then its key is stored. Live data that never loaded are not saved over a slot.
    SlotChange ChangeSlot(const std::string& dataId);
    /// Starts the chapter afresh at the scene, from the chapter title for three of the four chapters.
    void StartNewGame(const std::string& starLevelID, const std::string& dataId);
    /// Goes on with the loaded chapter where it was left, or from its title when no scene is saved; a saved scene
    /// that is not one of the game's opens nothing.
    void ContinueGame();
};

} // namespace Quarrow
