#pragma once

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// Draws a sprite at its object's place: plain, sliced or tiled, tinted, flipped, and ordered by sorting layer and
/// order in layer.
class SpriteRenderer : public Drawable {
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
    BlendMode Blend() const { return blend; }
    void SetBlend(BlendMode value);

    DrawBounds Bounds() override;
    void Append(DrawSink& sink) override;

    static void Describe(TypeBuilder<SpriteRenderer>& type);

private:
    /// Builds the rectangles again when a property changed since they were last built.
    void Build();

    std::shared_ptr<Sprite> sprite;
    Color color;
    Color materialColor;
    DrawMode drawMode = DrawMode::Simple;
    glm::vec2 size{1, 1};
    bool flipX = false;
    bool flipY = false;
    BlendMode blend = BlendMode::Alpha;
    struct BuiltFrom {
        std::shared_ptr<Sprite> sprite;
        DrawMode drawMode = DrawMode::Simple;
        glm::vec2 size{0};
        bool flipX = false, flipY = false;
        bool operator==(const BuiltFrom&) const = default;
    };
    std::vector<SpriteQuad> quads;
    std::optional<BuiltFrom> built;
    bool tooManyTiles = false;
    uint64_t tilesReportedAt = 0;
};

} // namespace Engine
