/*
 * Draws a mixed scene of sprites, a clipped panel, a light and a line, and checks that frames make
 * no heap allocations once the first few have run, even though objects move and change between
 * them.
 */
#include "RenderFixture.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "tests/support/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace Engine::Testing {
namespace {

TEST_F(RenderTest, SteadyFramesAllocateNothing) {
    auto background = AddSprite(Sprite::Whole(Texture::FromImage(SolidImage(64, 36, green))));
    background->Owner().SetLocalScale({30, 30, 1});
    auto sprite = SolidSprite(red, 16);
    std::vector<Ref<SpriteRenderer>> moving;
    for (int i = 0; i < 60; ++i) {
        // Sprites fill a grid of 12 by 5, with x from -6 to 5 and y from -2 to 2; every sixth one,
        // ten in all, moves.
        auto drawn = AddSprite(sprite, {static_cast<float>(i % 12) - 6, static_cast<float>(i / 12) - 2, 0}, i);
        if (i % 6 == 0) {
            moving.push_back(drawn);
        }
    }
    AddPanel({{PanelLayer::Step::Clip, {100, 100, 800, 400}, {}, nullptr},
              {PanelLayer::Step::Fill, {0, 0, 1000, 300}, {1, 1, 1, 0.5f}, nullptr},
              {PanelLayer::Step::Pop, {}, {}, nullptr}});
    // A light, and a rubber band that follows a finger.
    auto lamp = World().CreateObject("Lamp")->AddComponent<Light2D>();
    lamp->SetRadius(5);
    auto band = World().CreateObject("Band")->AddComponent<LineRenderer>();
    band->SetPositions({{-3, -3, 0}, {0, 0, 0}, {3, -1, 0}});
    auto frame = [&](int n) {
        band->SetPosition(2, {3, static_cast<float>(n % 5) - 2, 0});
        lamp->SetIntensity(1 + 0.1f * static_cast<float>(n % 3));
        for (auto& drawn : moving) {
            drawn->Owner().SetLocalPosition(drawn->Owner().LocalPosition() + glm::vec3(0.01f * n, 0, 0));
        }
        Drawing().DrawFrame();
    };
    // Buffers may still grow in these frames. Five of them also go through all five end points of
    // the line and all three intensities, so the counted frames bring no new ones.
    for (int n = 0; n < 5; ++n) {
        frame(n);
    }
    const long before = AllocationCount();
    for (int n = 0; n < 30; ++n) {
        frame(n);
        EXPECT_TRUE(Drawing().LastFrame().drawn);
    }
    EXPECT_EQ(AllocationCount() - before, 0);
}

} // namespace
} // namespace Engine::Testing
