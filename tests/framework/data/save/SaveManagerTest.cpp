/*
 * Checks the layer above single stores: the manager's default and global positions, the store kept
 * in the preferences, and the slot manager. A slot save goes from the slot manager to the store in
 * the default position, and its description then goes into a second store. Events belong to the
 * position or to the slot manager, so listeners stay attached when a store is exchanged. The
 * fixtures rely on order: the preferences service is added before a test uses it, and the slot
 * manager is initialised before its stores load.
 */
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "framework/core/Visitor.h"
#include "framework/data/save/SaveDataForPreferences.h"
#include "framework/data/save/SaveDataManager.h"
#include "framework/data/save/SaveSlotManager.h"
#include "tests/framework/data/save/SaveTestFixture.h"

#include <cerrno>

using namespace OrlimGame;
using OrlimGame::Testing::SaveLog;
using testing::ElementsAre;

namespace {

// Adds a preferences service whose rename step can be broken in the middle of a test.
struct Manager : OrlimGame::Testing::SaveFixture {
    // The service reaches this member at each save, also at the last one when the app shuts down.
    // The destructor body calls Shutdown for that reason, since the member would be gone by the
    // time a base destructor ran.
    Engine::FileSteps preferenceSteps = Engine::FileSteps::System();
    Manager() {
        // The steps are read at each save, so a test can break them later.
        Engine::FileSteps steps = Engine::FileSteps::System();
        // Forwards to the member instead of copying it, so a later assignment to preferenceSteps
        // takes effect. Only the rename is forwarded; the other steps stay those of the system.
        steps.rename = [this](const std::filesystem::path& from, const std::filesystem::path& to) {
            return preferenceSteps.rename(from, to);
        };
        app.AddService(std::make_shared<Engine::Preferences>(root, steps));
    }
    // The stores save at the end of the run, through the steps above.
    ~Manager() override { app.Shutdown(); }
};

// Notes the order in which a store calls its records. The hook after a save is left silent, and
// IsDirty stays false so that the record never causes a save itself.
struct Noted : ISubSaveData {
    std::vector<std::string>& calls;
    explicit Noted(std::vector<std::string>& calls) : calls(calls) {}
    void Internal_Init(BaseSaveData&) override {}
    void Internal_SaveDataBefore(const std::string&) override { calls.push_back("before"); }
    void Internal_SaveDataAfter(const std::string&) override {}
    void Internal_LoadDataAfter(const std::string&) override { calls.push_back("loaded"); }
    void Internal_DataDeleted() override { calls.push_back("deleted"); }
    bool IsDirty() const override { return false; }
};

TEST_F(Manager, BeforeLoginDefaultIsOneLoadedPreferencesStore) {
    auto& saves = *Visitor::SaveData();
    auto first = saves.Default();
    // The store is made once on demand. Asking again must return the same one, or values set
    // before the login would be scattered.
    EXPECT_EQ(first, saves.Default());
    EXPECT_EQ(saves.Global(), first);
    EXPECT_TRUE(std::dynamic_pointer_cast<SaveDataForPreferences>(first));
    EXPECT_TRUE(first->IsLoaded());
    saves.SetData("a", 2);
    saves.SetData("name", "门");
    // The type of the default decides how the value is read, here as a number and below as text.
    EXPECT_EQ(saves.GetData("a", 0), 2);
    EXPECT_EQ(saves.GetData("name", ""), "门");
    // No save has run yet, so a value reaches the preferences as soon as it is set.
    EXPECT_EQ(Engine::Service<Engine::Preferences>().GetInt("a", 0), 2) << "the final key is the preference key";
    EXPECT_FALSE(first->HasSlot(""));
}

TEST_F(Manager, ThePreferencesStoreLoadsAtOnceAndRefusesSlotsAndWipes) {
    auto store = SaveDataForPreferences::Create();
    std::vector<std::string> calls;
    store->RegisterSubData(std::make_shared<Noted>(calls));
    SaveLog log(*store);
    Load(*store);
    EXPECT_THAT(calls, ElementsAre("loaded", "loaded", "before")) << "at registration, at the load, then its save";
    store->SaveDataNow();
    // The log was attached before the load, so it counts the load's own save and the explicit one.
    EXPECT_EQ(log.saved, 2);
    EXPECT_EQ(log.ended, 2);

    bool called = false;
    store->SaveSlot(
        "s1", nullptr, [&](const std::string&) { called = true; },
        [&](const std::string&, const std::string&) { called = true; });
    store->LoadSlot(
        "s1", [&](const std::string&) { called = true; },
        [&](const std::string&, const std::string&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "该存档模块不支持槽!"), 2);

    store->SetInt("kept", 1);
    // Refused with an error, so the value stays. DeleteSaveFile is the call that really empties
    // this store.
    store->DeleteAll();
    EXPECT_EQ(store->GetInt("kept", 0), 1);
    EXPECT_THAT(errors, testing::Contains("该存档系统支持多槽存档，以防出错，不允许Preferences删除所有数据"));
    store->DeleteSaveFile();
    EXPECT_FALSE(store->HasKey("kept"));
}

TEST_F(Manager, AFailedPreferencesWriteIsReportedAndKept) {
    auto store = SaveDataForPreferences::Create();
    SaveLog log(*store);
    // Breaks the last step of the write, after the store was made and before it has anything to
    // save.
    preferenceSteps.rename = [](const std::filesystem::path&, const std::filesystem::path&) { return errno = EIO, -1; };
    store->SetInt("a", 1);
    store->SaveDataNow();
    EXPECT_EQ(log.failures.size(), 1u);
    EXPECT_TRUE(store->IsDirty());
    preferenceSteps = Engine::FileSteps::System();
    // Enough time for the store to try again by itself, which it does because the failed change
    // still counts as unsaved.
    Advance(5.5f);
    EXPECT_EQ(log.saved, 1);
    EXPECT_TRUE(std::filesystem::exists(root / Engine::Preferences::FileName));
}

TEST_F(Manager, PositionEventsFollowTheStoreHeldThere) {
    auto& saves = *Visitor::SaveData();
    std::vector<std::string> events;
    // The handlers are attached to the position, not to a store, so they hear whichever store
    // SetDefault puts there.
    saves.defaultEvent->OnReloadHandle += [&] { events.push_back("reload"); };
    saves.defaultEvent->OnSaveSuccessHandle += [&] { events.push_back("saved"); };
    saves.defaultEvent->OnLoadFailHandle += [&](const std::string&) { events.push_back("load failed"); };
    auto first = Store("first");
    saves.SetDefault(first);
    Load(*first);
    // Neither the file nor the slot exists, so both loads start empty and save. Two loads with two
    // events each give the four entries.
    Load(*first, "s1");
    EXPECT_THAT(events, ElementsAre("saved", "reload", "saved", "reload")) << "each load saves before it is reported";

    events.clear();
    auto second = Store("second");
    // From here on the first store may neither report nor write, whether by an explicit save, by a
    // change or by the passing of time.
    saves.SetDefault(second);
    first->SaveDataNow();
    first->SetInt("a", 1);
    Advance(6);
    EXPECT_TRUE(events.empty()) << "the replaced store is disposed and no longer heard";
    // The file may be absent or hold the empty set its loads wrote, but the value 1 must not
    // arrive there.
    EXPECT_FALSE(std::filesystem::exists(DataFile("first")) && Read(DataFile("first")) != "{}");
    Write(DataFile("second"), "");
    second->LoadData({}, {});
    EXPECT_THAT(events, ElementsAre("load failed"));

    auto global = Store("settings");
    saves.SetGlobal(global);
    EXPECT_EQ(saves.Global(), global);
    // Filling the global position must not disturb the default one.
    EXPECT_EQ(saves.Default(), second);
}

TEST_F(Manager, TheSaveFolderIsTheDataFolder) {
    auto opened = Engine::DataFolder::Open(root / "data");
    ASSERT_TRUE(opened.folder) << opened.error;
    app.AddService(std::make_shared<Engine::DataFolder>(std::move(*opened.folder)));
    // Once the service exists, saves go directly into its folder, with no subfolder added.
    EXPECT_EQ(SaveDataManager::DefaultSaveFolderPath(), (root / "data").string());
}

// Sets up two stores, one for the game data and one for the slot descriptions, and lists the slot
// manager's events in the order they come.
struct Slots : Manager {
    std::shared_ptr<SaveDataForFile> chapter = Store("savedata");
    std::shared_ptr<SaveDataForFile> descriptions = Store("slotDescription");
    std::shared_ptr<SaveSlotManager> slots = Visitor::SaveSlot();
    std::vector<std::string> events;

