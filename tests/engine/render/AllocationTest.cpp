#include "RenderFixture.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Counts every allocation of this test program. A replaced operator new must be global; nothing else reads it.
namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}
// clang-format off
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
// clang-format on

namespace Engine::Testing {
namespace {

TEST_F(RenderTest, SteadyFramesAllocateNothing) {
    auto background = AddSprite(Sprite::Whole(Texture::FromImage(SolidImage(64, 36, green))));
    background->Owner().SetLocalScale({30, 30, 1});
    auto sprite = SolidSprite(red, 16);
    std::vector<Ref<SpriteRenderer>> moving;
    for (int i = 0; i < 60; ++i) {
        auto drawn = AddSprite(sprite, {static_cast<float>(i % 12) - 6, static_cast<float>(i / 12) - 2, 0}, i);
        if (i % 6 == 0) {
            moving.push_back(drawn);
        }
    }
    AddPanel({{PanelLayer::Step::Clip, {100, 100, 800, 400}, {}, nullptr},
              {PanelLayer::Step::Fill, {0, 0, 1000, 300}, {1, 1, 1, 0.5f}, nullptr},
              {PanelLayer::Step::Pop, {}, {}, nullptr}});
    auto frame = [&](int n) {
        for (auto& drawn : moving) {
            drawn->Owner().SetLocalPosition(drawn->Owner().LocalPosition() + glm::vec3(0.01f * n, 0, 0));
        }
        Drawing().DrawFrame();
    };
    for (int n = 0; n < 5; ++n) {
        frame(n);
    }
    const long before = allocations.load();
    for (int n = 0; n < 30; ++n) {
        frame(n);
        EXPECT_TRUE(Drawing().LastFrame().drawn);
    }
    EXPECT_EQ(allocations.load() - before, 0);
}

} // namespace
} // namespace Engine::Testing
