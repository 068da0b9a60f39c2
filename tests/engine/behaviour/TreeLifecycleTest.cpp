/*
 * Checks when a tree's hooks run and in what order as it is started, finished, stopped, restarted
 * or broken by an exception. Each test drives the tree from outside or, through `journal->during`,
 * from inside one of its own ticks, then compares the whole journal text. Reading the journal
 * empties it, so every expectation covers only what happened since the last one. Tasks wake once
 * for a tree, while start, tick, end and done come again with each run. Requests made during a
 * tick or an end notice are kept for later, so a tree can't run twice in one frame.
 */
#include "TreeFixture.h"
#include "engine/scene/Script.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Local to this file through the unnamed namespace, which lets another test file have a helper of
// the same name.
std::string P(const std::string& fields) {
    return "Test.Probe: {" + fields + "}";
}

/// Runs a step while it wakes, before the objects after it have woken.
class Starter : public Script {
public:
    // Has to be set before the object joins the world: calling an empty std::function throws.
    std::function<void()> onAwake;

protected:
    void Awake() override { onAwake(); }
};

using TreeLifecycle = TreeTest;

TEST_F(TreeLifecycle, StartAndFirstTickShareAFrameAndAFinishedChildHandsOnInTheSameTick) {
    journal->frames = true;
    auto tree = Start("tree: {Sequence: [" + P("name: a, ticks: 2") + ", " + P("name: b") + "]}");
    // Asking makes the tree count as running at once, though no hook runs before the next frame.
    EXPECT_TRUE(tree->IsRunning());
    EXPECT_EQ(Lines(), "");
    Frame();
    // Both probes wake before `a` starts. `a` needs two ticks, so in frame 2 it ends and `b` runs
    // from start to end in the same tick.
    EXPECT_EQ(Lines(), "a wake @1, b wake @1, a start @1, a tick @1");
    Frame();
    EXPECT_EQ(Lines(), "a tick @2, a end @2, b start @2, b tick @2, b end @2, a done @2, b done @2");
    EXPECT_EQ(tree->Status(), TaskStatus::Success);
    EXPECT_FALSE(tree->IsRunning());
    Frame();
    EXPECT_EQ(Lines(), "");
    // A finished tree is no longer among those the service ticks.
    EXPECT_EQ(trees->Count(), 0u);
}

TEST_F(TreeLifecycle, EndRunsWhenABranchIsAbortedAndWhenTheTreeStops) {
    // A parallel that fails ends its other running children.
    auto parallel = Start("tree: {Parallel: [" + P("name: a, result: Running") + ", " +
                          P("name: b, ticks: 2, result: Failure") + "]}");
    Frame();
    EXPECT_EQ(Lines(), "a wake, b wake, a start, a tick, b start, b tick");
    Frame();
    // `b` fails on its second tick and ends itself; the parallel then ends `a`, which was still
    // running. That is why `a end` comes after `b end`.
    EXPECT_EQ(Lines(), "a tick, b tick, b end, a end, a done, b done");
    EXPECT_EQ(parallel->Status(), TaskStatus::Failure);

    // Disabling, deactivating and destroying each end the running task inside the call, and tell the listeners.
    auto asset = Parse("tree: {Sequence: [" + P("name: a, result: Running") + ", " + P("name: b") + "]}");
    auto tree = Start(asset);
    int ended = 0;
    tree->onTreeEnd += [&ended](BehaviourTree& which) {
        // A stopped tree tells its listeners Inactive, not the Success or Failure of a tree that
        // ran to its end.
        EXPECT_EQ(which.Status(), TaskStatus::Inactive);
        ++ended;
    };
    Frame();
    // Throws away the lines of the first frame, so the next check sees only what stopping does.
    Lines();
    tree->DisableTree();
    // `b` never started but still gets "done", which goes to every task of the tree, while "end"
    // goes only to one that was running.
    EXPECT_EQ(Lines(), "a end, a done, b done");
    EXPECT_FALSE(tree->Enabled());
    EXPECT_EQ(tree->Status(), TaskStatus::Inactive);
    Frame();
    EXPECT_EQ(Lines(), "");

    tree->EnableTree();
    Frame();
    // No wake lines: a second run uses the same tasks, already awake.
    EXPECT_EQ(Lines(), "a start, a tick");
    tree->Owner().SetActive(false);
    EXPECT_EQ(Lines(), "a end, a done, b done");
    // Turning the object on again is enough to start a new run, without another call to
    // `EnableTree`.
    tree->Owner().SetActive(true);
    Frame();
    EXPECT_EQ(Lines(), "a start, a tick");
    world.Destroy(tree->OwnerRef());
    Frame();
    // `Destroy` leaves the object in place until its tree has ticked once more in this frame, so a
    // tick comes before the end.
    EXPECT_EQ(Lines(), "a tick, a end, a done, b done");
    // One end each for disabling, deactivating and destroying.
    EXPECT_EQ(ended, 3);
}

