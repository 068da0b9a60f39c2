#pragma once

#include "engine/input/PointerEvent.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Application;
class Input;
class Time;

/// Turns the polled pointer into events for the handlers of what it touches: a service of the application, run
/// once a frame in the pointer phase, before the per-frame steps. Each frame makes one hit test over every
/// registered source; the top hit gets the event.
///
/// A press goes to the nearest down handler; a release gives up, then click (when let go over the same click
/// handler), then drop and end-drag. Up, drag and end-drag go to the objects chosen at the press, whatever became
/// of what was hit. A drag begins once the pointer moves `DragThreshold()` from the press; a click still follows
/// when the pressed object is the one dragged.
class PointerSystem {
public:
    /// Presses of one object within this many unscaled seconds count up as a double click and beyond.
    static constexpr double clickInterval = 0.3;
    static constexpr int buttons = 3;

    PointerSystem(Input& input, const Time& time);

    /// Sources are asked in the order added; among equal drawing keys the earlier one's hit is on top.
    void AddSource(std::shared_ptr<HitSource> source);
    void RemoveSource(const std::shared_ptr<HitSource>& source);

    /// Everything under the point, top first.
    std::vector<PointerHit> RaycastAll(glm::vec2 screenPoint) const;
    std::optional<PointerHit> TopHit(glm::vec2 screenPoint) const;
    /// What could be touched now, from every source, with a point inside each.
    std::vector<HitTarget> Targets() const;

    /// In design pixels.
    float DragThreshold() const { return dragThreshold; }
    void SetDragThreshold(float value) { dragThreshold = value; }
    /// The record of a button: 0 left, 1 right, 2 middle.
    const PointerEvent& Pointer(int button) const { return pointers.at(static_cast<size_t>(button)); }

    /// Runs one frame of events from the input's state.
    void Process();

private:
    void Hover(const Ref<SceneObject>& target);
    void Button(int button);
    void Press(PointerEvent& event);
    void Release(PointerEvent& event);
    void Drag(PointerEvent& event);
    static void SetPressed(PointerEvent& event, const Ref<SceneObject>& object);

    Input& input;
    const Time& time;
    std::vector<std::shared_ptr<HitSource>> sources;
    std::array<PointerEvent, buttons> pointers;
    std::array<bool, buttons> holding{};
    /// The objects the pointer is over, from the one hit up to its root.
    std::vector<Ref<SceneObject>> hovered;
    /// The object whose collider the left button pressed, for the plain mouse callbacks.
    Ref<SceneObject> mousePressed;
    float dragThreshold = 20;
    bool processing = false;
};

/// Adds the pointer system as a service, run in the pointer phase of each frame; gives the one there is when called
/// again. Sources are added to it after.
PointerSystem& AddPointerSystem(Application& app, Input& input);

} // namespace Engine
