/*
 * Checks the random source and the frame clock directly, without an app.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>

#include <set>

using namespace Engine;

namespace {

TEST(Random, NearbySeedsGiveUnrelatedDrawsAndRangesExcludeTheTop) {
    std::set<int> firsts;
    for (uint64_t seed : {2, 3, 4}) {
        Random random(seed);
        firsts.insert(random.Range(0, 1000));
    }
    EXPECT_EQ(firsts.size(), 3u);
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The top is left out, so the draws are -2 to 2: five values, and 2000 draws must show
        // them all.
        int value = random.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 5u);
    // An empty range gives its lower end.
    EXPECT_EQ(random.Range(4, 4), 4);
    Random again(7);
    Random same(7);
    EXPECT_EQ(again.Next(), same.Next()) << "a seed replays its draws";
}

TEST(Time, ScaledTimeStandsStillAtScaleZeroAndFixedStepsKeepPace) {
    Time time;
    time.SetTimeScale(0);
    time.BeginFrame(0.5f);
    EXPECT_EQ(time.Now(), 0);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.1f) << "a stall counts as a tenth of a second at most";
    time.SetTimeScale(1);
    int steps = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Sixty frames of 1/60 second must give sixty fixed steps. The stalled frame before them
        // adds none, since at scale 0 no game time passed; the frame count does include it, hence
        // 61.
        time.BeginFrame(1.0f / 60);
        while (time.TakeFixedStep()) {
            ++steps;
        }
    }
    EXPECT_EQ(steps, 60);
    EXPECT_EQ(time.FrameCount(), 61);
}

} // namespace
