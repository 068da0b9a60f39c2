/*
 * Checks the pools that hand out scene objects, components and logic objects, against a running
 * application with a world. The fixture starts the resource and scene loading services, a parent
 * for the copies and a switched-off template; each test then builds a pool from that template or
 * from a template path. The recurring theme is that others may switch off, destroy or recycle a
 * lent object, and the pool has to follow through the object's events. Templates given by path
 * arrive over several frames, so those tests run frames before looking at the scene object.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/World.h"
#include "framework/core/Visitor.h"
#include "framework/core/loading/LoaderEngine.h"
#include "framework/core/pools/ComponentPool.h"
#include "framework/core/pools/PoolSceneObject.h"
#include "framework/core/pools/SceneObjectPool.h"

#include <gmock/gmock.h>

using namespace OrlimGame;

namespace {

class Ripple : public PoolComponent {};

/// A component the copies carry.
class Mark : public Engine::Script {
public:
    static void Describe(Engine::TypeBuilder<Mark>& type) { type.Base<Engine::Script>(); }
};

/// A run with the pool fixtures in its pack, the loader service and the logic manager.
struct ScenePools : testing::Test {
    Engine::Application app;
    Engine::Resources* resources = nullptr;
    Engine::Ref<Engine::SceneObject> parent;
    Engine::Ref<Engine::SceneObject> original;

    ScenePools() {
        Engine::RegisterSceneTypes(app.Types());
        app.Types().Register<Mark>("Mark");
        resources = &app.AddService(std::make_shared<Engine::Resources>());
        resources->AddFolder(QUARROW_POOL_FIXTURES);
        Engine::RegisterTemplateLoader(*resources, app.Types(), app.GetWorld());
        auto& scenes = app.AddService(std::make_shared<Engine::SceneLoader>(app.GetWorld(), *resources, app.Types()));
        // Both services do their work on the main loop here, so a template asked for by path
        // arrives only when frames are run. The services belong to the application, which keeps
        // the captured reference valid.
        app.AddFrameStep(Engine::FramePhase::Platform, [this, &scenes] {
            resources->FinishLoads();
            scenes.Step();
        });
        app.GetWorld().CreateScene("Test");
        // Logic objects find their loader and logic manager through these static accessors, so
        // both have to be set before a pool of logic objects is made.
        Visitor::SetLoader(std::make_shared<LoaderEngine>());
        Visitor::SetLogic(std::make_shared<LogicManager>());
        parent = app.GetWorld().CreateObject("Effects");
        original = app.GetWorld().CreateObject("Hint");
        // The template is off while the tests expect spawned copies to be on, so it is the pool
        // that has to switch each copy on.
        original->SetActive(false);
    }
    // Runs while the fixture's members still exist, since the frame step captured `this`.
    ~ScenePools() override { app.Shutdown(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Waiting before each frame makes the number of frames a load needs independent of how
            // fast the background work runs.
            resources->WaitForBackground();
            app.Frame(1.0f / 60);
        }
    }
};

TEST_F(ScenePools, AnObjectSwitchedOffByOthersIsBackInTheQueueAtOnce) {
    auto pool = Engine::Make<SceneObjectPool>(original, parent);
    auto hint = pool->Spawn();
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->ActiveSelf());
    EXPECT_TRUE(hint->Parent() == parent);
    // Nobody calls the pool here. It learns of the switch-off from the object's own disable event
    // and despawns the object within the call.
    hint->SetActive(false);
    EXPECT_TRUE(pool->ContainsInactive(hint));
    EXPECT_EQ(pool->ActiveCount(), 0);

    EXPECT_TRUE(pool->Spawn() == hint);
    EXPECT_TRUE(hint->ActiveSelf());
    // The destroy request of the pool's marker component returns the object to the queue instead
    // of removing it from the world.
    hint->GetComponent<PoolSceneObject>()->Destroy();
    EXPECT_TRUE(pool->ContainsInactive(hint));

    pool->Spawn();
    // The object's own switch is not touched, but it becomes inactive through its parent, and that
    // counts as a despawn too. The despawn also clears the own switch, which is why the object
    // stays off when the parent comes back on.
    parent->SetActive(false);
    EXPECT_TRUE(pool->ContainsInactive(hint)) << "switched off with its parent";
    parent->SetActive(true);
    EXPECT_FALSE(hint->ActiveSelf()) << "a despawned object stays off";
    // The object has been spawned three times by now; the marker is added once and then reused.
    EXPECT_EQ(hint->GetComponents<PoolSceneObject>().size(), 1u);
    EXPECT_EQ(hint->GetComponent<PoolSceneObject>()->disableEvent.Count(), 0u) << "the pool stopped listening";
    EXPECT_EQ(pool->TotalCount(), 1);
}

TEST_F(ScenePools, ObjectsDestroyedByOthersAreSkipped) {
    auto pool = Engine::Make<SceneObjectPool>(original);
    auto first = pool->Spawn();
    auto second = pool->Spawn();
    pool->Despawn(first);
    // The object is waiting in the queue when it is destroyed, so its entry stays behind as an
    // empty reference. The next spawn drops that entry and makes a new copy.
    app.GetWorld().DestroyNow(*first);
    auto third = pool->Spawn();
    EXPECT_FALSE(third == first) << "an empty entry of the queue";
    EXPECT_EQ(pool->DeactiveCount(), 0);
    // This one is active when it goes. Of the second and third objects just the third remains
    // active.
    app.GetWorld().DestroyNow(*second);
    EXPECT_EQ(pool->ActiveCount(), 1) << "its switch-off despawned it before it went";
    // The queue now holds the destroyed second ahead of the third, so the spawn has to pass over
    // an empty entry to reach a usable one.
    EXPECT_TRUE(pool->DespawnAllActiveObjects());
    EXPECT_TRUE(pool->Spawn() == third) << "past the destroyed one";
}

TEST_F(ScenePools, AComponentPoolHandsOutTheComponentAndDestroysItsObject) {
    original->AddComponent<Mark>();
    auto pool = Engine::Make<EngineObjectPool<Mark>>(original, parent);
    auto mark = pool->Spawn();
    ASSERT_TRUE(mark);
    auto object = mark->OwnerRef();
    EXPECT_TRUE(object->Parent() == parent);
    // The pool deals in components, but destroying one has to take the whole scene object with it.
    // The frame run before the check leaves room for a destruction that is finished later than the
    // call.
    pool->Despawn(mark, true);
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(ScenePools, AnEmptyTemplateIsAnErrorAndGivesEmptyCopies) {
    int errors = 0;
    int listener = app.GetLogger().AddListener(
        [&](Engine::LogLevel level, std::string_view) { errors += level == Engine::LogLevel::Error; });
    // The listener is attached for the construction alone, so the one error counted comes from
    // making the pool and not from the spawn below.
    auto pool = Engine::Make<SceneObjectPool>(Engine::Ref<Engine::SceneObject>());
    app.GetLogger().RemoveListener(listener);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(pool->Spawn());
    EXPECT_FALSE(pool->Template());
}

TEST_F(ScenePools, ALogicObjectSpawnedBeforeItsTemplateLoadsIsPlacedWhenItArrives) {
    auto pool = Engine::Make<ComponentPool<Ripple>>("UI/Ripple", parent);
    // The logic object is handed out at once and counts as spawned. Its scene object follows once
    // the template has loaded and is then put under the parent and switched on.
    auto ripple = pool->Spawn();
    ASSERT_TRUE(ripple);
    EXPECT_FALSE(ripple->Asset()) << "the template is still loading";
    Frames(5);
    ASSERT_TRUE(ripple->Asset());
    EXPECT_TRUE(ripple->Asset()->Parent() == parent);
    EXPECT_TRUE(ripple->Asset()->ActiveSelf());
    EXPECT_TRUE(ripple->IsActive());

    ripple->Recycle();
    EXPECT_TRUE(pool->ContainsInactive(ripple));
    EXPECT_FALSE(ripple->Asset()->ActiveSelf());
    // A second recycle of a waiting object must not queue it twice, or two later spawns would
    // share one object.
    ripple->Recycle();
    EXPECT_EQ(pool->DeactiveCount(), 1) << "a despawned component no longer listens";

    auto again = pool->Spawn();
    EXPECT_EQ(again, ripple);
    EXPECT_TRUE(ripple->Asset()->ActiveSelf()) << "the template is loaded now: no second copy";
    EXPECT_EQ(parent->ChildCount(), 1u);

    // A reference of its own to the scene object, so that its end can be checked apart from the
    // logic object, which the test still holds.
    auto object = ripple->Asset();
    pool->Despawn(ripple, true);
    Frames(1);
    EXPECT_FALSE(object);
    EXPECT_TRUE(ripple->IsDistroyed());
}

TEST_F(ScenePools, ALogicObjectFromATemplateObjectIsPlacedAtOnce) {
    auto pool = Engine::Make<ComponentPool<Ripple>>(original, parent);
    // No frame is run in this test: a template that is already a scene object needs no load, so
    // the copy exists when the spawn returns.
    auto ripple = pool->Spawn();
    ASSERT_TRUE(ripple->Asset());
    EXPECT_TRUE(ripple->Asset()->Parent() == parent);
    EXPECT_TRUE(ripple->Asset()->ActiveSelf()) << "the copy of an inactive template is switched on";
    pool->Despawn(ripple);
    EXPECT_FALSE(ripple->Asset()->ActiveSelf());
}

TEST_F(ScenePools, APoolLetGoLeavesItsLentObjectsUnharmed) {
    auto scenePool = Engine::Make<SceneObjectPool>(original, parent);
    auto hint = scenePool->Spawn();
    auto componentPool = Engine::Make<ComponentPool<Ripple>>(original, parent);
    auto ripple = componentPool->Spawn();
    // Both pools go while their objects are lent out. The steps below raise the very events the
    // pools listened to, which must not reach a pool that no longer exists.
    scenePool.reset();
    componentPool.reset();
    hint->SetActive(false);
    hint->SetActive(true);
    // With no pool listening, a recycle request changes nothing, and the scene object stays on.
    ripple->Recycle();
    EXPECT_TRUE(hint->ActiveSelf()) << "no pool takes it back";
    EXPECT_TRUE(ripple->Asset()->ActiveSelf());
}

} // namespace
