/*
 * Turns pointer events on a progress bar's track and thumb into value changes and press, drag and
 * release calls. OnStart connects the handlers, and the listeners drive everything after that.
 * Track handlers put the value under the finger, while thumb handlers share mOffset, which a press
 * records and later drags add back. Each pointer handler does nothing while controlEnable is
 * false.
 */
#include "framework/interaction/widgets/OrlimUISlider.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/scene/SceneObject.h"
#include "framework/interaction/input/UIEventListener.h"

namespace OrlimGame {
namespace {

template <typename Holder>
bool HasCollider(const Holder& object) {
    return object.template GetComponent<Engine::Collider3D>() || object.template GetComponent<Engine::Collider2D>();
}

} // namespace

bool OrlimUISlider::isColliderEnabled() const {
    if (auto collider = Owner().GetComponent<Engine::Collider3D>()) {
        // A 3D collider decides alone: if it is present but disabled, the answer is false even
        // with an enabled 2D collider beside it.
        return collider->Enabled();
    }
    auto collider = Owner().GetComponent<Engine::Collider2D>();
    return collider && collider->Enabled();
}

void OrlimUISlider::OnPan(glm::vec2 delta) {
    // With neither kind of collider isColliderEnabled is false, so such a slider ignores pans.
    if (Enabled() && isColliderEnabled() && controlEnable) {
        OrlimUIProgressBar::OnPan(delta);
    }
}

void OrlimUISlider::OnStart() {
    OrlimUIProgressBar::OnStart();
    auto track = UIEventListener::Get(Owner());
    track->onPressDown += Engine::Bind(this, &OrlimUISlider::OnTrackPress);
    track->onPressUp += Engine::Bind(this, &OrlimUISlider::OnTrackRelease);
    track->onDrag += Engine::Bind(this, &OrlimUISlider::OnTrackDrag);
    track->onDragEnd += Engine::Bind(this, &OrlimUISlider::OnAnyDragEnd);
    // A missing thumb, or one without a collider, gets no handlers, and the slider then works
    // through its track alone.
    if (thumb && HasCollider(*thumb)) {
        auto grip = UIEventListener::Get(thumb);
        grip->onPressDown += Engine::Bind(this, &OrlimUISlider::OnThumbPress);
        grip->onPressUp += Engine::Bind(this, &OrlimUISlider::OnThumbRelease);
        grip->onDrag += Engine::Bind(this, &OrlimUISlider::OnThumbDrag);
        grip->onDragEnd += Engine::Bind(this, &OrlimUISlider::OnAnyDragEnd);
    }
}

void OrlimUISlider::OnTrackPress(Sender, const Engine::PointerEvent& event) {
    if (controlEnable) {
        Set(ScreenToValue(event.position), true);
        onPress.Invoke();
    }
}

void OrlimUISlider::OnTrackRelease(Sender, const Engine::PointerEvent& event) {
    if (controlEnable) {
        Set(ScreenToValue(event.position), true);
        FinishPress();
    }
}

void OrlimUISlider::OnTrackDrag(Sender, const Engine::PointerEvent& event) {
    if (controlEnable) {
        Set(ScreenToValue(event.position), true);
        onDragStart.Invoke();
    }
}

void OrlimUISlider::OnThumbPress(Sender, const Engine::PointerEvent& event) {
    if (controlEnable) {
        // Grabbed at 0.45 while the value is 0.5, the offset is 0.05; a drag to 0.65 then sets
        // 0.7, so the thumb does not jump to the finger.
        mOffset = value() - ScreenToValue(event.position);
        onPress.Invoke();
    }
}

void OrlimUISlider::OnThumbRelease(Sender, const Engine::PointerEvent&) {
    if (controlEnable) {
        // The value is not set here: the finger's bare position would drop the offset and shift
        // the thumb on release.
        FinishPress();
    }
}

void OrlimUISlider::OnThumbDrag(Sender, const Engine::PointerEvent& event) {
    if (controlEnable) {
        Set(mOffset + ScreenToValue(event.position), true);
        onDragStart.Invoke();
    }
}

void OrlimUISlider::OnAnyDragEnd(Sender, const Engine::PointerEvent&) {
    if (controlEnable) {
        onDragEnd.Invoke();
    }
}

void OrlimUISlider::FinishPress() {
    // Calls a local copy, so a callback that replaces or clears onDragFinished does not change the
    // one being run. It runs before the onRelease handlers.
    if (auto finished = onDragFinished) {
        finished();
    }
    onRelease.Invoke();
}

} // namespace OrlimGame
