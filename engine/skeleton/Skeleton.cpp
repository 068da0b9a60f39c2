/*
 * Keeps the triangles of the last pose built and refills them when the pose's version differs, so
 * bounds and drawing share one build; enabling and disabling also start and stop the stepping.
 */
#include "engine/skeleton/Skeleton.h"

namespace Engine {

const SkeletonGeometry& Skeleton::Geometry() {
    // Asking for the pose builds it first, which may move its version.
    Pose();
    if (geometryAt != PoseVersion()) {
        BuildGeometry(geometry);
        geometryAt = PoseVersion();
    }
    return geometry;
}

DrawBounds Skeleton::Bounds() {
    const SkeletonGeometry& built = Geometry();
    if (built.Empty()) {
        return DrawBounds::Empty();
    }
    // The triangles are flat, so the box has no depth and lies at z 0.
    return {glm::vec3(built.low, 0), glm::vec3(built.high, 0)};
}

void Skeleton::Append(DrawSink& sink) {
    AppendSkeletonGeometry(Geometry(), sink);
}

void Skeleton::OnEnable() {
    Drawable::OnEnable();
    StartStepping();
}

void Skeleton::OnDisable() {
    StopStepping();
    Drawable::OnDisable();
}

} // namespace Engine
