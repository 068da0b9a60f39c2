/*
 * Puts the engine through awkward cases: odd pack data, hooks that change the scene while it is
 * being changed, handlers that raise, and objects destroyed while something still uses them. One
 * fixture reads YAML text into object trees; the other runs an application frame by frame, with
 * probes that write their hooks to a journal. Several tests accept more than one outcome and check
 * that the state is consistent afterwards.
 */
#include "../core/Probe.h"
#include "PackFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Completion.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/DataFile.h"
#include "engine/resources/ObjectReader.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class Holder : public Script {
public:
    std::vector<Ref<SceneObject>> list;
    int count = 0;
    // Both fields are described under their names, which is what the YAML texts below use to fill
    // them.
    static void Describe(TypeBuilder<Holder>& type) {
        type.Base<Script>().Field("list", &Holder::list).Field("count", &Holder::count);
    }
};

struct Review : PackFixture {
    // The type must be registered before a text is read, as the texts name it.
    Review() { app.Types().Register<Holder>("Holder"); }
    std::vector<std::shared_ptr<SceneObject>> Read(const std::string& text) {
        std::string error;
        auto node = ReadDataText(text, "review.yaml", error);
        EXPECT_TRUE(node) << error;
        ObjectReader reader(app.Types(), *resources, app.GetWorld().GetLayers());
        return reader.Read(*node);
    }
};

// Two components of one type on one object.
TEST_F(Review, TwoComponentsOfOneTypeStayTwo) {
    Open();
    auto roots = Read(R"(
- name: A
  components:
    - Holder: {count: 1}
    - Holder: {count: 2}
)");
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->GetComponents<Holder>().size(), 2u);
}

// The same list of references read twice in one file.
TEST_F(Review, AListOfReferencesReadTwiceInOneFile) {
    Open();
    // In the text the references to B come before B itself, and the two lists differ in length,
    // one entry against five of the same. The test asks that the read finishes and gives the one
    // root.
    auto roots = Read(R"(
- name: A
  components:
    - Holder: {list: [./B]}
    - Holder: {list: [./B, ./B, ./B, ./B, ./B]}
  children: [{name: B}]
)");
    ASSERT_EQ(roots.size(), 1u);
}

// A template that uses itself.
TEST_F(Review, ATemplateThatUsesItself) {
    // Following use would never end here: Loop leads straight back to Loop. The read must give up,
    // log an error and return no object at all.
    Write("Loop.yaml", "name: L\nuse: Loop\n");
    Open();
    auto roots = Read("- use: Loop\n");
    EXPECT_TRUE(roots.empty());
    EXPECT_FALSE(errors.empty());
}

// An undescribed component ahead of a described one, then a copy.
class Plain : public Component {
public:
    // Too long for the small buffer that std::string usually keeps inside itself, so the component
    // owns heap memory.
    std::string junk = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx";
};
TEST_F(Review, CopyingPastAnUndescribedComponent) {
    Open();
    auto original = std::make_shared<SceneObject>("O");
    // This type is never registered, and it stands before the Holder. If a copy leaves it out, the
    // Holder moves from second place to first, so components can't be paired by position alone
    // when values are copied.
    original->AddComponent<Plain>();
    auto holder = original->AddComponent<Holder>();
    holder->count = 3;
    auto copy = CloneTree(*original, app.Types());
    ASSERT_TRUE(copy->GetComponent<Holder>());
    EXPECT_EQ(copy->GetComponent<Holder>()->count, 3);
}

struct Plainly : testing::Test {
    // Declared before app and so destroyed after it: hooks that run while the application is taken
    // down can still write here.
    std::vector<std::string> journal;
    Application app;
    World& world = app.GetWorld();
    std::shared_ptr<SceneObject> Loose(const std::string& name) {
        auto object = std::make_shared<SceneObject>(name);
        // The journal is set while the object is still outside the world, so that the hooks run by
        // placing it are recorded too.
        object->AddComponent<Probe>()->journal = &journal;
        return object;
    }
    // An empty parent puts the object at the roots.
    Ref<Probe> Live(const std::string& name, const Ref<SceneObject>& parent = {}) {
        auto object = Loose(name);
        world.Place(object, parent, {});
        return object->GetComponent<Probe>();
    }
    void Frame() { app.Frame(1.0f / 60); }
};

