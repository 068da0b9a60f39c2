/*
 * Builds world-space circles and polygons from Box2D shapes and answers point, ray and overlap
 * tests on them. Polygon sends the outline through SplitConvex and makes one Box2D polygon of each
 * piece it accepts, gathering the bounds and an inside point on the way. A shape without pieces is
 * empty and hits nothing. The tests check the bounds first and then ask the pieces one by one
 * through Pieces::Any.
 */
#include "engine/physics/Shape2D.h"

#include "engine/physics/ConvexSplit.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

namespace Engine {

// The shapes live in world space, so every test uses the identity placement.
struct Shape2D::Pieces {
    std::vector<b2PolygonShape> polygons;
    std::vector<b2CircleShape> circles;
    b2Transform identity;

    Pieces() { identity.SetIdentity(); }

    // Stops at the first piece that passes. A test that returns false throughout therefore visits
    // them all, which RayCast uses to find the nearest hit.
    template <typename F>
    bool Any(F&& test) const {
        for (const auto& polygon : polygons) {
            if (test(static_cast<const b2Shape&>(polygon))) {
                return true;
            }
        }
        for (const auto& circle : circles) {
            if (test(static_cast<const b2Shape&>(circle))) {
                return true;
            }
        }
        return false;
    }
};

namespace {

b2Vec2 ToB2(glm::vec2 v) {
    return {v.x, v.y};
}

// The library asserts on pieces whose corners it would weld together or whose area is next to nothing, so such
// pieces are refused before they reach it.
bool Acceptable(const std::vector<glm::vec2>& piece) {
    if (piece.size() < 3 || piece.size() > b2_maxPolygonVertices || DoubleArea(piece) / 2 < minimumArea) {
        return false;
    }
    // Compares all pairs, not just neighbours: the split welds points that follow one another on
    // the outline, but a cut can bring two others close together in one piece.
    for (size_t i = 0; i < piece.size(); ++i) {
        for (size_t j = i + 1; j < piece.size(); ++j) {
            if (glm::distance(piece[i], piece[j]) <= weldDistance) {
                return false;
            }
        }
    }
    return true;
}

Bounds2D BoundsOf(const std::vector<glm::vec2>& points) {
    // Needs at least one point.
    Bounds2D bounds{points.front(), points.front()};
    for (glm::vec2 point : points) {
        bounds.min = glm::min(bounds.min, point);
        bounds.max = glm::max(bounds.max, point);
    }
    return bounds;
}

// `area` adds up to twice the area, hence the 3 where the usual formula has 6. For (0, 0), (3, 0),
// (0, 3) the sum is (27, 27) and `area` is 9, which gives (1, 1). The area must not be zero;
// Polygon passes pieces that Acceptable let through.
glm::vec2 Centroid(const std::vector<glm::vec2>& piece) {
    glm::vec2 sum(0);
    float area = 0;
    for (size_t i = 0; i < piece.size(); ++i) {
        const glm::vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
        const float cross = a.x * b.y - a.y * b.x;
        sum += (a + b) * cross;
        area += cross;
    }
    return sum / (3 * area);
}

} // namespace

Shape2D::Shape2D() = default;
Shape2D::~Shape2D() = default;
// Copies share the pieces, which are filled in before a shape takes them and not changed
// afterwards.
Shape2D::Shape2D(const Shape2D&) = default;
Shape2D& Shape2D::operator=(const Shape2D&) = default;

Shape2D Shape2D::Circle(glm::vec2 center, float radius) {
    Shape2D shape;
    // The negated test refuses a NaN radius along with zero and negative ones. The result is then
    // an empty shape.
    if (!(radius > 0) || !std::isfinite(radius) || !std::isfinite(center.x) || !std::isfinite(center.y)) {
        return shape;
    }
    auto pieces = std::make_shared<Pieces>();
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    pieces->circles.push_back(circle);
    shape.pieces = std::move(pieces);
    shape.bounds = {center - radius, center + radius};
    shape.inside = center;
    return shape;
}

Shape2D Shape2D::Polygon(const std::vector<glm::vec2>& outline) {
    Shape2D shape;
    for (glm::vec2 point : outline) {
        // One infinite or NaN corner would spoil the sums and comparisons of the split, so the
        // whole outline is refused.
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
            shape.complete = false;
            return shape;
        }
    }
    ConvexSplit split = SplitConvex(outline, b2_maxPolygonVertices);
    shape.complete = split.complete;
    auto pieces = std::make_shared<Pieces>();
    const std::vector<glm::vec2>* largest = nullptr;
    float largestArea = 0, totalArea = 0;
    glm::vec2 weighted(0);
    for (const auto& piece : split.pieces) {
        if (!Acceptable(piece)) {
            continue;
        }
        std::vector<b2Vec2> points;
        for (glm::vec2 point : piece) {
            points.push_back(ToB2(point));
        }
        b2PolygonShape polygon;
        polygon.Set(points.data(), static_cast<int32>(points.size()));
        // Exact outlines: the library's skin would make shapes a hair apart overlap.
        polygon.m_radius = 0;
        pieces->polygons.push_back(polygon);
        const Bounds2D own = BoundsOf(piece);
        // The first accepted piece sets the bounds and later ones widen them; otherwise the bounds
        // the shape started with would be mixed in.
        if (pieces->polygons.size() == 1) {
            shape.bounds = own;
        } else {
            shape.bounds.min = glm::min(shape.bounds.min, own.min);
            shape.bounds.max = glm::max(shape.bounds.max, own.max);
        }
        const float area = DoubleArea(piece) / 2;
        // Weights each centre by its area: centres at x = 0 with area 3 and x = 4 with area 1
        // average to x = 1.
        weighted += Centroid(piece) * area;
        totalArea += area;
        if (area > largestArea) {
            largestArea = area;
            // Points into `split`, which stays unchanged until the function returns.
            largest = &piece;
        }
    }
    // Leaving here also keeps the division below from meeting a total area of zero.
    if (pieces->polygons.empty()) {
        return shape;
    }
    shape.pieces = std::move(pieces);
    // The centre of the whole area, unless the outline bends around it; then the centre of its largest piece.
    shape.inside = weighted / totalArea;
    // Contains needs the pieces and bounds in place, so this comes after both are set. The middle
    // of a U can fall in its gap, while a convex piece holds its own centre.
    if (!shape.Contains(shape.inside)) {
        shape.inside = Centroid(*largest);
    }
    return shape;
}

