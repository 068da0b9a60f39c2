#pragma once

#include "engine/core/Delegate.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <utility>

namespace Engine {

class RectTransform;

/// Moves a content rectangle behind a viewport (which a rect mask clips) by dragging it and by the wheel, and
/// says where it is as a normalised position: 0 shows the content's left or bottom end, 1 its right or top end.
/// Dragged past an end it gives way elastically and springs back; let go, it coasts to a stop.
class ScrollView : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    const Ref<RectTransform>& Content() const { return content; }
    void SetContent(Ref<RectTransform> value) { content = std::move(value); }
    /// The rectangle the content is seen through: its own object's when none is set.
    RectTransform* Viewport() const;
    void SetViewport(Ref<RectTransform> value) { viewport = std::move(value); }
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    Movement GetMovement() const { return movement; }
    void SetMovement(Movement value) { movement = value; }
    /// Seconds the content takes to spring back inside.
    float Elasticity() const { return elasticity; }
    void SetElasticity(float value) { elasticity = value; }
    bool Inertia() const { return inertia; }
    void SetInertia(bool value) { inertia = value; }
    /// The share of its speed the coasting content keeps after a second.
    float DecelerationRate() const { return decelerationRate; }
    void SetDecelerationRate(float value) { decelerationRate = value; }
    /// Canvas units a step of the wheel.
    float ScrollSensitivity() const { return scrollSensitivity; }
    void SetScrollSensitivity(float value) { scrollSensitivity = value; }
    glm::vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = glm::vec2(0); }

    glm::vec2 NormalizedPosition() const;
    /// Moves the content there; listeners hear of it only when the content moved.
    void SetNormalizedPosition(glm::vec2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    /// The normalised position, whenever the content moved or changed size.
    Chain<glm::vec2> onValueChanged;

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    static void Describe(TypeBuilder<ScrollView>& type);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        glm::vec2 viewMin{0}, viewSize{0};
        glm::vec2 contentMin{0}, contentSize{0};
    };
    /// The viewport's and the content's rectangles in the viewport's space.
    bool Measure(Bounds& bounds) const;
    /// How far the content lies past the ends: what must move to bring it back.
    glm::vec2 Overshoot(const Bounds& bounds, glm::vec2 shift) const;
    void MoveContent(glm::vec2 position);
    void NotifyIfMoved();
    std::optional<glm::vec2> PointerInViewport(glm::vec2 screenPoint) const;
    float Position(const Bounds& bounds, int axis) const;
    void SetNormalized(int axis, float value);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 50;

    glm::vec2 velocity{0};
    bool dragging = false;
    glm::vec2 pointerStart{0};
    glm::vec2 contentStart{0};
    glm::vec2 lastPosition{0};
    bool reported = false;
    glm::vec2 reportedPosition{-1};
    glm::vec4 reportedBounds{0};
};

inline auto DescribeEnum(ScrollView::Movement) {
    return std::array{std::pair{"unrestricted", ScrollView::Movement::Unrestricted},
                      std::pair{"elastic", ScrollView::Movement::Elastic},
                      std::pair{"clamped", ScrollView::Movement::Clamped}};
}

} // namespace Engine
