/*
 * Looks up and records door states by id in the map of its save base.
 */
#include "game/core/scene/doors/DoorsSaveData.h"

namespace Quarrow {

Door::EDoorState DoorsSaveData::GetData(const std::string& doorID, Door::EDoorState defaultValue) const {
    auto found = _data.find(doorID);
    // A lookup never adds an entry, so Contains stays false for unrecorded doors.
    return found == _data.end() ? defaultValue : found->second;
}

void DoorsSaveData::SetData(const std::string& doorID, Door::EDoorState state) {
    _data[doorID] = state;
    SetDirty();
}

bool DoorsSaveData::Contains(const std::string& doorID) const {
    return _data.find(doorID) != _data.end();
}

} // namespace Quarrow
