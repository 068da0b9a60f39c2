/*
 * Builds sprites whose numbers can be used without further checks: Make replaces values that
 * aren't finite, fits the rect to the texture and the border to the rect, and Whole passes it the
 * full texture.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

} // namespace

std::shared_ptr<Sprite> Sprite::Make(std::shared_ptr<Texture> texture, glm::vec4 rect, glm::vec2 pivot,
                                     float pixelsPerUnit, glm::vec4 border) {
    auto sprite = std::make_shared<Sprite>();
    const float width = texture ? static_cast<float>(texture->Width()) : 0;
    const float height = texture ? static_cast<float>(texture->Height()) : 0;
    const float x = std::clamp(Finite(rect.x, 0), 0.0f, width);
    const float y = std::clamp(Finite(rect.y, 0), 0.0f, height);
    // Uses the clamped corner, so the room left is not negative: x 80 and width 50 in a 100-texel
    // texture give width 20.
    sprite->rect = {x, y, std::clamp(Finite(rect.z, 0), 0.0f, width - x),
                    std::clamp(Finite(rect.w, 0), 0.0f, height - y)};
    sprite->pivot = {Finite(pivot.x, 0.5f), Finite(pivot.y, 0.5f)};
    // The negated test also catches a scale that isn't a number.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
        Log::Error("a sprite of {} needs a positive number of pixels per unit, not {}",
                   texture ? texture->Path() : "no texture", pixelsPerUnit);
        pixelsPerUnit = defaultPixelsPerUnit;
    }
    sprite->pixelsPerUnit = pixelsPerUnit;
    // Opposite borders share the rect: together they never exceed it.
    for (int i = 0; i < 4; ++i) {
        border[i] = std::max(0.0f, Finite(border[i], 0));
    }
    // Borders of 30 and 30 in a rect 40 wide give 1.5, so both shrink to 20; a pair that fits
    // gives 1 and stays.
    const float across = std::max(1.0f, (border.x + border.z) / std::max(sprite->rect.z, 1e-6f));
    const float up = std::max(1.0f, (border.y + border.w) / std::max(sprite->rect.w, 1e-6f));
    sprite->border = {border.x / across, border.y / up, border.z / across, border.w / up};
    sprite->texture = std::move(texture);
    if (sprite->texture) {
        sprite->SetPath(sprite->texture->Path());
    }
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture> texture) {
    // Measured before the texture is moved into Make.
    const glm::vec4 rect(0, 0, texture ? texture->Width() : 0, texture ? texture->Height() : 0);
    return Make(std::move(texture), rect);
}

} // namespace Engine
