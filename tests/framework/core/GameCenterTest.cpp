/*
 * Checks the game hub's speed and pause state, and the framework settings it starts from. Settings
 * are read from a YAML file in a temporary folder, through resources that each test opens when it
 * needs them. This lets a test put the file there before opening, add it later, or work on a
 * settings object with no file at all. Logged errors are collected, since missing or unreadable
 * values are reported that way and not by throwing.
 */
#include "framework/core/GameCenter.h"

#include "engine/AllTypes.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/core/Application.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/ui/InterfaceTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/core/EventName.h"
#include "framework/core/Visitor.h"
#include "framework/core/settings/OrlimSetting.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using namespace OrlimGame;

namespace {

struct Centre : testing::Test {
    // Both lists stand before `app`, so they outlive it and its logger can write to `errors` until
    // the end.
    std::vector<std::string> events;
    std::vector<std::string> errors;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "quarrow-framework-settings";
    Engine::Application app;

    Centre() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        app.GetLogger().AddListener([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
        Engine::RegisterAllTypes(app.Types());
        RegisterFrameworkTypes(app.Types());
    }
    ~Centre() override { std::filesystem::remove_all(folder); }
    // Kept apart from the constructor so that a test can write its settings file first. It must be
    // called before anything asks for the settings or the hub.
    void Open() {
        auto& resources = app.AddService(std::make_shared<Engine::Resources>());
        resources.AddFolder(folder);
        RegisterFrameworkLoaders(resources, app.Types());
    }
};

// Pausing stores the speed of 0.5. The second pause must neither send another event nor overwrite
// the stored value. Resetting while paused sets the current speed to 1 but leaves the pause and
// the stored speed alone, so resuming brings back 0.5.
TEST_F(Centre, PauseKeepsTheSpeedToRestoreAndEachEdgeIsOneEvent) {
    Open();
    auto hub = GameCenter::Create();
    for (const char* name : {EventName::GAME_PAUSE, EventName::GAME_RESUME}) {
        // Copied into a string that the listener then captures by value, since the listener
        // outlives this turn of the loop.
        std::string event = name;
        hub->AddListener(event, EventHandle<>([this, event] { events.push_back(event); }));
    }
    hub->SetGameSpeed(0.5f);
    hub->PauseGame();
    hub->PauseGame();
    hub->ResetGameSpeed();
    EXPECT_TRUE(hub->IsGamePause());
    EXPECT_EQ(hub->GameSpeed(), 1);
    hub->ResumeGame();
    EXPECT_EQ(hub->GameSpeed(), 0.5f) << "the speed saved when it paused";
    EXPECT_EQ(events, (std::vector<std::string>{"GAME_PAUSE", "GAME_RESUME"}));
}

// A failed lookup is not remembered: each call tries again and logs again, so the settings can
// still be found later in the same run. Once found, the same object is returned from then on.
TEST_F(Centre, MissingSettingsAreReportedOnEveryCall) {
    Open();
    EXPECT_FALSE(Visitor::Settings());
    EXPECT_FALSE(Visitor::Settings());
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "项目未设置OrlimSetting"), 2);

    std::ofstream(folder / "OrlimSetting.yaml") << "designWidth: 3840\n";
    // The file appeared after the folder was first added, so the folder is added again before the
    // next lookup.
    app.FindService<Engine::Resources>()->AddFolder(folder);
    auto settings = Visitor::Settings();
    ASSERT_TRUE(settings) << "the next call after the asset became loadable";
    EXPECT_EQ(settings->designWidth, 3840);
    EXPECT_EQ(Visitor::Settings(), settings) << "kept";
}

TEST_F(Centre, SettingsComeFromTheirFileAndApplyToTheHub) {
    // Written before Open, with only two entries, so every other field shows its default.
    std::ofstream(folder / "OrlimSetting.yaml") << "designWidth: 3840\ngameSetting: {neverSleep: false}\n";
    Open();
    auto settings = Visitor::Settings();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->designWidth, 3840);
    EXPECT_EQ(settings->designHeight, 1080) << "an absent field keeps its default";
    EXPECT_TRUE(settings->isLandscape);
    auto hub = GameCenter::Create();
    EXPECT_FALSE(hub->NeverSleep());
    EXPECT_EQ(hub->SleepTimeout(), -2);
    EXPECT_FALSE(hub->RunInBackground());
}

// Works on a plain settings object, without Open, because no file is involved.
TEST_F(Centre, TheBuildTimeIsReadOrReplacedByNow) {
    OrlimSetting setting;
    setting.buildTime = "2024-01-31 12:30:05";
    std::time_t when = std::chrono::system_clock::to_time_t(setting.BuildDateTime());
    std::tm calendar{};
    localtime_r(&when, &calendar);
    EXPECT_EQ(calendar.tm_mday, 31);
    EXPECT_EQ(calendar.tm_min, 30);
    // Text that is not a time gives the current time and one logged error. The second of slack
    // below leaves room for a result cut to whole seconds.
    setting.buildTime = "soon";
    auto before = std::chrono::system_clock::now();
    EXPECT_GE(setting.BuildDateTime(), before - std::chrono::seconds(1));
    EXPECT_EQ(errors.size(), 1u);
    // The version comes from the application's clock, not from buildTime, which still holds
    // "soon". The fixed moment is 11:20 UTC, so the local day is the same in zones from UTC-11 to
    // UTC+12.
    app.GetTime().SetLocalClock([] { return std::chrono::system_clock::from_time_t(1706700000); });
    setting.SetVersionInfo();
    EXPECT_EQ(setting.versionInfo, "V20240131");
}

} // namespace
