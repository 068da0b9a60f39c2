/*
 * Checks the order in which objects wake, start, update and end, and what happens when hooks
 * destroy, switch off or throw along the way. Each test places probes in a world, drives frames by
 * hand and compares the shared journal of "name.hook" entries. The journal is often cleared in
 * between, so that a comparison covers one phase alone. The last tests follow a whole run through
 * quitting and through a second start in one process.
 */
#include "Probe.h"
#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

struct Fixture : testing::Test {
    // Declared first, so it outlives the run whose hooks write to it.
    std::vector<std::string> journal;
    Application app;
    // Bound from app, so it has to be declared after it.
    World& world = app.GetWorld();

    std::shared_ptr<SceneObject> Loose(const std::string& name) {
        auto object = std::make_shared<SceneObject>(name);
        auto probe = object->AddComponent<Probe>();
        // Set while the object is still outside the world: placing it runs Awake at once, and that
        // entry would be lost without a journal.
        probe->journal = &journal;
        return object;
    }
    // The local shared pointer ends with this call, so the world keeps the object alive. The
    // returned Ref does not, and tests false once the probe is destroyed.
    Ref<Probe> Live(const std::string& name, const Ref<SceneObject>& parent = {}) {
        auto object = Loose(name);
        world.Place(object, parent, {});
        return object->GetComponent<Probe>();
    }
    void Frame() { app.Frame(1.0f / 60); }
};

TEST_F(Fixture, WakesAndEnablesInsideTheCallThenStartsOnTheFirstFrame) {
    world.CreateScene("Test");
    auto parent = Loose("Parent");
    auto child = Loose("Child");
    child->SetParent(Ref<SceneObject>(parent), false);
    std::vector<std::shared_ptr<SceneObject>> roots{parent};
    world.AddRoots(world.ActiveScene(), roots);
    EXPECT_THAT(journal, ElementsAre("Parent.Awake", "Parent.OnEnable", "Child.Awake", "Child.OnEnable"));
    journal.clear();
    Frame();
    // Both Starts come before the first Update, rather than each object running its own pair in
    // turn.
    EXPECT_THAT(journal, ElementsAre("Parent.Start", "Child.Start", "Parent.Update", "Child.Update"));
}

TEST_F(Fixture, ObjectsThatNeverWokeGetNoDestroyHookAndDisablesComeFirst) {
    world.CreateScene("Test");
    auto a = Live("A");
    auto b = Live("B");
    auto sleeper = Loose("Sleeper");
    // Switched off before it is placed, so it gets no Awake, and the unload below leaves no entry
    // for it.
    sleeper->SetActive(false);
    world.Place(sleeper, {}, {});
    journal.clear();
    world.UnloadScene(world.ActiveScene());
    EXPECT_THAT(journal, ElementsAre("A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"));
    EXPECT_FALSE(a);
}

TEST_F(Fixture, DestroyWaitsForTheFrameEndAndTheEarliestRequestWins) {
    world.CreateScene("Test");
    auto probe = Live("Target");
    Ref<SceneObject> object = probe->OwnerRef();
    world.Destroy(object, 5);
    // The zero delay beats both the 5 asked for earlier and the 9 asked for later, so one frame is
    // enough to remove the object.
    world.Destroy(object, 0);
    world.Destroy(object, 9);
    EXPECT_TRUE(object) << "still there until the frame ends";
    Frame();
    EXPECT_FALSE(object);
    // A Ref to a destroyed object can still be used: it tests false, and reaching through it
    // throws instead of touching freed memory.
    EXPECT_THROW(object->Name(), MissingObjectError);
}

TEST_F(Fixture, AnObjectDestroyedInsideItsOwnCallbackFinishesTheCall) {
    world.CreateScene("Test");
    auto probe = Live("Self");
    bool after = false;
    probe->during = [&](Probe& self, const std::string& hook) {
        if (hook == "Update") {
            // Destroys at once, inside the Update that is running, unlike Destroy, which waits for
            // the frame's end.
            world.DestroyNow(self.Owner());
            // The memory outlives the call that is running on it.
            after = self.IsDestroyed() && self.Owner().Name() == "Self";
        }
    };
    Frame();
    EXPECT_TRUE(after);
    EXPECT_THAT(journal, testing::Contains("Self.OnDestroy"));
    EXPECT_FALSE(probe);
}

