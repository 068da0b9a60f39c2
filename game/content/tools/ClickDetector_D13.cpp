/*
 * On the frame the left button goes down, Update passes the mouse position to Probe and logs the
 * lines it returns. Probe asks the canvases first, then the 3-D colliders, then the 2-D ones, and
 * joins the answers instead of stopping at the first, so one press can give several lines. The
 * canvases are tested without `mainCamera`; both collider tests need it.
 */
#include "game/content/tools/ClickDetector_D13.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ScreenRay.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "framework/core/tools/ScreenTools.h"

namespace Quarrow {
namespace {

/// The first graphic of `canvas` under the point, in drawing order from the top.
Engine::Ref<Engine::SceneObject> FirstGraphicHit(const Engine::Canvas& canvas, glm::vec2 screenPoint) {
    // With no interface or no hit source the result is an empty reference, which Probe takes as no
    // hit on that canvas.
    auto* ui = Engine::Interface::OfRunningApplication();
    if (!ui || !ui->Source()) {
        return {};
    }
    std::vector<Engine::PointerHit> hits;
    ui->Source()->HitTest(screenPoint, hits);
    // Points into `hits`, which must not change from here on, or the pointer would dangle.
    const Engine::PointerHit* top = nullptr;
    for (const auto& hit : hits) {
        auto graphic = hit.component.As<Engine::Graphic>();
        // A hit may belong to another canvas, so those are filtered out. `!top` is tested first:
        // the first match is taken without a comparison, and `top->order` is never read through
        // null.
        if (graphic && graphic->GetCanvas().TryGet() == &canvas && (!top || Engine::IsAbove(hit.order, top->order))) {
            top = &hit;
        }
    }
    if (top) {
        return top->object;
    }
    return {};
}

} // namespace

void ClickDetector_D13::Update() {
    auto* input = Engine::Application::Current()->FindService<Engine::Input>();
    if (!input || !input->GetMouseButtonDown(0)) {
        return;
    }
    for (const auto& line : Probe(input->MousePosition())) {
        Engine::Log::Info("{}", line);
    }
}

std::vector<std::string> ClickDetector_D13::Probe(glm::vec2 screenPoint) const {
    std::vector<std::string> lines;
    for (const auto& canvas : uiRaycaster) {
        if (!canvas) {
            continue;
        }
        if (auto hit = FirstGraphicHit(*canvas, screenPoint)) {
            // An object at the top of its scene has no parent: its parent's name is empty.
            auto parent = hit->Parent();
            lines.push_back("点击了 UI: " + hit->Name() + "  " + (parent ? parent->Name() : std::string()));
        }
    }
    auto physics = Engine::Physics::OfRunningApplication();
    if (mainCamera && physics) {
        if (auto ray = Engine::ScreenRay(*mainCamera, screenPoint, Engine::Canvas::ScreenSize())) {
            if (auto hit = physics->Raycast(*ray); hit && hit->collider) {
                lines.push_back("点击了 3D物体: " + hit->collider->Owner().Name());
            }
        }
        // The 2-D test needs a world point, not a ray: z is dropped, and the zero direction keeps
        // the cast at that point.
        const glm::vec3 world = OrlimGame::OrlimTool::ScreenToWorldPos(screenPoint, mainCamera);
        if (auto hit = physics->Raycast2D(glm::vec2(world), {0, 0}); hit && hit->collider) {
            lines.push_back("点击了 2D物体: " + hit->collider->Owner().Name());
        }
    }
    // The result is never empty, so each left press logs at least one line.
    if (lines.empty()) {
        lines.emplace_back("点击了空白处");
    }
    return lines;
}

void ClickDetector_D13::Describe(Engine::TypeBuilder<ClickDetector_D13>& type) {
    type.Base<Engine::Script>()
        .Field("mainCamera", &ClickDetector_D13::mainCamera)
        .Field("uiRaycaster", &ClickDetector_D13::uiRaycaster);
}

} // namespace Quarrow
