/*
 * Checks single tweens: easing, delays, loops, direct control, killing, time scales and what
 * happens on errors. Each test makes tweens through the manager, steps it by a counted number of
 * frames and compares the target with the value due at that time. Most steps are 1/16 s, so 16
 * frames make exactly one second. Linear easing is set where a value has to be read off directly
 * from the elapsed time.
 */
#include "TweenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace Engine::Testing {
namespace {

constexpr float Sixteenth = 0.0625f;

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
    ValueTo(*prop, 1, 1);
    // Halfway through, easing out quadratically gives 1 - (1 - 0.5) * (1 - 0.5) = 0.75, where a
    // linear ease would give 0.5.
    Frames(8, Sixteenth);
    EXPECT_FLOAT_EQ(prop->value, 0.75f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    int starts = 0;
    ValueTo(*prop, 10, 1).SetEase(Ease::Linear).SetDelay(0.25f).OnStart([&] { ++starts; });
    Frames(2, Sixteenth);
    EXPECT_EQ(prop->writes, 0);
    // Changed during the delay, so a start value read when the tween was made would be 0. With 4
    // as the start, half of the way to 10 is 7, as checked at the end.
    prop->value = 4;
    Frames(2, Sixteenth);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(prop->value, 4);
    Frames(8, Sixteenth);
    EXPECT_FLOAT_EQ(prop->value, 7);
}

TEST_F(TweenTest, EndValueIsWrittenExactly) {
    struct Case {
        Ease ease;
        float duration;
        float frame;
    };
    // Some eases overshoot or bounce, and some durations are no whole number of frames: 0.7 s at
    // 0.017 s a frame is about 41.2. The last step therefore has to write the end value itself,
    // which is why the checks below use exact equality.
    const Case cases[] = {{Ease::OutQuad, 0.35f, 1.0f / 60},
                          {Ease::InBack, 1.1f, 1.0f / 30},
                          {Ease::OutElastic, 0.7f, 0.017f},
                          {Ease::InOutBounce, 2.3f, 0.09f}};
    for (const Case& c : cases) {
        prop->value = 0.1f;
        prop->colour = glm::vec4(0.3f, 0.1f, 0.9f, 0.2f);
        const glm::vec4 colour(0.7f, 0.33f, 0.01f, 1);
        ValueTo(*prop, 0.7f, c.duration).SetEase(c.ease);
        tweens->To(
                  *prop, &Prop::colour, [](Prop& p, glm::vec4 v) { p.colour = v; }, colour, c.duration)
            .SetEase(c.ease);
        while (tweens->Count() > 0) {
            Frame(c.frame);
        }
        EXPECT_EQ(prop->value, 0.7f) << static_cast<int>(c.ease);
        EXPECT_EQ(prop->colour, colour) << static_cast<int>(c.ease);
    }
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextStep) {
    int completed = 0;
    Tween tween = ValueTo(*prop, 3, 0).OnComplete([&] { ++completed; });
    // Making the tween writes nothing, even with no duration; the write and the completion come
    // with the next update, and a frame of zero seconds is enough.
    EXPECT_EQ(prop->writes, 0);
    Frame(0);
    EXPECT_EQ(prop->value, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LaterTweenOnOneValueWritesLast) {
    int completed = 0;
    ValueTo(*prop, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Frames(8, Sixteenth);
    // Adding 10 instead of 1 lets the sum show which of the two completed. This tween starts near
    // 5, so halfway to 100 it is at about 52, well above the 10 that the earlier one writes as its
    // end.
    Tween later = ValueTo(*prop, 100, 1).SetEase(Ease::Linear).OnComplete([&] { completed += 10; });
    Frames(8, Sixteenth);
    // The earlier tween has just written its end; the later one wrote after it.
    EXPECT_EQ(completed, 1);
    EXPECT_GT(prop->value, 40);
    EXPECT_TRUE(later.IsActive());
    Frames(8, Sixteenth);
    EXPECT_EQ(prop->value, 100);
    EXPECT_EQ(completed, 11);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSilently) {
    int calls = 0;
    auto count = [&] { ++calls; };
    auto other = Make<Prop>();
    Tween playing = ValueTo(*prop, 1, 1).OnComplete(count).OnKill(count);
    Tween paused = tweens->To(*prop, &Prop::position, [](Prop& p, glm::vec3 v) { p.position = v; }, glm::vec3(1), 1);
    paused.Pause();
    Tween survivor = ValueTo(*other, 1, 1);
    Frames(4, Sixteenth);
    // Attached only after the first frames, so that calls holds nothing but what happens once the
    // target is destroyed. Not even OnKill may run then.
    playing.OnUpdate(count);
    const int writes = prop->writes;
    prop->Destroy();
    Frames(20, Sixteenth);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(prop->writes, writes);
    EXPECT_FALSE(playing.IsActive());
    EXPECT_FALSE(paused.IsActive());
    EXPECT_EQ(other->value, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TweenTest, KillByHandleCompletesOnlyWhenAsked) {
    struct Case {
        bool complete;
        float value;
        const char* calls;
    };
    for (const Case& c : {Case{false, 0.5f, "kill "}, Case{true, 1, "complete kill "}}) {
        prop->value = 0;
        std::string calls;
        Tween tween = ValueTo(*prop, 1, 1).SetEase(Ease::Linear).OnComplete([&] { calls += "complete "; }).OnKill([&] {
            calls += "kill ";
        });
        Frames(8, Sixteenth);
        tween.Kill(c.complete);
        Frames(2, Sixteenth);
        EXPECT_EQ(prop->value, c.value);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(tween.IsActive());
        // Killing through a handle whose tween has ended must do nothing, so the kill callback is
        // not heard a second time.
        tween.Kill();
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(TweenTest, LoopKinds) {
    struct Check {
        int frames;
        float value;
    };
    struct Case {
        LoopType type;
        int loops;
        std::vector<Check> checks;
        int steps;
        bool activeAfter;
    };
    // At 16 frames a loop, frame 16 of the restarting case already shows the next loop's start, 0,
    // while the final frame 32 keeps the end, 1. Incremental loops add up, so frame 24 is 1.5.
    // Frame 164 is 10.25 s, ten whole loops and a quarter; the eleventh yoyo loop runs forwards
    // again, hence 0.25 and then 0.75.
    const Case cases[] = {
        {LoopType::Restart, 2, {{8, 0.5f}, {16, 0}, {24, 0.5f}, {32, 1}}, 2, false},
        {LoopType::Yoyo, 2, {{8, 0.5f}, {16, 1}, {20, 0.75f}, {32, 0}}, 2, false},
        {LoopType::Yoyo, 3, {{40, 0.5f}, {48, 1}}, 3, false},
        {LoopType::Incremental, 3, {{24, 1.5f}, {40, 2.5f}, {48, 3}}, 3, false},
        {LoopType::Restart, -1, {{164, 0.25f}}, 10, true},
        {LoopType::Yoyo, -1, {{164, 0.25f}, {172, 0.75f}}, 10, true},
    };
    for (const Case& c : cases) {
        prop->value = 0;
        int steps = 0;
        Tween tween =
            ValueTo(*prop, 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        int done = 0;
        for (const Check& check : c.checks) {
            Frames(check.frames - done, Sixteenth);
            done = check.frames;
            EXPECT_FLOAT_EQ(prop->value, check.value)
                << static_cast<int>(c.type) << " x" << c.loops << " after " << check.frames;
        }
        EXPECT_EQ(steps, c.steps) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(tween.IsActive(), c.activeAfter);
        // Ends the endless cases, whose callback refers to this turn's steps and which would go on
        // writing to the prop in the next case.
        tween.Kill();
    }
}

TEST_F(TweenTest, Controls) {
    int starts = 0;
    int completed = 0;
    Tween tween =
        ValueTo(*prop, 1, 1).SetEase(Ease::Linear).OnStart([&] { ++starts; }).OnComplete([&] { ++completed; });
    // Goto takes effect without a frame: it writes the value and reports the start at once.
    tween.Goto(0.5f);
    EXPECT_EQ(prop->value, 0.5f);
    EXPECT_EQ(starts, 1);
    tween.Pause();
    Frames(4, Sixteenth);
    EXPECT_EQ(prop->value, 0.5f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Frames(4, Sixteenth);
    EXPECT_EQ(prop->value, 0.75f);
    // Restart also writes at once, going back to the start value, and the start is reported a
    // second time.
    tween.Restart();
    EXPECT_EQ(prop->value, 0);
    Frames(4, Sixteenth);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(prop->value, 0.25f);
    tween.Complete();
    EXPECT_EQ(prop->value, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());

    // A tween sent past its end completes there.
    ValueTo(*prop, 5, 1).OnComplete([&] { ++completed; }).Goto(7);
    EXPECT_EQ(prop->value, 5);
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenTest, FailuresInCallbacksAndSettersAreLoggedAndContained) {
    auto other = Make<Prop>();
    auto third = Make<Prop>();
    int completed = 0;
    ValueTo(*prop, 1, 0.5f).OnUpdate([] { throw std::runtime_error("update broke"); }).OnComplete([&] { ++completed; });
    Tween broken =
        tweens->To(*other, GetValue, [](Prop&, float) { throw std::runtime_error("setter broke"); }, 1.0f, 0.5f);
    ValueTo(*third, 1, 0.5f);
    Frames(10, Sixteenth);
    EXPECT_EQ(prop->value, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(third->value, 1);
    EXPECT_FALSE(broken.IsActive());
    // The update callback throws in each of its tween's 8 frames without stopping it, and the
    // setter throws once, because its tween is ended at the first failure: 8 + 1 = 9.
    ASSERT_EQ(errors.size(), 9u);
    EXPECT_NE(errors.front().find("update broke"), std::string::npos);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) { return line.find("setter broke") != std::string::npos; }),
              1);
}

TEST_F(TweenTest, TimeScales) {
    auto unscaled = Make<Prop>();
    auto doubled = Make<Prop>();
    ValueTo(*prop, 1, 1).SetEase(Ease::Linear);
    ValueTo(*unscaled, 1, 1).SetEase(Ease::Linear).SetUnscaled(true);
    ValueTo(*doubled, 1, 1).SetEase(Ease::Linear).SetTimeScale(2);
    // Four frames are 0.25 s of real time but 0.125 s of scaled time. The unscaled tween follows
    // the former; the doubled one gets 0.125 * 2 = 0.25.
    time.SetTimeScale(0.5f);
    Frames(4, Sixteenth);
    EXPECT_FLOAT_EQ(prop->value, 0.125f);
    EXPECT_FLOAT_EQ(unscaled->value, 0.25f);
    EXPECT_FLOAT_EQ(doubled->value, 0.25f);
}

TEST_F(TweenTest, RotationGoesThroughEulerDegrees) {
    tweens->Rotate(
              *prop, &Prop::rotation, [](Prop& p, glm::quat q) { p.rotation = q; }, glm::vec3(0, 90, 0), 1)
        .SetEase(Ease::Linear);
    Frames(8, Sixteenth);
    const glm::quat half = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    // A quaternion and its negative are the same rotation, so the dot product may be near 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(prop->rotation, half)), 1, 1e-5f);
    Frames(8, Sixteenth);
    const glm::quat end = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    EXPECT_NEAR(std::abs(glm::dot(prop->rotation, end)), 1, 1e-5f);
}

TEST_F(TweenTest, BadSettingsAreLoggedAndReplaced) {
    int completed = 0;
    ValueTo(*prop, 2, -1).OnComplete([&] { ++completed; });
    ValueTo(*prop, 3, 1).SetLoops(0).SetDelay(-2).SetTimeScale(-1).SetEase(Ease::Linear);
    // One error each for the negative duration, the zero loops, the negative delay and the
    // negative time scale. The tweens still run: the first completes in one frame, the second
    // within 17.
    EXPECT_EQ(errors.size(), 4u);
    Frame(Sixteenth);
    EXPECT_EQ(completed, 1);
    Frames(16, Sixteenth);
    EXPECT_EQ(prop->value, 3);
    EXPECT_EQ(tweens->Count(), 0u);
}

} // namespace
} // namespace Engine::Testing