// A disable handler that switches the parent back on while it goes off.
TEST_F(Plainly, ADisableHandlerThatSwitchesTheParentBackOn) {
    world.CreateScene("Test");
    auto parent = Live("P");
    auto c1 = Live("C1", parent->OwnerRef());
    auto c2 = Live("C2", parent->OwnerRef());
    bool once = false;
    // Runs in the middle of the parent's SetActive(false), so the parent comes back on while its
    // children are still being switched off. The flag lets this happen once.
    c1->during = [&](Probe&, const std::string& hook) {
        if (hook == "OnDisable" && !once) {
            once = true;
            parent->Owner().SetActive(true);
        }
    };
    parent->Owner().SetActive(false);
    // Whatever the outcome, a child that is on in itself must match its parent.
    EXPECT_EQ(parent->Owner().ActiveInHierarchy(), c2->Owner().ActiveInHierarchy());
    EXPECT_EQ(parent->Owner().ActiveInHierarchy(), c1->Owner().ActiveInHierarchy());
    EXPECT_EQ(c2->Owner().ActiveInHierarchy(), c2->IsActiveAndEnabled());
    // The handler refers to locals of this test, which are gone when the fixture takes down the
    // world and the probes are disabled again.
    c1->during = nullptr;
}

// An object made during a scene's unload, in that scene.
TEST_F(Plainly, AnObjectMadeDuringUnloadGetsItsHooks) {
    world.CreateScene("Test");
    auto a = Live("A");
    Ref<Probe> late;
    a->during = [&](Probe&, const std::string& hook) {
        if (hook == "OnDisable") {
            // Placed in the middle of the unload, when the scene may already have gone through its
            // list of objects.
            late = Live("Late");
        }
    };
    world.UnloadScene(world.ActiveScene());
    // Late woke and was enabled: it must also be disabled and destroyed, or never have woken.
    int wakes = std::count(journal.begin(), journal.end(), "Late.Awake");
    int destroys = std::count(journal.begin(), journal.end(), "Late.OnDestroy");
    EXPECT_EQ(wakes, destroys) << testing::PrintToString(journal);
}

// A routine started in Awake.
class EarlyStarter : public Script {
public:
    int steps = 0;
    Task<> Tick() {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }

protected:
    // Starts the routine as early as a component can, before its object has been through a frame.
    void Awake() override { StartRoutine(Tick()); }
};
TEST_F(Plainly, ARoutineStartedInAwakeRuns) {
    world.CreateScene("Test");
    auto object = world.CreateObject("E");
    auto starter = object->AddComponent<EarlyStarter>();
    Frame();
    EXPECT_GE(starter->steps, 1);
}

// One pause handler that raises.
TEST_F(Plainly, APauseHandlerThatRaisesEndsThatHandlerOnly) {
    int second = 0;
    // Added first, so the handler that counts comes after the one that raises and is reached just
    // when the exception is held back.
    app.onPause += [](bool) { throw std::runtime_error("boom"); };
    app.onPause += [&](bool) { ++second; };
    EXPECT_NO_THROW(app.NotifyPause(true));
    EXPECT_EQ(second, 1);
}

// A repeating timed call that raises once.
TEST_F(Plainly, ARepeatingCallThatRaisesOnceGoesOn) {
    world.CreateScene("Test");
    auto probe = world.CreateObject("T")->AddComponent<Probe>();
    int calls = 0;
    probe->InvokeLater(
        "tick", 0.01f,
        [&] {
            // The count goes up before the throw, so the first call alone raises and later ones go
            // through.
            if (++calls == 1) {
                throw std::runtime_error("once");
            }
        },
        0.01f);
    // 20 frames of 1/60 second are a third of a second, far more than the interval of 0.01. Even
    // one call a frame gives about 20, while a call dropped after raising would stay at 1.
    for (int i = 0; i < 20; ++i) {
        Frame();
    }
    EXPECT_GT(calls, 5);
}

// Bind before the object is owned.
class Early : public Object {
public:
    int heard = 0;
    Chain<> chain;
    // While the constructor runs, nothing owns the object yet, so Bind has nothing to hold on to.
    // The exception leaves the constructor, so no half-made object comes out of Make.
    Early() { chain += Bind(this, &Early::Hear); }
    void Hear() { ++heard; }
};
TEST(Delegated, BindInAConstructorRaisesRatherThanStayingSilent) {
    EXPECT_THROW(Make<Early>(), MissingObjectError);
}

// An object destroyed inside a post it is listening to.
class Listener : public Script {
public:
    void Hear() {
        World().DestroyNow(Owner());
        // Read after the object was destroyed, from inside its own component, so both must stay in
        // memory until the handler returns.
        heardAfter = Owner().Name();
    }
    std::string heardAfter;
    Engine::World& World() { return Owner().GetScene()->GetWorld(); }
};
TEST_F(Plainly, DestroyedDuringAPost) {
    world.CreateScene("Test");
    Chain<> post;
    auto one = world.CreateObject("One")->AddComponent<Listener>();
    auto two = world.CreateObject("Two")->AddComponent<Listener>();
    post += Bind(one.Get(), &Listener::Hear);
    post += Bind(two.Get(), &Listener::Hear);
    // One is listed twice: by the time the post gets here, the first entry has already destroyed
    // it.
    post += Bind(one.Get(), &Listener::Hear);
    post();
    Frame();
    Frame();
    EXPECT_FALSE(one);
    EXPECT_FALSE(two);
}

