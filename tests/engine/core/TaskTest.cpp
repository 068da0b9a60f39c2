/*
 * Checks coroutine routines, timed calls and completions against frames of a sixtieth of a second.
 * A routine runs up to its first wait inside the call that starts it, then goes on as frames pass;
 * routines started through a component also end with it. Results that must outlive a test's step
 * are held in shared pointers, because a suspended coroutine keeps its own copies of its
 * parameters.
 */
#include "Probe.h"
#include "engine/core/Application.h"
#include "engine/core/Completion.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class Walker : public Script {
public:
    std::vector<std::string>* journal = nullptr;
    std::string name;

    Task<> Walk(int steps) {
        for (int i = 0; i < steps; ++i) {
            // Written before the wait, so the first entry appears in the starting call and each
            // later one in a frame of its own.
            journal->push_back(name + std::to_string(i));
            co_await NextFrame();
        }
    }
    Task<int> Answer() {
        co_await Delay(0.05);
        co_return 42;
    }
    // Waits on another task, so the value passes from the inner coroutine to the outer one before
    // it is stored.
    Task<> Ask(std::shared_ptr<int> result) { *result = co_await Answer(); }
};

struct Tasks : testing::Test {
    // Declared first, so it outlives the run whose hooks write to it.
    std::vector<std::string> journal;
    Application app;
    World& world = app.GetWorld();

    Ref<Walker> Make(const std::string& name) {
        if (!world.ActiveScene()) {
            world.CreateScene("Test");
        }
        auto walker = world.CreateObject(name)->AddComponent<Walker>();
        walker->journal = &journal;
        walker->name = name;
        return walker;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app.Frame(1.0f / 60);
        }
    }
};

TEST_F(Tasks, RoutinesRunAtOnceAndResumeInStartOrder) {
    auto a = Make("a");
    auto b = Make("b");
    a->StartRoutine(a->Walk(3));
    b->StartRoutine(b->Walk(2));
    EXPECT_EQ(journal, (std::vector<std::string>{"a0", "b0"}));
    Frames(3);
    // The third frame adds nothing: b ran out of steps in the second, and a only leaves its loop.
    EXPECT_EQ(journal, (std::vector<std::string>{"a0", "b0", "a1", "b1", "a2"}));
}

TEST_F(Tasks, TimedCallsGoOnWhileInactiveDieWithTheObjectAndCancelByName) {
    auto a = Make("a");
    int calls = 0;
    a->InvokeLater("ring", 0.1f, [&] { ++calls; }, 0.1f);
    a->InvokeLater("other", 0.1f, [&] { calls += 100; });
    a->CancelInvoke("other");
    a->Owner().SetActive(false);
    Frames(8);
    // Eight frames make about 0.13 s: past the first call at 0.1 s, short of the repeat at 0.2 s.
    // The cancelled call would have added 100.
    EXPECT_EQ(calls, 1) << "still called while the object is off";
    EXPECT_TRUE(a->IsInvoking("ring"));
    // Takes effect at the end of the next frame, at about 0.15 s, so the repeat due at 0.2 s is
    // not made.
    world.Destroy(a->OwnerRef());
    Frames(30);
    EXPECT_EQ(calls, 1);
}

// The handle is filled in after the start returns, when the first pass has already run. It is read
// on the second pass, a frame later, and is valid by then.
Task<> Counting(Ref<Walker> self, std::shared_ptr<int> count, std::shared_ptr<Routine> handle) {
    for (;;) {
        ++*count;
        if (*count == 2) {
            // Stopping itself: the routine runs on to its next wait, then ends.
            self->StopRoutine(*handle);
            ++*count;
        }
        co_await NextFrame();
    }
}

TEST_F(Tasks, ARoutineThatStopsItselfFromInsideRunsToItsNextWait) {
    auto a = Make("a");
    auto count = std::make_shared<int>(0);
    auto handle = std::make_shared<Routine>();
    *handle = a->StartRoutine(Counting(a, count, handle));
    Frames(5);
    // One from the start, then two and three in the first frame, around the stop. The remaining
    // frames add nothing.
    EXPECT_EQ(*count, 3);
}

TEST_F(Tasks, ARoutineEndsWhenItsHostGoesOff) {
    auto a = Make("a");
    a->StartRoutine(a->Walk(10));
    // Off and on again before any frame runs: switching back on does not revive the routine, and
    // the scheduler holds nothing more.
    a->Owner().SetActive(false);
    a->Owner().SetActive(true);
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"a0"}));
    EXPECT_EQ(app.Scheduler().Count(), 0u);
}

