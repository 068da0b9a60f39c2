/*
 * Holds a light's settings and enters it in the running application's registry while it is
 * enabled, which is where LightPass finds it. Setters keep values as given and move the version; a
 * negative, infinite or NaN intensity is only turned into 0 when the light is drawn.
 */
#include "engine/render/Light2D.h"

#include "engine/core/TypeBuilder.h"

namespace Engine {

void Light2D::SetKind(LightKind value) {
    kind = value;
    Changed();
}

void Light2D::SetColor(const Color& value) {
    color = value;
    Changed();
}

void Light2D::SetIntensity(float value) {
    intensity = value;
    Changed();
}

void Light2D::SetRadius(float value) {
    radius = value;
    Changed();
}

void Light2D::SetInnerRadius(float value) {
    innerRadius = value;
    Changed();
}

void Light2D::SetSortingLayer(std::string value) {
    sortingLayer = std::move(value);
    Changed();
}

void Light2D::OnEnable() {
    if (auto registry = DrawRegistry::OfRunningApplication()) {
        registry->Add(*this);
    }
}

void Light2D::OnDisable() {
    // The registry is reached through the slot and may be gone already, in which case there is
    // nothing to leave.
    if (auto registry = slot.registry.lock()) {
        registry->Remove(*this);
    }
}

void Light2D::Describe(TypeBuilder<Light2D>& type) {
    type.Base<Component>()
        .Field("kind", &Light2D::kind)
        .Field("color", &Light2D::color)
        .Field("intensity", &Light2D::intensity)
        .Field("radius", &Light2D::radius)
        .Field("innerRadius", &Light2D::innerRadius)
        .Field("sortingLayer", &Light2D::sortingLayer);
}

} // namespace Engine
