/*
 * Checks the card record of each chapter in the global store: unlock and continue flags are two
 * JSON objects, under KEY and KEY1, and each change saves the store. The fixture logs in,
 * registers the record with the store and counts the saves that succeed.
 */
#include "game/interface/screens/CardSaveData.h"

#include "framework/data/save/SaveDataManager.h"
#include "tests/game/support/GameFixture.h"

using namespace Quarrow;

namespace {

struct Cards : Testing::GameFixture {
    int writes = 0;

    Cards() {
        Login();
        auto store = Saves().Global();
        store->RegisterSubData(CardSaveData::Shared());
        store->OnSaveSuccessHandle += [this](const std::string&) { ++writes; };
    }
    CardSaveData& Record() { return *CardSaveData::Instance(); }
};

TEST_F(Cards, EachChangeIsWrittenAtOnceAsAJsonObjectOfChapterKeys) {
    EXPECT_FALSE(Record().IsUnlock("amberveil")) << "never stored";
    EXPECT_FALSE(Record().IsCanContinue("amberveil"));
    Record().Unlock("amberveil");
    Record().Unlock("dawnmere");
    Record().Lock("dawnmere");
    Record().SaveContinueData("amberveil");
    // Two calls of Unlock, one of Lock and one of SaveContinueData make four writes, so no change
    // waits for a later save.
    EXPECT_EQ(writes, 4);
    EXPECT_TRUE(Record().IsUnlock("amberveil"));
    EXPECT_FALSE(Record().IsUnlock("dawnmere"));
    EXPECT_TRUE(Record().IsCanContinue("amberveil"));
    auto store = Saves().Global();
    // Lock stores false and keeps the key, while a chapter that was never stored reads as false
    // without one.
    EXPECT_EQ(store->GetString(CardSaveData::KEY, ""), R"({"amberveil":true,"dawnmere":false})");
    EXPECT_EQ(store->GetString(CardSaveData::KEY1, ""), R"({"amberveil":true})");
}

TEST_F(Cards, TheFileIsReadBackOnEveryLoadAndDeletingTheDataEmptiesIt) {
    Record().Unlock("brightcrag");
    Record().SaveContinueData("brightcrag");
    // Cleared so that the message looked for below can only come from this load.
    infos.clear();
    auto store = Saves().Global();
    bool loaded = false;
    store->LoadData([&loaded](const std::string&) { loaded = true; }, {});
    ASSERT_TRUE(loaded);
    EXPECT_THAT(infos, testing::Contains("加载"));
    EXPECT_TRUE(Record().IsUnlock("brightcrag"));
    EXPECT_TRUE(Record().IsCanContinue("brightcrag"));
    store->DeleteAll();
    EXPECT_FALSE(Record().IsUnlock("brightcrag"));
    EXPECT_FALSE(Record().IsCanContinue("brightcrag"));
}

} // namespace
