#include "engine/ui/InterfaceHitSource.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Inside the quad, in either winding: a mirrored object turns its corners the other way. Nothing is inverted, so a
// flat scale can't upset it; a quad with no area holds no point.
bool Inside(const std::array<glm::vec3, 4>& corners, glm::vec2 point) {
    int positive = 0, negative = 0;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 a(corners[static_cast<size_t>(i)]), b(corners[static_cast<size_t>((i + 1) % 4)]);
        const float side = Cross(b - a, point - a);
        if (side > 0) {
            ++positive;
        } else if (side < 0) {
            ++negative;
        }
    }
    return (positive == 0 || negative == 0) && (positive + negative) > 0 &&
           std::abs(Cross(glm::vec2(corners[2] - corners[0]), glm::vec2(corners[3] - corners[1]))) > 0;
}

// Where a canvas's graphics fall among everything that takes touches: over every camera for an overlay, over the
// world of its camera otherwise; then by sort order, canvas and place in the canvas's drawing order.
HitOrder OrderOf(const Canvas& canvas, uint64_t index) {
    HitOrder order;
    if (const Camera* camera = canvas.GetCamera().TryGet()) {
        order.camera = std::isnan(camera->Depth()) ? 0.0f : camera->Depth();
        order.layer = std::numeric_limits<int>::max();
    } else {
        order.camera = std::numeric_limits<float>::infinity();
    }
    order.order = canvas.SortOrder();
    order.sequence = (canvas.Slot().sequence << 32) + index;
    return order;
}

// Walks a canvas with its clips as quads, calling `take` for each graphic that takes touches.
template <typename F>
void EachTouchable(const Canvas& canvas, F&& take) {
    std::vector<std::array<glm::vec3, 4>> clips;
    uint64_t index = 0;
    canvas.Walk([&](const CanvasStep& step) {
        ++index;
        switch (step.kind) {
        case CanvasStep::Clip: clips.push_back(step.rect->WorldCorners()); break;
        case CanvasStep::EndClip:
            if (!clips.empty()) {
                clips.pop_back();
            }
            break;
        case CanvasStep::Draw:
            if (step.graphic->RaycastTarget() && step.blocksRaycasts) {
                take(step, clips, index);
            }
            break;
        }
    });
}

} // namespace

void InterfaceHitSource::HitTest(glm::vec2 screenPoint, std::vector<PointerHit>& hits) {
    for (const auto& canvas : interface.Canvases()) {
        const auto point = canvas->ScreenToCanvas(screenPoint);
        if (!point) {
            continue;
        }
        EachTouchable(*canvas, [&](const CanvasStep& step, const auto& clips, uint64_t index) {
            if (!Inside(step.rect->WorldCorners(), *point)) {
                return;
            }
            const auto local = WorldToLocal2D(*step.object, *point);
            if (!local || !step.graphic->Hits(*local, step.rect->Rect())) {
                return;
            }
            for (const auto& clip : clips) {
                if (!Inside(clip, *point)) {
                    return;
                }
            }
            hits.push_back({Ref<SceneObject>(*step.object), Ref<Component>(*step.graphic), canvas->GetCamera(),
                            glm::vec3(*point, step.object->Position().z), screenPoint, OrderOf(*canvas, index)});
        });
    }
}

void InterfaceHitSource::Targets(std::vector<HitTarget>& targets) {
    const glm::vec2 screen = interface.ScreenSize();
    for (const auto& canvas : interface.Canvases()) {
        EachTouchable(*canvas, [&](const CanvasStep& step, const auto& clips, uint64_t) {
            const auto corners = step.rect->WorldCorners();
            const glm::vec2 middle = glm::vec2(corners[0] + corners[2]) * 0.5f;
            for (const auto& clip : clips) {
                if (!Inside(clip, middle)) {
                    return;
                }
            }
            const glm::vec2 point = canvas->CanvasToScreen(middle);
            if (Inside(corners, middle) && point.x >= 0 && point.y >= 0 && point.x < screen.x && point.y < screen.y) {
                targets.push_back({Ref<SceneObject>(*step.object), point});
            }
        });
    }
}

} // namespace Engine
