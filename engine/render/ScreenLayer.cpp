/*
 * Keeps a layer in the running application's draw registry while it is enabled, and moves its
 * version on each setter call, even when the value stays the same.
 */
#include "engine/render/ScreenLayer.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace Engine {

void ScreenLayer::SetSortOrder(int value) {
    sortOrder = value;
    MarkChanged();
}

void ScreenLayer::SetCamera(Ref<Camera> value) {
    camera = std::move(value);
    MarkChanged();
}

void ScreenLayer::OnEnable() {
    if (auto registry = DrawRegistry::OfRunningApplication()) {
        registry->Add(*this);
    }
}

void ScreenLayer::OnDisable() {
    // With the registry already gone, there is nothing to leave.
    if (auto registry = slot.registry.lock()) {
        registry->Remove(*this);
    }
}

void ScreenLayer::Describe(TypeBuilder<ScreenLayer>& type) {
    type.Base<Component>().Field("sortOrder", &ScreenLayer::sortOrder).Field("camera", &ScreenLayer::camera);
}

} // namespace Engine
