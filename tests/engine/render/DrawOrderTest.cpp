/*
 * Pins down what is drawn on top of what, first by comparing plain keys and then by looking at the
 * pixel where two sprites overlap. Layer decides first, then order, then distance, and
 * registration settles what is still equal. The last test covers which tagged camera counts as the
 * main one.
 */
#include "engine/render/DrawOrder.h"

#include "RenderFixture.h"

#include <algorithm>

namespace Engine::Testing {
namespace {

TEST(DrawOrderTest, SortsByLayerThenOrderThenFarthestFirst) {
    struct Case {
        const char* why;
        DrawKey a, b;
        bool aFirst;
    };
    // Keys list layer, order, distance and sequence. In the first six rows a later field points
    // the other way, so comparing fields in the wrong order fails. A key must not come before
    // itself, as std::sort requires.
    const Case cases[] = {
        {"lower layer first", {0, 9, -5, 9}, {1, 0, 5, 0}, true},
        {"higher layer last", {2, 0, 0, 0}, {1, 0, 0, 1}, false},
        {"lower order first", {0, 1, -5, 9}, {0, 2, 5, 0}, true},
        {"negative order first", {0, -3, 0, 1}, {0, 0, 0, 0}, true},
        {"farther first", {0, 0, 5, 9}, {0, 0, 1, 0}, true},
        {"nearer last", {0, 0, -1, 0}, {0, 0, 1, 1}, false},
        {"then registration", {0, 0, 0, 1}, {0, 0, 0, 2}, true},
        {"not before itself", {0, 0, 0, 1}, {0, 0, 0, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawsBefore(c.a, c.b), c.aFirst) << c.why;
    }

    std::vector<DrawKey> keys = {{1, 0, 0, 1}, {0, 5, 0, 2}, {0, 5, 3, 3}, {0, -1, 0, 4}, {1, -9, 0, 5}, {0, 5, 3, 0}};
    std::sort(keys.begin(), keys.end(), DrawsBefore);
    std::vector<uint64_t> sequence;
    for (const DrawKey& key : keys) {
        sequence.push_back(key.sequence);
    }
    // Layer 0 comes first: order -1 gives 4, then the two at distance 3 by sequence give 0 and 3,
    // then the nearer 2. In layer 1, order -9 puts 5 before 1.
    EXPECT_EQ(sequence, (std::vector<uint64_t>{4, 0, 3, 2, 5, 1}));
}

TEST(DrawOrderTest, SortingLayersKeepDefaultAndIgnoreRepeats) {
    SortingLayers layers;
    EXPECT_EQ(layers.Find("Default"), 0);
    layers.Set({"Back", "Default", "Front", "Back"});
    EXPECT_EQ(layers.Names(), (std::vector<std::string>{"Back", "Default", "Front"}));
    // Default isn't in this list, so it's put in front and Front moves to index 2.
    layers.Set({"Back", "Front"});
    EXPECT_EQ(layers.Find("Default"), 0);
    EXPECT_EQ(layers.Find("Front"), 2);
    EXPECT_EQ(layers.Find("Nowhere"), -1);
}

TEST_F(RenderTest, WhatDrawsLastShowsOnTop) {
    const glm::vec2 centre(1920, 1080);
    auto under = AddSprite(SolidSprite(green));
    auto over = AddSprite(SolidSprite(red));

    // Registered first, this sprite would lie below at equal order, so seeing green is due to the
    // order alone.
    under->SetOrder(1);
    EXPECT_EQ(At(Shot(), centre), green) << "a higher order draws on top";
    under->SetOrder(0);
    under->Owner().SetLocalPosition({0, 0, -1});
    over->Owner().SetLocalPosition({0, 0, 1});
    EXPECT_EQ(At(Shot(), centre), green) << "the nearer draws on top";

    Drawing().SetSortingLayers({"Back", "Default", "Front"});
    over->SetSortingLayer("Front");
    // Order counts within one sorting layer, so even 100 can't lift this sprite out of Default and
    // above Front.
    under->SetOrder(100);
    EXPECT_EQ(At(Shot(), centre), red) << "a later sorting layer draws on top whatever the order";
    over->SetSortingLayer("Back");
    EXPECT_EQ(At(Shot(), centre), green);
}

TEST_F(RenderTest, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
    EXPECT_FALSE(Camera::Main()) << "the fixture's camera is not tagged";
    auto first = World().CreateObject("First")->AddComponent<Camera>();
    auto second = World().CreateObject("Second")->AddComponent<Camera>();
    // Tagged in reverse, so the result shows that creation decides and not the time of tagging.
    second->Owner().SetTag("MainCamera");
    first->Owner().SetTag("MainCamera");
    EXPECT_TRUE(Camera::Main() == first);
    first->SetEnabled(false);
    EXPECT_TRUE(Camera::Main() == second);
    World().Destroy(second->Owner());
    // Destroy is followed by a frame before the check. The first camera is still disabled, so no
    // main camera is left.
    app.Frame(0.016f);
    EXPECT_FALSE(Camera::Main());
}

} // namespace
} // namespace Engine::Testing
