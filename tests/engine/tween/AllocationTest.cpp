/*
 * Measures what ten thousand endless tweens cost. One test checks that steady frames allocate
 * nothing, and another, disabled by default, compares their time with a bare loop that does the
 * same sums. Both use the fixture's crowd, in which each tween moves an object of its own.
 * Allocations are counted after a warm-up, because a tween or sequence may allocate when it first
 * begins.
 */
#include "TweenFixture.h"
#include "engine/tween/Ease.h"
#include "tests/support/Allocations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace Engine::Testing {
namespace {

constexpr int Objects = 10000;
constexpr float Frame60 = 1.0f / 60;

void SetPosition(Prop& prop, const glm::vec3& position) {
    prop.position = position;
}
glm::vec3 GetPosition(Prop& prop) {
    return prop.position;
}

/// Ten thousand objects, each moved by its own sine tween that loops forever.
class ManyTweens : public TweenTest {
protected:
    ManyTweens() {
        for (int i = 0; i < Objects; ++i) {
            props.push_back(Make<Prop>());
            const float x = static_cast<float>(i);
            props.back()->position = glm::vec3(x, 0, 0);
            // The remainder spreads the durations from 0.5 to 1.1 seconds, so the loops don't all
            // end in the same frame: object 10 gets 0.5 + 3 / 10 = 0.8. A loop count of -1 runs
            // forever.
            tweens
                ->To(*props.back(), GetPosition, SetPosition, glm::vec3(x, 1, 0), 0.5f + static_cast<float>(i % 7) / 10)
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopType::Yoyo);
        }
    }

    // Owns the objects for as long as the test runs, since the tweens are handed plain references.
    std::vector<std::shared_ptr<Prop>> props;
};

TEST_F(ManyTweens, SteadyFramesAllocateNothing) {
    // Tweens with callbacks and a sequence looping forever join the crowd.
    int updates = 0;
    int loops = 0;
    tweens->To(*prop, &Prop::value, SetValue, 1.0f, 0.25f)
        .SetLoops(-1)
        .OnUpdate([&updates] { ++updates; })
        .OnStepComplete([&loops] { ++loops; });
    Sequence sequence = tweens->MakeSequence();
    sequence.Append(tweens->To(*prop, GetPosition, SetPosition, glm::vec3(0, 0, 1), 0.3f))
        .AppendInterval(0.1f)
        .Append(tweens->Punch(*prop, &Prop::colour, [](Prop& p, glm::vec4 c) { p.colour = c; }, glm::vec4(1), 0.2f));
    // One pass takes 0.3 + 0.1 + 0.2 = 0.6 seconds, which is 36 frames, so the 40 below complete
    // it.
    sequence.SetLoops(-1, LoopType::Restart);
    // A loop of the sequence, so that everything in it has begun once.
    Frames(40, Frame60);

    const long before = AllocationCount();
    Frames(120, Frame60);
    EXPECT_EQ(AllocationCount() - before, 0);
    // One update a frame over 40 + 120 frames, the warm-up included.
    EXPECT_EQ(updates, 160);
    EXPECT_GT(loops, 6);
    // Shows that the crowd really moved; without that, a count of no allocations would prove
    // nothing.
    EXPECT_NE(props[3]->position.y, 0);
}

float Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<float>(duration).count();
}

// Timing is meaningless under the sanitizers: run by hand in an optimised build, with
// --gtest_also_run_disabled_tests --gtest_filter='*Timing*'.
TEST_F(ManyTweens, DISABLED_TimingAgainstABareLoop) {
    struct Bare {
        glm::vec3 start;
        glm::vec3 change;
        float duration;
        float position;
        int loop;
    };
    std::vector<Bare> bare;
    std::vector<glm::vec3> positions(Objects);
    for (int i = 0; i < Objects; ++i) {
        const float x = static_cast<float>(i);
        bare.push_back({glm::vec3(x, 0, 0), glm::vec3(0, 1, 0), 0.5f + static_cast<float>(i % 7) / 10, 0, 0});
    }
    // In this test the name is a count and hides the Frames function that the other test calls.
    constexpr int Frames = 400;
    auto bareLoop = [&] {
        for (int i = 0; i < Objects; ++i) {
            Bare& b = bare[i];
            b.position += Frame60;
            // Time left over carries into the next loop: 0.51 of a 0.5 second loop becomes 0.01.
            // One subtraction is enough, as a frame is far shorter than any duration here.
            if (b.position >= b.duration) {
                b.position -= b.duration;
                ++b.loop;
            }
            float t = b.position / b.duration;
            // Odd loops run backwards, as the yoyo tweens do: a quarter of the way through, t
            // becomes 0.75.
            if (b.loop & 1) {
                t = 1 - t;
            }
            positions[i] = b.start + b.change * ApplyEase(Ease::InOutSine, t);
        }
    };
    // Called once, outside the timed part; each Update below gets this same frame's time.
    time.BeginFrame(Frame60);
    // The best of several rounds, taken in turns, so that the machine's other work counts least.
    float bareSeconds = 1e9f;
    float tweenSeconds = 1e9f;
    for (int round = 0; round < 7; ++round) {
        auto began = std::chrono::steady_clock::now();
        for (int frame = 0; frame < Frames; ++frame) {
            bareLoop();
        }
        bareSeconds = std::min(bareSeconds, Seconds(std::chrono::steady_clock::now() - began));
        began = std::chrono::steady_clock::now();
        for (int frame = 0; frame < Frames; ++frame) {
            tweens->Update(time);
        }
        tweenSeconds = std::min(tweenSeconds, Seconds(std::chrono::steady_clock::now() - began));
    }
    // Printing values from both sides makes their results used, so the compiler can't drop the
    // work as dead.
    std::printf("bare loop %.1f us a frame, tweens %.1f us a frame, %.2f times (checksum %f)\n",
                bareSeconds / Frames * 1e6f, tweenSeconds / Frames * 1e6f, tweenSeconds / bareSeconds,
                static_cast<double>(positions[Objects / 2].y + props[Objects / 2]->position.y));
    EXPECT_LE(tweenSeconds, 4 * bareSeconds);
}

} // namespace
} // namespace Engine::Testing
