/*
 * Runs a drag for a single pointer: the begin event claims the pointer and the run's shared slot,
 * moves of that pointer are passed on, and the end event or a disable lets go of both before the
 * end hook runs. Events of other pointers are ignored meanwhile. Waking comes first, as it finds
 * the canvas rectangle that decides how screen points become world points.
 */
#include "framework/interaction/drag/OrlimDragInput.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/RunState.h"
#include "framework/core/tools/ScreenTools.h"

namespace OrlimGame {

namespace {

/// The run's one drag slot. It holds its object weakly, so a destroyed holder leaves it free.
struct DragSlot {
    Engine::Ref<Engine::SceneObject> holder;
};

DragSlot* FindSlot() {
    // Null without a run state; currentDrag() is then empty and OnBeginDrag starts nothing.
    RunState* state = RunState::Find();
    return state ? state->Single<DragSlot>().get() : nullptr;
}

} // namespace

Engine::Ref<Engine::SceneObject> OrlimDragInput::currentDrag() {
    DragSlot* slot = FindSlot();
    return slot ? slot->holder : Engine::Ref<Engine::SceneObject>();
}

void OrlimDragInput::SetControlEnable(bool value) {
    if (controlEnable == value) {
        return;
    }
    // Stored before the hook runs, so that ControlStateChanged already reads the new value.
    controlEnable = value;
    ControlStateChanged();
}

glm::vec3 OrlimDragInput::GetWorldPos(glm::vec2 screenPoint) const {
    if (!canvasRect) {
        return OrlimTool::ScreenToWorldPos(screenPoint);
    }
    // An overlay's world units are screen units, so the ray runs straight along z from the point.
    const Engine::SceneObject& plane = canvasRect->Owner();
    const glm::vec3 normal = plane.Rotation() * glm::vec3(0, 0, 1);
    const glm::vec3 origin(screenPoint, 0);
    // The plane stands edge-on to the ray and the division below would be by zero, so the point
    // stays at z = 0.
    if (normal.z == 0) {
        return origin;
    }
    // Distance along z to the plane: an unrotated plane at z = 10 and the screen point (100, 50)
    // give 10, so the result is (100, 50, 10).
    const float along = glm::dot(plane.Position() - origin, normal) / normal.z;
    return origin + glm::vec3(0, 0, along);
}

glm::vec3 OrlimDragInput::GetWorldPos(glm::vec2 screenPoint, const Engine::Ref<Engine::Camera>& camera) const {
    return OrlimTool::ScreenToWorldPos(screenPoint, camera);
}

glm::vec2 OrlimDragInput::ExchangeToScreenPosition(glm::vec2 worldPoint) const {
    if (!renderCanvas) {
        return glm::vec2(OrlimTool::WorldToScreenPos(glm::vec3(worldPoint, 0)));
    }
    if (renderCanvas->Mode() == Engine::Canvas::RenderMode::Camera) {
        return glm::vec2(OrlimTool::WorldToScreenPos(glm::vec3(worldPoint, 0), renderCanvas->GetCamera()));
    }
    return worldPoint;
}

void OrlimDragInput::OnBeginDrag(const Engine::PointerEvent& event) {
    DragSlot* slot = FindSlot();
    if (!controlEnable || !slot) {
        return;
    }
    if (allowMultiDrag ? dragFingerId != noPointer : static_cast<bool>(slot->holder)) {
        return;
    }
    dragFingerId = event.pointerId;
    // An input that allows multiple drags takes the slot over even while another object holds it.
    slot->holder = OwnerRef();
    OnDragBeginHandle(event.position, event.position);
}

void OrlimDragInput::OnDrag(const Engine::PointerEvent& event) {
    if (dragFingerId != noPointer && event.pointerId == dragFingerId) {
        OnDragMoveHandle(event.position, event.delta);
    }
}

void OrlimDragInput::OnEndDrag(const Engine::PointerEvent& event) {
    if (dragFingerId == noPointer || event.pointerId != dragFingerId) {
        return;
    }
    // Released before the hook: if the hook disables this component, OnDisable finds no running
    // drag and doesn't run the end hook a second time.
    Release();
    OnDragEndHandle(event.position);
}

void OrlimDragInput::OnAwake() {
    OrlimUIInput::OnAwake();
    // A copy made during a drag (a dragged clone) holds no pointer of its own, so going away ends nothing.
    dragFingerId = noPointer;
    if (autoFindCanvas) {
        if (auto graphic = Owner().GetComponent<Engine::Graphic>()) {
            // The outermost canvas above the graphic's own.
            Engine::Ref<Engine::Canvas> root = graphic->GetCanvas();
            while (root && root->Owner().Parent()) {
                auto above = Engine::Canvas::Of(*root->Owner().Parent());
                if (!above) {
                    break;
                }
                root = above;
            }
            // Replaces a canvas set earlier, even with an empty reference when the graphic has no
            // canvas.
            renderCanvas = root;
        }
    }
    if (renderCanvas) {
        canvasRect = renderCanvas->Owner().GetComponent<Engine::RectTransform>();
    }
}

void OrlimDragInput::OnDisable() {
    OrlimUIInput::OnDisable();
    if (dragFingerId == noPointer) {
        return;
    }
    Release();
    // No pointer event ends this drag, so the hook gets (0, 0), which says nothing about where the
    // finger is.
    OnDragEndHandle(glm::vec2(0));
}

void OrlimDragInput::Release() {
    dragFingerId = noPointer;
    DragSlot* slot = FindSlot();
    // Another object may have taken the slot during this drag; its claim must stay.
    if (slot && slot->holder && &*slot->holder == &Owner()) {
        slot->holder = {};
    }
}

} // namespace OrlimGame