TEST_F(Fixture, HandlersMayChangeTheHierarchyWhileItSwitches) {
    world.CreateScene("Test");
    auto root = Live("Root");
    auto first = Live("First", root->OwnerRef());
    auto second = Live("Second", root->OwnerRef());
    root->Owner().SetActive(false);
    journal.clear();
    // Waking the first child destroys its sibling and switches the root off again.
    first->during = [&](Probe&, const std::string& hook) {
        if (hook == "OnEnable") {
            world.DestroyNow(second->Owner());
            root->Owner().SetActive(false);
        }
    };
    // This call has to finish although the hook it triggers destroys a child and reverses the
    // switch. The inner SetActive(false) comes last in effect, so root and first both end up off.
    root->Owner().SetActive(true);
    EXPECT_FALSE(second);
    EXPECT_FALSE(root->Owner().ActiveInHierarchy());
    EXPECT_FALSE(first->IsActiveAndEnabled());
}

TEST_F(Fixture, AComponentThatSwitchesItsObjectOffDuringWakeIsNotEnabled) {
    world.CreateScene("Test");
    auto object = Loose("Shy");
    // Set before placing, because Awake runs inside Place.
    object->GetComponent<Probe>()->during = [](Probe& self, const std::string& hook) {
        if (hook == "Awake") {
            self.Owner().SetActive(false);
        }
    };
    world.Place(object, {}, {});
    EXPECT_THAT(journal, ElementsAre("Shy.Awake"));
    // A later frame adds nothing either: an object that is off gets no Start or Update.
    Frame();
    EXPECT_THAT(journal, ElementsAre("Shy.Awake"));
}

TEST_F(Fixture, AnErrorInAHookEndsThatHookOnly) {
    world.CreateScene("Test");
    int errors = 0;
    app.GetLogger().AddListener([&](LogLevel level, std::string_view text) {
        // Adds 1 for an error that names the broken object and 0 for any other message, so
        // unrelated log lines don't count.
        errors += level == LogLevel::Error && text.find("Broken") != std::string_view::npos;
    });
    auto broken = Live("Broken");
    auto fine = Live("Fine");
    // The probe notes a hook before it runs this step, so the throw leaves its own journal entry
    // in place.
    broken->during = [](Probe&, const std::string& hook) {
        if (hook == "Update") {
            throw std::runtime_error("boom");
        }
    };
    journal.clear();
    Frame();
    EXPECT_EQ(errors, 1);
    EXPECT_THAT(journal, testing::Contains("Fine.Update"));
}

// A service that notes when it ends, to show that it outlives the scenes' hooks.
struct Witness {
    std::vector<std::string>* journal;
    ~Witness() { journal->push_back("service ends"); }
};

TEST_F(Fixture, QuitIsARequestThenScenesUnloadThenServicesEnd) {
    world.CreateScene("Test");
    // The temporary that the shared service is copied from ends on this line too and writes its
    // own "service ends". The clear below drops that entry, so the one checked at the end comes
    // from the service itself.
    app.AddService(std::make_shared<Witness>(Witness{&journal}));
    auto probe = Live("Quitter");
    bool after = false;
    probe->during = [&](Probe&, const std::string& hook) {
        if (hook == "Update" && !app.QuitRequested()) {
            app.RequestQuit();
            // Reached because the request returns to its caller and lets the hook finish.
            after = true;
        }
    };
    Frame();
    EXPECT_TRUE(after && app.QuitRequested());
    journal.clear();
    app.onQuit += [this] { journal.push_back("quit notice"); };
    app.onShutdown += [this] { journal.push_back("shutdown notice"); };
    app.Shutdown();
    EXPECT_THAT(journal, ElementsAre("quit notice", "Quitter.OnDisable", "Quitter.OnDestroy", "shutdown notice",
                                     "service ends"));
}

TEST(Applications, TwoRunsInOneProcessLeaveNothingBehind) {
    // The leak checker reports anything that the first run kept alive.
    for (int run = 0; run < 2; ++run) {
        // Built inside the loop, so the first application is gone before the second begins and
        // Current can name the new one.
        Application app;
        app.GetWorld().CreateScene("Run");
        auto object = app.GetWorld().CreateObject("Thing");
        object->AddComponent<Probe>();
        app.Frame(0.016f);
        EXPECT_EQ(Application::Current(), &app);
    }
    EXPECT_EQ(Application::Current(), nullptr);
}

} // namespace
