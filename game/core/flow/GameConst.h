#pragma once

namespace Quarrow {

/// Audio ids of the sounds that the game's code plays itself.
struct AudioConst {
    static constexpr const char* PickUpPropAudio = "getProp2";
    static constexpr const char* PickPuzzleAudio = "Pick_AdhesiveTape";
    static constexpr const char* PropClickAudio = "MenuScene_ButtonClick";
    static constexpr const char* PropSwitchAudio = "MenuScene_ButtonClick";
    static constexpr const char* UsePropSuccessAudio = "getProp2";
    static constexpr const char* MovePuzzleAudio = "Pick_AdhesiveTape";
    static constexpr const char* MenuViewCarDriveIn = "Pick_AdhesiveTape";
    static constexpr const char* GetNote = "Writing_With_Pencil_3";
};

/// Text ids that the menu shows.
struct ConstValue {
    static constexpr const char* localizationKey_Restart = "1009";
    static constexpr const char* localizationKey_NotUnlock = "1013";
};

} // namespace Quarrow
