/*
 * Runs complete logins over real files in a test folder and checks what ends up in the stores and
 * on disk. A test plants files, lets the LoginStep fixture start a DefaultLoginFlow, and then
 * compares the callbacks gathered in Outcome, the stores reached through Visitor and the bytes of
 * the files. The callbacks come before StartLogin returns, so the checks follow without any
 * waiting. Init has to come before StartLogin, and only the first Init of a flow counts, which is
 * why loops over damaged files make a new flow in each round.
 */
#include "framework/core/Visitor.h"
#include "framework/data/achievements/SocialManager.h"
#include "framework/data/login/DefaultLoginFlow.h"
#include "framework/data/save/SaveDataManager.h"
#include "framework/data/save/SaveSlotManager.h"
#include "framework/data/save/SubSaveData.h"
#include "tests/framework/data/login/LoginFixture.h"

#include <stdexcept>

using namespace OrlimGame;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

/// Each outcome of one login, in the order they came.
struct Outcome {
    // Success and failure share one list, so a single ElementsAre checks the kind, the number and
    // the order of the callbacks. It grows over several logins until a test clears it.
    std::vector<std::string> calls;
    // The handle points back to this Outcome, which must therefore stay alive and unmoved for as
    // long as a flow may call it.
    BaseLoginFlow::SuccessHandle Success() {
        return [this] { calls.push_back("success"); };
    }
    BaseLoginFlow::FailHandle Fail() {
        // Kind and reason are joined into one entry: the reason "x" is stored as "fail x".
        return [this](const std::string& reason) { calls.push_back("fail " + reason); };
    }
};

struct LoginStep : OrlimGame::Testing::LoginFixture {
    std::shared_ptr<DefaultLoginFlow> flow = Engine::Make<DefaultLoginFlow>();
    Outcome outcome;

    // Calls Init each time, which is harmless on a flow that already had one. Tests that log in
    // again with the same flow call StartLogin directly.
    void Login(bool enableSlot = true) {
        flow->Init(enableSlot);
        flow->StartLogin(outcome.Success(), outcome.Fail());
    }
    // Fetch Default() and Global() anew after each login, because a login puts new stores in their
    // place.
    static SaveDataManager& Saves() { return *Visitor::SaveData(); }
};

TEST_F(LoginStep, AFirstRunCreatesTheThreeFilesAndEndsBeforeStartLoginReturns) {
    Login();
    EXPECT_THAT(outcome.calls, ElementsAre("success"));
    EXPECT_TRUE(flow->IsSuccess());
    EXPECT_FALSE(flow->IsBusy());
    // A missing file loads as an empty data set and is written at once, hence the bare braces.
    EXPECT_EQ(Read(DataFile("savedata")), "{}");
    EXPECT_EQ(Read(DataFile("settings")), "{}");
    // Only the start is compared, as the value is itself JSON text held in a string.
    EXPECT_THAT(Read(DataFile("slotDescription")), StartsWith(R"({"SlotDescription":)"));
    EXPECT_TRUE(Saves().Default()->IsLoaded());
    EXPECT_TRUE(Saves().Global()->IsLoaded());
    EXPECT_NE(Saves().Global(), Saves().Default());
    ASSERT_TRUE(Visitor::SaveSlot()->IsEnable());
    EXPECT_TRUE(Visitor::SaveSlot()->SlotDescriptionFileData()->IsLoaded());
    EXPECT_EQ(Names("savedatas_backup").size(), 0u) << "a file that did not exist has no backup";

    // The achievement manager runs on the local platform, which keeps progress in the settings file.
    ASSERT_TRUE(std::dynamic_pointer_cast<DefaultSocialPlatform>(SocialManager::Instance().ActivePlatform()));
    // Unlocking stores full progress: the id "a" becomes the key "EAchieve_a" with the text "100".
    SocialManager::Instance().UnlockAchievement("a");
    Saves().Global()->SaveDataNow();
    EXPECT_EQ(Read(DataFile("settings")), R"({"EAchieve_a":"100"})");

    // A second login replaces the stores; the main one is backed up now that its file exists.
    auto first = Saves().Default();
    Saves().SetData("door", 1);
    first->SaveDataNow();
    flow->StartLogin(outcome.Success(), outcome.Fail());
    EXPECT_THAT(outcome.calls, ElementsAre("success", "success"));
    EXPECT_NE(Saves().Default(), first);
    EXPECT_EQ(Saves().GetData("door", 0), 1);
    // All three files exist by now, yet one backup appears, so the settings and the slot
    // description are not backed up.
    EXPECT_EQ(Names("savedatas_backup").size(), 1u);
}

