/*
 * Answers ray and overlap tests for boxes and spheres in world space. The two factories check
 * their input and hand back an empty shape when they cannot use it, so the later tests need not
 * look for infinities or NaN. A ray test picks its routine by the kind of shape. An overlap test
 * compares axis-aligned bounds first and goes on to the exact test for the pair only when those
 * touch. The arithmetic relies on ray directions and box axes of length 1, which nothing here
 * normalizes.
 */
#include "engine/physics/Shape3D.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Slab test: each axis gives the span of distances the ray spends between two opposite faces, and
// the ray hits when the three spans share a stretch.
std::optional<float> RayBox(const Shape3D& box, const Ray& ray, float maxDistance) {
    // In the box's own frame the faces are planes at plus and minus its half sizes.
    const glm::mat3 toBox = glm::transpose(box.axes);
    const glm::vec3 origin = toBox * (ray.origin - box.center);
    const glm::vec3 direction = toBox * ray.direction;
    float enter = -INFINITY, leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces would divide by about zero. It misses when it runs outside
        // them; otherwise this axis sets no limit.
        if (std::abs(direction[axis]) < 1e-9f) {
            if (std::abs(origin[axis]) > box.half[axis]) {
                return std::nullopt;
            }
            continue;
        }
        // With half size 1, origin -5 and direction 1, near is 4 and far is 6. A negative
        // direction gives them in reverse, hence the swap.
        float near = (-box.half[axis] - origin[axis]) / direction[axis];
        float far = (box.half[axis] - origin[axis]) / direction[axis];
        if (near > far) {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) {
            return std::nullopt;
        }
    }
    // The whole crossing lies behind the origin.
    if (leave < 0) {
        return std::nullopt;
    }
    // A negative entry means the origin is already inside, which counts as distance 0.
    const float distance = std::max(enter, 0.0f);
    if (distance > maxDistance) {
        return std::nullopt;
    }
    return distance;
}

// Solves distance² + 2b·distance + c = 0, whose first factor is 1 because the direction has length
// 1. Radius 1 seen from 3 away, head on, gives c = 8, b = -3, a discriminant of 1 and a distance
// of 2.
std::optional<float> RaySphere(const Shape3D& sphere, const Ray& ray, float maxDistance) {
    const glm::vec3 offset = ray.origin - sphere.center;
    const float c = glm::dot(offset, offset) - sphere.radius * sphere.radius;
    if (c <= 0) {
        return 0.0f;
    }
    const float b = glm::dot(offset, ray.direction);
    const float discriminant = b * b - c;
    // The origin is outside by now, so a positive b means the ray points away from the sphere, and
    // a negative discriminant means its line passes by.
    if (b > 0 || discriminant < 0) {
        return std::nullopt;
    }
    const float distance = -b - std::sqrt(discriminant);
    if (distance > maxDistance) {
        return std::nullopt;
    }
    return std::max(distance, 0.0f);
}

// Separating axes of two boxes: the faces of each and the cross products of their edges.
bool BoxBox(const Shape3D& a, const Shape3D& b) {
    glm::mat3 rotation, absolute;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Entry [i][j] is the cosine between axis i of a and axis j of b, so the rest can work
            // in a's frame.
            rotation[i][j] = glm::dot(a.axes[i], b.axes[j]);
            // The small addition keeps nearly parallel edges from making a cross product of no length count.
            absolute[i][j] = std::abs(rotation[i][j]) + 1e-6f;
        }
    }
    const glm::vec3 between = b.center - a.center;
    const glm::vec3 t(glm::dot(between, a.axes[0]), glm::dot(between, a.axes[1]), glm::dot(between, a.axes[2]));
    for (int i = 0; i < 3; ++i) {
        // How far b reaches along a's axis i. The boxes are apart there when the centers lie
        // further from each other than both reaches together.
        const float rb = b.half[0] * absolute[i][0] + b.half[1] * absolute[i][1] + b.half[2] * absolute[i][2];
        if (std::abs(t[i]) > a.half[i] + rb) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = a.half[0] * absolute[0][j] + a.half[1] * absolute[1][j] + a.half[2] * absolute[2][j];
        const float along = t[0] * rotation[0][j] + t[1] * rotation[1][j] + t[2] * rotation[2][j];
        if (std::abs(along) > ra + b.half[j]) {
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The axis is a's axis i crossed with b's axis j. It is not scaled to length 1, but
            // both reaches and the center distance carry the same factor, so the comparison holds.
            const float ra = a.half[i1] * absolute[i2][j] + a.half[i2] * absolute[i1][j];
            const float rb = b.half[j1] * absolute[i][j2] + b.half[j2] * absolute[i][j1];
            const float along = t[i2] * rotation[i1][j] - t[i1] * rotation[i2][j];
            if (std::abs(along) > ra + rb) {
                return false;
            }
        }
    }
    return true;
}

bool SphereBox(const Shape3D& sphere, const Shape3D& box) {
    const glm::vec3 local = glm::transpose(box.axes) * (sphere.center - box.center);
    // The point of the box closest to the sphere's center. A center inside the box is its own
    // closest point, so the gap is 0 and they overlap.
    const glm::vec3 nearest = glm::clamp(local, -box.half, box.half);
    const glm::vec3 gap = local - nearest;
    return glm::dot(gap, gap) <= sphere.radius * sphere.radius;
}

} // namespace

Shape3D Shape3D::Box(glm::vec3 center, const glm::mat3& axes, glm::vec3 half) {
    Shape3D shape;
    if (!Finite(center) || !Finite(half) || !Finite(axes[0]) || !Finite(axes[1]) || !Finite(axes[2])) {
        return shape;
    }
    shape.kind = Kind::Box;
    shape.center = center;
    shape.axes = axes;
    // Mirrored sizes describe the same box, and the clamp and reach sums need them to be 0 or
    // more.
    shape.half = glm::abs(half);
    return shape;
}

Shape3D Shape3D::Sphere(glm::vec3 center, float radius) {
    Shape3D shape;
    // Written as a negated comparison so that a NaN radius is refused too.
    if (!Finite(center) || !(radius > 0) || !std::isfinite(radius)) {
        return shape;
    }
    shape.kind = Kind::Sphere;
    shape.center = center;
    shape.radius = radius;
    return shape;
}

Bounds3D Shape3D::Bounds() const {
    glm::vec3 extent(radius);
    if (kind == Kind::Box) {
        // Sums what each axis adds in x, y and z. A box with half sizes 1 turned 45 degrees about
        // z reaches about 1.414 in x and y.
        extent = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    }
    return {center - extent, center + extent};
}

std::optional<float> Shape3D::RayCast(const Ray& ray, float maxDistance) const {
    switch (kind) {
    case Kind::Box: return RayBox(*this, ray, maxDistance);
    case Kind::Sphere: return RaySphere(*this, ray, maxDistance);
    case Kind::None: break;
    }
    return std::nullopt;
}

bool Shape3D::Overlaps(const Shape3D& other) const {
    // An empty shape still has bounds, a single point at the world's origin, so it must be ruled
    // out before bounds are compared.
    if (Empty() || other.Empty() || !Bounds().Overlaps(other.Bounds())) {
        return false;
    }
    if (kind == Kind::Sphere && other.kind == Kind::Sphere) {
        const glm::vec3 between = other.center - center;
        const float reach = radius + other.radius;
        return glm::dot(between, between) <= reach * reach;
    }
    if (kind == Kind::Sphere) {
        return SphereBox(*this, other);
    }
    if (other.kind == Kind::Sphere) {
        return SphereBox(other, *this);
    }
    return BoxBox(*this, other);
}

} // namespace Engine
