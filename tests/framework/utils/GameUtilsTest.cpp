/*
 * Checks index wrapping, range and box arithmetic, the way off the screen, and the upkeep of
 * object copies. Wrapping is the subtlest part: ends are inclusive, extreme and infinite values
 * must still finish, and far floats must match step-by-step turning to the last bit. The scene
 * tests use the picking fixture for its camera, its objects and its list of logged errors. A list
 * of copies is brought to a wanted number by repeated calls, with frames in between so that
 * destroyed objects disappear.
 */
#include "framework/core/utils/GameUtils.h"

#include "../tools/PickingFixture.h"
#include "engine/physics/Collider2D.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <limits>

namespace OrlimGame::Testing {
namespace {

using testing::ElementsAre;

TEST(LoopIndexTest, IndicesWrapIntoTheirRangeAndEveryValueEnds) {
    struct IntCase {
        int i, min, max, wrapped;
    };
    // The period is max - min and both ends are kept, so 11 becomes 1 while 20 stops at 10 instead
    // of going on to 0. From below, -25 climbs by tens to -5. An empty or reversed range gives
    // min.
    for (const IntCase& c : {IntCase{11, 0, 10, 1}, IntCase{-1, 0, 10, 9}, IntCase{20, 0, 10, 10},
                             IntCase{10, 0, 10, 10}, IntCase{-25, -5, 5, -5}, IntCase{INT_MAX, 0, 10, 7},
                             IntCase{INT_MIN, 0, 10, 2}, IntCase{8, 3, 3, 3}, IntCase{8, 5, 2, 5}}) {
        EXPECT_EQ(GameUtils::LoopIndex(c.i, c.min, c.max), c.wrapped) << c.i << " in " << c.min << ".." << c.max;
    }
    // With a single bound the range is 0 to max - 1 and the period is max itself: -1 of 5 gives 4.
    // A bound of 0 gives 0.
    for (auto [i, max, wrapped] : {std::tuple{-1, 5, 4}, {7, 5, 2}, {3, 0, 0}, {INT_MIN, 5, 2}}) {
        EXPECT_EQ(GameUtils::LoopIndex(i, max), wrapped) << i << " of " << max;
    }

    const float infinity = std::numeric_limits<float>::infinity();
    struct FloatCase {
        float i, min, max, wrapped;
    };
    // Infinity has no remainder and falls back to min, whichever its sign.
    for (const FloatCase& c : {FloatCase{11.5f, 0, 10, 1.5f}, FloatCase{-1, 0, 10, 9}, FloatCase{20, 0, 10, 10},
                               FloatCase{-30, 0, 10, 0}, FloatCase{infinity, 0, 10, 0}, FloatCase{-infinity, 2, 4, 2},
                               FloatCase{1, 2, 2, 2}, FloatCase{3.5f, 0, 1, 0.5f}}) {
        EXPECT_FLOAT_EQ(GameUtils::LoopIndex(c.i, c.min, c.max), c.wrapped) << c.i << " in " << c.min << ".." << c.max;
    }
    // Near 1e30 neighbouring floats lie far more than 10 apart, so subtracting a period changes
    // nothing and a plain loop would never end. The exact result means little, so just the range
    // is checked.
    const float far = GameUtils::LoopIndex(1e30f, 0.0f, 10.0f);
    EXPECT_TRUE(far >= 0 && far <= 10) << far;

    for (auto [i, max, wrapped] : {std::tuple{-1.0f, 5.0f, 4.0f},
                                   {7.5f, 5.0f, 2.5f},
                                   {3.0f, 0.0f, 0.0f},
                                   {4.5f, 5.0f, 4.5f},
                                   {-0.5f, 5.0f, 4.5f},
                                   {infinity, 5.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(GameUtils::LoopIndex(i, max), wrapped) << i << " of " << max;
    }
    const float huge = GameUtils::LoopIndex(-1e30f, 5.0f);
    EXPECT_TRUE(huge >= 0 && huge < 5) << huge;
    // NaN is handed through, as no place in the range would be right for it.
    EXPECT_TRUE(std::isnan(GameUtils::LoopIndex(std::nanf(""), 5.0f)));
}

TEST(LoopIndexTest, FarValuesLandWhereTurningThemOnePeriodAtATimeDoes) {
    // Each turn rounds, so a value thousands of periods out lands where the turns take it, not on its exact remainder.
    auto turned = [](float i, float min, float max, float period) {
        // The limit keeps the reference from hanging. The farthest input needs about 100000 / 0.7,
        // or 143000 turns, so NaN as the result means that the value never settled.
        for (int pass = 0; pass < 10'000'000; ++pass) {
            if (i < min) {
                i += period;
            } else if (i > max) {
                i -= period;
            } else {
                return i;
            }
        }
        return std::nanf("");
    };
    for (float i : {5000.7f, -7777.1f, 100000.3f}) {
        const float expected = turned(i, 0, 0.7f, 0.7f);
        ASSERT_FALSE(std::isnan(expected));
        // Compared without tolerance on purpose: a direct remainder would be close but would not
        // carry the same rounding.
        EXPECT_EQ(GameUtils::LoopIndex(i, 0.0f, 0.7f), expected) << i;
    }
    for (float i : {9000.25f, -12345.6f}) {
        // The reference accepts 0 to 1.3 but steps by 2.3. A value in the gap would swing for
        // ever, say from 1.5 to -0.8 and back, so the inputs must be ones that settle. The
        // assertion below makes sure of that.
        const float expected = turned(i, 0, 2.3f - 1, 2.3f);
        ASSERT_FALSE(std::isnan(expected));
        EXPECT_EQ(GameUtils::LoopIndex(i, 2.3f), expected) << i;
    }
}

TEST(RangesTest, RemappingAndBoxesKeepTheirShape) {
    EXPECT_FLOAT_EQ(GameUtils::Remap(5, 0, 10, 0, 100), 50);
    // 15 is halfway from 10 to 20, so it lands halfway from 0 to 1.
    EXPECT_FLOAT_EQ(GameUtils::Remap(15, 10, 20, 0, 1), 0.5f);
    EXPECT_FLOAT_EQ(GameUtils::Remap(30, 10, 20, 0, 1), 2) << "not clamped";
    EXPECT_FLOAT_EQ(GameUtils::ZeroToOneExtendValue(1, 10, 5), 1.25f);

    int width = 100, height = 50;
    GameUtils::ChangeBoxSizeByXSize(200, width, height);
    EXPECT_EQ(std::pair(width, height), std::pair(200, 100));
    width = 30, height = 20;
    GameUtils::ChangeBoxSizeByXSize(10, width, height);
    EXPECT_EQ(std::pair(width, height), std::pair(10, 6)) << "the fraction of 6.67 is dropped";
    // This starts from the 10 by 6 left by the call before, not from 30 by 20: 10 * 10 / 6 =
    // 16.67, cut to 16.
    GameUtils::ChangeBoxSizeByYSize(10, width, height);
    EXPECT_EQ(std::pair(width, height), std::pair(16, 10));
    // No ratio can be taken from a width of 0. The new width is still set, and the height is left
    // alone instead of being divided by zero.
    width = 0, height = 20;
    GameUtils::ChangeBoxSizeByXSize(10, width, height);
    EXPECT_EQ(std::pair(width, height), std::pair(10, 20)) << "a box of no width keeps its height";

    float w = 30, h = 20;
    GameUtils::ChangeBoxSizeByXSize(10.0f, w, h);
    EXPECT_FLOAT_EQ(h, 20.0f / 3);
    w = 30, h = 20;
    GameUtils::ChangeBoxSizeByYSize(10.0f, w, h);
    EXPECT_EQ(w, 15);
    w = 20, h = 30;
    GameUtils::ChangeBoxSizeByYSize(10.0f, w, h);
    EXPECT_EQ(w, 6) << "this form drops the fraction too";
}

TEST_F(PickingTest, APointLeavesTheScreenByItsNearestEdgeAndTheFarCornerLiesOpposite) {
    // The view spans 19.2 by 10.8 units from the origin. The left edge is 0.5 away and the others
    // at least 5, so the point moves to x 0 and keeps its y. The corner is the one farthest off,
    // at the upper right.
    auto [edge, corner] = GameUtils::GetOutsideScreenPoint({0.5f, 5}, main);
    EXPECT_NEAR(edge.x, 0, 1e-4f);
    EXPECT_NEAR(edge.y, 5, 1e-4f);
    EXPECT_NEAR(corner.x, 19.2f, 1e-4f);
    EXPECT_NEAR(corner.y, 10.8f, 1e-4f);
    // An empty camera gives the same edges as the main one. The top is 0.8 away and the right edge
    // 4.2.
    const auto [top, far] = GameUtils::GetOutsideScreenPoint({15, 10}, {});
    edge = top;
    corner = far;
    EXPECT_NEAR(edge.y, 10.8f, 1e-4f) << "the top is nearest";
    EXPECT_NEAR(corner.x, 0, 1e-4f);
    EXPECT_NEAR(corner.y, 0, 1e-4f);
}

TEST_F(PickingTest, InstancesAreKeptAtTheirNumberAndNamedUnderTheirParent) {
    auto original = Place("Coin", {1, 2, 0});
    auto parent = Place("Purse", {0, 0, 0});
    std::vector<Engine::Ref<Engine::SceneObject>> coins;
    GameUtils::SetInstancesNumber(coins, original, 3, parent);
    EXPECT_THAT(Names(coins), ElementsAre("Coin id:0", "Coin id:1", "Coin id:2"));
    EXPECT_EQ(coins[2]->Parent(), parent);
    EXPECT_EQ(coins[2]->LocalPosition(), glm::vec3(1, 2, 0));

    app.GetWorld().Destroy(coins[0]);
    // The destroyed object's references become empty by the end of this frame, which lets the next
    // call see that an entry is dead.
    app.Frame(1.0f / 60);
    GameUtils::SetInstancesNumber(coins, original, 3, parent);
    // A new copy is numbered by its place in the list. With two survivors the next number is 2
    // again, so names are not unique and cannot serve as keys.
    EXPECT_THAT(Names(coins), ElementsAre("Coin id:1", "Coin id:2", "Coin id:2")) << "the destroyed one went first";

    // This second list still refers to the copies after the first is emptied, and so can show that
    // the objects themselves were destroyed.
    auto kept = coins;
    GameUtils::SetInstancesNumber(coins, original, 0, parent);
    EXPECT_TRUE(coins.empty());
    app.Frame(1.0f / 60);
    for (const auto& coin : kept) {
        EXPECT_FALSE(coin);
    }
    GameUtils::SetInstancesNumber(coins, original, 1);
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_FALSE(coins[0]->Parent());

    EXPECT_TRUE(errors.empty());
    GameUtils::SetInstancesNumber(coins, Engine::Ref<Engine::SceneObject>(), 4);
    // An empty original is reported and the list stays as it was, with neither growth nor
    // clearing.
    EXPECT_EQ(coins.size(), 1u);
    EXPECT_THAT(errors, ElementsAre("预制体为空"));
}

TEST_F(PickingTest, ComponentsBelowAnObjectComeDepthFirstWithoutItsOwn) {
    auto root = Place("Root", {0, 0, 0});
    root->AddComponent<Engine::BoxCollider2D>();
    auto make = [&](const std::string& name, const Engine::Ref<Engine::SceneObject>& parent, bool collider) {
        auto object = Place(name, {0, 0, 0});
        object->SetParent(parent, false);
        if (collider) {
            object->AddComponent<Engine::BoxCollider2D>();
        }
        return object;
    };
    auto a = make("A", root, true);
    make("A1", a, true);
    // B has no collider of its own, yet the search must go on through it to reach B1.
    auto b = make("B", root, false);
    make("B1", b, true);
    make("C", root, true);
    std::vector<Engine::Ref<Engine::BoxCollider2D>> found;
    GameUtils::GetComponentsInSubset(found, *root);
    std::vector<std::string> names;
    for (const auto& collider : found) {
        names.push_back(collider->Owner().Name());
    }
    // A1 comes before B, so a branch is finished before its next sibling. The root's own collider
    // is left out.
    EXPECT_THAT(names, ElementsAre("A", "A1", "B1", "C"));
}

} // namespace
} // namespace OrlimGame::Testing
