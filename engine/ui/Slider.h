#pragma once

#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

#include <array>
#include <utility>

namespace Engine {

class RectTransform;

/// A value between a minimum and a maximum, shown by a fill and a handle and set by pressing or dragging along the
/// handle's track. The track is the rectangle of the handle's parent (or the fill's), which may lie inset in the
/// slider's background; a press on the handle keeps the handle where it was taken.
class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float Value() const { return value; }
    /// Clamped, and rounded for whole numbers; tells the listeners only when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as a share of the range, from 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float share);
    float MinValue() const { return minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction value);
    const Ref<RectTransform>& FillRect() const { return fillRect; }
    void SetFillRect(Ref<RectTransform> value);
    const Ref<RectTransform>& HandleRect() const { return handleRect; }
    void SetHandleRect(Ref<RectTransform> value);

    /// The new value, after each change.
    Chain<float> onValueChanged;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    static void Describe(TypeBuilder<Slider>& type);

protected:
    void OnEnable() override;
    void OnAfterLoad() override { Set(value, false); }

private:
    void Set(float given, bool notify);
    float Clamped(float given) const;
    void ShowValue();
    /// Moves the value to where the pointer is along the track.
    void FollowPointer(glm::vec2 screenPoint);
    RectTransform* Track() const;
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    /// Where the handle was taken, from its middle, in the track's space.
    glm::vec2 grip{0};
};

inline auto DescribeEnum(Slider::Direction) {
    return std::array{std::pair{"leftToRight", Slider::Direction::LeftToRight},
                      std::pair{"rightToLeft", Slider::Direction::RightToLeft},
                      std::pair{"bottomToTop", Slider::Direction::BottomToTop},
                      std::pair{"topToBottom", Slider::Direction::TopToBottom}};
}

} // namespace Engine
