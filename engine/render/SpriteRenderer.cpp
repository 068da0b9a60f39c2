/*
 * Holds a sprite's drawing properties and hands the matching quads to a DrawSink. The setters
 * store a value and call Changed; the geometry waits until Bounds or Append calls Build, and both
 * then read the same cached quads. Colours and blend mode are applied while appending, so changing
 * them doesn't rebuild anything.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

#include <limits>

namespace Engine {

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> value) {
    sprite = std::move(value);
    Changed();
}

void SpriteRenderer::SetColor(const Color& value) {
    color = value;
    Changed();
}

void SpriteRenderer::SetMaterialColor(const Color& value) {
    materialColor = value;
    Changed();
}

void SpriteRenderer::SetDrawMode(DrawMode value) {
    drawMode = value;
    Changed();
}

void SpriteRenderer::SetSize(glm::vec2 value) {
    size = value;
    Changed();
}

void SpriteRenderer::SetFlipX(bool value) {
    flipX = value;
    Changed();
}

void SpriteRenderer::SetFlipY(bool value) {
    flipY = value;
    Changed();
}

void SpriteRenderer::SetBlend(BlendMode value) {
    blend = value;
    Changed();
}

void SpriteRenderer::Build() {
    // Described fields may be written without a setter, so the inputs themselves are compared.
    if (built && built->sprite == sprite && built->drawMode == drawMode && built->size == size &&
        built->flipX == flipX && built->flipY == flipY) {
        return;
    }
    // Recorded even if the tiling is then refused, so the same inputs aren't tried again on each
    // call. The shared pointer kept here also stops a new sprite from reusing the old one's
    // address and passing for it.
    built = BuiltFrom{sprite, drawMode, size, flipX, flipY};
    quads.clear();
    // Without a sprite this is false and quads stays empty, so nothing is drawn and no error is
    // logged.
    tooManyTiles = sprite && !BuildSpriteQuads(*sprite, drawMode, size, flipX, flipY, quads);
}

DrawBounds SpriteRenderer::Bounds() {
    Build();
    if (quads.empty() || !sprite || !sprite->GetTexture()) {
        return DrawBounds::Empty();
    }
    // Starting inside out lets the first quad set both corners; the empty case has already
    // returned.
    glm::vec2 low(std::numeric_limits<float>::infinity());
    glm::vec2 high = -low;
    for (const SpriteQuad& quad : quads) {
        low = glm::min(low, glm::min(quad.min, quad.max));
        high = glm::max(high, glm::max(quad.min, quad.max));
    }
    return {glm::vec3(low, 0), glm::vec3(high, 0)};
}

void SpriteRenderer::Append(DrawSink& sink) {
    Build();
    // Remembering the version keeps the error from repeating at every draw while nothing changes.
    if (tooManyTiles && tilesReportedAt != Version()) {
        tilesReportedAt = Version();
        Log::Error("{}: tiling {}x{} units would take more than {} tiles; it is not drawn", Label(), size.x, size.y,
                   maximumTiles);
    }
    if (quads.empty() || !sprite) {
        return;
    }
    sink.SetTexture(sprite->GetTexture(), blend);
    const Color tint = color * materialColor;
    for (const SpriteQuad& quad : quads) {
        sink.AddQuad(quad, tint);
    }
}

// The cached quads and the state around them are left out, as Build derives them from these
// fields.
void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Drawable>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("materialColor", &SpriteRenderer::materialColor)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("blend", &SpriteRenderer::blend);
}

} // namespace Engine
