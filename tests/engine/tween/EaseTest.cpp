/*
 * Checks the easing functions, the keyframe curves and a tween that takes a curve as its ease. The
 * ease tests walk the enum by number, so they rely on its order. A curve's key is written as time,
 * value, incoming slope and outgoing slope.
 */
#include "engine/tween/Ease.h"

#include "TweenFixture.h"
#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Engine::Testing {
namespace {

// Counts on InOutBounce being the last ease; one added after it would go untested.
constexpr int EaseCount = static_cast<int>(Ease::InOutBounce) + 1;

TEST(Ease, EveryEaseRunsFromZeroToOne) {
    for (int i = 0; i < EaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(ApplyEase(ease, 0), 0) << i;
        EXPECT_EQ(ApplyEase(ease, 1), 1) << i;
        // Time outside 0 to 1 is held at the ends, even for eases that overshoot in between.
        EXPECT_EQ(ApplyEase(ease, -0.5f), 0) << i;
        EXPECT_EQ(ApplyEase(ease, 1.5f), 1) << i;
    }
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the formulas: InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and
    // InOutQuint at 0.75 is 1 - (2 * 0.25)^5 / 2 = 0.984375. InBack is negative halfway because it
    // first pulls back.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 1.0f / 32},
        {Ease::OutExpo, 0.5f, 1 - 1.0f / 32},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.5f, 1.015625f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
    }
}

// Each family is laid out In, Out, InOut: out is in turned about, and in-out is symmetric about its middle.
TEST(Ease, FamiliesMirrorTheirIn) {
    for (int first = static_cast<int>(Ease::InSine); first < EaseCount; first += 3) {
        const auto in = static_cast<Ease>(first);
        const auto out = static_cast<Ease>(first + 1);
        const auto inOut = static_cast<Ease>(first + 2);
        for (float t = 0.05f; t < 1; t += 0.1f) {
            EXPECT_NEAR(ApplyEase(out, t), 1 - ApplyEase(in, 1 - t), 1e-4f) << first << " at " << t;
            EXPECT_NEAR(ApplyEase(inOut, t) + ApplyEase(inOut, 1 - t), 1, 1e-4f) << first << " at " << t;
            // Back and elastic in-out have an overshoot of their own.
            if (in != Ease::InBack && in != Ease::InElastic) {
                // The first half of in-out is the in ease at double speed and half height: InQuad
                // gives 0.25 at 0.5, so InOutQuad gives 0.125 at 0.25.
                EXPECT_NEAR(ApplyEase(inOut, t / 2), ApplyEase(in, t) / 2, 1e-4f) << first << " at " << t;
            }
        }
    }
}

TEST(AnimationCurve, HermiteSegments) {
    const AnimationCurve flat{{{0, 0, 0, 0}, {1, 1, 0, 0}}};
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    // With both slopes flat the segment is 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);
    // The middle key arrives with slope 1 and leaves with -1, which makes a sharp peak. Before the
    // first key and after the last, the curve holds their values.
    const AnimationCurve straight{{{0, 0, 1, 1}, {2, 2, 1, -1}, {4, 0, -1, -1}}};
    EXPECT_FLOAT_EQ(straight.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(straight.Evaluate(3.5f), 0.5f);
    EXPECT_FLOAT_EQ(straight.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(straight.Evaluate(9), 0);
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite outgoing slope makes a step: the value stays 2 until the next key's time and is
    // 5 from there.
    const AnimationCurve stepped{{{0, 2, 0, inf}, {1, 5, 0, 0}}};
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.9f), 2);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1), 5);
}

// Check returns its complaint as text, so an empty result means that the curve can be evaluated.
// One key is enough; having no keys, two at the same time, times that run backwards or a value
// that is not a number is refused.
TEST(AnimationCurve, CheckRefusesWhatCannotBeEvaluated) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE((AnimationCurve{{{0, 0, 0, 0}}}).Check().empty());
    EXPECT_FALSE(AnimationCurve{}.Check().empty());
    EXPECT_FALSE((AnimationCurve{{{0, 0, 0, 0}, {0, 1, 0, 0}}}).Check().empty());
    EXPECT_FALSE((AnimationCurve{{{1, 0, 0, 0}, {0.5f, 1, 0, 0}}}).Check().empty());
    EXPECT_FALSE((AnimationCurve{{{0, nan, 0, 0}}}).Check().empty());
}

TEST_F(TweenTest, CurveServesAsEase) {
    // Overshoots to 1.5 halfway, then settles.
    const AnimationCurve curve{{{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}}};
    // Eight frames of 0.0625 make exactly half a second, as that step has no rounding in binary.
    // The tween is then on the middle key, at 1.5 * 10 = 15.
    ValueTo(*prop, 10, 1).SetEase(curve);
    Frames(8, 0.0625f);
    EXPECT_FLOAT_EQ(prop->value, 15);
    Frames(8, 0.0625f);
    EXPECT_EQ(prop->value, 10);

    // The empty curve is refused with one error, and the chain goes on to accept a valid ease.
    ValueTo(*prop, 20, 1).SetEase(AnimationCurve{}).SetEase(Ease::Linear);
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
} // namespace Engine::Testing
