#pragma once

#include "game/core/progress/MapSaveData.h"

namespace Quarrow {

/// How often each scene animation of the chapter was played, by its id, under "Anim_Savedata"; each play is saved
/// at once.
class AnimSaveData : public MapSaveData<AnimSaveData, int> {
public:
    static constexpr const char* KEY = "Anim_Savedata";
    AnimSaveData() : MapSaveData(KEY) {}

    bool PlayedAnim(const std::string& animID) const { return _data.find(animID) != _data.end(); }
    void PlayAnim(const std::string& animID) {
        ++_data[animID];
        SaveNow();
    }
};

} // namespace Quarrow
