/*
 * Reports achievement progress to the SocialManager and follows it to the places it can reach: the
 * platform, the manager's own events and the Global store. RecordingPlatform and the event
 * handlers write down what arrives, so a test compares complete sequences. Progress is stored as a
 * percentage under a key built from the id, and 100 counts as unlocked. The fixture writes a small
 * table and its texts to disk; the later tests read that table, its labels for the tools, and the
 * desktop store classes.
 */
#include "../save/SaveTestFixture.h"
#include "engine/AllTypes.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/FrameworkTypes.h"
#include "framework/core/Visitor.h"
#include "framework/data/achievements/AchievementCfg.h"
#include "framework/data/achievements/SocialManager.h"
#include "framework/data/achievements/SteamHelper.h"
#include "framework/data/achievements/SteamManager.h"
#include "framework/data/localization/LocalizationManager.h"
#include "framework/data/save/SaveDataManager.h"
#include "framework/data/tables/TextResource.h"
#include "framework/interaction/attributes/AchievementIdAttribute.h"
#include "framework/interaction/attributes/InteractionAttributes.h"

#include <fmt/core.h>

using namespace OrlimGame;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A platform that writes down each call it gets from the manager.
struct RecordingPlatform : BaseSocialPlatform {
    std::vector<std::string> calls;
    // The implement hooks are what the manager's calls end in, so overriding them records the
    // calls without an outside service.
    void OnShowAchProgressImplement(const std::string& id, uint32_t current, uint32_t max) override {
        calls.push_back(fmt::format("show {} {}/{}", id, current, max));
    }
    void OnUnlockAchievementImplement(const std::string& id) override { calls.push_back("unlock " + id); }
    void OnCleanAchievementImplement(const std::string& id) override { calls.push_back("clean " + id); }
};

/// A run with the achievement table, a loaded Global file store and the manager's events written down.
struct Achievements : OrlimGame::Testing::SaveFixture {
    std::shared_ptr<SaveDataForFile> global;
    std::shared_ptr<RecordingPlatform> platform = Engine::Make<RecordingPlatform>();
    std::vector<std::string> events;
    SocialManager& social = SocialManager::Instance();

    Achievements() {
        Engine::RegisterAllTypes(app.Types());
        RegisterFrameworkTypes(app.Types());
        // Three ids, of which b has type 2, read later as Hide.
        Write(root / "pack/Config/achievement.csv", "id,title,lockDesc,unlockDesc,type\n"
                                                    "a,ach_a,ach_a_lock,ach_a_open,1\n"
                                                    "b,ach_b,ach_b_lock,ach_b_open,2\n"
                                                    "c,ach_c,ach_c_lock,ach_c_open,1\n");
        Write(root / "pack/Config/language.csv", "id,file,displayName\nEnglish,lang_en,English\n");
        Write(root / "pack/Config/lang_en.csv", "id,text\nach_a,First light\nach_b,Hidden room\n");
        auto& resources = app.AddService(std::make_shared<Engine::Resources>());
        resources.AddFolder(root / "pack");
        RegisterFrameworkLoaders(resources, app.Types());
        global = Store("settings");
        Load(*global);
        Visitor::SaveData()->SetGlobal(global);

        social.On_AchievementProgressHandle += [this](const std::string& id, uint32_t current, uint32_t max) {
            events.push_back(fmt::format("progress {} {}/{}", id, current, max));
        };
        social.On_AchievementUnlockHandle += [this](const std::string& id) { events.push_back("unlock " + id); };
        social.On_AchievementResetHandle += [this] { events.push_back("reset"); };
    }
    // The handlers above point into this object, and its members go before the base's application,
    // so the run is ended while events still exists.
    ~Achievements() override { app.Shutdown(); }

    // The fallback tells an id that was never stored (absent) from one cleaned to 0.
    std::string Stored(const std::string& id) { return global->GetString("EAchieve_" + id, "absent"); }
};

