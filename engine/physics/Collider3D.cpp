/*
 * Gives 3D colliders their world shape, rebuilt inside WorldShape only after a setter has raised
 * shapeVersion or the object's transform version has changed. Each kind of collider supplies
 * BuildShape, which may also name a problem for the log. Enabling adds the collider to the running
 * application's physics, and disabling removes it from the registry its slot refers to.
 */
#include "engine/physics/Collider3D.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Engine {

void Collider3D::SetCenter(glm::vec3 value) {
    center = value;
    ShapeChanged();
}

const Shape3D& Collider3D::WorldShape() const {
    const SceneObject& object = Owner();
    if (cachedShape != shapeVersion || cachedTransform != object.TransformVersion()) {
        std::string problem;
        cached = BuildShape(object, problem);
        // The versions are stored even when there was a problem, so bad data is not built again on
        // each call; the report is likewise made once per shape version.
        cachedTransform = object.TransformVersion();
        cachedShape = shapeVersion;
        if (!problem.empty() && reportedShape != shapeVersion) {
            reportedShape = shapeVersion;
            Log::Error("{}: {}", Label(), problem);
        }
    }
    return cached;
}

void Collider3D::OnEnable() {
    if (auto physics = Physics::OfRunningApplication()) {
        physics->Add(*this);
    }
}

void Collider3D::OnDisable() {
    if (auto physics = Slot().physics.lock()) {
        physics->Remove(*this);
    }
}

void Collider3D::Describe(TypeBuilder<Collider3D>& type) {
    type.Base<Collider>().Field("center", &Collider3D::center);
}

void BoxCollider3D::SetSize(glm::vec3 value) {
    size = value;
    ShapeChanged();
}

Shape3D BoxCollider3D::BuildShape(const SceneObject& object, std::string& problem) const {
    // Turn and scale are taken apart rather than through the matrix, whose inverse a flat object lacks.
    const glm::vec3 half = glm::abs(object.LossyScale() * size) / 2.0f;
    // Scale (2, -1, 1) with size (1, 4, 1) gives half extents (1, 2, 0.5), none negative. The
    // rotation is normalized because mat3_cast yields a pure turn only for a unit quaternion.
    Shape3D shape =
        Shape3D::Box(object.TransformPoint(Center()), glm::mat3_cast(glm::normalize(object.Rotation())), half);
    if (shape.Empty()) {
        problem = "the box's size or place is not a number";
    }
    return shape;
}

void BoxCollider3D::Describe(TypeBuilder<BoxCollider3D>& type) {
    type.Base<Collider3D>().Field("size", &BoxCollider3D::size);
}

void SphereCollider3D::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

Shape3D SphereCollider3D::BuildShape(const SceneObject& object, std::string& problem) const {
    if (!(radius >= 0) || !std::isfinite(radius)) {
        problem = "the sphere's radius must be a number of 0 or more";
        return {};
    }
    // A sphere stays a sphere under uneven scale, so the largest axis decides: radius 0.5 at scale
    // (1, -3, 2) becomes 1.5.
    const glm::vec3 scale = glm::abs(object.LossyScale());
    return Shape3D::Sphere(object.TransformPoint(Center()), radius * std::max({scale.x, scale.y, scale.z}));
}

void SphereCollider3D::Describe(TypeBuilder<SphereCollider3D>& type) {
    type.Base<Collider3D>().Field("radius", &SphereCollider3D::radius);
}

} // namespace Engine
