/*
 * Stores what places a drawer in the drawing order and enters it in the registry while it is
 * enabled. Each setter moves the version, even when the value stays the same, so setting a value
 * counts as a change.
 */
#include "engine/render/Drawable.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {

void Drawable::SetSortingLayer(std::string value) {
    sortingLayer = std::move(value);
    Changed();
}

void Drawable::SetOrder(int value) {
    order = value;
    Changed();
}

int Drawable::SortingLayerIndex(const SortingLayers& layers) {
    return layerCache.Index(layers, sortingLayer, *this);
}

void Drawable::OnEnable() {
    if (auto registry = DrawRegistry::OfRunningApplication()) {
        registry->Add(*this);
    }
}

void Drawable::OnDisable() {
    if (auto registry = slot.registry.lock()) {
        registry->Remove(*this);
    }
    if (visible) {
        SetVisible(false);
    }
}

void Drawable::SetVisible(bool value) {
    // Stored before the handlers run, so that one asking IsVisible gets the new value.
    visible = value;
    onVisibilityChanged.CallEach([this](const std::exception& error) { Log::Error("{}: {}", Label(), error.what()); },
                                 value);
}

void Drawable::Describe(TypeBuilder<Drawable>& type) {
    type.Base<Component>().Field("sortingLayer", &Drawable::sortingLayer).Field("order", &Drawable::order);
}

} // namespace Engine