TEST_F(Achievements, ACountReportShowsTheCountStoresItsShareAndUnlocksAtTheTotal) {
    EXPECT_EQ(&Visitor::Social(), &social);
    social.Init(platform, {});
    // Unsigned arguments pick the count form: 3 of 4 is stored as 75. A float picks the percentage
    // form.
    social.ReportAchievementProgress("a", 3u, 4u, false);
    EXPECT_THAT(platform->calls, ElementsAre("show a 3/4"));
    EXPECT_THAT(events, ElementsAre("progress a 3/4"));
    EXPECT_EQ(Stored("a"), "75");
    EXPECT_FALSE(social.IsAchievementUnlocked("a"));

    social.ReportAchievementProgress("a", 4u, 4u, false);
    EXPECT_THAT(platform->calls, ElementsAre("show a 3/4", "show a 4/4", "unlock a"));
    EXPECT_THAT(events, ElementsAre("progress a 3/4", "progress a 4/4", "unlock a"));
    EXPECT_TRUE(social.IsAchievementUnlocked("a"));
    global->SaveDataNow();
    EXPECT_EQ(Read(DataFile("settings")), R"({"EAchieve_a":"100"})");

    // Unlocked: a count report still shows its count, and nothing else happens until an explicit unlock.
    platform->calls.clear();
    events.clear();
    social.ReportAchievementProgress("a", 1u, 4u, false);
    // Neither report lowers the stored 100, though 1 of 4 would be 25, and the percentage one
    // leaves no event.
    social.ReportAchievementProgress("a", 5.0f, true);
    EXPECT_THAT(events, ElementsAre("progress a 1/4"));
    EXPECT_EQ(Stored("a"), "100");
    social.UnlockAchievement("a");
    EXPECT_THAT(platform->calls, ElementsAre("show a 1/4", "unlock a"));
    EXPECT_THAT(events, ElementsAre("progress a 1/4", "unlock a"));
}

TEST_F(Achievements, AddingCountsTheCountAlreadyReachedExactly) {
    social.Init(platform, {});
    // The stored 50 is read as 2 of 4; adding 1 gives 3 of 4, stored as 75.
    social.SetAchieveProgress("b", 50);
    social.ReportAchievementProgress("b", 1u, 4u, true);
    EXPECT_THAT(events, ElementsAre("progress b 3/4"));
    EXPECT_EQ(Stored("b"), "75");

    // A third is stored a hair above 33.3: the count reached must still read as one, not two.
    events.clear();
    // Reading the first third as two would make the second report 3/3 and unlock a call too early.
    for (int i = 0; i < 3; ++i) {
        social.ReportAchievementProgress("c", 1u, 3u, true);
    }
    EXPECT_THAT(events, ElementsAre("progress c 1/3", "progress c 2/3", "progress c 3/3", "unlock c"));
    EXPECT_TRUE(social.IsAchievementUnlocked("c"));
}

TEST_F(Achievements, PercentReportsAddCapAndUnlock) {
    social.Init(platform, {});
    // 40 and 40 add up to 80. Percentage reports below 100 are stored without an event or a call
    // to the platform.
    social.ReportAchievementProgress("a", 40.0f, true);
    social.ReportAchievementProgress("a", 40.0f, true);
    EXPECT_EQ(Stored("a"), "80");
    EXPECT_THAT(events, IsEmpty());
    social.ReportAchievementProgress("b", 150.0f, false);
    EXPECT_EQ(Stored("b"), "100");
    EXPECT_THAT(events, ElementsAre("unlock b"));

    events.clear();
    // SetAchieveProgress caps in the same way but just stores: even at 100 it tells neither the
    // listeners nor the platform.
    social.SetAchieveProgress("elsewhere", 150);
    EXPECT_EQ(Stored("elsewhere"), "100") << "an id outside the table is stored like any other";
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(platform->calls, ElementsAre("unlock b"));
    // Cleaning writes 0 and keeps the key.
    social.CleanAchievement("b");
    EXPECT_EQ(Stored("b"), "0");
    EXPECT_THAT(platform->calls, ElementsAre("unlock b", "clean b"));
}

TEST_F(Achievements, ResetCleansEveryTableAchievementThenAnnouncesOnce) {
    social.Init(platform, {});
    social.SetAchieveProgress("a", 100);
    social.SetAchieveProgress("b", 30);
    social.SetAchieveProgress("elsewhere", 20);
    // Goes by the table and not by what is stored: c was never stored and is cleaned too, while
    // elsewhere keeps its 20.
    social.ResetAllAchievement();
    EXPECT_THAT(platform->calls, ElementsAre("clean a", "clean b", "clean c"));
    EXPECT_THAT(events, ElementsAre("reset"));
    EXPECT_EQ(Stored("a"), "0");
    EXPECT_EQ(Stored("c"), "0");
    EXPECT_EQ(Stored("elsewhere"), "20");
}

TEST_F(Achievements, APlatformThatSaysItIsReadyTellsItOfEveryUnlockAndCallsBackOnce) {
    // Written straight into the store, past the manager, as if left from an earlier run. 99.5 is
    // not yet an unlock, so b is passed over later.
    global->SetFloat("EAchieve_c", 100);
    global->SetFloat("EAchieve_b", 99.5f);
    global->SetFloat("EAchieve_a", 100);
    int ready = 0;
    social.Init(platform, [&] { ++ready; });
    EXPECT_THAT(platform->calls, IsEmpty());
    EXPECT_EQ(ready, 0);
    // Stands for the platform's own signal; until it comes, Init has told the platform of no
    // unlock and has not run the callback.
    platform->InitFinishCallBack();
    EXPECT_THAT(platform->calls, ElementsAre("unlock a", "unlock c")) << "in table order";
    EXPECT_THAT(events, IsEmpty());
    platform->InitFinishCallBack();
    EXPECT_EQ(ready, 1);

    // The local platform is ready at once and never says so.
    social.Init(Engine::Make<DefaultSocialPlatform>(), [&] { ++ready; });
    EXPECT_EQ(ready, 1);
    // Unlocks are read from the store, so they survive the change of platform.
    EXPECT_TRUE(social.IsAchievementUnlocked("a"));
    EXPECT_FALSE(social.IsAchievementUnlocked("b"));
}

