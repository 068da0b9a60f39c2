/*
 * Holds two records of progress: how many jigsaw levels are unlocked, and each card's coins and
 * open page. Both refill their members after the store loads and write them back before it saves.
 * Jigsaw changes wait for the next save, while coin and page changes made through the setters are
 * saved at once.
 */
#include "game/core/progress/GlobalProgressSaveData.h"

#include "engine/core/Log.h"

namespace Quarrow {

namespace {

int CountOf(const ArtistInfoBookSaveData::Counts& counts, const std::string& card) {
    // Searching instead of indexing keeps a mere question from adding an entry, which matters
    // because CleanCoin goes by whether an entry exists.
    auto found = counts.find(card);
    return found == counts.end() ? 0 : found->second;
}

} // namespace

bool JigsawGameSaveData::UnlockLevel(int levelIndex) {
    // Levels unlock strictly in order. With a count of 3, levels 0 to 2 are open: index 3 raises
    // the count to 4 and returns true, while 2 or 5 leaves it and returns false.
    const bool unlocked = levelIndex == currentUnlockLevelCount;
    if (unlocked) {
        currentUnlockLevelCount = levelIndex + 1;
    }
    SetDirty();
    return unlocked;
}

void JigsawGameSaveData::ResetData() {
    currentUnlockLevelCount = 0;
    SetDirty();
}

void JigsawGameSaveData::OnLoadAfterHandle(const std::string& slotName) {
    SubSaveData::OnLoadAfterHandle(slotName);
    auto store = Owner();
    currentUnlockLevelCount = store ? store->GetInt(KEY, 0) : 0;
}

void JigsawGameSaveData::OnSaveBeforeHandle(const std::string& slotName) {
    SubSaveData::OnSaveBeforeHandle(slotName);
    if (auto store = Owner()) {
        store->SetInt(KEY, currentUnlockLevelCount);
    }
}

void JigsawGameSaveData::OnDataDeletedHandle() {
    SubSaveData::OnDataDeletedHandle();
    currentUnlockLevelCount = 0;
}

int ArtistInfoBookSaveData::GetPage(const std::string& card) {
    auto found = currentBookPage.find(card);
    if (found == currentBookPage.end()) {
        // A card asked for the first time gets page 0 stored, so this getter is not const. The new
        // entry asks for no save of its own and is written with whichever save comes next.
        currentBookPage[card] = 0;
        return 0;
    }
    return found->second;
}

void ArtistInfoBookSaveData::SetPage(int index, const std::string& card) {
    currentBookPage[card] = index;
    SaveNow();
}

void ArtistInfoBookSaveData::AddCoin(const std::string& card) {
    // Two counts are kept: this one is not lowered by spending, the other is what is left. Three
    // coins added and one removed give 3 and 2.
    ++coinCount[card];
    const int unspent = ++currentCoinCount[card];
    Engine::Log::Info("增加硬币数量，当前硬币数量：{} _artistName：{}", unspent, card);
    SaveNow();
}

void ArtistInfoBookSaveData::RemoveCoin(const std::string& card) {
    // There is no lower limit here, so the caller makes sure that GetCoinCurrentCount is above 0
    // first.
    --currentCoinCount[card];
    SaveNow();
}

int ArtistInfoBookSaveData::GetCoinCount(const std::string& card) const {
    return CountOf(coinCount, card);
}

int ArtistInfoBookSaveData::GetCoinCurrentCount(const std::string& card) const {
    return CountOf(currentCoinCount, card);
}

void ArtistInfoBookSaveData::CleanCoin(const std::string& artistName) {
    // A card without a coin entry is left alone, its page included. Cleaning sets the counts to 0
    // but keeps the entries, so the card passes this test again later.
    if (coinCount.find(artistName) == coinCount.end()) {
        return;
    }
    coinCount[artistName] = 0;
    currentCoinCount[artistName] = 0;
    currentBookPage[artistName] = 0;
    SaveNow();
}

void ArtistInfoBookSaveData::OnLoadAfterHandle(const std::string& slotName) {
    SubSaveData::OnLoadAfterHandle(slotName);
    auto store = Owner();
    // The three maps are stored under separate keys and read independently: one that cannot be
    // read comes back empty without touching the others.
    auto read = [&](const char* key) {
        return FromJson<Counts>(store ? store->GetString(key, "") : "").value_or(Counts{});
    };
    coinCount = read(KEY);
    currentCoinCount = read(KEY1);
    currentBookPage = read(KEY2);
}

void ArtistInfoBookSaveData::OnSaveBeforeHandle(const std::string& slotName) {
    SubSaveData::OnSaveBeforeHandle(slotName);
    if (auto store = Owner()) {
        store->SetString(KEY, ToJson(coinCount));
        store->SetString(KEY1, ToJson(currentCoinCount));
        store->SetString(KEY2, ToJson(currentBookPage));
    }
}

void ArtistInfoBookSaveData::OnDataDeletedHandle() {
    SubSaveData::OnDataDeletedHandle();
    coinCount.clear();
    currentCoinCount.clear();
    currentBookPage.clear();
}

} // namespace Quarrow
