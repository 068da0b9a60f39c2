#pragma once

#include "engine/core/Color.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/DrawRegistry.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace Engine {

enum class LightKind { Point, Global };

inline auto DescribeEnum(LightKind) {
    return std::array{std::pair{"point", LightKind::Point}, std::pair{"global", LightKind::Global}};
}

/// A light on the scene. It brightens what its cameras have drawn beneath it (its own sorting layer and those
/// before), in proportion to what is there: a point light adds colour × intensity times the picture, fading from its
/// inner radius to nothing at its radius; global lights, when any are in view, scale the whole view by the sum of
/// their colour × intensity (below 1 darkens). Intensity 0 leaves the picture as drawn.
class Light2D : public Component {
public:
    LightKind Kind() const { return kind; }
    void SetKind(LightKind value);
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value);
    float Intensity() const { return intensity; }
    void SetIntensity(float value);
    /// In world units about the object's position; only point lights have them.
    float Radius() const { return radius; }
    void SetRadius(float value);
    float InnerRadius() const { return innerRadius; }
    void SetInnerRadius(float value);
    /// It lights what this layer and the layers before it draw, and nothing of the layers after.
    const std::string& SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(std::string value);

    uint64_t Version() const { return version; }
    int SortingLayerIndex(const SortingLayers& layers) { return layerCache.Index(layers, sortingLayer, *this); }
    const DrawSlot& Slot() const { return slot; }
    DrawSlot& Slot() { return slot; }

    static void Describe(TypeBuilder<Light2D>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed() { ++version; }

    LightKind kind = LightKind::Point;
    Color color;
    float intensity = 1;
    float radius = 3;
    float innerRadius = 0;
    std::string sortingLayer = "Default";
    uint64_t version = 1;
    DrawSlot slot;
    SortingLayerCache layerCache;
};

} // namespace Engine
