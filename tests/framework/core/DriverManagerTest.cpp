/*
 * Checks the hub that runs callbacks every frame, the order of a scene script's first steps, and
 * singletons tied to a run. The hub is made on first request and belongs to the current
 * application: without one there is no hub, and a destroyed hub is not replaced. Tests add
 * callbacks or scripts that write words to a list, run single frames and compare the list's order.
 */
#include "framework/core/DriverManager.h"

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/BaseObject.h"
#include "framework/core/RunState.h"

#include <gmock/gmock.h>

using namespace OrlimGame;
using testing::ElementsAre;

namespace {

struct Hub : testing::Test {
    // Declared before `app`, so it is destroyed after it: callbacks still held by the
    // application's objects refer to this list.
    std::vector<std::string> calls;
    Engine::Application app;
    void Frame() { app.Frame(1.0f / 60); }
};

TEST_F(Hub, OneHubAcrossLoadsThenNothingOnceDestroyed) {
    EXPECT_FALSE(DriverManager::Instance() == nullptr);
    auto hub = DriverManager::Instance();
    EXPECT_TRUE(hub == DriverManager::Instance());
    EXPECT_EQ(hub->Owner().Name(), "_DriverManager_");
    // The hub lives in the world's kept scene and not in one that a test creates, so a change of
    // scene does not take it along.
    EXPECT_EQ(hub->Owner().GetScene()->Name(), app.GetWorld().KeptScene()->Name());
    app.GetWorld().DestroyNow(hub->Owner());
    EXPECT_FALSE(DriverManager::Instance()) << "no new hub is made once it was destroyed";
}

// While the first frame runs, `first` removes `second` and adds another callback. Both changes
// wait for the next frame: `second` still runs and "added" does not. `second` is declared ahead of
// `first` because `first` captures it to remove it.
TEST_F(Hub, ChainsRunEachFrameOverASnapshot) {
    auto hub = DriverManager::Instance();
    DriverManager::Action second([&] { calls.push_back("second"); });
    DriverManager::Action first([&] {
        calls.push_back("first");
        hub->RemoveFrameUpdate(second);
        hub->AddFrameUpdate(DriverManager::Action([&] { calls.push_back("added"); }));
    });
    hub->AddFrameUpdate(first);
    hub->AddFrameUpdate(second);
    hub->AddLateUpdate(DriverManager::Action([&] { calls.push_back("late"); }));
    Frame();
    EXPECT_THAT(calls, ElementsAre("first", "second", "late"));
    calls.clear();
    hub->RemoveFrameUpdate(first);
    Frame();
    EXPECT_THAT(calls, ElementsAre("added", "late"));
}

// An empty task gives back an empty routine, and stopping an empty routine must be harmless.
TEST_F(Hub, EmptyRoutinesStartNothing) {
    auto hub = DriverManager::Instance();
    EXPECT_FALSE(hub->StartOneRoutine(Engine::Task<>()));
    hub->StopOneRoutine(Engine::Routine());
}

// Uses no fixture, so no application exists while the instance is asked for.
TEST(HubOutsideARun, IsNothing) {
    EXPECT_FALSE(DriverManager::Instance());
}

// Writes each step's name in the order it is called. The start steps also record IsStarted, which
// must still be false in OnReadyStart and already true in OnStart; otherwise the odd word shows up
// in the comparison.
class Steps : public BaseObject {
public:
    std::vector<std::string>* journal = nullptr;

protected:
    void OnReadyAwake() override { journal->push_back("ReadyAwake"); }
    void OnAwake() override { journal->push_back("Awake"); }
    void OnReadyStart() override { journal->push_back(IsStarted() ? "started?" : "ReadyStart"); }
    void OnStart() override { journal->push_back(IsStarted() ? "Start" : "not started?"); }
};

TEST_F(Hub, SceneScriptsSplitTheirFirstSteps) {
    app.GetWorld().CreateScene("Test");
    // The object is built outside the world and placed only after `journal` is set. The steps
    // write through that pointer unchecked, so none of them may run before then.
    auto object = std::make_shared<Engine::SceneObject>("S");
    object->AddComponent<Steps>()->journal = &calls;
    app.GetWorld().Place(object, {}, {});
    Frame();
    EXPECT_THAT(calls, ElementsAre("ReadyAwake", "Awake", "ReadyStart", "Start"));
}

struct Counter {
    int count = 0;
};

// The inner block ends the first application, and its counter of 3 must go with it. The second run
// gets a newly made instance that counts from 0.
TEST(Singletons, OneInstancePerTypeAndRun) {
    {
        Engine::Application app;
        Singleton<Counter>::Instance().count = 3;
        EXPECT_EQ(Singleton<Counter>::Instance().count, 3);
    }
    Engine::Application second;
    EXPECT_EQ(Singleton<Counter>::Instance().count, 0) << "a new run starts clean";
}

} // namespace