TEST_F(Achievements, WithoutAPlatformEventsStillComeAndNothingIsStored) {
    // Called before Init, when there is no platform at all.
    social.ReportAchievementProgress("a", 2u, 4u, true);
    social.ReportAchievementProgress("b", 150.0f, false);
    social.Init(nullptr, {});
    // A single error, from Init; the two reports before it logged none.
    EXPECT_THAT(errors, ElementsAre("未实现SocialPlatform！"));
    EXPECT_EQ(social.ActivePlatform(), nullptr);
    social.UnlockAchievement("c");
    EXPECT_THAT(events, ElementsAre("progress a 2/4", "unlock b", "unlock c"));
    EXPECT_FALSE(social.IsAchievementUnlocked("c"));
    EXPECT_EQ(social.GetAchieveProgress("c"), 0.0f);
    EXPECT_FALSE(global->HasKey("EAchieve_b"));
    EXPECT_FALSE(global->HasKey("EAchieve_c"));
}

TEST_F(Achievements, TheTableDecodesItsRowsAndLabelsThemForTheTools) {
    AchievementCfg& table = AchievementCfg::Instance();
    const AchievementVO& hidden = table.GetData("b");
    EXPECT_EQ(hidden.title, "ach_b");
    EXPECT_EQ(hidden.lockDesc, "ach_b_lock");
    EXPECT_EQ(hidden.unlockDesc, "ach_b_open");
    EXPECT_EQ(hidden.type, AchievementType::Hide);
    table.InitEditorItems();
    ASSERT_EQ(table.EditorItems().size(), 3u);
    // This label uses the title key as it stands, a(ach_a); SelectionIds below uses the translated
    // text.
    EXPECT_EQ(table.EditorItems()[0]->displayName, "a(ach_a)");

    // The language has to be set first, because SelectionIds joins the id with its translated
    // title: a and First light give aFirst light, while ach_c has no text, so the id c stands
    // alone.
    LocalizationManager::Instance().Init(LanguageId::English, LanguageId::None, LanguageId::English);
    EXPECT_THAT(AchievementCfg::SelectionIds(),
                ElementsAre(PopUpDataCollection{"a", "aFirst light"}, PopUpDataCollection{"b", "bHidden room"},
                            PopUpDataCollection{"c", "c"}));
}

TEST_F(Achievements, AnAchievementIdFieldOffersNoneThenEachAchievementByDisplayNameStoringItsId) {
    AchievementCfg::Instance().InitEditorItems();
    const AchievementIdAttribute marker;
    // The cast gives the interface's address within the table object, so equal pointers mean the
    // same table.
    EXPECT_EQ(marker.CsvConfig().get(), static_cast<IConfig*>(&AchievementCfg::Instance()));
    EXPECT_THAT(AchievementIdAttribute(marker).SetValueDropdown(),
                ElementsAre(DropdownItem{"None", ""}, DropdownItem{"a(ach_a)", "a"}, DropdownItem{"b(ach_b)", "b"},
                            DropdownItem{"c(ach_c)", "c"}));

    auto example = app.Types().Find("AchievementIdExample");
    ASSERT_TRUE(example);
    // No object is needed here: the mark belongs to the type's description.
    void* owner = nullptr;
    const auto* field = example->FindField("achievementId", owner);
    ASSERT_TRUE(field);
    const auto* link = field->Attribute<OpenVOConfig>();
    ASSERT_TRUE(link);
    EXPECT_EQ(link->cfgType, std::type_index(typeid(AchievementCfg)));
}

} // namespace

TEST_F(Achievements, TheDesktopStorePlaceholdersHoldOneOfEachAndNeverStart) {
    EXPECT_EQ(&SteamHelper::Instance(), &SteamHelper::Instance());
    Engine::Ref<SteamManager> manager = SteamManager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->Owner().Name(), "SteamManager");
    EXPECT_EQ(SteamManager::Instance(), manager);
    // Init keeps the id it is given, yet Initialized stays false.
    SteamManager::Init(480u);
    EXPECT_EQ(manager->AppId(), 480u);
    EXPECT_FALSE(SteamManager::Initialized());
}
