/*
 * Checks when a file store saves, what it writes, and how it recovers when a save fails. Time is
 * driven by hand through the fixture's Advance, so the save interval is tested without waiting,
 * and SaveLog counts the outcomes. Record stands in for a game's record: it logs each hook with
 * its slot name and can be told to throw in the middle of a save. Most tests call Load first,
 * because a store saves nothing on its own before its first load.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Script.h"
#include "engine/scene/World.h"
#include "framework/data/save/BaseSaveData.h"
#include "tests/framework/data/save/SaveTestFixture.h"

#include <stdexcept>

using namespace OrlimGame;
using OrlimGame::Testing::SaveLog;
using testing::ElementsAre;

namespace {

/// A record that writes one value in before every save and notes each hook.
struct Record : ISubSaveData {
    // Belongs to the test and has to outlive the record, so tests declare it first. Records that
    // share it show their order relative to each other.
    std::vector<std::string>& calls;
    // Null until Internal_Init; the hook before a save relies on it.
    BaseSaveData* owner = nullptr;
    bool dirty = false;
    bool failBeforeSave = false;

    explicit Record(std::vector<std::string>& calls) : calls(calls) {}
    void Internal_Init(BaseSaveData& store) override {
        owner = &store;
        calls.push_back("init");
    }
    void Internal_SaveDataBefore(const std::string& slot) override {
        // Noted ahead of the throw, so a save that breaks still leaves its line.
        calls.push_back("before " + slot);
        if (failBeforeSave) {
            throw std::runtime_error("record broke");
        }
        // Set while the save is under way, and still in time for the file: a test finds
        // "record":"7" there.
        owner->SetInt("record", 7);
    }
    void Internal_SaveDataAfter(const std::string& slot) override {
        dirty = false;
        calls.push_back("after " + slot);
    }
    void Internal_LoadDataAfter(const std::string& slot) override { calls.push_back("loaded " + slot); }
    void Internal_DataDeleted() override { calls.push_back("deleted"); }
    bool IsDirty() const override { return dirty; }
};

using SaveStore = OrlimGame::Testing::SaveFixture;

TEST_F(SaveStore, KeysAndTypedValues) {
    auto plain = Store();
    EXPECT_EQ(plain->Setting()->saveInterval, 5);
    EXPECT_FALSE(plain->Setting()->debugMode);
    EXPECT_EQ(plain->Setting()->encryptType, EncryptType::None);

    auto owned = Store("savedata", "u");
    // A store with a user id puts it in front of the key, so "a" is kept as "u_a". With an empty
    // id the key stays as given.
    owned->SetInt("a", 3);
    EXPECT_TRUE(owned->HasData("u_a"));
    EXPECT_FALSE(owned->HasData("a"));
    plain->SetInt("a", 3);
    EXPECT_TRUE(plain->HasData("a"));

    plain->SetInt("zero", 0);
    plain->SetInt("two", 2);
    plain->SetBool("yes", true);
    // Each fallback is the opposite of the stored truth, so a fallback can't pass for a stored
    // value. 0 reads as false and any of 1 or 2 as true.
    EXPECT_TRUE(plain->GetBool("missing", true));
    EXPECT_FALSE(plain->GetBool("zero", true));
    EXPECT_TRUE(plain->GetBool("two", false));
    EXPECT_TRUE(plain->GetBool("yes", false));
    enum class Mood { Calm, Cross };
    plain->SetEnum("mood", Mood::Cross);
    // GetEnum gives the number and not the enumerator: Cross is 1, while the fallback Calm would
    // be 0.
    EXPECT_EQ(plain->GetEnum("mood", Mood::Calm), 1);
}

TEST_F(SaveStore, TraceLinesOnlyInDebugMode) {
    auto quiet = Store("quiet");
    auto setting = std::make_shared<BaseSaveSetting>();
    setting->debugMode = true;
    auto loud = Store("loud", "", setting);
    // Drops whatever was logged while the stores were made.
    infos.clear();
    quiet->SetInt("a", 3);
    loud->SetInt("a", 3);
    // Deleting a key that isn't there leaves no trace line, even in debug mode.
    loud->DeleteKey("missing");
    EXPECT_THAT(infos, ElementsAre("[Debug Slot_]:SetInt:key=a value=3"));
}

TEST_F(SaveStore, ChangesWithinTheIntervalMakeOneSaveAndNoneBeforeTheFirstLoad) {
    auto store = Store();
    SaveLog log(*store);
    store->SetInt("early", 1);
    // Longer than the default interval of 5 seconds, so only the missing load can hold the save
    // back.
    Advance(6);
    EXPECT_EQ(log.saved, 0) << "nothing is saved before the first load";

    Load(*store);
    EXPECT_EQ(log.saved, 1) << "a load is followed by a save";
    Advance(1);
    store->SetFloat("f", 0.5f);
    store->SetInt("i", 2);
    store->SetString("s", "x");
    // 4.5 seconds after the load: still too early.
    Advance(3.5f);
    EXPECT_EQ(log.saved, 1);
    Advance(1);
    // Now 5.5 seconds after the load but only 4.5 after the changes, so the wait isn't counted
    // from the change. The three changes share one save.
    EXPECT_EQ(log.saved, 2);
    Advance(10);
    EXPECT_EQ(log.saved, 2) << "nothing changed since";
}

TEST_F(SaveStore, RecordsReadAfterLoadAndWriteBeforeSave) {
    std::vector<std::string> calls;
    auto record = std::make_shared<Record>(calls);
    auto store = Store();
    store->RegisterSubData(record);
    // Registering the same record again is ignored: only one "init" follows.
    store->RegisterSubData(record);
    Load(*store);
    // The slot name of a main load or save is empty, which is why these lines end in a space.
    EXPECT_THAT(calls, ElementsAre("init", "loaded ", "before ", "after "));
    // Numbers are stored as text, so 7 comes out in quotes.
    EXPECT_EQ(Read(DataFile("savedata")), R"({"record":"7"})");

    calls.clear();
    auto late = std::make_shared<Record>(calls);
    store->RegisterSubData(late);
    EXPECT_THAT(calls, ElementsAre("init", "loaded ")) << "a record registered after the load reads at once";
    // Reaches both records, hence two "deleted" lines.
    store->DeleteAll();
    EXPECT_THAT(calls, ElementsAre("init", "loaded ", "deleted", "deleted"));
}

TEST_F(SaveStore, ASaveFromInsideASaveIsDropped) {
    auto store = Store();
    Load(*store);
    SaveLog log(*store);
    // Asks for a save while one is running. If it weren't dropped, each save would start another
    // from this handler without end.
    store->OnSavingHandle += [&](const std::string&) { store->SaveDataNow(); };
    store->SaveDataNow();
    EXPECT_EQ(log.saved, 1);
    EXPECT_EQ(log.ended, 1);
}

TEST_F(SaveStore, AFailedWriteKeepsTheChangesAndIsRetried) {
    auto store = Store();
    Load(*store);
    SaveLog log(*store);
    Engine::FileSteps broken = Engine::FileSteps::System();
    // Fails as a full disk would: the comma expression sets errno, then returns -1.
    broken.rename = [](const std::filesystem::path&, const std::filesystem::path&) { return errno = ENOSPC, -1; };
    store->SetFileSteps(broken);
    store->SetInt("a", 1);
    Advance(5.5f);
    // One failure in 5.5 seconds means that a failed write waits for the next interval instead of
    // being tried again in each frame.
    ASSERT_EQ(log.failures.size(), 1u);
    // The store must be free again, or the retry could not start; it must stay dirty, or there
    // would be nothing to retry.
    EXPECT_FALSE(store->IsBusy());
    EXPECT_TRUE(store->IsDirty());
    EXPECT_THAT(errors, testing::Contains(testing::StartsWith("存档保存失败：cannot rename")));

    store->SetFileSteps(Engine::FileSteps::System());
    Advance(5.5f);
    EXPECT_EQ(log.saved, 1) << "retried after the interval";
    EXPECT_EQ(Read(DataFile("savedata")), R"({"a":"1"})");
}

TEST_F(SaveStore, ASlotSaveLeavesTheMainChangesToSave) {
    auto store = Store();
    Load(*store);
    store->SetInt("a", 1);
    bool slotSaved = false;
    store->SaveSlot("s1", nullptr, [&](const std::string& slot) { slotSaved = slot == "s1"; }, {});
    EXPECT_TRUE(slotSaved);
    EXPECT_TRUE(store->IsDirty());
    // Still the file that the save after the load wrote, before "a" was set.
    EXPECT_EQ(Read(DataFile("savedata")), "{}");
    Advance(5.5f);
    EXPECT_EQ(Read(DataFile("savedata")), R"({"a":"1"})");
}

/// Writes into a store as its scene object goes off, as a scene's objects do at quit.
struct WritesWhenDisabled : Engine::Script {
    // Shared, so the store is still there when the object is disabled during shutdown.
    std::shared_ptr<BaseSaveData> store;
    void OnDisable() override { store->SetInt("a", 3); }
};

TEST_F(SaveStore, PauseAndQuitSaveLoadedStoresWithChanges) {
    auto unread = Store("unread");
    unread->SetInt("a", 1);
    auto store = Store();
    Load(*store);
    store->SetInt("a", 1);
    // Saves at once; no game time has passed since the change.
    app.NotifyPause(true);
    EXPECT_EQ(Read(DataFile("savedata")), R"({"a":"1"})");
    store->SetInt("a", 2);
    app.GetWorld().CreateScene("Scene");
    app.GetWorld().CreateObject("Writer")->AddComponent<WritesWhenDisabled>()->store = store;
    // A tenth of a second is far below the interval, so this frame can't be what saves the 2.
    app.Frame(0.1f);
    // Disabling the writer sets 3 and the save comes after it. Saving first would leave 2 in the
    // file.
    app.Shutdown();
    EXPECT_EQ(Read(DataFile("savedata")), R"({"a":"3"})") << "saved after the scene's objects were disabled";
    EXPECT_FALSE(std::filesystem::exists(DataFile("unread"))) << "an unloaded store is never saved";
}

TEST_F(SaveStore, AnErrorInARecordEndsTheSaveButNotTheStore) {
    std::vector<std::string> calls;
    auto record = std::make_shared<Record>(calls);
    auto store = Store();
    Load(*store);
    store->RegisterSubData(record);
    record->failBeforeSave = true;
    // The record's exception passes through the store to the caller.
    EXPECT_THROW(store->SaveDataNow(), std::runtime_error);
    // A store left in the saving state would take the next save for a nested one and drop it.
    EXPECT_FALSE(store->IsSaving());
    EXPECT_TRUE(store->IsDirty());
    record->failBeforeSave = false;
    SaveLog log(*store);
    store->SaveDataNow();
    EXPECT_EQ(log.saved, 1);
}

TEST_F(SaveStore, ADisposedStoreNoLongerSaves) {
    auto store = Store();
    Load(*store);
    SaveLog log(*store);
    // From here on neither the interval nor a pause saves, though values can still be set.
    store->Dispose();
    store->SetInt("a", 1);
    Advance(6);
    app.NotifyPause(true);
    EXPECT_EQ(log.saved, 0);
}

} // namespace
