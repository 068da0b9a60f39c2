#pragma once

#include "engine/scene/Component.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace Engine {

/// A skeleton on an interface canvas: posed like the world kind, and drawn by the canvas, which takes its triangles
/// from BuildGeometry in the space of the object's rectangle.
class CanvasSkeleton final : public Component, public SkeletonPlayer {
public:
    static void Describe(TypeBuilder<CanvasSkeleton>& type);

protected:
    const Object& Host() const override { return *this; }
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
