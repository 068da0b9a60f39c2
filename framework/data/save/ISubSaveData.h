#pragma once

#include <string>

namespace OrlimGame {

class BaseSaveData;

/// A piece of state that writes itself into a store just before every save and reads itself back after every load.
class ISubSaveData {
public:
    virtual ~ISubSaveData() = default;

    virtual void Internal_Init(BaseSaveData& owner) = 0;
    virtual void Internal_SaveDataBefore(const std::string& slotName) = 0;
    virtual void Internal_SaveDataAfter(const std::string& slotName) = 0;
    virtual void Internal_LoadDataAfter(const std::string& slotName) = 0;
    virtual void Internal_DataDeleted() = 0;
    virtual bool IsDirty() const = 0;
};

} // namespace OrlimGame
