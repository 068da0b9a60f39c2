#pragma once

#include "game/core/progress/MapSaveData.h"
#include "game/core/scene/doors/Door.h"

namespace Quarrow {

/// The chapter's door states by door id under "Doors_Savedata", as numbers (1 closed, 2 opened); written with the
/// store's next save.
class DoorsSaveData : public MapSaveData<DoorsSaveData, Door::EDoorState> {
public:
    static constexpr const char* KEY = "Doors_Savedata";
    DoorsSaveData() : MapSaveData(KEY) {}

    Door::EDoorState GetData(const std::string& doorID, Door::EDoorState defaultValue) const;
    void SetData(const std::string& doorID, Door::EDoorState state);
    bool Contains(const std::string& doorID) const;
};

} // namespace Quarrow
