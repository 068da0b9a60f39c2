/*
 * Turns pointer drags into bounded movement of the owning object. OnDrag scales the movement by
 * parentZoom and passes x and y separately through Bounded, leaving z alone.
 */
#include "framework/core/utils/DragUIController.h"

#include "engine/input/PointerEvent.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace OrlimGame {
namespace {

/// Within the bounds, the upper one winning when they are crossed; a step that is no number leaves it where it was.
float Bounded(float current, float step, float low, float high) {
    const float moved = current + step;
    // A zero movement over a zero parentZoom is NaN, which would pass through both max and min
    // into the position.
    if (std::isnan(moved)) {
        return current;
    }
    return std::min(std::max(moved, low), high);
}

} // namespace

glm::vec3 GameUtilsClass::DragUIController::Position() const {
    return Owner().Position();
}

void GameUtilsClass::DragUIController::OnDrag(const Engine::PointerEvent& event) {
    // A locked controller returns before delta is stored, so Delta() keeps its earlier value.
    if (lockController) {
        return;
    }
    delta = event.delta;
    Engine::SceneObject& object = Owner();
    const glm::vec3 local = object.LocalPosition();
    // With parentZoom 2, a drag of 30 pixels moves the object by 15.
    object.SetLocalPosition({Bounded(local.x, delta.x / parentZoom, min.x, max.x),
                             Bounded(local.y, delta.y / parentZoom, min.y, max.y), local.z});
}

void GameUtilsClass::DragUIController::Describe(Engine::TypeBuilder<DragUIController>& type) {
    type.Base<Engine::Script>()
        .Field("min", &DragUIController::min)
        .Field("max", &DragUIController::max)
        .Field("parentZoom", &DragUIController::parentZoom)
        .Field("lockController", &DragUIController::lockController);
}

} // namespace OrlimGame
