/*
 * Turns a press, a drag or a call into a number kept between two bounds, and places a fill and a
 * handle by it. Value changes end in Set, which passes the input through Clamped, stores it,
 * redraws with ShowValue and tells the listeners last. Pointer input goes from a screen point to a
 * spot on the track, then to a share from 0 to 1, then to a value. OnPointerDown leaves a grip
 * offset that later drags subtract.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Notify.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Slider::Clamped(float given) const {
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    float result = std::isfinite(given) ? std::clamp(given, low, high) : low;
    if (wholeNumbers) {
        // Rounded, then kept inside the range: with bounds between whole numbers the nearest one inside wins.
        result = std::nearbyint(result);
        if (result > high) {
            result = std::floor(high);
        }
        if (result < low) {
            result = std::ceil(low);
        }
        // Matters when no whole number fits: in 0.2 to 0.8, 0.7 rounds to 1, drops to 0, rises to
        // 1 and ends at 0.8.
        result = std::clamp(result, low, high);
    }
    return result;
}

void Slider::SetValue(float given) {
    Set(given, true);
}

void Slider::SetValueWithoutNotify(float given) {
    Set(given, false);
}

void Slider::Set(float given, bool notify) {
    const float next = Clamped(given);
    const bool changed = next != value;
    value = next;
    // Redraws even for an unchanged value, since a new bound can alter its share of the range.
    ShowValue();
    if (changed && notify) {
        Notify(onValueChanged, *this, "onValueChanged", value);
    }
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero. Swapped ones work: from 10 to 0, a value of 4 gives -6 /
    // -10 = 0.6.
    return maxValue == minValue ? 0.0f : std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float share) {
    SetValue(minValue + (maxValue - minValue) * share);
}

void Slider::SetMinValue(float given) {
    if (!std::isfinite(given)) {
        Log::Error("{}: a slider's bound must be a number", Label());
        return;
    }
    minValue = given;
    // Fits the old value to the new range: in 0 to 10, raising the minimum to 2 moves a value of 0
    // to 2 and tells the listeners.
    Set(value, true);
}

void Slider::SetMaxValue(float given) {
    if (!std::isfinite(given)) {
        Log::Error("{}: a slider's bound must be a number", Label());
        return;
    }
    maxValue = given;
    Set(value, true);
}

void Slider::SetWholeNumbers(bool given) {
    wholeNumbers = given;
    Set(value, true);
}

void Slider::SetDirection(Direction given) {
    direction = given;
    ShowValue();
}

void Slider::SetFillRect(Ref<RectTransform> given) {
    fillRect = std::move(given);
    ShowValue();
}

void Slider::SetHandleRect(Ref<RectTransform> given) {
    handleRect = std::move(given);
    ShowValue();
}

void Slider::ShowValue() {
    const int axis = Axis();
    // At a quarter of the range, right to left, the share is 0.75: the fill spans 0.75 to 1 and
    // the handle sits at 0.75. Anchors across the axis stay as they are.
    const float share = Reversed() ? 1 - NormalizedValue() : NormalizedValue();
    if (auto* fill = fillRect.TryGet()) {
        glm::vec2 min = fill->AnchorMin(), max = fill->AnchorMax();
        min[axis] = Reversed() ? share : 0;
        max[axis] = Reversed() ? 1 : share;
        fill->SetAnchors(min, max);
    }
    if (auto* handle = handleRect.TryGet()) {
        glm::vec2 min = handle->AnchorMin(), max = handle->AnchorMax();
        min[axis] = max[axis] = share;
        handle->SetAnchors(min, max);
    }
}

RectTransform* Slider::Track() const {
    // The handle's parent wins over the fill's; the result is null when neither part has a parent
    // with a rectangle.
    for (const auto* part : {handleRect.TryGet(), fillRect.TryGet()}) {
        if (part) {
            if (auto parent = part->Owner().Parent()) {
                if (auto rect = RectTransform::Of(*parent)) {
                    return rect.Get();
                }
            }
        }
    }
    return nullptr;
}

void Slider::FollowPointer(glm::vec2 screenPoint) {
    RectTransform* track = Track();
    auto canvas = Canvas::Of(Owner());
    if (!track || !canvas) {
        return;
    }
    const auto local = canvas->ScreenToLocal(track->Owner(), screenPoint);
    const glm::vec4 r = track->Rect();
    const int axis = Axis();
    const float length = axis == 0 ? r.z : r.w;
    if (!local || length == 0) {
        return;
    }
    // On a track that starts at -100 and is 200 long, a local 50 with no grip gives 150 / 200 =
    // 0.75, or 0.25 when reversed.
    float share = ((*local - grip)[axis] - (axis == 0 ? r.x : r.y)) / length;
    share = std::clamp(share, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - share : share);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (event.button != 0 || !IsInteractable()) {
        return;
    }
    // Cleared first, so that a grip from an earlier press can't shift this one.
    grip = glm::vec2(0);
    // Taken by the handle, it keeps the handle under the same point of it; elsewhere the value jumps there.
    RectTransform* handle = handleRect.TryGet();
    RectTransform* track = Track();
    auto canvas = Canvas::Of(Owner());
    if (handle && track && canvas && event.hit.object &&
        (event.hit.object.TryGet() == &handle->Owner() || event.hit.object->IsChildOf(handle->Owner()))) {
        const auto onTrack = canvas->ScreenToLocal(track->Owner(), event.position);
        if (onTrack) {
            const glm::vec4 h = handle->Rect();
            // The handle's middle goes through the screen into the track's space, where it can be
            // subtracted from the pressed point.
            const glm::vec3 middle = handle->Owner().TransformPoint({h.x + h.z * 0.5f, h.y + h.w * 0.5f, 0});
            const auto middleOnTrack = canvas->ScreenToLocal(track->Owner(), canvas->CanvasToScreen(glm::vec2(middle)));
            if (middleOnTrack) {
                grip = *onTrack - *middleOnTrack;
                return;
            }
        }
    }
    FollowPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (event.button == 0 && IsInteractable()) {
        FollowPointer(event.position);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Method("SetValue", &Slider::SetValue);
}

} // namespace Engine
