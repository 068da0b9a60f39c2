/*
 * Keeps weak lists of what takes part in drawing, where each item's slot remembers its registry
 * and its index in the list. Removal therefore needs no search: it empties the entry and counts a
 * hole, and holes are closed at the next add or read of that list.
 */
#include "engine/render/DrawRegistry.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Light2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenLayer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

std::shared_ptr<DrawRegistry> DrawRegistry::OfRunningApplication() {
    Application* application = Application::Current();
    Renderer* renderer = application ? application->FindService<Renderer>() : nullptr;
    return renderer ? renderer->Registry() : nullptr;
}

template <typename T>
void DrawRegistry::AddTo(List<T>& list, T& item) {
    DrawSlot& slot = item.Slot();
    // An item is in one registry at a time. Adding it again, even to the same one, moves it to the
    // end with a new sequence number.
    if (auto current = slot.registry.lock()) {
        current->Remove(item);
    }
    Compact(list);
    slot.registry = weak_from_this();
    slot.index = list.entries.size();
    slot.sequence = nextSequence++;
    list.entries.push_back(std::static_pointer_cast<T>(item.shared_from_this()));
    ++version;
}

template <typename T>
void DrawRegistry::RemoveFrom(List<T>& list, T& item) {
    DrawSlot& slot = item.Slot();
    // An item that isn't registered here is left alone, so removing it twice does nothing.
    if (slot.registry.lock().get() != this || slot.index >= list.entries.size()) {
        return;
    }
    // Emptied and not erased, so that the indices held in other items' slots stay right.
    list.entries[slot.index].reset();
    slot.registry.reset();
    slot.index = SIZE_MAX;
    ++list.holes;
    ++version;
}

template <typename T>
void DrawRegistry::Compact(List<T>& list) {
    if (list.holes == 0) {
        return;
    }
    size_t kept = 0;
    for (size_t i = 0; i < list.entries.size(); ++i) {
        // Survivors move down in order and their slots follow: with a hole at 1, the item at 2
        // gets index 1. Items that died without being removed are dropped here too, but they don't
        // count as holes, so readers must still lock each entry.
        if (auto item = list.entries[i].lock(); item && item->Slot().index == i) {
            item->Slot().index = kept;
            // A move onto itself would empty the entry.
            if (kept != i) {
                list.entries[kept] = std::move(list.entries[i]);
            }
            ++kept;
        }
    }
    list.entries.resize(kept);
    list.holes = 0;
}

void DrawRegistry::Add(Drawable& drawable) {
    AddTo(drawables, drawable);
}
void DrawRegistry::Remove(Drawable& drawable) {
    RemoveFrom(drawables, drawable);
}
void DrawRegistry::Add(Camera& camera) {
    AddTo(cameras, camera);
}
void DrawRegistry::Remove(Camera& camera) {
    RemoveFrom(cameras, camera);
}
void DrawRegistry::Add(ScreenLayer& layer) {
    AddTo(layers, layer);
}
void DrawRegistry::Remove(ScreenLayer& layer) {
    RemoveFrom(layers, layer);
}
void DrawRegistry::Add(Light2D& light) {
    AddTo(lights, light);
}
void DrawRegistry::Remove(Light2D& light) {
    RemoveFrom(lights, light);
}

// The reference is to the registry's own list: an Add during a walk over it can invalidate
// iterators, while a Remove only empties an entry.
const std::vector<std::weak_ptr<Drawable>>& DrawRegistry::Drawables() {
    Compact(drawables);
    return drawables.entries;
}

const std::vector<std::weak_ptr<Camera>>& DrawRegistry::Cameras() {
    Compact(cameras);
    return cameras.entries;
}

const std::vector<std::weak_ptr<ScreenLayer>>& DrawRegistry::ScreenLayers() {
    Compact(layers);
    return layers.entries;
}

const std::vector<std::weak_ptr<Light2D>>& DrawRegistry::Lights() {
    Compact(lights);
    return lights.entries;
}

namespace {

template <typename T>
uint64_t SumOf(const std::vector<std::weak_ptr<T>>& entries) {
    uint64_t sum = 0;
    for (const auto& weak : entries) {
        auto item = weak.lock();
        // An item that has died or has no owner adds nothing to the sum.
        if (auto owner = item ? item->OwnerRef().Pin() : nullptr) {
            sum += item->Version() + owner->TransformVersion();
        }
    }
    return sum;
}

} // namespace

// Compare it together with `Version()`: if an item contributing 7 leaves and another contributing
// 7 arrives, the sum stays the same and only the version shows the change.
uint64_t DrawRegistry::ChangeSum() {
    // Every term only grows while the set of entries stays; the version covers the set.
    return SumOf(Drawables()) + SumOf(Cameras()) + SumOf(ScreenLayers()) + SumOf(Lights());
}

} // namespace Engine
