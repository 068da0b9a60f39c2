#pragma once

#include "framework/core/tools/OrderedDictionary.h"
#include "framework/data/save/SubSaveData.h"

#include <string>

namespace Quarrow {

/// Which chapters are unlocked and which have a game to continue, by chapter key, in the Global save that all
/// chapters share; each change is saved at once.
class CardSaveData : public OrlimGame::SubSaveData<CardSaveData> {
public:
    static constexpr const char* KEY = "Card_Savedata";
    static constexpr const char* KEY1 = "_CanContinueData";
    using Flags = OrlimGame::OrderedDictionary<std::string, bool>;

    static std::shared_ptr<CardSaveData> Instance() { return Shared(); }

    /// Only a flag stored as true.
    bool IsUnlock(const std::string& cardID) const;
    bool IsCanContinue(const std::string& cardID) const;
    void Unlock(const std::string& cardID);
    void Lock(const std::string& cardID);
    /// Nothing but deleting the save's data clears it again.
    void SaveContinueData(const std::string& cardID);

protected:
    void OnLoadAfterHandle(const std::string& slotName) override;
    void OnSaveBeforeHandle(const std::string& slotName) override;
    void OnDataDeletedHandle() override;

private:
    Flags _unlockData;
    Flags _isCanContinueData;
};

} // namespace Quarrow
