/*
 * Lays out the quads that draw a sprite, pairing corners in world units with texture coordinates.
 * BuildSpriteQuads first covers an area whose lower left corner is the origin, in the way the draw
 * mode asks for. One closing pass shared by the three modes then shifts the new quads by the pivot
 * and mirrors them, so the mode branches need not know about either.
 */
#include "engine/render/SpriteGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Shrinks two fixed edges together when the length is shorter than both.
void FitEdges(float length, float& low, float& high) {
    // Taken before either edge changes, so that both shrink by the same factor: edges 3 and 1 over
    // a length of 2 become 1.5 and 0.5, which just meet.
    const float both = low + high;
    if (both > length && both > 0) {
        low *= length / both;
        high *= length / both;
    }
}

} // namespace

bool BuildSpriteQuads(const Sprite& sprite, DrawMode mode, glm::vec2 size, bool flipX, bool flipY,
                      std::vector<SpriteQuad>& quads) {
    const Texture* texture = sprite.GetTexture().get();
    const glm::vec4 rect = sprite.Rect();
    // Nothing to draw counts as success; false is kept for too many tiles.
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0 || rect.z <= 0 || rect.w <= 0) {
        return true;
    }
    const glm::vec2 texels(texture->Width(), texture->Height());
    const float perUnit = sprite.PixelsPerUnit();
    // Texels across the rect from its left, and up the rect from its bottom.
    auto u = [&](float across) { return (rect.x + across) / texels.x; };
    // The rect is measured from the texture's top, so its bottom is at rect.y + rect.w. With
    // rect.y 10, rect.w 20 and a texture 40 high, v(0) is 0.75 and v(20) is 0.25.
    auto v = [&](float up) { return (rect.y + rect.w - up) / texels.y; };
    const size_t first = quads.size();
    glm::vec2 area = mode == DrawMode::Simple ? glm::vec2(rect.z, rect.w) / perUnit : glm::max(size, glm::vec2(0));
    if (!std::isfinite(area.x) || !std::isfinite(area.y)) {
        return true;
    }

    if (mode == DrawMode::Simple) {
        quads.push_back({{0, 0}, area, {u(0), v(0)}, {u(rect.z), v(rect.w)}});
    } else if (mode == DrawMode::Sliced) {
        const glm::vec4 border = sprite.Border();
        float left = border.x / perUnit, bottom = border.y / perUnit;
        float right = border.z / perUnit, top = border.w / perUnit;
        FitEdges(area.x, left, right);
        FitEdges(area.y, bottom, top);
        const float xs[4] = {0, left, area.x - right, area.x};
        // These keep the full border even where FitEdges shrank the edges, so a narrow area
        // squeezes the corners instead of cropping them.
        const float us[4] = {u(0), u(border.x), u(rect.z - border.z), u(rect.z)};
        const float ys[4] = {0, bottom, area.y - top, area.y};
        const float vs[4] = {v(0), v(border.y), v(rect.w - border.w), v(rect.w)};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Leaves out cells without width or height, as when a border side is 0 or fitted
                // edges meet in the middle.
                if (xs[column + 1] > xs[column] && ys[row + 1] > ys[row]) {
                    quads.push_back({{xs[column], ys[row]},
                                     {xs[column + 1], ys[row + 1]},
                                     {us[column], vs[row]},
                                     {us[column + 1], vs[row + 1]}});
                }
            }
        }
    } else {
        const glm::vec2 tile = glm::vec2(rect.z, rect.w) / perUnit;
        // A partly covered tile counts as a whole one: 2.5 units over tiles of 1 give 3 columns,
        // the last with a part of 0.5. The limit is tested before the casts to int and before
        // anything is appended.
        const double columns = std::ceil(area.x / tile.x);
        const double rows = std::ceil(area.y / tile.y);
        if (columns * rows > static_cast<double>(maximumTiles)) {
            return false;
        }
        for (int row = 0; row < static_cast<int>(rows); ++row) {
            for (int column = 0; column < static_cast<int>(columns); ++column) {
                const glm::vec2 low = glm::vec2(column, row) * tile;
                const glm::vec2 high = glm::min(low + tile, area);
                // At most 1 despite float error: SDL refuses a whole run for a texture coordinate past the picture.
                const glm::vec2 part = glm::min(glm::vec2(1), (high - low) / tile);
                quads.push_back({low, high, {u(0), v(0)}, {u(rect.z * part.x), v(rect.w * part.y)}});
            }
        }
    }

    // The pivot is a fraction of the area: 0.5 over a width of 2 moves 0..2 to -1..1.
    const glm::vec2 origin = -sprite.Pivot() * area;
    for (size_t i = first; i < quads.size(); ++i) {
        SpriteQuad& quad = quads[i];
        quad.min += origin;
        quad.max += origin;
        if (flipX) {
            // Negating swaps the sides, so x from 0 to 2 becomes -2 to 0. The u values trade
            // places instead, which keeps min the lower left corner.
            quad = {{-quad.max.x, quad.min.y},
                    {-quad.min.x, quad.max.y},
                    {quad.uvAtMax.x, quad.uvAtMin.y},
                    {quad.uvAtMin.x, quad.uvAtMax.y}};
        }
        if (flipY) {
            quad = {{quad.min.x, -quad.max.y},
                    {quad.max.x, -quad.min.y},
                    {quad.uvAtMin.x, quad.uvAtMax.y},
                    {quad.uvAtMax.x, quad.uvAtMin.y}};
        }
    }
    return true;
}

} // namespace Engine