TEST_F(TreeLifecycle, ATreeDisabledInsideItsOwnTickEndsItsTasksAndRunsNothingMore) {
    // With Running the sequence would wait on `b`, with Success it would go on to `c`. Both must
    // come to the same, as the result of a tick that stopped its own tree is dropped.
    for (const char* result : {"Running", "Success"}) {
        SCOPED_TRACE(result);
        auto tree = Start("tree: {Sequence: [" + P("name: a") + ", " + P(std::string("name: b, result: ") + result) +
                          ", " + P("name: c") + "]}");
        journal->during = [&](ProbeTask& probe, const std::string& hook) {
            if (probe.name == "b" && hook == "tick") {
                probe.Tree().DisableTree();
                // Read straight after the call and without "b end": the stop waits until the tick
                // under way has returned.
                EXPECT_EQ(Lines(), "a wake, b wake, c wake, a start, a tick, a end, b start, b tick");
            }
        };
        Frame();
        // Taken off so that the frames and the teardown below run without it.
        journal->during = nullptr;
        EXPECT_EQ(Lines(), "b end, a done, b done, c done");
        EXPECT_FALSE(tree->IsRunning());
        EXPECT_EQ(tree->Status(), TaskStatus::Inactive);
        Frame();
        EXPECT_EQ(Lines(), "");
        world.DestroyNow(tree->Owner());
    }

    // Disabled and enabled again in one tick: the tasks end, and a new run begins at the next tick.
    journal->frames = true;
    auto tree = Start("tree: {Sequence: [" + P("name: a, result: Running") + "]}");
    bool once = true;
    journal->during = [&](ProbeTask& probe, const std::string& hook) {
        // Only the first tick finds `once` true. Without that the tree would be stopped and
        // started again in every tick. The hook is compared first so that wake and start don't use
        // up the turn.
        if (hook == "tick" && std::exchange(once, false)) {
            probe.Tree().DisableTree();
            probe.Tree().EnableTree();
        }
    };
    Frame();
    // Read from the app because the rounds above have used up frames: two rounds of two make this
    // the fifth, so the run ends @5 and the new one begins @6.
    const std::string at = " @" + std::to_string(app.FrameCount());
    EXPECT_EQ(Lines(), "a wake" + at + ", a start" + at + ", a tick" + at + ", a end" + at + ", a done" + at);
    Frame();
    const std::string next = " @" + std::to_string(app.FrameCount());
    EXPECT_EQ(Lines(), "a start" + next + ", a tick" + next);
    EXPECT_TRUE(tree->IsRunning());
}