TEST_F(LoginStep, WithoutSlotsOnlyTheMainStoreIsMadeAndASecondInitChangesNothing) {
    // This first Init settles that there are no slots. The Init(true) inside Login must not turn
    // them on.
    flow->Init(false);
    Login(true);
    EXPECT_FALSE(flow->IsEnableSlot());
    EXPECT_THAT(outcome.calls, ElementsAre("success"));
    EXPECT_THAT(Names("savedatas"), ElementsAre("savedata.sav"));
    // With no store of its own, the global position answers with the default one, so callers need
    // no check for null.
    EXPECT_EQ(Saves().Global(), Saves().Default());
    EXPECT_FALSE(Visitor::SaveSlot()->IsEnable());
}

TEST_F(LoginStep, TheDefaultUserIdNamesTheFilesButNotTheKeys) {
    Settings("gameSetting: {defaultUserId: u7}\n");
    Login();
    EXPECT_THAT(outcome.calls, ElementsAre("success"));
    // The id is appended to the file name after an underscore: "savedata" and "u7" give
    // "savedata_u7".
    EXPECT_THAT(Names("savedatas"), ElementsAre("savedata_u7.sav", "settings_u7.sav", "slotDescription_u7.sav"));
    Saves().SetData("door", 1);
    Saves().SaveNow();
    // The key stays "door" and does not become "u7_door".
    EXPECT_EQ(Read(DataFile("savedata_u7")), R"({"door":"1"})");
}

TEST_F(LoginStep, ADamagedMainFileFailsTheLoginButCostsTheOtherStoresNothing) {
    const std::string settings = R"({"EAchieve_a":"100","volume":"0.5"})";
    // Four kinds of damage: no bytes at all, JSON cut off inside a value, bytes that are no text,
    // and valid JSON that is not an object.
    for (const std::string damaged : {"", "{\"door\":\"1", "\x9f\x03\xff", "[1,2]"}) {
        SCOPED_TRACE(testing::PrintToString(damaged));
        Write(DataFile("savedata"), damaged);
        Write(DataFile("settings"), settings);
        outcome.calls.clear();
        // The flow of the previous round has had its Init and its result, so each round starts
        // from a new one.
        flow = Engine::Make<DefaultLoginFlow>();
        Login();
        ASSERT_EQ(outcome.calls.size(), 1u);
        EXPECT_THAT(outcome.calls[0], StartsWith("fail 存档读取失败:"));
        EXPECT_FALSE(flow->IsSuccess());
        EXPECT_FALSE(flow->IsBusy());
        EXPECT_FALSE(Saves().Default()->IsLoaded());
        EXPECT_TRUE(Saves().Global()->IsLoaded()) << "else the menu would write it over";
        EXPECT_TRUE(Visitor::SaveSlot()->SlotDescriptionFileData()->IsLoaded());
        EXPECT_EQ(Saves().Global()->GetString("volume", ""), "0.5");
        // The achievements come from the settings store, so they must be available even though the
        // login as a whole failed.
        EXPECT_TRUE(SocialManager::Instance().IsAchievementUnlocked("a"));
        EXPECT_EQ(Read(DataFile("savedata")), damaged);
        EXPECT_EQ(Read(DataFile("settings")), settings);
    }
}

TEST_F(LoginStep, TheFirstOfSeveralFailuresIsTheReasonAndTheStoresBehindStillLoad) {
    // Valid JSON, but no object, so it counts as damage just as a cut file does.
    Write(DataFile("settings"), "null");
    Login();
    ASSERT_EQ(outcome.calls.size(), 1u);
    EXPECT_THAT(outcome.calls[0], StartsWith("fail 存档读取失败:"));
    EXPECT_TRUE(Saves().Default()->IsLoaded());
    EXPECT_FALSE(Saves().Global()->IsLoaded());
    EXPECT_TRUE(Visitor::SaveSlot()->SlotDescriptionFileData()->IsLoaded());

    // All three damaged, each in its own way: the main file's reason is the one reported.
    Write(DataFile("savedata"), "{");
    Write(DataFile("slotDescription"), "");
    // The probe gets the same damage as the main file, so loading it yields the expected reason
    // without spelling it out here. This works only as long as the reason does not mention the
    // file name.
    Write(DataFile("probe"), "{");
    std::string mainReason;
    Store("probe")->LoadData([](const std::string&) {},
                             [&](const std::string&, const std::string& reason) { mainReason = reason; });
    outcome.calls.clear();
    flow->StartLogin(outcome.Success(), outcome.Fail());
    EXPECT_THAT(outcome.calls, ElementsAre("fail " + mainReason));
    EXPECT_FALSE(Visitor::SaveSlot()->SlotDescriptionFileData()->IsLoaded());
}

/// The game's record of a door, registered once the login returned.
struct DoorRecord : SubSaveData<DoorRecord> {
    // Tells three cases apart: "unread" means the load hook never ran, "none" that it ran without
    // a door in the store, and other text is the stored value.
    std::string seen = "unread";
    void OnLoadAfterHandle(const std::string&) override { seen = Owner()->GetString("door", "none"); }
};

