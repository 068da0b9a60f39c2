#pragma once

// Included only by this folder's sources.

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// A corner of geometry being clipped, in pixels, with what is interpolated along its edges.
struct ClipVertex {
    glm::vec2 position{0};
    glm::vec2 uv{0};
    glm::vec4 color{1};
};

/// A convex polygon in pixels. A rectangle keeps its corners top left, top right, bottom right, bottom left.
struct ClipPolygon {
    static constexpr int capacity = 40;
    std::array<ClipVertex, capacity> corners;
    int count = 0;
    /// Axis-aligned with four corners: clipped by rectangles it stays one.
    bool rectangle = false;
};

/// One convex region that geometry may show in, in pixels.
struct ClipRegion {
    std::array<glm::vec2, 4> corners;
    /// Left, top, right, bottom of its corners.
    glm::vec4 box{0};
    bool rectangle = false;

    /// The region of four pixel corners in order around it.
    static ClipRegion Of(const std::array<glm::vec2, 4>& corners);
};

/// The clips in force, innermost last: each is a union of regions, and geometry shows only where it lies in one
/// region of every clip.
class ClipStack {
public:
    bool Empty() const { return starts.empty(); }
    size_t Depth() const { return starts.size(); }
    void Push(std::span<const ClipRegion> regions);
    void Pop();
    void Clear();

    /// Clips `polygon` by every clip and hands each piece that shows to `emit`.
    template <typename F>
    void Clip(const ClipPolygon& polygon, F&& emit) const {
        ClipFrom(polygon, 0, emit);
    }

private:
    template <typename F>
    void ClipFrom(const ClipPolygon& polygon, size_t level, F& emit) const {
        if (level == starts.size()) {
            emit(polygon);
            return;
        }
        const size_t end = level + 1 < starts.size() ? starts[level + 1] : regions.size();
        ClipPolygon piece;
        for (size_t i = starts[level]; i < end; ++i) {
            if (Cut(polygon, regions[i], piece)) {
                ClipFrom(piece, level + 1, emit);
            }
        }
    }
    /// `polygon` within `region` into `piece`; false when nothing of it is inside.
    static bool Cut(const ClipPolygon& polygon, const ClipRegion& region, ClipPolygon& piece);

    std::vector<ClipRegion> regions;
    std::vector<size_t> starts;
};

/// Where a mask picture is at least half opaque: rectangles from 0 at its lower left to 1 at its upper right, as
/// left, bottom, right, top.
struct MaskShape {
    std::vector<glm::vec4> rects;

    /// The shape of the part `rect` (texels x, y, width, height from the top left) of `image`. Large pictures are
    /// sampled on a grid of at most `maximumCells` a side.
    static MaskShape Of(const Image& image, const glm::vec4& rect);
    static constexpr int maximumCells = 256;
};

/// The shapes of the sprites used as masks, kept while their sprites live.
struct MaskShapes {
    struct Entry {
        std::weak_ptr<Sprite> sprite;
        std::shared_ptr<const MaskShape> shape;
    };
    std::vector<Entry> entries;

    std::shared_ptr<const MaskShape> Find(const std::shared_ptr<Sprite>& sprite) const;
    void Keep(const std::shared_ptr<Sprite>& sprite, std::shared_ptr<const MaskShape> shape);
};

} // namespace Engine
