#pragma once

#include "framework/core/tools/OrderedDictionary.h"
#include "framework/data/save/SubSaveData.h"

#include <string>

namespace Quarrow {

/// How many jigsaw levels are open beyond the first, as a plain number under "JigsawGame_SaveData" of the Global
/// save; written with its next save.
class JigsawGameSaveData : public OrlimGame::SubSaveData<JigsawGameSaveData> {
public:
    static constexpr const char* KEY = "JigsawGame_SaveData";

    int GetCurrentUnlockLevelCount() const { return currentUnlockLevelCount; }
    bool IsUnolck(int levelIndex) const { return currentUnlockLevelCount >= levelIndex; }
    /// Opens the next level when this is the last one open; whether it did.
    bool UnlockLevel(int levelIndex);
    void ResetData();

protected:
    void OnLoadAfterHandle(const std::string& slotName) override;
    void OnSaveBeforeHandle(const std::string& slotName) override;
    void OnDataDeletedHandle() override;

private:
    int currentUnlockLevelCount = 0;
};

/// Each chapter's painter-book coins, collected and unspent, and the page its book is open at, in the Global save;
/// each change is saved at once.
class ArtistInfoBookSaveData : public OrlimGame::SubSaveData<ArtistInfoBookSaveData> {
public:
    using Counts = OrlimGame::OrderedDictionary<std::string, int>;
    static constexpr const char* KEY = "CoinCount_SaveData";
    static constexpr const char* KEY1 = "CurrentCoinCount_SaveData";
    static constexpr const char* KEY2 = "CurrentBookPage_SaveData";

    /// The chapter's page; a chapter without one is put at 0, saved with the next write.
    int GetPage(const std::string& card);
    void SetPage(int index, const std::string& card);
    void AddCoin(const std::string& card);
    void RemoveCoin(const std::string& card);
    int GetCoinCount(const std::string& card) const;
    int GetCoinCurrentCount(const std::string& card) const;
    /// Zeroes the coins and the page of a chapter that ever collected one.
    void CleanCoin(const std::string& artistName);

protected:
    void OnLoadAfterHandle(const std::string& slotName) override;
    void OnSaveBeforeHandle(const std::string& slotName) override;
    void OnDataDeletedHandle() override;

private:
    Counts coinCount;
    Counts currentCoinCount;
    Counts currentBookPage;
};

} // namespace Quarrow
