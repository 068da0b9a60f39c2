#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <array>
#include <utility>

namespace Engine {

class Graphic;

/// The tints of a control's graphic in each of its states.
struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};

    static void Describe(TypeBuilder<ColorBlock>& type);
};

/// The base of the controls: whether it responds (its own flag and the canvas groups above it), and the tint of its
/// target graphic as the pointer comes over it, presses it and leaves. The tint multiplies the graphic's colour, so
/// the authored colour stays.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    enum class Transition { None, ColorTint };

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Responds now: its own flag is on and no canvas group above it says otherwise.
    bool IsInteractable() const;
    const Ref<Graphic>& TargetGraphic() const { return targetGraphic; }
    void SetTargetGraphic(Ref<Graphic> value);
    const ColorBlock& Colors() const { return colors; }
    void SetColors(const ColorBlock& value);
    Transition GetTransition() const { return transition; }
    void SetTransition(Transition value);

    bool IsPressed() const { return pressed; }
    bool IsHovered() const { return hovered; }
    /// Told when another control took the keyboard, or it was taken away.
    virtual void OnFocusLost() {}

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    static void Describe(TypeBuilder<Selectable>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Keeps the tint in step with the canvas groups, which may change at any time.
    void Update() override;
    void ShowState();

private:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    Transition transition = Transition::ColorTint;
    bool pressed = false;
    bool hovered = false;
};

inline auto DescribeEnum(Selectable::Transition) {
    return std::array{std::pair{"none", Selectable::Transition::None},
                      std::pair{"colorTint", Selectable::Transition::ColorTint}};
}

} // namespace Engine
