#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Shape2D.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Engine {

class SceneObject;

/// A collider in its object's xy plane. Its area follows the object's placement as it is when asked, projected
/// onto world xy, so a scale of 0 in z changes nothing and a flattened one simply has no area.
class Collider2D : public Collider {
public:
    /// Where its shape sits in the object's own units.
    glm::vec2 Offset() const { return offset; }
    void SetOffset(glm::vec2 value);

    /// Its area in world xy with the transforms as they are now.
    const Shape2D& WorldShape() const;
    /// The world z of its centre: nearer, smaller z comes first in point queries.
    float WorldZ() const;
    bool OverlapPoint(glm::vec2 point) const { return WorldShape().Contains(point); }

    static void Describe(TypeBuilder<Collider2D>& type);

protected:
    /// Its area for the object's placement; `problem` names data that leaves part of it out.
    virtual Shape2D BuildShape(const SceneObject& object, std::string& problem) const = 0;
    void ShapeChanged() { ++shapeVersion; }
    void OnEnable() override;
    void OnDisable() override;

    /// A point of the object's own xy plane in world xy, through the whole placement.
    static glm::vec2 ToWorld(const SceneObject& object, glm::vec2 local);

private:
    void Refresh() const;

    glm::vec2 offset{0};
    uint64_t shapeVersion = 0;
    mutable Shape2D cached;
    mutable float cachedZ = 0;
    mutable uint64_t cachedTransform = 0;
    mutable uint64_t cachedShape = UINT64_MAX;
    mutable uint64_t reportedShape = UINT64_MAX;
};

/// A rectangle, turned and scaled with its object.
class BoxCollider2D : public Collider2D {
public:
    glm::vec2 Size() const { return size; }
    void SetSize(glm::vec2 value);

    static void Describe(TypeBuilder<BoxCollider2D>& type);

protected:
    Shape2D BuildShape(const SceneObject& object, std::string& problem) const override;

private:
    glm::vec2 size{1, 1};
};

/// A circle; its radius grows with the larger of the object's x and y scales.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

    static void Describe(TypeBuilder<CircleCollider2D>& type);

protected:
    Shape2D BuildShape(const SceneObject& object, std::string& problem) const override;

private:
    float radius = 0.5f;
};

/// A simple outline of points in the object's own units, convex or not.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<glm::vec2>& Points() const { return points; }
    void SetPoints(std::vector<glm::vec2> value);

    static void Describe(TypeBuilder<PolygonCollider2D>& type);

protected:
    Shape2D BuildShape(const SceneObject& object, std::string& problem) const override;

private:
    std::vector<glm::vec2> points;
};

} // namespace Engine