bool Shape2D::Empty() const {
    return !pieces;
}

size_t Shape2D::PieceCount() const {
    return pieces ? pieces->polygons.size() + pieces->circles.size() : 0;
}

bool Shape2D::Contains(glm::vec2 point) const {
    if (!pieces || !bounds.Contains(point)) {
        return false;
    }
    const b2Vec2 at = ToB2(point);
    return pieces->Any([&](const b2Shape& piece) { return piece.TestPoint(pieces->identity, at); });
}

// The answer is in lengths of `direction`, so it is a distance when that has length 1. A negative
// or NaN limit gives no hit.
std::optional<float> Shape2D::RayCast(glm::vec2 origin, glm::vec2 direction, float maxDistance) const {
    if (!pieces || !(maxDistance >= 0)) {
        return std::nullopt;
    }
    // Box2D reports no hit for a ray that starts inside a shape, so that case is answered here as
    // distance 0.
    if (Contains(origin)) {
        return 0.0f;
    }
    // Clip the ray to the bounds first, so that an unlimited ray becomes a short, precise segment.
    float enter = 0, leave = maxDistance;
    // Narrows the ray to the stretch inside the bounds, one axis at a time. For bounds from (2,
    // -1) to (4, 1) and a ray from (0, 0) along (1, 0), x gives 2 to 4, and y, where the ray runs
    // parallel, just checks that the origin lies between the sides.
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < bounds.min[axis] || origin[axis] > bounds.max[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float near = (bounds.min[axis] - origin[axis]) / direction[axis];
        float far = (bounds.max[axis] - origin[axis]) / direction[axis];
        if (near > far) {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    if (enter > leave) {
        return std::nullopt;
    }
    // The margin keeps rounding from starting or ending the segment on the wrong side of a
    // surface. In the example above it is 0.0102, so the segment runs from 1.9898 to 4.0102.
    const float margin = 0.01f + 1e-4f * (leave - enter);
    const float from = std::max(0.0f, enter - margin);
    const float to = leave + margin;
    b2RayCastInput input;
    input.p1 = ToB2(origin + direction * from);
    input.p2 = ToB2(origin + direction * to);
    input.maxFraction = 1;
    std::optional<float> nearest;
    pieces->Any([&](const b2Shape& piece) {
        b2RayCastOutput output;
        if (piece.RayCast(&output, input, pieces->identity, 0)) {
            // Turns the fraction of the clipped segment back into a distance from the origin. The
            // margin may reach past maxDistance, so the limit is checked again.
            const float distance = from + output.fraction * (to - from);
            if (distance <= maxDistance && (!nearest || distance < *nearest)) {
                nearest = distance;
            }
        }
        return false;
    });
    return nearest;
}

bool Shape2D::Overlaps(const Shape2D& other) const {
    if (!pieces || !other.pieces || !bounds.Overlaps(other.bounds)) {
        return false;
    }
    return pieces->Any([&](const b2Shape& mine) {
        return other.pieces->Any([&](const b2Shape& theirs) {
            // The zeros are child indexes; Box2D circles and polygons have a single child.
            return b2TestOverlap(&mine, 0, &theirs, 0, pieces->identity, other.pieces->identity);
        });
    });
}

} // namespace Engine
