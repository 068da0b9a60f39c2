/*
 * Loads templates and scenes from a temporary folder through Visitor::Loader() and
 * Visitor::Logic(), and checks when the results arrive and what a failure leaves behind. A request
 * returns a handle at once; the fixture's frame step then finishes loads and moves scenes on, so
 * tests attach listeners first and call Frames afterwards. Error log lines are collected in
 * errors, which the tests on missing or failing templates count. The last test swaps in loaders
 * built from the coroutines below and repeats the same calls.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"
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

// An application's own loading functions: one with its template at hand, one that waits a frame first.
Engine::Task<std::shared_ptr<Engine::Template>> TemplateAtHand(std::string path) {
    // Nothing is awaited, so the task can finish inside the call that starts it.
    co_return Engine::Service<Engine::Resources>().Load<Engine::Template>(path);
}
// The scene name is ignored and nothing is loaded here; Room still turns up in the world
// afterwards, so this function supplies the wait and the loader engine does the rest.
Engine::Task<> SceneAfterAFrame(std::string) {
    co_await Engine::NextFrame();
}
Engine::Task<std::shared_ptr<Engine::Template>> TemplateThatFails(std::string path) {
    // Waiting first makes the exception come up in a later frame, after LoadUI has returned its
    // handle.
    co_await Engine::NextFrame();
    throw std::runtime_error("no connection for " + path);
}

struct Loading : testing::Test {
    std::filesystem::path folder;
    Engine::Application app;
    Engine::Resources* resources = nullptr;
    Engine::SceneLoader* scenes = nullptr;
    std::vector<std::string> errors;

    Loading() {
        // mkdtemp writes the folder's real name over the six X characters, so it needs a string it
        // may change.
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
        // Finished loads are taken in before the scene loader steps, so the step can already see
        // them in the same frame.
        app.AddFrameStep(Engine::FramePhase::Platform, [this] {
            resources->FinishLoads();
            scenes->Step();
        });
        app.GetWorld().CreateScene("Test");
        Visitor::SetLoader(std::make_shared<LoaderEngine>());
        Visitor::SetLogic(std::make_shared<LogicManager>());
        app.GetLogger().AddListener([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
    }
    ~Loading() override {
        // The errors list is declared after the application and would be destroyed before it,
        // while the log listener and the frame step still point into this fixture. Shutting down
        // here lets the application finish while those members are alive and the folder still
        // exists.
        app.Shutdown();
        std::filesystem::remove_all(folder);
    }
    size_t Roots() { return app.GetWorld().ActiveScene()->Roots().size(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Waiting for the background work before each frame makes the frame counts in the
            // tests independent of disk speed.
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
    // Compares neighbours alone, so a value may come back later but not twice in a row; with fewer
    // than two values the loop does not run.
    for (size_t i = 1; i < progress.size(); ++i) {
        EXPECT_NE(progress[i], progress[i - 1]);
    }
    // A missing template still counts as complete, with an empty asset, so a caller has to look at
    // Asset() before using it.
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
    // This load is left running beside the two bad ones and looked at last, which shows that their
    // failure does not hold it up.
    auto good = Visitor::Loader()->LoadScene("Room", Engine::LoadMode::Additive);
    for (auto [name, expected] :
         {std::pair{"Nowhere", "there is no scene \"Nowhere\""}, std::pair{"", "no scene name was given"}}) {
        auto bad = Visitor::Loader()->LoadScene(name, Engine::LoadMode::Additive);
        std::string reason;
        // The listener is added after LoadScene returned and still hears the reason, so even an
        // empty name fails in a later frame and not inside the call.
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
    // The key Screen already belongs to a Screen object; asking for it as Other throws rather than
    // handing back an object of the wrong type.
    EXPECT_THROW(Visitor::Logic()->Multiton<Other>("Screen", "UI/Screen", false, {}), std::logic_error);
    Frames(5);
    EXPECT_TRUE(first->IsTemplateComplete());
    EXPECT_FALSE(first->IsCreateComplete()) << "the template is handed over, not copied";
    first->Destroy();
    auto third = Visitor::Logic()->Singleton<Screen>("Screen", "UI/Screen", false, {});
    // The test still holds first, so its address cannot be reused and the comparison is
    // meaningful.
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

TEST_F(Loading, OneLogicObjectPerClassByItsName) {
    auto first = Visitor::Logic()->Singleton<Screen>("UI/Screen", false, {});
    EXPECT_EQ(Visitor::Logic()->Singleton<Screen>("Screen", "UI/Screen", false, {}), first)
        << "kept under the class's name without its namespace";
    EXPECT_EQ(Visitor::Logic()->Singleton<Screen>("UI/Screen", false, {}), first);
    // Pointers to the two classes cannot be compared directly, so both are cast to their shared
    // base. The template path is the same; the class name as key keeps the objects apart.
    EXPECT_NE(std::static_pointer_cast<OrlimLogic>(Visitor::Logic()->Singleton<Other>("UI/Screen", false, {})),
              std::static_pointer_cast<OrlimLogic>(first));
}

TEST_F(Loading, ALogicObjectDestroyedWhileItsTemplateLoadsGetsNothing) {
    const size_t roots = Roots();
    auto copied = Visitor::Logic()->Instantiate<Screen>("UI/Screen", {});
    auto kept = Visitor::Logic()->Singleton<Other>("UI/Screen", false, {});
    copied->Destroy();
    kept->Destroy();
    Frames(5);
    EXPECT_EQ(Roots(), roots) << "no copy that nobody owns";
    EXPECT_FALSE(copied->IsCreateComplete());
    EXPECT_FALSE(kept->IsTemplateComplete());
    EXPECT_FALSE(kept->Template());
    EXPECT_TRUE(errors.empty());
}

TEST_F(Loading, AMissingTemplateIsOneErrorWithItsPathAndNoCopy) {
    const size_t roots = Roots();
    std::vector<std::string> events;
    auto copied = Visitor::Logic()->Instantiate<Screen>("UI/Nothing", {});
    auto kept = Visitor::Logic()->Singleton<Other>("UI/Gone", false, {});
    for (const char* name : {EventName::UI_LOAD_COMPLETE, EventName::UI_CREATE_COMPLETE}) {
        std::string event = name;
        copied->AddListener(event, EventHandle<>([&events, event] { events.push_back(event); }));
    }
    Frames(5);
    EXPECT_EQ(events, (std::vector<std::string>{"UI_LOAD_COMPLETE"})) << "handed nothing, and not bound";
    EXPECT_TRUE(kept->IsTemplateComplete());
    EXPECT_EQ(Roots(), roots);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], testing::HasSubstr("UI/Nothing"));
    EXPECT_THAT(errors[1], testing::HasSubstr("UI/Gone"));
}

TEST_F(Loading, AnApplicationsOwnLoadingFunctionsServeTheSameCalls) {
    // Replaces the fixture's loader; the logic manager then goes through the new one without being
    // set again.
    Visitor::SetLoader(std::make_shared<CustomLoaderEngine>(TemplateAtHand, SceneAfterAFrame));
    auto screen = Visitor::Logic()->Instantiate<Screen>("UI/Screen", {});
    EXPECT_TRUE(screen->IsCreateComplete()) << "a template at hand is handed over inside the call";
    EXPECT_TRUE(screen->GetChild("Title"));

    auto room = Visitor::Loader()->LoadScene("Room", Engine::LoadMode::Additive);
    auto nowhere = Visitor::Loader()->LoadScene("Nowhere", Engine::LoadMode::Additive);
    EXPECT_FALSE(room->IsComplete());
    Frames(6);
    EXPECT_TRUE(room->IsComplete());
    EXPECT_TRUE(nowhere->IsFail()) << "an unknown scene fails here too";
    bool loaded = false;
    for (const auto& scene : app.GetWorld().Scenes()) {
        loaded = loaded || scene->Name() == "Room";
    }
    EXPECT_TRUE(loaded);

    // The unknown scene above may have logged an error, so the list is emptied before the count
    // below.
    errors.clear();
    Visitor::SetLoader(std::make_shared<CustomLoaderEngine>(TemplateThatFails, SceneAfterAFrame));
    auto failing = Visitor::Loader()->LoadUI("UI/Screen");
    Frames(3);
    // An exception in the loading function leaves the handle neither complete nor failed; what
    // shows it is the one logged error with the exception's text.
    EXPECT_FALSE(failing->IsComplete());
    EXPECT_FALSE(failing->IsFail());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("no connection for UI/Screen"));
}

} // namespace
