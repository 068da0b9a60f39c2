#pragma once

#include "engine/render/Drawable.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace Engine {

/// A skeleton in the world: posed by its clips each frame and drawn by the cameras at its object's place, in its
/// object's space.
class Skeleton final : public Drawable, public SkeletonPlayer {
public:
    uint64_t Version() override { return Drawable::Version() + PoseVersion(); }
    DrawBounds Bounds() override;
    void Append(DrawSink& sink) override;

    static void Describe(TypeBuilder<Skeleton>& type);

protected:
    const Object& Host() const override { return *this; }
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Builds the triangles again when the pose has changed since they were built.
    const SkeletonGeometry& Geometry();

    SkeletonGeometry geometry;
    uint64_t geometryAt = 0;
};

} // namespace Engine
