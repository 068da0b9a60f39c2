/*
 * Looks up and sets a note's read state in the inherited map, saving with each change.
 */
#include "game/core/progress/NoteSaveDate.h"

namespace Quarrow {

bool NoteSaveDate::IsTriggered(const std::string& noteID) const {
    auto found = _data.find(noteID);
    return found != _data.end() && found->second;
}

void NoteSaveDate::SetNote(const std::string& noteID, bool triggered) {
    _data[noteID] = triggered;
    SaveNow();
}

} // namespace Quarrow
