#pragma once

#include "framework/interaction/widgets/OrlimUIProgressBar.h"

namespace OrlimGame {

/// A progress bar under the finger: pressing or dragging on the track sets the value there, and dragging the thumb
/// moves the value by the finger's movement, keeping the distance at which it was grabbed.
class OrlimUISlider : public OrlimUIProgressBar {
public:
    Engine::CallList onPress;
    Engine::CallList onRelease;
    Engine::CallList onDragStart;
    Engine::CallList onDragEnd;
    /// The value minus the finger's value when the thumb was grabbed.
    float mOffset = 0;
    bool controlEnable = true;

    bool ControlEnable() const { return controlEnable; }
    void SetControlEnable(bool value) { controlEnable = value; }
    /// The enabled flag of the slider's 3D collider, else of its 2D one, else false.
    bool isColliderEnabled() const;

    void ExcutePressEvent() { onPress.Invoke(); }
    void ExcuteReleaseEvent() { onRelease.Invoke(); }
    void ExcuteDragStartEvent() { onDragStart.Invoke(); }
    void ExcuteDragEndEvent() { onDragEnd.Invoke(); }

    /// Only while the slider, its collider and its control are on.
    void OnPan(glm::vec2 delta) override;

    static void Describe(Engine::TypeBuilder<OrlimUISlider>& type);

protected:
    void OnStart() override;

private:
    using Sender = Engine::Ref<Engine::SceneObject>;
    void OnTrackPress(Sender, const Engine::PointerEvent& event);
    void OnTrackRelease(Sender, const Engine::PointerEvent& event);
    void OnTrackDrag(Sender, const Engine::PointerEvent& event);
    void OnThumbPress(Sender, const Engine::PointerEvent& event);
    void OnThumbRelease(Sender, const Engine::PointerEvent& event);
    void OnThumbDrag(Sender, const Engine::PointerEvent& event);
    void OnAnyDragEnd(Sender, const Engine::PointerEvent& event);
    void FinishPress();
};

} // namespace OrlimGame
