/*
 * Checks that punches and shakes overlapping on one value share a single rest value and leave the
 * value there when they end. The manager is stepped in frames of 1/16 s, a power of two, so times
 * add up without rounding. One test compares a disturbed prop with an undisturbed twin; the other
 * overlaps three effects and looks at where the prop ends up.
 */
#include "TweenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine::Testing {
namespace {

constexpr float Sixteenth = 0.0625f;

TEST_F(TweenTest, OverlappingPunchesWorkFromTheRestValue) {
    prop->value = 5;
    auto alone = Make<Prop>();
    alone->value = 5;
    tweens->Punch(*prop, GetValue, SetValue, 2.0f, 1);
    Frames(4, Sixteenth);
    // The second punch starts while the first is far from rest, and must not take that as its rest.
    tweens->Punch(*prop, GetValue, SetValue, 1.0f, 1);
    tweens->Punch(*alone, GetValue, SetValue, 1.0f, 1);
    float furthest = 0;
    // Fifteen frames stop at 0.9375 s, just short of the second punch's end, while the first punch
    // ends on the way, after 12 of them.
    for (int frame = 0; frame < 15; ++frame) {
        Frame(Sixteenth);
        EXPECT_FLOAT_EQ(prop->value, alone->value) << frame;
        furthest = std::max(furthest, std::abs(alone->value - 5));
    }
    EXPECT_GT(furthest, 0.5f);
    EXPECT_LE(furthest, 1);
    Frames(4, Sixteenth);
    EXPECT_EQ(prop->value, 5);
    EXPECT_EQ(alone->value, 5);
}

TEST_F(TweenTest, OverlappingPunchesAndShakesEndAtRest) {
    prop->position = glm::vec3(1, 2, 3);
    auto GetPosition = [](Prop& p) { return p.position; };
    auto SetPosition = [](Prop& p, glm::vec3 v) { p.position = v; };
    tweens->Shake(*prop, GetPosition, SetPosition, glm::vec3(0.5f), 1.0f);
    Frames(3, Sixteenth);
    tweens->Punch(*prop, GetPosition, SetPosition, glm::vec3(0, 1, 0), 0.5f, 6, 0.5f);
    Frames(2, Sixteenth);
    tweens->Shake(*prop, GetPosition, SetPosition, glm::vec3(0.2f, 0, 0), 2.0f).SetDelay(0.25f);
    bool moved = false;
    // The delayed shake ends last, at about 5/16 + 0.25 + 2 = 2.56 s.
    while (tweens->Count() > 0) {
        Frame(Sixteenth);
        moved = moved || prop->position != glm::vec3(1, 2, 3);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(prop->position, glm::vec3(1, 2, 3));
}

} // namespace
} // namespace Engine::Testing
