#pragma once

#include "game/core/progress/MapSaveData.h"

namespace Quarrow {

/// The notes the chapter found, by id, under "Note_Savedata": present when found, true once read. Each change is
/// saved at once.
class NoteSaveDate : public MapSaveData<NoteSaveDate, bool> {
public:
    static constexpr const char* Key = "Note_Savedata";
    NoteSaveDate() : MapSaveData(Key) {}

    bool Contains(const std::string& noteID) const { return _data.find(noteID) != _data.end(); }
    bool IsTriggered(const std::string& noteID) const;
    /// Records the note, read or not, and saves at once.
    void SetNote(const std::string& noteID, bool triggered);
};

} // namespace Quarrow
