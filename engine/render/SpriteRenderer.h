#pragma once

#include "engine/core/Color.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/DrawRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <string>
#include <utility>

namespace Engine {

/// How drawn pixels mix with those beneath.
enum class BlendMode { Alpha, Additive, Multiply, Opaque };

inline auto DescribeEnum(BlendMode) {
    return std::array{std::pair{"alpha", BlendMode::Alpha}, std::pair{"additive", BlendMode::Additive},
                      std::pair{"multiply", BlendMode::Multiply}, std::pair{"opaque", BlendMode::Opaque}};
}

/// Draws a sprite at its object's place: plain, sliced or tiled, tinted, flipped, and ordered by sorting layer and
/// order in layer.
class SpriteRenderer : public Component {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value);
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value);
    /// Multiplies the colour; kept apart so that a fade can work on it without touching the tint.
    const Color& MaterialColor() const { return materialColor; }
    void SetMaterialColor(const Color& value);
    DrawMode GetDrawMode() const { return drawMode; }
    void SetDrawMode(DrawMode value);
    /// The area in world units when sliced or tiled.
    glm::vec2 Size() const { return size; }
    void SetSize(glm::vec2 value);
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value);
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value);
    const std::string& SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(std::string value);
    /// Higher draws on top of lower within a sorting layer.
    int Order() const { return order; }
    void SetOrder(int value);
    BlendMode Blend() const { return blend; }
    void SetBlend(BlendMode value);

    /// Bumped by every change of a property above.
    uint64_t Version() const { return version; }
    /// The place of its sorting layer among `layers`, cached until either changes. An unknown name is logged and
    /// drawn in the first layer.
    int SortingLayerIndex(const SortingLayers& layers);
    /// Logs, once for each state of its properties, that its tiled area needs more tiles than can be drawn.
    void ReportTooManyTiles();
    const DrawSlot& Slot() const { return slot; }
    DrawSlot& Slot() { return slot; }

    static void Describe(TypeBuilder<SpriteRenderer>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed() { ++version; }

    std::shared_ptr<Sprite> sprite;
    Color color;
    Color materialColor;
    DrawMode drawMode = DrawMode::Simple;
    glm::vec2 size{1, 1};
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayer = "Default";
    int order = 0;
    BlendMode blend = BlendMode::Alpha;
    uint64_t version = 1;
    DrawSlot slot;
    int layerIndex = 0;
    std::string layerChecked;
    uint64_t layersCheckedAt = UINT64_MAX;
    uint64_t tilesReportedAt = 0;
};

} // namespace Engine
