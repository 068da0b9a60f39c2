/*
 * Runs a small framework component inside a real application and checks what it is told, and in
 * which order. The hooks and the game-center listeners write into one journal, so a test can
 * compare a whole sequence instead of separate flags. Launch registers the types and opens a
 * scene; its Start builds the component and hands it the journal before switching it on. The last
 * test needs no component: it checks in which order a run drops its services.
 */
#include "engine/AllTypes.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/resources/EngineTypes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/InterfaceTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/core/BaseFrameWork.h"
#include "framework/core/EventName.h"
#include "framework/core/GameCenter.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace OrlimGame;
using testing::ElementsAre;

namespace {

class Launcher : public BaseFrameWork {
public:
    std::vector<std::string>* journal = nullptr;
    bool readyWhenInitialised = false;

    static void Describe(Engine::TypeBuilder<Launcher>& type) { type.Base<BaseFrameWork>(); }

protected:
    // Visitor::IsReady() is read before anything else, so the flag shows the state on entry and
    // not one made by the lines below.
    void OnInitialized() override {
        readyWhenInitialised = Visitor::IsReady();
        journal->push_back("OnInitialized");
        Visitor::SetGameCenter(GameCenter::Create());
        // Listeners go onto the hub set just above, so that line must come first. The lambdas own
        // a copy of the name and reach the journal through this component.
        for (const char* name :
             {EventName::APPLICATION_PAUSE, EventName::APPLICATION_RESUME, EventName::APPLICATION_FOCUS,
              EventName::APPLICATION_LOST_FOCUS, EventName::APPLICATION_Quit, EventName::LOW_MEMORY}) {
            std::string event = name;
            Visitor::GameCenter()->AddListener(event, EventHandle<>([this, event] { journal->push_back(event); }));
        }
    }
    void OnLaunch() override { journal->push_back("OnLaunch"); }
};

struct Launch : testing::Test {
    // Declared before the application, so it is destroyed after it and can still take entries
    // written while the application goes down.
    std::vector<std::string> journal;
    Engine::Application app;

    Launch() {
        app.GetLogger().AddListener([](Engine::LogLevel, std::string_view) {});
        Engine::RegisterAllTypes(app.Types());
        RegisterFrameworkTypes(app.Types());
        app.Types().Register<Launcher>("Launcher");
        app.GetWorld().CreateScene("First");
    }
    Engine::Ref<Launcher> Start() {
        auto object = app.GetWorld().CreateObject("FrameWork");
        // OnInitialized writes through the journal pointer, so the object stays inactive until the
        // pointer is set. Switching it on is what runs the hook.
        object->SetActive(false);
        auto launcher = object->AddComponent<Launcher>();
        launcher->journal = &journal;
        object->SetActive(true);
        return launcher;
    }
};

TEST_F(Launch, InitialisesReadyThenLaunchesOnItsFirstFrameAndOutlivesSceneLoads) {
    EXPECT_FALSE(Visitor::IsReady());
    auto launcher = Start();
    EXPECT_TRUE(launcher->readyWhenInitialised);
    EXPECT_THAT(journal, ElementsAre("OnInitialized"));
    app.Frame(0.016f);
    // The second frame shows that OnLaunch is not repeated.
    app.Frame(0.016f);
    EXPECT_THAT(journal, ElementsAre("OnInitialized", "OnLaunch"));

    app.GetWorld().UnloadScene(app.GetWorld().FindScene("First"));
    app.GetWorld().CreateScene("Second");
    app.Frame(0.016f);
    EXPECT_TRUE(launcher) << "the launcher is kept across loads";
}

TEST_F(Launch, PassesTheApplicationsNoticesToTheHub) {
    Start();
    journal.clear();
    app.NotifyPause(true);
    app.NotifyPause(false);
    app.NotifyFocus(false);
    app.NotifyFocus(true);
    app.NotifyLowMemory();
    app.Shutdown();
    EXPECT_THAT(journal, ElementsAre("APPLICATION_PAUSE", "APPLICATION_RESUME", "APPLICATION_LOST_FOCUS",
                                     "APPLICATION_FOCUS", "LOW_MEMORY", "APPLICATION_Quit"));
}

TEST_F(Launch, TheDeveloperHookTellsOfLowMemoryByName) {
    auto launcher = Start();
    app.Frame(0.016f);
    journal.clear();
    // Invoke finds the method by its name; the frame that follows gives the zero delay time to
    // fall due.
    launcher->Invoke("FakeLowMemory", 0);
    app.Frame(0.016f);
    EXPECT_THAT(journal, ElementsAre("LOW_MEMORY"));
}

TEST_F(Launch, TheSceneCameraIsLookedUpAgainOnceDestroyed) {
    // SDL's dummy driver opens a window without a display; the last argument 0 keeps a value
    // already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    auto window = Engine::Window::Open({}, error);
    ASSERT_TRUE(window) << error;
    app.AddService(std::make_shared<Engine::Renderer>(window, Engine::Renderer::designSize));
    EXPECT_FALSE(Visitor::SceneCamera());
    auto first = app.GetWorld().CreateObject("Main Camera");
    first->SetTag("MainCamera");
    first->AddComponent<Engine::Camera>();
    EXPECT_TRUE(Visitor::SceneCamera() == first->GetComponent<Engine::Camera>());
    app.GetWorld().Destroy(first);
    app.Frame(0.016f);
    // The lookup has already answered with the first camera, so an answer kept from then would
    // fail the last check.
    auto second = app.GetWorld().CreateObject("Main Camera");
    second->SetTag("MainCamera");
    auto camera = second->AddComponent<Engine::Camera>();
    EXPECT_TRUE(Visitor::SceneCamera() == camera);
}

TEST(Registry, ServicesAreLetGoNewestFirstWithTheRun) {
    // Declared outside the inner block because the destructors write to it when the run ends
    // there.
    std::vector<std::string> journal;
    struct Earlier {
        std::vector<std::string>* journal = nullptr;
        ~Earlier() { journal->push_back("earlier"); }
    };
    struct Later {
        std::vector<std::string>* journal = nullptr;
        ~Later() { journal->push_back("later"); }
    };
    {
        Engine::Application run;
        (RunState::Of().Slot<Earlier>() = std::make_shared<Earlier>())->journal = &journal;
        (RunState::Of().Slot<Later>() = std::make_shared<Later>())->journal = &journal;
    }
    EXPECT_THAT(journal, ElementsAre("later", "earlier"));
}

} // namespace
