/*
 * Scrolls a content rectangle behind a viewport by changing its anchored position. Drags, the
 * wheel and the position setters measure both rectangles in the viewport's space, work out a new
 * position and pass it through MoveContent() and NotifyIfMoved(). While `dragging` is set,
 * OnDrag() moves the content and LateUpdate() only samples its speed into `velocity`; once it is
 * cleared, LateUpdate() coasts with that velocity or springs the content back from past an end.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Notify.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Gives way less and less the further it is pulled: never more than a view's length.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    // In a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5. The sign follows
    // `over`.
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped approach to `target` that keeps its speed from call to call.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float seconds) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * seconds;
    // Approximates exp(-x). A smooth time of 0.1 and a frame of 0.02 s give x = 0.4 and a decay of
    // about 0.67, which takes a gap of 10, starting at rest, to about 9.4.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * seconds;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // A step that carries past the target ends on it with no speed, so the content does not swing
    // around its end.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}

float FrameSeconds() {
    Application* application = Application::Current();
    // Without an application the step is zero, and LateUpdate() then leaves the content where it
    // is.
    return application ? application->GetTime().UnscaledDeltaTime() : 0.0f;
}

} // namespace

RectTransform* ScrollView::Viewport() const {
    if (auto* given = viewport.TryGet()) {
        return given;
    }
    return RectTransform::Of(Owner()).TryGet();
}

bool ScrollView::Measure(Bounds& bounds) const {
    RectTransform* view = Viewport();
    RectTransform* moved = content.TryGet();
    if (!view || !moved) {
        return false;
    }
    const glm::vec4 v = view->Rect();
    bounds.viewMin = {v.x, v.y};
    bounds.viewSize = {v.z, v.w};
    // The box around all four corners, so rotated or scaled content is measured by what it covers
    // along the view's axes.
    glm::vec2 min(INFINITY), max(-INFINITY);
    for (const glm::vec3& corner : moved->WorldCorners()) {
        const auto local = WorldToLocal2D(view->Owner(), glm::vec2(corner));
        if (!local) {
            return false;
        }
        min = glm::min(min, *local);
        max = glm::max(max, *local);
    }
    bounds.contentSize = max - min;
    bounds.contentMin = min;
    // Content smaller than the view counts as filling it, grown about its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        // With a view from 0 to 100 and content 60 long with pivot 1, the box grows downwards by
        // 40. Resting that box on the view leaves the content at 40 to 100, against the upper end.
        const float spare = bounds.viewSize[axis] - bounds.contentSize[axis];
        if (spare > 0) {
            bounds.contentMin[axis] -= spare * moved->Pivot()[axis];
            bounds.contentSize[axis] = bounds.viewSize[axis];
        }
    }
    return true;
}

glm::vec2 ScrollView::Overshoot(const Bounds& bounds, glm::vec2 shift) const {
    glm::vec2 offset(0);
    if (movement == Movement::Unrestricted) {
        return offset;
    }
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) {
            continue;
        }
        // `shift` is a move not made yet, so a position can be tested before it is written. A view
        // from 0 to 100 and content starting at 10 give an offset of -10. Measure() makes the
        // content at least as long as the view, so mending one end does not open a gap at the
        // other.
        const float min = bounds.contentMin[axis] + shift[axis];
        const float max = min + bounds.contentSize[axis];
        const float viewMax = bounds.viewMin[axis] + bounds.viewSize[axis];
        if (min > bounds.viewMin[axis]) {
            offset[axis] = bounds.viewMin[axis] - min;
        } else if (max < viewMax) {
            offset[axis] = viewMax - max;
        }
    }
    return offset;
}

float ScrollView::Position(const Bounds& bounds, int axis) const {
    const float hidden = bounds.contentSize[axis] - bounds.viewSize[axis];
    const float beyond = bounds.viewMin[axis] - bounds.contentMin[axis];
    // With nothing hidden there is no length to divide by, so the answer is one end or the other.
    // Otherwise a view from 0 to 100 over content from -50 to 250 gives 50 / 200 = 0.25. Content
    // pulled past an end gives a value outside 0 to 1.
    if (hidden <= 0) {
        return beyond > 0 ? 1.0f : 0.0f;
    }
    return beyond / hidden;
}

glm::vec2 ScrollView::NormalizedPosition() const {
    Bounds bounds;
    if (!Measure(bounds)) {
        return glm::vec2(0);
    }
    return {Position(bounds, 0), Position(bounds, 1)};
}

void ScrollView::SetNormalized(int axis, float value) {
    Bounds bounds;
    if (!Measure(bounds) || !std::isfinite(value)) {
        return;
    }
    const float hidden = bounds.contentSize[axis] - bounds.viewSize[axis];
    // Position() solved for the content's lower edge: with 200 hidden, a value of 0.25 puts it 50
    // below the view's. The value is not clamped; on a scrolling axis LateUpdate() brings the
    // content back unless movement is unrestricted.
    const float target = bounds.viewMin[axis] - value * hidden;
    const float shift = target - bounds.contentMin[axis];
    // A move too small to see is no move, so that controls setting each other settle.
    if (std::abs(shift) < 1e-3f) {
        return;
    }
    glm::vec2 position = content->AnchoredPosition();
    position[axis] += shift;
    MoveContent(position);
    NotifyIfMoved();
}

void ScrollView::SetNormalizedPosition(glm::vec2 value) {
    // Each axis measures and reports for itself, so a diagonal move can call the listeners twice.
    SetNormalized(0, value.x);
    SetNormalized(1, value.y);
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
    SetNormalized(0, value);
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    SetNormalized(1, value);
}

void ScrollView::MoveContent(glm::vec2 position) {
    if (auto* moved = content.TryGet(); moved && moved->AnchoredPosition() != position) {
        moved->SetAnchoredPosition(position);
    }
}

void ScrollView::NotifyIfMoved() {
    Bounds bounds;
    if (!Measure(bounds)) {
        return;
    }
    const glm::vec2 position(Position(bounds, 0), Position(bounds, 1));
    const glm::vec4 shape(bounds.contentSize, bounds.viewSize);
    // Compared with the last reported position, not the last frame's, so a slow drift is still
    // reported once it adds up.
    if (reported && glm::all(glm::lessThan(glm::abs(position - reportedPosition), glm::vec2(1e-6f))) &&
        shape == reportedBounds) {
        return;
    }
    // Recorded before the call, so a listener that sets the same position again finds nothing new
    // and the calls do not loop.
    reported = true;
    reportedPosition = position;
    reportedBounds = shape;
    Notify(onValueChanged, *this, "onValueChanged", position);
}

std::optional<glm::vec2> ScrollView::PointerInViewport(glm::vec2 screenPoint) const {
    RectTransform* view = Viewport();
    auto canvas = Canvas::Of(Owner());
    if (!view || !canvas) {
        return std::nullopt;
    }
    return canvas->ScreenToLocal(view->Owner(), screenPoint);
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent& event) {
    if (event.button == 0) {
        // A press stops coasting content even when no drag follows.
        velocity = glm::vec2(0);
    }
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (event.button != 0 || !IsActiveAndEnabled() || !content) {
        return;
    }
    // From the press, not from where the drag was recognised: the content stays under the finger.
    const auto start = PointerInViewport(event.pressPosition);
    if (!start) {
        return;
    }
    dragging = true;
    pointerStart = *start;
    contentStart = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging || event.button != 0 || !content) {
        return;
    }
    const auto now = PointerInViewport(event.position);
    Bounds bounds;
    if (!now || !Measure(bounds)) {
        return;
    }
    // Worked out from the start of the drag, not added to the last position: the rubber band's
    // give does not build up, and the content retraces its way when the pointer comes back.
    glm::vec2 position = contentStart + (*now - pointerStart);
    const glm::vec2 current = content->AnchoredPosition();
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    // The bounds were measured with the content at `current`, so the shift is the difference from
    // there.
    const glm::vec2 offset = Overshoot(bounds, position - current);
    position += offset;
    if (movement == Movement::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) {
                // The offset has just put the content back at its end; this lets part of the pull
                // out again. Pulled 100 past the end of a view of 100, the offset is -100 and the
                // content rests about 35.5 beyond.
                position[axis] -= RubberDelta(offset[axis], bounds.viewSize[axis]);
            }
        }
    }
    MoveContent(position);
    NotifyIfMoved();
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (event.button == 0) {
        // The velocity is left as it is, for LateUpdate() to coast with.
        dragging = false;
    }
}

void ScrollView::OnScroll(const PointerEvent& event) {
    Bounds bounds;
    if (!IsActiveAndEnabled() || !content || !Measure(bounds)) {
        return;
    }
    glm::vec2 delta = event.scrollDelta * scrollSensitivity;
    // A view that only goes sideways takes the wheel's usual turn for it.
    if (horizontal && !vertical && delta.x == 0) {
        delta.x = -delta.y;
    }
    glm::vec2 position = content->AnchoredPosition();
    if (horizontal) {
        position.x -= delta.x;
    }
    if (vertical) {
        position.y -= delta.y;
    }
    if (movement != Movement::Unrestricted) {
        // The wheel stops at the ends in elastic movement too, without the give a drag has.
        position += Overshoot(bounds, position - content->AnchoredPosition());
    }
    velocity = glm::vec2(0);
    MoveContent(position);
    NotifyIfMoved();
}

void ScrollView::LateUpdate() {
    RectTransform* moved = content.TryGet();
    Bounds bounds;
    if (!moved || !Measure(bounds)) {
        return;
    }
    const float seconds = FrameSeconds();
    const glm::vec2 current = moved->AnchoredPosition();
    if (!dragging && seconds > 0) {
        const glm::vec2 offset = Overshoot(bounds, glm::vec2(0));
        glm::vec2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            // Past an end the spring replaces coasting on that axis. It starts from the coasting
            // speed, so fast content runs on a little before it returns.
            if (movement == Movement::Elastic && offset[axis] != 0) {
                float speed = velocity[axis];
                position[axis] = SmoothDamp(current[axis], current[axis] + offset[axis], speed, elasticity, seconds);
                velocity[axis] = std::abs(speed) < 1 ? 0.0f : speed;
            } else if (inertia) {
                // The power of the frame's seconds makes the loss independent of frame rate: at
                // 0.135, a speed of 1000 is down to 135 after one second, in 30 frames or 120.
                velocity[axis] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), seconds);
                // Decay alone only creeps towards zero, so a speed below one unit a second is cut
                // off.
                if (std::abs(velocity[axis]) < 1) {
                    velocity[axis] = 0;
                }
                position[axis] += velocity[axis] * seconds;
            } else {
                velocity[axis] = 0;
            }
        }
        if (movement == Movement::Clamped) {
            position += Overshoot(bounds, position - current);
        }
        MoveContent(position);
    } else if (dragging && inertia && seconds > 0) {
        const glm::vec2 speed = (current - lastPosition) / seconds;
        // A frame of 0.02 s takes in a fifth of the newest speed. One uneven frame counts little,
        // and holding still before letting go makes the velocity fade.
        velocity = glm::mix(velocity, speed, std::min(1.0f, seconds * 10));
    }
    // Read again after the move, so the next speed sample covers only what happens from here on.
    lastPosition = moved->AnchoredPosition();
    // Also reports content that other code moved or resized since the last report.
    NotifyIfMoved();
}

void ScrollView::OnDisable() {
    // Ends a drag in progress: OnDrag() does nothing until another OnBeginDrag(), and the content
    // does not coast when the view is enabled again.
    dragging = false;
    velocity = glm::vec2(0);
}

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Base<Component>()
        .Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("movementType", &ScrollView::movement)
        .Field("elasticity", &ScrollView::elasticity)
        .Field("inertia", &ScrollView::inertia)
        .Field("decelerationRate", &ScrollView::decelerationRate)
        .Field("scrollSensitivity", &ScrollView::scrollSensitivity);
}

} // namespace Engine