    Slots() {
        Visitor::SaveData()->SetDefault(chapter);
        // Comes before the loads so that the descriptions are connected to their store when it
        // reads its file.
        slots->Init(descriptions);
        Load(*chapter);
        Load(*descriptions);
        // Attached after the loads, so each test starts with an empty list.
        slots->OnSlotChangedHandle += [this](const std::string& slot) { events.push_back("changed " + slot); };
        slots->OnSlotSaveSuccessHandle += [this](const std::string& slot) { events.push_back("saved " + slot); };
        slots->OnSlotDeleteSuccessHandle += [this](const std::string& slot) { events.push_back("deleted " + slot); };
        slots->OnSlotSaveFailHandle +=
            [this](const std::string& slot, const std::string&) { events.push_back("failed " + slot); };
    }
    // An empty info means the slot is saved without a description, and a null icon means no new
    // capture is written.
    static std::shared_ptr<SlotParamData> Param(const std::string& info, std::shared_ptr<Engine::Texture> icon) {
        auto data = std::make_shared<SlotParamData>();
        data->info = info;
        data->icon = std::move(icon);
        return data;
    }
};

TEST_F(Slots, AFreshLoginWritesTheEmptyDescription) {
    EXPECT_EQ(Read(DataFile("slotDescription")), R"({"SlotDescription":"{}"})");
    EXPECT_TRUE(slots->IsEnable());
}

TEST_F(Slots, SavingDescribesOnlyWithAnInfo) {
    chapter->SetInt("door", 1);
    slots->SaveSlot("s1", nullptr);
    slots->SaveSlot("s2", Param("", nullptr));
    // The events come for each slot save, whether or not it was described.
    EXPECT_THAT(events, ElementsAre("changed s1", "saved s1", "changed s2", "saved s2"));
    EXPECT_EQ(Read(DataFile("savedata_s1")), R"({"door":"1"})");
    EXPECT_FALSE(slots->SlotDescriptionData()->HasSlotParam("s1"));
    EXPECT_EQ(slots->SlotDescriptionData()->ExistSlotCount(), 0);

    auto picture = Engine::Texture::FromImage(Engine::Image(3, 2));
    slots->SaveSlot("s1", Param("第一章", picture));
    // The descriptions are one JSON text stored as a value inside another, hence the escaped
    // quotes.
    EXPECT_EQ(Read(DataFile("slotDescription")), R"({"SlotDescription":"{\"s1\":\"第一章\"}"})");
    // Saved without an icon: the new text replaces the old one, while the picture 3 pixels wide
    // from the save before stays on disk and is found again.
    slots->SaveSlot("s1", Param("第一章 门", nullptr));
    auto described = slots->SlotDescriptionData()->GetSlotParamData("s1");
    ASSERT_TRUE(described);
    EXPECT_EQ(described->info, "第一章 门");
    ASSERT_TRUE(described->icon) << "the capture an earlier save left on disk";
    EXPECT_EQ(described->icon->Width(), 3);

    slots->DeleteSlot("s1");
    EXPECT_FALSE(slots->HasSlot("s1"));
    EXPECT_FALSE(slots->SlotDescriptionData()->GetSlotParamData("s1"));
    EXPECT_EQ(Read(DataFile("slotDescription")), R"({"SlotDescription":"{}"})") << "written at once";
}

TEST_F(Slots, DescriptionsComeBackAfterARestartAndADamagedOneCostsOnlyItself) {
    slots->SaveSlot("s1", Param("一", Engine::Texture::FromImage(Engine::Image(1, 1))));
    // A new store stands for the restarted game, so the text and the icon must come from the
    // files.
    auto restarted = Store("slotDescription");
    slots->Init(restarted);
    Load(*restarted);
    auto described = slots->SlotDescriptionData()->GetSlotParamData("s1");
    ASSERT_TRUE(described && described->icon);
    EXPECT_EQ(described->info, "一");

    // The file as a whole is valid and only the text inside the value is broken. The store
    // therefore loads, and just the descriptions start empty.
    Write(DataFile("slotDescription"), R"({"SlotDescription":"{broken","other":"kept"})");
    auto damaged = Store("slotDescription");
    slots->Init(damaged);
    Load(*damaged);
    EXPECT_EQ(slots->SlotDescriptionData()->ExistSlotCount(), 0);
    EXPECT_EQ(damaged->GetString("other", ""), "kept");
}

TEST_F(Slots, AFailedSlotSaveIsReported) {
    auto unread = Store("unread");
    Write(DataFile("unread"), "");
    // The empty file makes this load fail, and a store that was never read refuses to write slots.
    unread->LoadData({}, {});
    Visitor::SaveData()->SetDefault(unread);
    std::string reason;
    slots->SaveSlot("s1", Param("info", nullptr), {},
                    [&](const std::string&, const std::string& why) { reason = why; });
    // A failed save reports nothing but the failure, so listeners do not see the slot as changed.
    EXPECT_THAT(events, ElementsAre("failed s1"));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(slots->SlotDescriptionData()->HasSlotParam("s1"));

    // A slot write that fails leaves the slot as it was and describes nothing.
    Visitor::SaveData()->SetDefault(chapter);
    slots->SaveSlot("s1", nullptr);
    chapter->SetInt("door", 2);
    Engine::FileSteps broken = Engine::FileSteps::System();
    // The sync fails before the new text can replace the slot file.
    broken.sync = [](int) { return errno = EIO, -1; };
    chapter->SetFileSteps(broken);
    events.clear();
    reason.clear();
    slots->SaveSlot("s1", Param("info", nullptr), {},
                    [&](const std::string&, const std::string& why) { reason = why; });
    EXPECT_THAT(events, ElementsAre("failed s1"));
    EXPECT_THAT(reason, testing::StartsWith("cannot sync"));
    // The slot still holds the empty set from the earlier save, not the door set to 2 since then.
    EXPECT_EQ(Read(DataFile("savedata_s1")), "{}");
    EXPECT_FALSE(slots->SlotDescriptionData()->HasSlotParam("s1"));
    // Restores the working steps so that the save at shutdown does not run into the broken one.
    chapter->SetFileSteps(Engine::FileSteps::System());
}

} // namespace
