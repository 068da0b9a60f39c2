#include "engine/core/Application.h"
#include "engine/resources/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "framework/core/EventName.h"
#include "framework/core/Visitor.h"
#include "framework/core/loading/LoaderEngine.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/logic/OrlimComponent.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using namespace OrlimGame;

namespace {

class Screen : public OrlimComponent {};
class Other : public OrlimComponent {};

struct Loading : testing::Test {
    std::filesystem::path folder;
    Engine::Application app;
    Engine::Resources* resources = nullptr;
    Engine::SceneLoader* scenes = nullptr;

    Loading() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-loading-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        std::filesystem::create_directories(folder / "UI");
        std::ofstream(folder / "UI/Screen.yaml") << "name: Screen\nchildren: [{name: Title}]\n";
        std::ofstream(folder / "Scenes/Room.scene.yaml") << "";
        std::filesystem::create_directories(folder / "Scenes");
        std::ofstream(folder / "Scenes/Room.scene.yaml") << "- {name: Floor}\n";
        Engine::RegisterSceneTypes(app.Types());
        resources = &app.AddService(std::make_shared<Engine::Resources>());
        resources->AddFolder(folder);
        Engine::RegisterTemplateLoader(*resources, app.Types(), app.GetWorld());
        scenes = &app.AddService(std::make_shared<Engine::SceneLoader>(app.GetWorld(), *resources, app.Types()));
        app.AddFrameStep(Engine::FramePhase::Platform, [this] {
            resources->FinishLoads();
            scenes->Step();
        });
        app.GetWorld().CreateScene("Test");
        Visitor::SetLoader(std::make_shared<LoaderEngine>());
        Visitor::SetLogic(std::make_shared<LogicManager>());
    }
    ~Loading() override {
        app.Shutdown();
        std::filesystem::remove_all(folder);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            resources->WaitForBackground();
            app.Frame(1.0f / 60);
        }
    }
};

TEST_F(Loading, ATemplateLoadCompletesInALaterFrameWithProgressOnChangesOnly) {
    auto loader = Visitor::Loader()->LoadUI("UI/Screen");
    std::vector<float> progress;
    int completes = 0;
    loader->AddListener(EventName::PROGRESS, EventHandle<float>([&](float value) { progress.push_back(value); }));
    loader->AddListener(EventName::COMPLETE, EventHandle<>([&] { ++completes; }));
    EXPECT_FALSE(loader->IsComplete());
    Frames(5);
    EXPECT_EQ(completes, 1);
    ASSERT_TRUE(loader->Asset());
    EXPECT_EQ(loader->Asset()->Root()->Name(), "Screen");
    for (size_t i = 1; i < progress.size(); ++i) {
        EXPECT_NE(progress[i], progress[i - 1]);
    }
    auto missing = Visitor::Loader()->LoadUI("UI/Nothing");
    Frames(5);
    EXPECT_TRUE(missing->IsComplete());
    EXPECT_FALSE(missing->Asset());
}

TEST_F(Loading, AStoppedLoaderNeverCompletes) {
    auto loader = Visitor::Loader()->LoadUI("UI/Screen");
    int completes = 0;
    loader->AddListener(EventName::COMPLETE, EventHandle<>([&] { ++completes; }));
    loader->Stop();
    Frames(5);
    EXPECT_EQ(completes, 0);
}

TEST_F(Loading, AnUnknownSceneFailsWithAReason) {
    auto good = Visitor::Loader()->LoadScene("Room", Engine::LoadMode::Additive);
    for (auto [name, expected] :
         {std::pair{"Nowhere", "there is no scene \"Nowhere\""}, std::pair{"", "no scene name was given"}}) {
        auto bad = Visitor::Loader()->LoadScene(name, Engine::LoadMode::Additive);
        std::string reason;
        bad->AddListener(EventName::FAIL, EventHandle<std::string>([&](std::string why) { reason = why; }));
        Frames(6);
        EXPECT_TRUE(bad->IsFail()) << name;
        EXPECT_FALSE(bad->IsComplete()) << name;
        EXPECT_EQ(reason, expected);
    }
    EXPECT_TRUE(good->IsComplete());
}

TEST_F(Loading, OneLogicObjectPerKeyUntilItIsDestroyed) {
    auto first = Visitor::Logic()->Singleton<Screen>("Screen", "UI/Screen", false, {});
    auto second = Visitor::Logic()->Singleton<Screen>("Screen", "UI/Screen", false, {});
    EXPECT_EQ(first, second);
    EXPECT_THROW(Visitor::Logic()->Multiton<Other>("Screen", "UI/Screen", false, {}), std::logic_error);
    Frames(5);
    EXPECT_TRUE(first->IsTemplateComplete());
    EXPECT_FALSE(first->IsCreateComplete()) << "the template is handed over, not copied";
    first->Destroy();
    auto third = Visitor::Logic()->Singleton<Screen>("Screen", "UI/Screen", false, {});
    EXPECT_NE(third, first);
}

TEST_F(Loading, AnImmediateCopyIsBoundInTheFrameTheTemplateArrives) {
    std::vector<std::string> events;
    auto screen = Visitor::Logic()->Instantiate<Screen>("UI/Screen", {});
    for (const char* name : {EventName::UI_LOAD_COMPLETE, EventName::UI_CREATE_COMPLETE}) {
        std::string event = name;
        screen->AddListener(event, EventHandle<>([&events, event] { events.push_back(event); }));
    }
    EXPECT_FALSE(screen->IsCreateComplete());
    Frames(5);
    EXPECT_TRUE(screen->IsCreateComplete());
    EXPECT_EQ(events, (std::vector<std::string>{"UI_LOAD_COMPLETE", "UI_CREATE_COMPLETE"}));
    EXPECT_TRUE(screen->GetChild("Title"));
}

} // namespace
