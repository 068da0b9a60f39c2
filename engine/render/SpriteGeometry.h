#pragma once

#include "engine/render/Sprite.h"

#include <glm/glm.hpp>

#include <array>
#include <utility>
#include <vector>

namespace Engine {

enum class DrawMode { Simple, Sliced, Tiled };

inline auto DescribeEnum(DrawMode) {
    return std::array{std::pair{"simple", DrawMode::Simple}, std::pair{"sliced", DrawMode::Sliced},
                      std::pair{"tiled", DrawMode::Tiled}};
}

/// One rectangle of a sprite in the object's own space: its lower left and upper right corners in world units, and
/// the texture coordinates at each (0 to 1, v down the texture).
struct SpriteQuad {
    glm::vec2 min{0};
    glm::vec2 max{0};
    glm::vec2 uvAtMin{0};
    glm::vec2 uvAtMax{0};
};

/// The most rectangles one tiled sprite may take, so that a tiny tile over a huge area can't stall a frame.
constexpr size_t maximumTiles = 4096;

/// Appends the rectangles that draw `sprite`: one when plain, up to nine when sliced, a grid when tiled. `size` is
/// the area in world units of the sliced and tiled modes; the pivot places the area about the origin, and a flip
/// mirrors it there. False, with nothing appended, when a tiled sprite would need more than maximumTiles.
bool BuildSpriteQuads(const Sprite& sprite, DrawMode mode, glm::vec2 size, bool flipX, bool flipY,
                      std::vector<SpriteQuad>& quads);

} // namespace Engine
