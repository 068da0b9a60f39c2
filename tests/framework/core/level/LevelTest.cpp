/*
 * Drives a level manager through Visitor::Level() with scene files from a fixture folder. A call
 * such as LoadScene sets the scene name and flag and reaches OnLoadHandle, which notes the request
 * and passes it to the loader service; the frames run afterwards carry the load out. Tests call
 * through Visitor and read the notes through levels, which is the same object.
 */
#include "engine/AllTypes.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/core/Application.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/InterfaceTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/core/Visitor.h"
#include "framework/core/level/BaseLevelManager.h"
#include "framework/core/level/LevelObject.h"
#include "framework/core/loading/LoaderEngine.h"

#include <gmock/gmock.h>

using namespace OrlimGame;

namespace {

/// Loads through the loader service, as the game's level manager does, and notes each request.
class Levels : public BaseLevelManager {
public:
    struct Request {
        std::string scene;
        int param;
        bool isLToSLoad;
        // Lets a whole list of requests be compared at once.
        bool operator==(const Request&) const = default;
    };
    std::vector<Request> requests;
    int menus = 0;

protected:
    void OnLoadHandle(const std::string& sceneName, const AnyValue& levelParam) override {
        // A request without a parameter is noted as -1. A parameter has to be an int, since
        // any_cast throws on other types; the flag is read here, so it must be set before this
        // hook runs.
        requests.push_back({sceneName, levelParam.has_value() ? std::any_cast<int>(levelParam) : -1, IsLToSLoad()});
        loader = Visitor::Loader()->LoadScene(sceneName, Engine::LoadMode::Single);
    }
    void OnBackToMenu() override {
        ++menus;
        // Goes through the ordinary load, so the menu is noted as a request too, without parameter
        // or flag.
        LoadScene("Menu");
    }

private:
    std::shared_ptr<SceneLoader> loader;
};

struct Level : testing::Test {
    Engine::Application app;
    Engine::Resources* resources = nullptr;
    Engine::SceneLoader* scenes = nullptr;
    std::shared_ptr<Levels> levels = Engine::Make<Levels>();

    Level() {
        Engine::RegisterAllTypes(app.Types());
        RegisterFrameworkTypes(app.Types());
        resources = &app.AddService(std::make_shared<Engine::Resources>());
        resources->AddFolder(QUARROW_LEVEL_FIXTURES);
        scenes = &app.AddService(std::make_shared<Engine::SceneLoader>(app.GetWorld(), *resources, app.Types()));
        app.AddFrameStep(Engine::FramePhase::Platform, [this] {
            resources->FinishLoads();
            scenes->Step();
        });
        app.GetWorld().CreateScene("Boot");
        Visitor::SetLoader(std::make_shared<LoaderEngine>());
        Visitor::SetLevel(levels);
    }
    // Shuts down while levels and the pointers used by the frame step are still alive; they are
    // declared after the application and would go before it.
    ~Level() override { app.Shutdown(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            resources->WaitForBackground();
            app.Frame(1.0f / 60);
        }
    }
    Engine::Ref<Engine::SceneObject> Root(const std::string& name) {
        for (const auto& root : app.GetWorld().ActiveScene()->Roots()) {
            if (root->Name() == name) {
                return root;
            }
        }
        // An empty reference means that no root has the name.
        return {};
    }
};

TEST_F(Level, ARestartLoadsTheLastSceneAgainWithTheFlagCleared) {
    Visitor::Level()->RestartScene(7);
    EXPECT_TRUE(levels->requests.empty()) << "nothing was loaded yet";
    Visitor::Level()->LoadScene("Hall", 1, true);
    EXPECT_EQ(Visitor::Level()->SceneName(), "Hall") << "known while the load runs";
    EXPECT_TRUE(Visitor::Level()->IsLToSLoad());
    Frames(6);
    // Keeps the name Hall, takes the new parameter and drops the flag, so the first request (Hall,
    // 1, true) is followed by (Hall, 2, false).
    Visitor::Level()->RestartScene(2);
    EXPECT_FALSE(Visitor::Level()->IsLToSLoad());
    Frames(6);
    Visitor::Level()->BackToMenu();
    Frames(6);
    EXPECT_EQ(levels->menus, 1);
    EXPECT_EQ(levels->requests,
              (std::vector<Levels::Request>{{"Hall", 1, true}, {"Hall", 2, false}, {"Menu", -1, false}}));
    EXPECT_EQ(app.GetWorld().ActiveScene()->Name(), "Menu");
}

TEST_F(Level, ALevelObjectSwitchesItsPlaceholderOffAsTheSceneStarts) {
    Visitor::Level()->LoadScene("Hall");
    Frames(6);
    ASSERT_TRUE(Root("Placeholder"));
    EXPECT_FALSE(Root("Placeholder")->ActiveSelf());
    // Floor stays on, so the placeholder was not just part of a scene that starts inactive.
    EXPECT_TRUE(Root("Floor")->ActiveSelf());
    EXPECT_TRUE(Root("Level")->GetComponent<LevelObject>());
}

TEST_F(Level, TheWaitingSceneNameLastsTheRunUntilCleaned) {
    EXPECT_EQ(LevelObject::WaitingSceneName(), "");
    LevelObject::SetWaitingSceneName("Hall");
    // GetWaitingSceneName and WaitingSceneName read the same stored name.
    EXPECT_EQ(LevelObject::GetWaitingSceneName(), "Hall");
    LevelObject::CleanWaitingSceneName();
    EXPECT_EQ(LevelObject::WaitingSceneName(), "");
}

} // namespace
