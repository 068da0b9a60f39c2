#pragma once

namespace Quarrow {

/// The names of the game's events on the global event center; each comment gives what the event carries. A name's
/// value is the name itself, but for `PropGetPicked`, whose posters and listeners share the text "PropGetPiked".
struct EventConst {
    /// None, on the level manager's own dispatcher when a scene load starts.
    static constexpr const char* LoadLevelRequest = "LoadLevelRequest";
    static constexpr const char* OnDoorStateChanged = "OnDoorStateChanged";
    /// The flag id (text); listeners take any value.
    static constexpr const char* OnMiniGameUnlock = "OnMiniGameUnlock";
    /// The flag id (text).
    static constexpr const char* OnMiniGameLock = "OnMiniGameLock";
    /// A `PropGetPickedArgs` with the card's position; listeners take any value.
    static constexpr const char* PickUpProp = "PickUpProp";
    /// A `UserPropArgs`; listeners take any value.
    static constexpr const char* UseProp = "UseProp";
    /// The prop id (text); listeners take any value.
    static constexpr const char* HoldProp = "HoldProp";
    /// None.
    static constexpr const char* CancelHoldProp = "CancelHoldProp";
    /// None: the chapter's save was cleared for a new game.
    static constexpr const char* SaveDataDeleted = "SaveDataDeleted";
    /// An `EnterLevelArgs`, to listeners of that type.
    static constexpr const char* EnterLevel = "EnterLevel";
    /// A `PuzzleDragArgs`, on the piece's own dispatcher.
    static constexpr const char* AchievementPuzzleMoved = "AchievementPuzzleMoved";
    /// The puzzle piece id (text); listeners take any value.
    static constexpr const char* PickUpPuzzle = "PickUpPuzzle";
    /// A count; listeners take any value.
    static constexpr const char* ClickBubble = "ClickBubble";
    /// A `UsePropInputArgs`; listeners take any value.
    static constexpr const char* UsePropInput = "UsePropInput";
    /// A `PropGetPickedArgs` with the picked object's world position, to listeners of that type.
    static constexpr const char* PropGetPicked = "PropGetPiked";
    /// None.
    static constexpr const char* MapSelectChange = "MapSelectChange";
    /// None.
    static constexpr const char* StartRollingCurtain = "StartRollingCurtain";
    /// None.
    static constexpr const char* HideMainViewInteractions = "HideMainViewInteractions";
    /// A `ClockTime`; listeners take any value.
    static constexpr const char* ClockTimeNotify = "ClockTimeNotify";
    static constexpr const char* GetBook = "GetBook";
    /// The texts to show (a list of texts) and the target scene's name.
    static constexpr const char* ShowMaskFlow = "ShowMaskFlow";
    /// True when a single dialogue line starts, false when it ends.
    static constexpr const char* OnDialogue = "OnDialogue";
    /// The note id (text), to text listeners.
    static constexpr const char* OnNoteChange = "OnNoteChange";
    /// The note id (text), to text listeners.
    static constexpr const char* OnNoteTriggered = "OnNoteTriggered";
    /// None: the last jigsaw piece fitted.
    static constexpr const char* Jigsawcomplete = "Jigsawcomplete";
};

} // namespace Quarrow
