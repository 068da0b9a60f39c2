#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Shape3D.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine {

class SceneObject;

/// A collider in world space, for rays from cameras and for 3D triggers. It follows its object's position, turn
/// and scale as they are when asked; a scale of 0 on an axis flattens it without breaking it.
class Collider3D : public Collider {
public:
    /// Its centre in the object's own units.
    glm::vec3 Center() const { return center; }
    void SetCenter(glm::vec3 value);

    const Shape3D& WorldShape() const;

    static void Describe(TypeBuilder<Collider3D>& type);

protected:
    virtual Shape3D BuildShape(const SceneObject& object, std::string& problem) const = 0;
    void ShapeChanged() { ++shapeVersion; }
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 center{0};
    uint64_t shapeVersion = 0;
    mutable Shape3D cached;
    mutable uint64_t cachedTransform = 0;
    mutable uint64_t cachedShape = UINT64_MAX;
    mutable uint64_t reportedShape = UINT64_MAX;
};

/// A box along its object's axes.
class BoxCollider3D : public Collider3D {
public:
    glm::vec3 Size() const { return size; }
    void SetSize(glm::vec3 value);

    static void Describe(TypeBuilder<BoxCollider3D>& type);

protected:
    Shape3D BuildShape(const SceneObject& object, std::string& problem) const override;

private:
    glm::vec3 size{1};
};

/// A ball; its radius grows with the largest of the object's scales.
class SphereCollider3D : public Collider3D {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

    static void Describe(TypeBuilder<SphereCollider3D>& type);

protected:
    Shape3D BuildShape(const SceneObject& object, std::string& problem) const override;

private:
    float radius = 0.5f;
};

} // namespace Engine
