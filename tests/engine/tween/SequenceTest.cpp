/*
 * Checks how sequences place, loop, kill and refuse their child tweens. The fixture adds a clock
 * of its own, which Run moves on before each frame, so a callback fired during a frame notes the
 * time at that frame's end. Tests build a sequence, run a counted number of frames and compare
 * values, callback counts or noted times with figures worked out by hand. Since 1/16 is exact in
 * binary, times such as 1.5 can be compared with plain equality.
 */
#include "TweenFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace Engine::Testing {
namespace {

constexpr float Sixteenth = 0.0625f;

/// Runs frames of a sixteenth of a second and notes, by name, when children start and complete.
class SequenceTest : public TweenTest {
protected:
    // Sets the ease to linear and takes the start and completion callbacks for itself, so a tween
    // passed through here should not need callbacks of its own. The name is captured by value
    // because the callbacks run long after this call has returned.
    Tween Noted(Tween tween, const std::string& name) {
        tween.SetEase(Ease::Linear).OnStart([this, name] { starts[name] = clock; }).OnComplete([this, name] {
            ends[name] = clock;
        });
        return tween;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock += Sixteenth;
            Frame(Sixteenth);
        }
    }

    float clock = 0;
    std::map<std::string, float> starts;
    std::map<std::string, float> ends;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceTheirTweens) {
    auto other = Make<Prop>();
    auto SetX = [](Prop& p, float x) { p.position.x = x; };
    auto GetX = [](Prop& p) { return p.position.x; };
    Sequence sequence = tweens->MakeSequence();
    // a fills 0 to 1 s and b is joined at a's start. The interval moves the end to 1.5 s, so c
    // fills 1.5 to 2.5 s. d sits at 0.25 s whatever was appended before it, and e waits out its
    // own delay from 2.5 s, then plays from 2.75 to 3 s.
    sequence.Append(Noted(ValueTo(*prop, 1, 1), "a"))
        .Join(Noted(tweens->To(*other, GetX, SetX, 1.0f, 0.5f), "b"))
        .AppendInterval(0.5f)
        .Append(Noted(ValueTo(*prop, 3, 1), "c"))
        .Insert(0.25f, Noted(tweens->To(*other, &Prop::value, SetValue, 1.0f, 0.5f), "d"))
        .Append(Noted(tweens->To(*other, GetX, SetX, 5.0f, 0.25f).SetDelay(0.25f), "e"));
    sequence.OnComplete([this] { ends["sequence"] = clock; });
    EXPECT_EQ(sequence.Duration(), 3);

    Run(32);
    // c began from what a left, at 1.5 s.
    EXPECT_FLOAT_EQ(prop->value, 2);
    Run(16);
    // What begins at once is seen in the first frame.
    const std::map<std::string, float> expectedStarts{
        {"a", Sixteenth}, {"b", Sixteenth}, {"c", 1.5f}, {"d", 0.25f}, {"e", 2.75f}};
    const std::map<std::string, float> expectedEnds{{"a", 1},     {"b", 0.5f}, {"c", 2.5f},
                                                    {"d", 0.75f}, {"e", 3},    {"sequence", 3}};
    EXPECT_EQ(starts, expectedStarts);
    EXPECT_EQ(ends, expectedEnds);
    EXPECT_EQ(prop->value, 3);
    EXPECT_EQ(other->position.x, 5);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(tweens->Count(), 0u);
}

TEST_F(SequenceTest, LoopsRewindTheirChildren) {
    struct Check {
        int frames;
        float value;
    };
    struct Case {
        LoopType type;
        std::vector<Check> checks;
        int starts;
    };
    // Restarting puts every child back before its beginning; going back only rewinds those passed over, the
    // later ones first (frame 49 is the first after the yoyo leaves the second child).
    const Case cases[] = {
        {LoopType::Restart, {{24, 2}, {40, 0.5f}, {56, 2}, {64, 3}}, 2},
        {LoopType::Yoyo, {{24, 2}, {40, 2}, {49, 0.9375f}, {56, 0.5f}, {64, 0}}, 1},
    };
    // The two children make a loop of 2 s, or 32 frames. Frame 40 is 2.5 s: restarting, that is
    // 0.5 s into the first child, giving 0.5; with the yoyo it is 1.5 s on the way back, halfway
    // through the second child, giving 2.
    for (const Case& c : cases) {
        prop->value = 0;
        int starts = 0;
        Sequence sequence = tweens->MakeSequence();
        sequence.Append(ValueTo(*prop, 1, 1).SetEase(Ease::Linear).OnStart([&] { ++starts; }))
            .Append(ValueTo(*prop, 3, 1).SetEase(Ease::Linear));
        sequence.SetLoops(2, c.type);
        int done = 0;
        for (const Check& check : c.checks) {
            Run(check.frames - done);
            done = check.frames;
            EXPECT_FLOAT_EQ(prop->value, check.value) << static_cast<int>(c.type) << " after " << check.frames;
        }
        EXPECT_EQ(starts, c.starts) << static_cast<int>(c.type);
        EXPECT_FALSE(sequence.IsActive());
    }
}

