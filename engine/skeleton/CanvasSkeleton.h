#pragma once

#include "engine/render/DrawSink.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace Engine {

/// A skeleton on an interface canvas: posed like the world kind, and drawn by the canvas that holds it, which calls
/// Append with the sink's transform set to the element's place (skeleton units are world units, 100 design pixels
/// each) and reports a change whenever PoseVersion moves.
class CanvasSkeleton final : public Component, public SkeletonPlayer {
public:
    /// Appends the posed triangles in the sink's current space.
    void Append(DrawSink& sink);

    static void Describe(TypeBuilder<CanvasSkeleton>& type);

protected:
    const Object& Host() const override { return *this; }
    void OnEnable() override;
    void OnDisable() override;

private:
    SkeletonGeometry geometry;
};

} // namespace Engine