TEST_F(TreeLifecycle, ATreeEnabledDuringAnotherObjectsWakeStartsOnceItsObjectIsOn) {
    auto asset = Parse("tree: {Sequence: [" + P("name: a") + "]}");
    struct Case {
        const char* what;
        bool componentOn;
        bool objectOn;
    };
    // The request must survive three states: an object that hasn't woken yet, a component that is
    // off, which the request turns on, and an inactive object, where it waits until the object is
    // activated.
    for (Case each :
         {Case{"a tree that waits to be asked", true, true}, Case{"a tree whose component is off", false, true},
          Case{"a tree on an inactive object", true, false}}) {
        SCOPED_TRACE(each.what);
        auto first = std::make_shared<SceneObject>("First");
        auto second = std::make_shared<SceneObject>("Second");
        auto tree = second->AddComponent<BehaviourTree>();
        tree->SetAsset(asset);
        // Without this the tree could start by itself and the test would prove nothing about the
        // request.
        tree->SetStartWhenEnabled(false);
        tree->SetEnabled(each.componentOn);
        second->SetActive(each.objectOn);
        auto starter = first->AddComponent<Starter>();
        starter->onAwake = [tree] {
            EXPECT_FALSE(tree->IsActiveAndEnabled());
            tree->EnableTree();
        };
        // The order matters: `first` wakes before `second`, so the request reaches a tree that
        // isn't active yet, as the check in the step confirms.
        world.AddRoots(world.ActiveScene(), {first, second});
        Frame();
        if (!each.objectOn) {
            EXPECT_EQ(Lines(), "");
            second->SetActive(true);
            Frame();
        }
        EXPECT_EQ(Lines(), "a wake, a start, a tick, a end, a done");
        EXPECT_EQ(tree->Status(), TaskStatus::Success);
        world.DestroyNow(*first);
        world.DestroyNow(*second);
    }

    // Without the request it never starts.
    auto idle = world.CreateObject("Idle")->AddComponent<BehaviourTree>();
    idle->SetStartWhenEnabled(false);
    idle->SetAsset(asset);
    Frame();
    EXPECT_EQ(Lines(), "");
    EXPECT_FALSE(idle->IsRunning());
}

TEST_F(TreeLifecycle, AFinishedOrStoppedTreeStartsAgainAndRestartsWaitForTheNextFrame) {
    auto tree = Start("tree: {Sequence: [" + P("name: a") + "]}");
    Frame();
    EXPECT_EQ(Lines(), "a wake, a start, a tick, a end, a done");
    EXPECT_EQ(tree->Status(), TaskStatus::Success);
    tree->EnableTree();
    // The old Success is gone as soon as a new run is asked for, before any tick.
    EXPECT_EQ(tree->Status(), TaskStatus::Running);
    Frame();
    EXPECT_EQ(Lines(), "a start, a tick, a end, a done");

    // Restarting when complete, or from the end notice, runs once a frame however quickly the tree finishes.
    tree->SetRestartWhenComplete(true);
    tree->EnableTree();
    int ends = 0;
    tree->onTreeEnd += [&ends](BehaviourTree&) { ++ends; };
    Frame();
    Frame();
    // Two frames give two whole runs, though the probe finishes at once; a restart inside the same
    // tick would never let the frame end.
    EXPECT_EQ(Lines(), "a start, a tick, a end, a done, a start, a tick, a end, a done");
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(tree->IsRunning());

    tree->SetRestartWhenComplete(false);
    // The last restart is still pending, so the next frame runs it, and from then on this listener
    // asks for each new run.
    tree->onTreeEnd += [](BehaviourTree& which) { which.EnableTree(); };
    Frame();
    Frame();
    EXPECT_EQ(Lines(), "a start, a tick, a end, a done, a start, a tick, a end, a done");
}

TEST_F(TreeLifecycle, AHookThatRaisesIsLoggedAndItsTickCountsAsAFailure) {
    // Written over several lines so that the message can be checked for a line: `tree:` is 1,
    // `Selector:` 2 and the raising probe 3.
    auto tree = Start("tree:\n  Selector:\n    - " + P("name: a, raise: true") + "\n    - " + P("name: b"));
    Frame();
    // `a` still gets its end hook after the exception, and counting as a failure it makes the
    // selector go on to `b`.
    EXPECT_EQ(Lines(), "a wake, b wake, a start, a tick, a end, b start, b tick, b end, a done, b done");
    EXPECT_EQ(tree->Status(), TaskStatus::Success);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("Owner: Test.Probe at test.tree.yaml:3 in OnUpdate: the probe broke"));
}

TEST_F(TreeLifecycle, ATreeWithoutAnAssetOrServiceSaysSo) {
    auto tree = world.CreateObject("Empty")->AddComponent<BehaviourTree>();
    // Having no asset is not an error in itself; only asking for a run reports it.
    EXPECT_THAT(errors, testing::IsEmpty());
    tree->EnableTree();
    EXPECT_TRUE(Logged("Empty (BehaviourTree): there is no tree asset to run"));
    EXPECT_FALSE(tree->IsRunning());
}

} // namespace
