/*
 * Times one update of 10,000 looping position tweens, once through the engine's TweenManager on
 * scene objects and once as a plain loop over an array. Both use the same grid, durations, easing
 * and step, so the figures differ by what the engine adds around the arithmetic. Nothing is drawn
 * on either side.
 */
#include "Allocations.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/EngineTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace Engine;

namespace {

constexpr int count = 10000;
constexpr float step = 1.0f / 60;

float InOutSine(float t) {
    return -(std::cos(3.14159265f * t) - 1) / 2;
}

// One update of 10,000 child sprites, each on its own looping sine tween of its position.
void TweensEngine(benchmark::State& state) {
    // Supplies the world and the clock only: its Frame is never called, so no other frame work
    // gets into the figure.
    Application app;
    RegisterSceneTypes(app.Types());
    RegisterRenderTypes(app.Types());
    World& world = app.GetWorld();
    world.CreateScene("Bench");
    auto tweens = Make<TweenManager>();
    Ref<SceneObject> parent = world.CreateObject("Parent");
    std::vector<Ref<SceneObject>> children;
    for (int i = 0; i < count; ++i) {
        auto child = std::make_shared<SceneObject>("Child");
        child->AddComponent<SpriteRenderer>();
        world.Place(child, parent, {});
        // Has to come before the tween, whose target is read from LocalPosition. Child 205 rests
        // at (5, 2, 0) and heads for (5, 3, 0) in 1.2 seconds.
        child->SetLocalPosition({static_cast<float>(i % 100), static_cast<float>(i / 100), 0});
        tweens
            ->To(*child, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition,
                 child->LocalPosition() + glm::vec3(0, 1, 0), 1.0f + static_cast<float>(i % 7) * 0.1f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
        children.push_back(child);
    }
    Time& time = app.GetTime();
    for (int warm = 0; warm < 3; ++warm) {
        // The clock moves first, because the update takes its time from it.
        time.BeginFrame(step);
        tweens->Update(time);
    }
    const size_t before = AllocationCount();
    for (auto _ : state) {
        time.BeginFrame(step);
        tweens->Update(time);
    }
    // A total over all timed updates, with the warm-up left out.
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
}

// The same easing over a plain array of positions.
void TweensBare(benchmark::State& state) {
    struct Moving {
        glm::vec3 from, to, position;
        float duration, elapsed;
        bool back;
    };
    std::vector<Moving> items(count);
    for (int i = 0; i < count; ++i) {
        glm::vec3 from(static_cast<float>(i % 100), static_cast<float>(i / 100), 0);
        items[static_cast<size_t>(i)] = {
            from, from + glm::vec3(0, 1, 0), from, 1.0f + static_cast<float>(i % 7) * 0.1f, 0, false};
    }
    for (auto _ : state) {
        for (Moving& item : items) {
            item.elapsed += step;
            if (item.elapsed >= item.duration) {
                // Keeps the overshoot, so the way back starts with the time left over.
                item.elapsed -= item.duration;
                item.back = !item.back;
            }
            float t = InOutSine(item.elapsed / item.duration);
            // Swapping the ends, rather than running time backwards, eases both ways alike.
            item.position = item.back ? glm::mix(item.to, item.from, t) : glm::mix(item.from, item.to, t);
        }
        // The positions are never read, so without these two the compiler could drop the work
        // being timed.
        benchmark::DoNotOptimize(items.data());
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(TweensEngine)->Name("Tweens/engine")->Unit(benchmark::kMicrosecond);
BENCHMARK(TweensBare)->Name("Tweens/bare")->Unit(benchmark::kMicrosecond);
