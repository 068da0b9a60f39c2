/*
 * Draws the skeleton component on the same object as part of a canvas. Append lends the skeleton
 * the graphic's scale and tint for one draw and puts both back, and LateUpdate asks for a new draw
 * when the pose has moved on since.
 */
#include "game/interface/widgets/SkeletonGraphic.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/DrawSink.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/CanvasSkeleton.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Quarrow {

namespace {
constexpr float designPixelsPerUnit = 100;
}

Engine::Ref<Engine::CanvasSkeleton> SkeletonGraphic::Skeleton() const {
    return Owner().GetComponent<Engine::CanvasSkeleton>();
}

void SkeletonGraphic::Awake() {
    SetRaycastTarget(false);
}

void SkeletonGraphic::Append(Engine::DrawSink& sink, const glm::vec4&, float alpha) {
    auto skeleton = Skeleton();
    if (!skeleton || !skeleton->Enabled()) {
        return;
    }
    const glm::mat4 at = sink.Transform();
    // Skeleton units become canvas pixels, so 1.5 units span 150; depth is left alone.
    sink.SetTransform(glm::scale(at, glm::vec3(designPixelsPerUnit, designPixelsPerUnit, 1)));
    const Engine::Color own = skeleton->GetColor();
    const Engine::Color faded = DrawColor(alpha);
    const bool fade = faded.r != 1 || faded.g != 1 || faded.b != 1 || faded.a != 1;
    if (fade) {
        // Tints multiply: an own alpha of 0.8 under a fade of 0.5 draws at 0.4.
        skeleton->SetColor({own.r * faded.r, own.g * faded.g, own.b * faded.b, own.a * faded.a});
    }
    skeleton->Append(sink);
    if (fade) {
        // Without this the fade would compound with every draw.
        skeleton->SetColor(own);
    }
    sink.SetTransform(at);
    // Remembered so that LateUpdate stays quiet until the pose version differs from the one drawn.
    _drawn = skeleton->PoseVersion();
}

void SkeletonGraphic::LateUpdate() {
    // The canvas draws again only for a graphic whose version moved.
    auto skeleton = Skeleton();
    if (skeleton && skeleton->PoseVersion() != _drawn) {
        Changed();
    }
}

void SkeletonGraphic::Describe(Engine::TypeBuilder<SkeletonGraphic>& type) {
    type.Base<Engine::Graphic>();
}

} // namespace Quarrow