TEST_F(LoginStep, RecordsRegisteredAfterTheLoginReadTheFilesAndUnknownKeysSurviveTheSaves) {
    Write(DataFile("savedata"), R"({"door":"1","later":"x"})");
    Write(DataFile("settings"), R"({"EAchieve_a":"50","volume":"0.5"})");
    Write(DataFile("slotDescription"), R"({"SlotDescription":"{}","extra":"y"})");
    std::string seenInCallback;
    flow->Init(true);
    flow->StartLogin([&] { seenInCallback = DoorRecord::Shared()->seen; }, outcome.Fail());
    EXPECT_EQ(seenInCallback, "unread") << "the success callback runs before the game registers its records";
    // Registering with a store that is already loaded runs the load hook at once, so the record
    // sees "1" without another load.
    Saves().Default()->RegisterSubData(DoorRecord::Shared());
    EXPECT_EQ(DoorRecord::Shared()->seen, "1");

    Saves().SetData("door", 2);
    // 3 of 4 steps are 75 percent, which replaces the stored "50".
    SocialManager::Instance().ReportAchievementProgress("a", 3u, 4u, false);
    // Pausing the app makes the changed stores save, so no explicit save is needed before the
    // files are read.
    app.onPause(true);
    EXPECT_EQ(Read(DataFile("savedata")), R"({"door":"2","later":"x"})");
    EXPECT_EQ(Read(DataFile("settings")), R"({"EAchieve_a":"75","volume":"0.5"})");
    EXPECT_EQ(Read(DataFile("slotDescription")), R"({"SlotDescription":"{}","extra":"y"})");
}

TEST_F(LoginStep, ADamagedSettingsOrDescriptionFileStaysAsItWasWhileTheOthersSave) {
    for (const std::string damaged : {"settings", "slotDescription"}) {
        SCOPED_TRACE(damaged);
        // Removes what the previous round left, so that just one file is damaged in each round.
        std::filesystem::remove_all(root / "savedatas");
        Write(DataFile("savedata"), R"({"door":"1"})");
        Write(DataFile(damaged), "{\"x");
        flow = Engine::Make<DefaultLoginFlow>();
        outcome.calls.clear();
        Login();
        ASSERT_EQ(outcome.calls.size(), 1u);
        EXPECT_THAT(outcome.calls[0], StartsWith("fail 存档读取失败:"));
        EXPECT_TRUE(Saves().Default()->IsLoaded());
        EXPECT_NE(SocialManager::Instance().ActivePlatform(), nullptr);

        Saves().SetData("door", 3);
        SocialManager::Instance().UnlockAchievement("a");
        // The passing of time and the pause are both moments at which a changed store saves by
        // itself. Neither may write over a file that could not be read.
        Advance(6);
        app.onPause(true);
        EXPECT_EQ(Read(DataFile("savedata")), R"({"door":"3"})");
        EXPECT_EQ(Read(DataFile(damaged)), "{\"x");
    }
}

TEST_F(LoginStep, ASecondLoginSavesTheChangesOfTheStoresItReplaces) {
    Login();
    Saves().SetData("door", 5);
    SocialManager::Instance().UnlockAchievement("a");
    // Nothing was saved by hand, so the 5 can only be read back if the old stores are written
    // before the new ones load.
    flow->StartLogin(outcome.Success(), outcome.Fail());
    EXPECT_THAT(outcome.calls, ElementsAre("success", "success"));
    EXPECT_EQ(Saves().GetData("door", 0), 5);
    EXPECT_TRUE(SocialManager::Instance().IsAchievementUnlocked("a"));
}

/// A record of the settings store that can't read its state.
struct Unreadable : ISubSaveData {
    void Internal_Init(BaseSaveData&) override {}
    void Internal_SaveDataBefore(const std::string&) override {}
    void Internal_SaveDataAfter(const std::string&) override {}
    void Internal_LoadDataAfter(const std::string&) override { throw std::runtime_error("record unreadable"); }
    void Internal_DataDeleted() override {}
    bool IsDirty() const override { return false; }
};

struct RecordedLogin : DefaultLoginFlow {
    // Adds the record while the login is still making its stores, so that it raises in the middle
    // of the login's own work.
    std::shared_ptr<BaseSaveData> CreateSaveData(const std::string& fileName, bool mainSlot) override {
        auto store = DefaultLoginFlow::CreateSaveData(fileName, mainSlot);
        if (fileName == "settings") {
            store->RegisterSubData(std::make_shared<Unreadable>());
        }
        return store;
    }
};

TEST_F(LoginStep, ARecordThatRaisesWhileLoadingCostsOnlyItself) {
    // The record starts empty and is logged; its store and the stores behind it load, and the login succeeds.
    flow = Engine::Make<RecordedLogin>();
    Login();
    EXPECT_THAT(outcome.calls, ElementsAre("success"));
    EXPECT_TRUE(Saves().Global()->IsLoaded());
    EXPECT_TRUE(Visitor::SaveSlot()->SlotDescriptionFileData()->IsLoaded());
    // The exception must not leave the store stuck in a load that never ends.
    EXPECT_FALSE(Saves().Global()->IsBusy());
}

} // namespace
