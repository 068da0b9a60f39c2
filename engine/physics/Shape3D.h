#pragma once

#include <glm/glm.hpp>

#include <optional>

namespace Engine {

/// A ray from `origin` along `direction`, which has length 1.
struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};

    glm::vec3 At(float distance) const { return origin + direction * distance; }
};

struct Bounds3D {
    glm::vec3 min{0};
    glm::vec3 max{0};

    bool Overlaps(const Bounds3D& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
};

/// A box or a sphere in world space. A box's half sizes may be 0 on an axis: a flat box is still hit where a ray
/// crosses it.
struct Shape3D {
    enum class Kind { None, Box, Sphere };

    Kind kind = Kind::None;
    glm::vec3 center{0};
    /// The box's axes, of length 1, as columns.
    glm::mat3 axes{1};
    glm::vec3 half{0};
    float radius = 0;

    static Shape3D Box(glm::vec3 center, const glm::mat3& axes, glm::vec3 half);
    static Shape3D Sphere(glm::vec3 center, float radius);

    bool Empty() const { return kind == Kind::None; }
    Bounds3D Bounds() const;
    /// The distance along the ray to where it enters, within `maxDistance`; 0 when the origin lies inside.
    std::optional<float> RayCast(const Ray& ray, float maxDistance) const;
    /// Shapes that touch overlap.
    bool Overlaps(const Shape3D& other) const;
};

} // namespace Engine
