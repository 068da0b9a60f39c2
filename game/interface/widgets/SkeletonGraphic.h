#pragma once

#include "engine/ui/Graphic.h"

#include <cstdint>

namespace Engine {
class CanvasSkeleton;
}

namespace Quarrow {

/// Draws the interface skeleton on its own object in the canvas's order, at 100 design pixels a unit, faded with
/// the canvas groups above it; it takes no touches.
class SkeletonGraphic : public Engine::Graphic {
public:
    void Append(Engine::DrawSink& sink, const glm::vec4& rect, float alpha) override;
    bool Hits(glm::vec2, const glm::vec4&) override { return false; }

    static void Describe(Engine::TypeBuilder<SkeletonGraphic>& type);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::CanvasSkeleton> Skeleton() const;

    uint64_t _drawn = 0;
};

} // namespace Quarrow
