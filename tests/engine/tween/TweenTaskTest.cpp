/*
 * Checks what a coroutine gets when it awaits a tween's end, and in which frame it resumes. Await
 * stores the outcome in a shared record, so a test can still read it if the coroutine is dropped
 * without resuming. The order within Step decides the timing: routines run before the tweens, so
 * an end reached in one frame is seen by the routine in the next.
 */
#include "TweenFixture.h"
#include "engine/core/Task.h"
#include "engine/core/TaskScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace Engine::Testing {
namespace {

constexpr float Sixteenth = 0.0625f;

// An empty result means the await never returned, which is different from a result of false, given
// when the tween was killed without completing.
struct Awaited {
    std::optional<bool> result;
    bool after = false;
};

// Both parameters are taken by value so that the coroutine's frame holds them while it is
// suspended; references could outlive the caller's objects.
Task<> Await(Tween tween, std::shared_ptr<Awaited> awaited) {
    awaited->result = co_await tween.Completed();
    awaited->after = true;
}

/// Frames as the application runs them: early resumptions, routines, then the tweens.
class TweenTaskTest : public TweenTest {
protected:
    void Step(float seconds) {
        time.BeginFrame(seconds);
        scheduler.Step(WaitPhase::Early);
        scheduler.Step(WaitPhase::Frame);
        tweens->Update(time);
    }

    TaskScheduler scheduler{time};
};

TEST_F(TweenTaskTest, AwaitingCompletion) {
    enum class End { Completes, Killed, KilledCompleting, TargetDestroyed, SequenceCompletes };
    struct Case {
        End end;
        std::optional<bool> result;
    };
    const Case cases[] = {{End::Completes, true},
                          {End::Killed, false},
                          {End::KilledCompleting, true},
                          {End::TargetDestroyed, std::nullopt},
                          {End::SequenceCompletes, true}};
    for (const Case& c : cases) {
        auto target = Make<Prop>();
        Tween tween = ValueTo(*target, 1, 0.5f);
        if (c.end == End::SequenceCompletes) {
            Sequence sequence = tweens->MakeSequence();
            sequence.Append(tween);
            tween = sequence;
        }
        auto awaited = std::make_shared<Awaited>();
        scheduler.Start(Await(tween, awaited));
        Step(Sixteenth);
        Step(Sixteenth);
        EXPECT_FALSE(awaited->after);
        switch (c.end) {
        case End::Completes:
        case End::SequenceCompletes: break;
        case End::Killed: tween.Kill(); break;
        case End::KilledCompleting: tween.Kill(true); break;
        case End::TargetDestroyed: target->Destroy(); break;
        }
        // The tween lasts 8 frames and two have passed, so ten more cover its end and the
        // resumption after it. For the destroyed target the scheduler must also be empty, so the
        // waiting routine is dropped, not left behind.
        for (int i = 0; i < 10; ++i) {
            Step(Sixteenth);
        }
        EXPECT_EQ(awaited->result, c.result) << static_cast<int>(c.end);
        EXPECT_EQ(awaited->after, c.result.has_value()) << static_cast<int>(c.end);
        EXPECT_EQ(scheduler.Count(), 0u) << static_cast<int>(c.end);
    }
}

TEST_F(TweenTaskTest, AwaitingResumesTheFrameAfterTheEnd) {
    auto awaited = std::make_shared<Awaited>();
    scheduler.Start(Await(ValueTo(*prop, 1, 4 * Sixteenth), awaited));
    for (int i = 0; i < 4; ++i) {
        Step(Sixteenth);
    }
    EXPECT_EQ(prop->value, 1);
    EXPECT_FALSE(awaited->after);
    Step(Sixteenth);
    EXPECT_TRUE(awaited->after);

    // A tween that has already ended is not awaited at all.
    auto late = std::make_shared<Awaited>();
    // Start runs the routine at once up to its first suspension, so the result is there without a
    // Step.
    scheduler.Start(Await(Tween(), late));
    EXPECT_EQ(late->result, false);
}

} // namespace
} // namespace Engine::Testing
