#pragma once

#include "engine/core/Ref.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

class Camera;
class Component;
class SceneObject;

/// Where a hit falls in drawing order, across everything that takes touches. Compared field by field: the camera
/// that draws it, then its sorting layer, order in layer, z and registration, as drawing compares them.
struct HitOrder {
    /// The depth of the camera that draws it; something drawn over every camera uses +infinity.
    float camera = 0;
    /// The place of its sorting layer in drawing order.
    int layer = 0;
    int order = 0;
    /// World z: smaller is nearer, so on top.
    float z = 0;
    /// Drawn later among equals.
    uint64_t sequence = 0;
};

/// True when `a` is drawn over `b`, so takes a touch before it.
inline bool IsAbove(const HitOrder& a, const HitOrder& b) {
    if (a.camera != b.camera) {
        return a.camera > b.camera;
    }
    if (a.layer != b.layer) {
        return a.layer > b.layer;
    }
    if (a.order != b.order) {
        return a.order > b.order;
    }
    if (a.z != b.z) {
        return a.z < b.z;
    }
    return a.sequence > b.sequence;
}

/// One thing under a screen point.
struct PointerHit {
    /// The object of what was hit; events start here and rise to its parents.
    Ref<SceneObject> object;
    /// The collider or graphic that was hit.
    Ref<Component> component;
    /// The camera it was seen through; none for something drawn straight onto the screen.
    Ref<Camera> camera;
    glm::vec3 worldPosition{0};
    glm::vec2 screenPosition{0};
    HitOrder order;
};

/// Something that could be touched now, with a screen point inside it: for scripts and tools that act as a player.
struct HitTarget {
    Ref<SceneObject> object;
    glm::vec2 point{0};
};

/// A kind of thing that takes touches: colliders, and the interface's graphics. The pointer system asks each one
/// registered with it, and sorts what they report by drawing order.
class HitSource {
public:
    virtual ~HitSource() = default;
    /// Adds everything of its own under the point (design pixels from the screen's lower left), in any order.
    virtual void HitTest(glm::vec2 screenPoint, std::vector<PointerHit>& hits) = 0;
    /// Adds each thing of its own that is shown now, with a point inside it.
    virtual void Targets(std::vector<HitTarget>& targets) = 0;
};

/// What a pointer does, as its handlers see it. One record a button; the left button is also the touch.
struct PointerEvent {
    /// 0 for the left button and the touch, 1 the right, 2 the middle.
    int pointerId = 0;
    int button = 0;
    /// Design pixels from the screen's lower left.
    glm::vec2 position{0};
    /// The movement since the last frame.
    glm::vec2 delta{0};
    glm::vec2 pressPosition{0};
    /// Wheel steps this frame, for scroll handlers.
    glm::vec2 scrollDelta{0};
    /// Presses of the same object in quick succession: 2 for a double click.
    int clickCount = 0;
    /// Unscaled time of the last press.
    double clickTime = 0;
    bool dragging = false;
    /// Still able to end in a click: false once the press was given up.
    bool eligibleForClick = false;

    /// What lies under the pointer now, and what lay under it at the press.
    PointerHit hit;
    PointerHit pressHit;
    /// The object under the pointer that was told of the enter.
    Ref<SceneObject> entered;
    /// The object that took the press: the nearest with a down handler, else with a click handler.
    Ref<SceneObject> pressed;
    /// The object hit by the press, handler or not.
    Ref<SceneObject> rawPressed;
    /// The nearest object with a click handler at the press.
    Ref<SceneObject> clickTarget;
    /// The nearest object with a drag handler at the press.
    Ref<SceneObject> dragged;
    /// The object pressed before, for counting clicks.
    Ref<SceneObject> lastPressed;

    bool IsMoving() const { return delta.x != 0 || delta.y != 0; }
};

} // namespace Engine
