#include "engine/render/DrawRegistry.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

std::shared_ptr<DrawRegistry> DrawRegistry::OfRunningApplication() {
    Application* application = Application::Current();
    Renderer* renderer = application ? application->FindService<Renderer>() : nullptr;
    return renderer ? renderer->Registry() : nullptr;
}

template <typename T>
void DrawRegistry::AddTo(std::vector<std::weak_ptr<T>>& list, size_t& holes, T& item) {
    DrawSlot& slot = item.Slot();
    if (auto current = slot.registry.lock()) {
        current->Remove(item);
    }
    Compact(list, holes);
    slot.registry = weak_from_this();
    slot.index = list.size();
    slot.sequence = nextSequence++;
    list.push_back(std::static_pointer_cast<T>(item.shared_from_this()));
    ++version;
}

template <typename T>
void DrawRegistry::RemoveFrom(std::vector<std::weak_ptr<T>>& list, size_t& holes, T& item) {
    DrawSlot& slot = item.Slot();
    if (slot.registry.lock().get() != this || slot.index >= list.size()) {
        return;
    }
    list[slot.index].reset();
    slot.registry.reset();
    slot.index = SIZE_MAX;
    ++holes;
    ++version;
}

template <typename T>
void DrawRegistry::Compact(std::vector<std::weak_ptr<T>>& list, size_t& holes) {
    if (holes == 0) {
        return;
    }
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (auto item = list[i].lock(); item && item->Slot().index == i) {
            item->Slot().index = kept;
            list[kept++] = std::move(list[i]);
        }
    }
    list.resize(kept);
    holes = 0;
}

void DrawRegistry::Add(SpriteRenderer& renderer) {
    AddTo(renderers, rendererHoles, renderer);
}
void DrawRegistry::Remove(SpriteRenderer& renderer) {
    RemoveFrom(renderers, rendererHoles, renderer);
}
void DrawRegistry::Add(Camera& camera) {
    AddTo(cameras, cameraHoles, camera);
}
void DrawRegistry::Remove(Camera& camera) {
    RemoveFrom(cameras, cameraHoles, camera);
}

const std::vector<std::weak_ptr<SpriteRenderer>>& DrawRegistry::Renderers() {
    Compact(renderers, rendererHoles);
    return renderers;
}

const std::vector<std::weak_ptr<Camera>>& DrawRegistry::Cameras() {
    Compact(cameras, cameraHoles);
    return cameras;
}

uint64_t DrawRegistry::ChangeSum() {
    // Every term only grows while the set of entries stays; the version covers the set.
    uint64_t sum = 0;
    for (const auto& weak : Renderers()) {
        auto renderer = weak.lock();
        if (auto owner = renderer ? renderer->OwnerRef().Pin() : nullptr) {
            sum += renderer->Version() + owner->TransformVersion();
        }
    }
    for (const auto& weak : Cameras()) {
        auto camera = weak.lock();
        if (auto owner = camera ? camera->OwnerRef().Pin() : nullptr) {
            sum += camera->Version() + owner->TransformVersion();
        }
    }
    return sum;
}

} // namespace Engine
