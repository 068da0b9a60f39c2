#pragma once

#include <glm/vec3.hpp>

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Quarrow {

/// A 3-D point as save records and settings keep it: an object with the members x, y and z.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vec3() = default;
    Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    explicit Vec3(glm::vec3 vector) : x(vector.x), y(vector.y), z(vector.z) {}
    glm::vec3 ToVector3() const { return {x, y, z}; }
    bool operator==(const Vec3&) const = default;

    static void Describe(Engine::TypeBuilder<Vec3>& type);
};

} // namespace Quarrow