// A child taken out of an object while it is destroyed.
TEST_F(Plainly, AChildRescuedDuringDestroy) {
    world.CreateScene("Test");
    auto parent = Live("P");
    auto child = Live("C", parent->OwnerRef());
    parent->during = [&](Probe&, const std::string& hook) {
        if (hook == "OnDestroy") {
            // An empty parent moves the child to the roots while the parent that held it is being
            // destroyed, so the list of children changes during the walk.
            child->Owner().SetParent({});
        }
    };
    world.DestroyNow(parent->Owner());
    // Either destroyed with its parent, or alive and active at the roots.
    if (child) {
        EXPECT_TRUE(child->Owner().ActiveInHierarchy()) << testing::PrintToString(journal);
    }
}

} // namespace

#include "engine/render/PictureLoaders.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {
TEST_F(Review, ReleaseUnusedReleasesASpriteAndItsTextureInOneCall) {
    std::filesystem::copy_file(QUARROW_PACK_BIRD, folder / "Bird.png");
    Open();
    RegisterRenderLoaders(*resources);
    // Watches the texture without keeping it alive.
    std::weak_ptr<Texture> texture;
    {
        // The block ends both strong references before the release, so what still holds the
        // texture is the sprite and whatever the resources keep.
        auto sprite = resources->Load<Sprite>("Bird");
        auto direct = resources->Load<Texture>("Bird");
        ASSERT_TRUE(sprite && direct);
        EXPECT_EQ(sprite->GetTexture(), direct) << "one picture path, one texture";
        texture = direct;
    }
    // The sprite holds the texture, so the texture becomes unused only once the sprite is gone. A
    // single pass that came to the texture first would leave it behind.
    resources->ReleaseUnused();
    EXPECT_TRUE(texture.expired());
}
} // namespace

namespace {
class Asker : public Script {
public:
    // The pointer is taken by value and so lives in the coroutine itself, which may outlast the
    // component.
    Task<> AskLater(std::shared_ptr<std::string> seen) {
        co_await Delay(0.1);
        *seen = Owner().Name();
    }
};
TEST_F(Plainly, ADestroyedComponentCanStillAskAboutItsObject) {
    world.CreateScene("Test");
    auto asker = world.CreateObject("Asker")->AddComponent<Asker>();
    auto seen = std::make_shared<std::string>();
    // Started on the application's scheduler with an empty owner instead of through StartRoutine,
    // so that destroying the component doesn't end it.
    app.Scheduler().Start(asker->AskLater(seen), {}, "asking");
    world.Destroy(asker->OwnerRef());
    int errorsBefore = 0;
    app.GetLogger().AddListener([&](LogLevel level, std::string_view) { errorsBefore += level == LogLevel::Error; });
    // 12 frames are 0.2 seconds, enough to get past the wait of 0.1, so the name is asked for long
    // after the object was destroyed.
    for (int i = 0; i < 12; ++i) {
        Frame();
    }
    EXPECT_EQ(errorsBefore, 0);
    EXPECT_EQ(*seen, "Asker");
}
} // namespace

namespace {
class Quitter : public Script {
public:
    std::vector<std::string> log;
    Routine self;
    Task<> Run() {
        log.push_back("first");
        co_await NextFrame();
        // Stopping can't cut off code that is already running: the lines up to the next co_await
        // are still carried out, and the routine is not resumed after that.
        StopRoutine(self);
        log.push_back("after stop");
        co_await NextFrame();
        log.push_back("never");
    }
};
TEST_F(Plainly, ARoutineThatStopsItselfRunsToItsNextWaitOnly) {
    world.CreateScene("Test");
    auto quitter = world.CreateObject("Q")->AddComponent<Quitter>();
    // self is filled in when StartRoutine returns. The routine waits for a frame before it uses
    // self, so it finds the handle set even if its first part ran inside StartRoutine.
    quitter->self = quitter->StartRoutine(quitter->Run());
    for (int i = 0; i < 4; ++i) {
        Frame();
    }
    EXPECT_EQ(quitter->log, (std::vector<std::string>{"first", "after stop"}));
    // The stopped routine must also leave the scheduler, not just stay quiet in it.
    EXPECT_EQ(app.Scheduler().Count(), 0u);
}
} // namespace
