/*
 * Turns the local data of 2D colliders into world shapes, built when asked for and kept until
 * something changes. The setters raise shapeVersion, and Refresh compares it and the object's
 * transform version with those of the cached shape, so WorldShape and WorldZ share one rebuild per
 * change. Enabling a collider adds it to the running application's physics, and disabling takes it
 * out again.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Engine {

void Collider2D::SetOffset(glm::vec2 value) {
    offset = value;
    ShapeChanged();
}

glm::vec2 Collider2D::ToWorld(const SceneObject& object, glm::vec2 local) {
    // The w of 1 lets the object's position count; dropping z from the result is the projection
    // onto world xy.
    return glm::vec2(object.LocalToWorld() * glm::vec4(local, 0, 1));
}

void Collider2D::Refresh() const {
    const SceneObject& object = Owner();
    // cachedShape starts at UINT64_MAX and shapeVersion at 0, so the first call builds whatever
    // the transform's version is.
    if (cachedShape == shapeVersion && cachedTransform == object.TransformVersion()) {
        return;
    }
    std::string problem;
    cached = BuildShape(object, problem);
    cachedZ = object.TransformPoint(glm::vec3(offset, 0)).z;
    // A z that is not a number would break the ordering of queries.
    if (std::isnan(cachedZ)) {
        cachedZ = 0;
    }
    cachedTransform = object.TransformVersion();
    cachedShape = shapeVersion;
    // One report per shape version: a moving object rebuilds its shape again and again, but the
    // same bad data is logged once.
    if (!problem.empty() && reportedShape != shapeVersion) {
        reportedShape = shapeVersion;
        Log::Error("{}: {}", Label(), problem);
    }
}

const Shape2D& Collider2D::WorldShape() const {
    Refresh();
    return cached;
}

float Collider2D::WorldZ() const {
    Refresh();
    return cachedZ;
}

void Collider2D::OnEnable() {
    if (auto physics = Physics::OfRunningApplication()) {
        physics->Add(*this);
    }
}

void Collider2D::OnDisable() {
    // Goes through the slot's weak reference, not the running application, so a registry that is
    // already gone is skipped.
    if (auto physics = Slot().physics.lock()) {
        physics->Remove(*this);
    }
}

void Collider2D::Describe(TypeBuilder<Collider2D>& type) {
    type.Base<Collider>().Field("offset", &Collider2D::offset);
}

void BoxCollider2D::SetSize(glm::vec2 value) {
    size = value;
    ShapeChanged();
}

Shape2D BoxCollider2D::BuildShape(const SceneObject& object, std::string& problem) const {
    if (!(std::isfinite(size.x) && std::isfinite(size.y))) {
        problem = "the box's size is not a number";
        return {};
    }
    const glm::vec2 half = size / 2.0f;
    const glm::vec2 centre = Offset();
    // The corners go round the outline in order. Size (2, 1) at offset (1, 0) gives (0, -0.5), (2,
    // -0.5), (2, 0.5) and (0, 0.5) before each is placed in the world.
    return Shape2D::Polygon(
        {ToWorld(object, centre + glm::vec2(-half.x, -half.y)), ToWorld(object, centre + glm::vec2(half.x, -half.y)),
         ToWorld(object, centre + glm::vec2(half.x, half.y)), ToWorld(object, centre + glm::vec2(-half.x, half.y))});
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
    type.Base<Collider2D>().Field("size", &BoxCollider2D::size);
}

void CircleCollider2D::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

Shape2D CircleCollider2D::BuildShape(const SceneObject& object, std::string& problem) const {
    // The negated comparison is true for NaN as well as for negative numbers; infinity is left to
    // the second test.
    if (!(radius >= 0) || !std::isfinite(radius)) {
        problem = "the circle's radius must be a number of 0 or more";
        return {};
    }
    const glm::vec3 scale = object.LossyScale();
    // A mirrored object has a negative scale, hence the absolute values: radius 0.5 at scale (-3,
    // 2) becomes 1.5.
    return Shape2D::Circle(ToWorld(object, Offset()), radius * std::max(std::abs(scale.x), std::abs(scale.y)));
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& type) {
    type.Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
}

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> value) {
    points = std::move(value);
    ShapeChanged();
}

Shape2D PolygonCollider2D::BuildShape(const SceneObject& object, std::string& problem) const {
    if (points.size() < 3) {
        problem = "a polygon needs three points or more";
        return {};
    }
    std::vector<glm::vec2> outline;
    outline.reserve(points.size());
    for (glm::vec2 point : points) {
        if (!(std::isfinite(point.x) && std::isfinite(point.y))) {
            problem = "a point of the polygon is not a number";
            return {};
        }
        outline.push_back(ToWorld(object, point + Offset()));
    }
    Shape2D shape = Shape2D::Polygon(outline);
    // The problem does not discard the shape: what could be built of it is still returned and
    // used.
    if (!shape.Complete()) {
        problem = "the polygon's outline crosses itself, so part of it takes no touches";
    }
    return shape;
}

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& type) {
    type.Base<Collider2D>().Field("points", &PolygonCollider2D::points);
}

} // namespace Engine
