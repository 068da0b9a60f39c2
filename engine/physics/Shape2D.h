#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// An axis-aligned box in world xy.
struct Bounds2D {
    glm::vec2 min{0};
    glm::vec2 max{0};

    bool Overlaps(const Bounds2D& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

/// An area in world xy for hit, overlap and ray tests: a circle, or convex pieces that cover a polygon. Empty when
/// its placement flattens it to nothing, and then nothing touches it.
class Shape2D {
public:
    Shape2D();
    ~Shape2D();
    Shape2D(const Shape2D&);
    Shape2D& operator=(const Shape2D&);

    static Shape2D Circle(glm::vec2 center, float radius);
    /// A simple outline in either winding, split into convex pieces when it is not convex. An outline that crosses
    /// itself keeps the pieces found before the crossing, and says so through Complete().
    static Shape2D Polygon(const std::vector<glm::vec2>& outline);

    bool Empty() const;
    /// False when part of a polygon's outline could not be covered, because it crosses itself.
    bool Complete() const { return complete; }
    const Bounds2D& Bounds() const { return bounds; }
    /// A point inside the area, where a tap would land on it.
    glm::vec2 InsidePoint() const { return inside; }
    /// Points on the edge count as inside.
    bool Contains(glm::vec2 point) const;
    /// The distance along `direction` (of length 1) from `origin` to where the ray enters the area, within
    /// `maxDistance`; 0 when `origin` lies inside.
    std::optional<float> RayCast(glm::vec2 origin, glm::vec2 direction, float maxDistance) const;
    /// Areas that touch overlap.
    bool Overlaps(const Shape2D& other) const;
    size_t PieceCount() const;

private:
    struct Pieces;
    std::shared_ptr<const Pieces> pieces;
    Bounds2D bounds;
    glm::vec2 inside{0};
    bool complete = true;
};

} // namespace Engine
