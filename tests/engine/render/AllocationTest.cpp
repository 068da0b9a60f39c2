#include "RenderFixture.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"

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
void* operator new(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) {
        return memory;
    }
    throw std::bad_alloc();
}
// The display's own libraries use every form, so all of them come here.
// clang-format off
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { try { return operator new(size); } catch (...) { return nullptr; } }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return operator new(size, std::nothrow); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept { try { return operator new(size, alignment); } catch (...) { return nullptr; } }
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept { return operator new(size, alignment, std::nothrow); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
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
