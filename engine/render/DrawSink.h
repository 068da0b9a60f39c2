#pragma once

#include "engine/core/Color.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

namespace Engine {

/// How drawn pixels mix with those beneath.
enum class BlendMode { Alpha, Additive, Multiply, Opaque };

inline auto DescribeEnum(BlendMode) {
    return std::array{std::pair{"alpha", BlendMode::Alpha}, std::pair{"additive", BlendMode::Additive},
                      std::pair{"multiply", BlendMode::Multiply}, std::pair{"opaque", BlendMode::Opaque}};
}

/// One corner of a triangle as a drawer hands it over: a place in the sink's current space, texture coordinates
/// (0 to 1, v down the texture) and a colour that multiplies the texture's.
struct DrawVertex {
    glm::vec3 position{0};
    glm::vec2 uv{0};
    Color color;
};

/// Takes the geometry of one drawer for one pass: a camera's view of the world, or the screen. Everything handed
/// over is placed by the current transform, drawn with the current texture and blend, and cut by the clips pushed.
/// Consecutive runs of one texture and blend, across drawers, go to the display in one call.
class DrawSink {
public:
    virtual ~DrawSink() = default;

    /// From the coordinates handed over to the pass's space: world units in a camera's pass, screen units (design
    /// pixels from the lower left) in a screen layer's. It starts as the drawer's object matrix in a camera's pass
    /// and as the identity in a screen layer's; set it to the identity to give world coordinates.
    virtual const glm::mat4& Transform() const = 0;
    virtual void SetTransform(const glm::mat4& value) = 0;
    /// The object matrix the drawer started with.
    virtual const glm::mat4& ObjectTransform() const = 0;
    /// What follows is drawn with `texture`, or with plain white for none, mixed by `blend`. Starts as none and
    /// alpha. A texture that can't be drawn (refused by the display, or the very target being drawn) leaves out
    /// what follows until the next call.
    virtual void SetTexture(const std::shared_ptr<Texture>& texture, BlendMode blend = BlendMode::Alpha) = 0;

    /// A rectangle of the current space, with the texture coordinates at its lower left and upper right corners.
    virtual void AddQuad(const SpriteQuad& quad, const Color& color) = 0;
    /// Triangles: three indices into `vertices` each. Indices out of range leave their triangle out.
    virtual void AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices) = 0;

    /// Cuts what follows, until the matching PopClip, to a rectangle (x, y, width, height) of the current space.
    /// Clips nest: what follows shows only inside all of them.
    virtual void PushClipRect(const glm::vec4& rect) = 0;
    /// Cuts what follows to where `sprite`, stretched over the rectangle, is at least half opaque.
    virtual void PushMask(const std::shared_ptr<Sprite>& sprite, const glm::vec4& rect) = 0;
    virtual void PopClip() = 0;

    /// Display pixels per unit of the current space at its origin: what text needs to be rasterised sharp.
    virtual float PixelScale() const = 0;
    /// From the current space to the target's pixels (x right, y down): for drawers that place what they draw on
    /// whole pixels, as text does to stay sharp.
    virtual const glm::mat4& PixelTransform() const = 0;
};

} // namespace Engine