TEST_F(Tasks, AwaitedTasksReturnValues) {
    auto a = Make("a");
    auto result = std::make_shared<int>(0);
    a->StartRoutine(a->Ask(result));
    // Two frames are 0.033 s, short of the 0.05 s delay; the three below bring it to 0.083 s.
    Frames(2);
    EXPECT_EQ(*result, 0);
    Frames(3);
    EXPECT_EQ(*result, 42);
}

TEST_F(Tasks, AnObjectDestroyedUnderAWaitingTaskEndsItQuietly) {
    auto a = Make("a");
    // Detached: the member coroutine pins its object, so the memory stays while the frame exists.
    app.Scheduler().Start(a->Walk(10));
    world.DestroyNow(a->Owner());
    Frames(2);
    EXPECT_GE(journal.size(), 1u);
    auto b = Make("b");
    b->StartRoutine(b->Walk(10));
    // A delayed destroy this time: b0 came from the start, b1 comes in the frame that then removes
    // the object.
    world.Destroy(b->OwnerRef());
    Frames(3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b1"), 1) << "ran one more frame, then ended with its host";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b2"), 0);
}

Task<> AwaitCompletion(Completion<int> done, std::shared_ptr<int> out) {
    *out = co_await done;
}

TEST_F(Tasks, CompletionsResumeEarlyInALaterFrame) {
    Completion<int> done;
    auto out = std::make_shared<int>(0);
    // The coroutine takes its completion by value, so setting the result on the original has to
    // reach a waiting copy.
    app.Scheduler().Start(AwaitCompletion(done, out));
    done.SetResult(5);
    EXPECT_EQ(*out, 0) << "never inside the call that completes";
    Frames(1);
    EXPECT_EQ(*out, 5);
}

Task<> Loop(std::shared_ptr<int> count) {
    for (;;) {
        ++*count;
        co_await NextFrame();
    }
}

TEST_F(Tasks, ARoutineThatStopsItselfRunsOnToItsNextWait) {
    auto count = std::make_shared<int>(0);
    Routine routine = app.Scheduler().Start(Loop(count));
    Frames(2);
    app.Scheduler().Stop(routine);
    EXPECT_FALSE(routine.Running());
    Frames(2);
    // One pass at the start and two in the frames before the stop; the two frames after it add
    // none.
    EXPECT_EQ(*count, 3);
}

} // namespace

namespace {

Task<> AwaitFlag(std::shared_ptr<bool> flag, std::shared_ptr<int> stage) {
    *stage = 1;
    // The condition holds its own shared pointer, so it stays valid while the coroutine is
    // suspended.
    co_await WaitUntil([flag] { return *flag; });
    *stage = 2;
    co_await NextFrame();
    *stage = 3;
}

TEST_F(Tasks, WaitUntilResumesOnceItsConditionHolds) {
    auto a = Make("a");
    auto flag = std::make_shared<bool>(false);
    auto stage = std::make_shared<int>(0);
    a->StartRoutine(AwaitFlag(flag, stage));
    Frames(3);
    EXPECT_EQ(*stage, 1);
    *flag = true;
    Frames(1);
    EXPECT_EQ(*stage, 2);
    Frames(1);
    EXPECT_EQ(*stage, 3);
}

Task<> AwaitFlagInside(std::shared_ptr<bool> flag, std::shared_ptr<int> stage) {
    co_await AwaitFlag(flag, stage);
    *stage = 4;
}

TEST_F(Tasks, WaitUntilResumesInsideAnAwaitedTaskAndWhenItHoldsAtOnce) {
    auto a = Make("a");
    auto flag = std::make_shared<bool>(true);
    auto stage = std::make_shared<int>(0);
    a->StartRoutine(AwaitFlagInside(flag, stage));
    // The flag is already true, yet the wait still suspends until a frame comes.
    EXPECT_EQ(*stage, 1) << "never inside the call";
    Frames(1);
    EXPECT_EQ(*stage, 2);
    Frames(1);
    // Skips over 3: the inner task sets it and ends, and the outer one goes on to 4 within the
    // same frame.
    EXPECT_EQ(*stage, 4);
}

} // namespace