// Kill by target must count a sequence once when any child animates that target, and must leave
// alone a separate tween on another target, even one the sequence also animates.
TEST_F(SequenceTest, KillByTargetTakesItsSequencesToo) {
    for (bool complete : {false, true}) {
        auto a = Make<Prop>();
        auto b = Make<Prop>();
        int completed = 0;
        auto SetX = [](Prop& p, float x) { p.position.x = x; };
        ValueTo(*a, 1, 1).OnComplete([&] { ++completed; });
        Sequence sequence = tweens->MakeSequence();
        sequence.Append(ValueTo(*b, 1, 1))
            .Append(tweens->To(
                *a, [](Prop& p) { return p.position.x; }, SetX, 1.0f, 1))
            .OnComplete([&] { ++completed; });
        Tween apart = ValueTo(*b, 1, 0.5f).SetDelay(1);
        Run(8);
        // The 2 are a's own tween and the whole sequence. After 0.5 s the default ease has reached
        // 1 - 0.5 * 0.5 = 0.75, which stays if the kill doesn't complete; completing also carries
        // the sequence through its second child, which had not begun.
        EXPECT_EQ(tweens->Kill(*a, complete), 2);
        EXPECT_FALSE(sequence.IsActive());
        EXPECT_TRUE(apart.IsActive());
        EXPECT_EQ(completed, complete ? 2 : 0);
        EXPECT_EQ(a->value, complete ? 1 : 0.75f);
        EXPECT_EQ(a->position.x, complete ? 1 : 0);
        EXPECT_EQ(b->value, complete ? 1 : 0.75f);
        // The killed sequence writes no more; the tween apart takes over at one second.
        Run(4);
        EXPECT_EQ(b->value, complete ? 1 : 0.75f);
        Run(28);
        EXPECT_EQ(b->value, 1);
        EXPECT_EQ(tweens->Count(), 0u);
        EXPECT_EQ(tweens->Kill(*a), 0);
    }
}

// The sequence keeps its timing and still completes once, although the first child's target goes
// after two frames and that child's own completion is never reported.
TEST_F(SequenceTest, ChildWithDestroyedTargetIsSkipped) {
    auto doomed = Make<Prop>();
    int doomedCalls = 0;
    int completed = 0;
    Sequence sequence = tweens->MakeSequence();
    sequence.Append(ValueTo(*doomed, 1, 0.5f).OnComplete([&] { ++doomedCalls; }))
        .Join(ValueTo(*prop, 1, 1).SetEase(Ease::Linear))
        .OnComplete([&] { ++completed; });
    Run(2);
    doomed->Destroy();
    Run(16);
    EXPECT_EQ(doomedCalls, 0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(prop->value, 1);
}

TEST_F(SequenceTest, MisuseIsLoggedAndRefused) {
    Tween played = ValueTo(*prop, 1, 1);
    Run(1);
    Tween forever = ValueTo(*prop, 1, 1).SetLoops(-1);
    Sequence sequence = tweens->MakeSequence();
    sequence.Append(played).Append(forever).Append(sequence);
    EXPECT_EQ(errors.size(), 3u);
    // A duration of 1 shows that one of the one-second tweens was taken in although all three
    // calls logged an error. That pausing forever is then refused points to it as the child.
    EXPECT_EQ(sequence.Duration(), 1);
    forever.Pause();
    EXPECT_EQ(errors.size(), 4u);
    Run(1);
    // The sequence has played a frame by now, so it is too late to append to it.
    sequence.Append(ValueTo(*prop, 2, 1));
    EXPECT_EQ(errors.size(), 5u);
}

} // namespace
} // namespace Engine::Testing
