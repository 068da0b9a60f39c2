#pragma once

#include "engine/scene/Component.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace Engine {

/// A skeleton in the world: posed by its clips each frame and drawn by the cameras at its object's place.
class Skeleton final : public Component, public SkeletonPlayer {
public:
    static void Describe(TypeBuilder<Skeleton>& type);

protected:
    const Object& Host() const override { return *this; }
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
